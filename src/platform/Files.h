#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class Folder { Data, Cache };

using Bytes = std::vector<std::uint8_t>;

// Files in the game's two folders. Names are plain file names: a name holding a path separator,
// "..", or nothing is refused, so no name can reach outside its folder.
class IFileSystem {
 public:
  virtual ~IFileSystem() = default;
  virtual bool Exists(Folder folder, std::string_view name) const = 0;
  virtual std::optional<Bytes> Read(Folder folder, std::string_view name) const = 0;
  // Writes a temporary file, flushes it to disk and renames it over the target, so a failed write
  // leaves the old file whole. False on any failure.
  virtual bool WriteAtomic(Folder folder, std::string_view name, const Bytes& bytes) = 0;
  virtual bool Copy(Folder folder, std::string_view from, std::string_view to) = 0;
  virtual bool Remove(Folder folder, std::string_view name) = 0;
  // The full path of a file, for handing it to the desktop (sharing, opening).
  virtual std::string PathOf(Folder folder, std::string_view name) const = 0;
};

// Whether a name is a plain file name that stays inside its folder.
bool IsPlainFileName(std::string_view name);

}  // namespace zv

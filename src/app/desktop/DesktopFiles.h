#pragma once
#include <sys/types.h>

#include <filesystem>
#include <functional>

#include "platform/Files.h"

namespace zv {

// Where the game keeps its files: $XDG_DATA_HOME/zivarevovazo and $XDG_CACHE_HOME/zivarevovazo, by
// default under ~/.local/share and ~/.cache. A relative or empty XDG value is ignored, as the XDG
// base-directory rules say.
struct GameFolders {
  std::filesystem::path data;
  std::filesystem::path cache;

  static GameFolders FromEnvironment();
};

// The game's two folders on the local disk. A folder is made when first written to.
class DesktopFiles final : public IFileSystem {
 public:
  // The calls that a write depends on; tests replace them to make the disk fail.
  struct SystemCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;
    static SystemCalls Real();
  };

  explicit DesktopFiles(GameFolders folders, SystemCalls calls = SystemCalls::Real());

  bool Exists(Folder folder, std::string_view name) const override;
  std::optional<Bytes> Read(Folder folder, std::string_view name) const override;
  bool WriteAtomic(Folder folder, std::string_view name, const Bytes& bytes) override;
  bool Copy(Folder folder, std::string_view from, std::string_view to) override;
  bool Remove(Folder folder, std::string_view name) override;
  // Empty for a name that is not a plain file name.
  std::string PathOf(Folder folder, std::string_view name) const override;

  const std::filesystem::path& Root(Folder folder) const {
    return folder == Folder::Data ? folders_.data : folders_.cache;
  }

 private:
  GameFolders folders_;
  SystemCalls calls_;
};

}  // namespace zv

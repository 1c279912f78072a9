#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop/DesktopFiles.h"
#include "platform/Files.h"

namespace zv {

// The cloud saved games of the desktop: files in a folder of the player's choice, so that a folder a
// sync tool shares carries them between machines. The saved game "<name>" is the file
// "<name>.cloudsave": a first line naming the format, a line of JSON with the played time, the
// description, the data's length and its SHA-256, then the data. A file whose data does not match
// its line (a copy the sync tool has not finished) is never taken.
//
// A sync tool that meets two versions keeps both, the other under a name of its own that starts with
// "<name>" and ends with ".cloudsave" ("SaveFile (conflicted copy).cloudsave",
// "SaveFile.sync-conflict-....cloudsave"). Opening resolves such a conflict: the version with the
// longest played time wins (the saved game itself on a tie). Committing writes the saved game whole
// (temporary file, flush, rename) and then removes the copies that lost to the version it replaces,
// each only while it still holds what the open read in it: a copy that changed since is left.
//
// The calls block on the disk; the games service runs them off the main thread.
class CloudFolder {
 public:
  static constexpr const char* kExtension = ".cloudsave";
  static constexpr std::uintmax_t kMaxFileBytes = 256u << 20;

  struct Version {
    std::string file;  // a file name in the folder; empty for a saved game that has no file yet
    double playedSeconds = 0;
    std::string description;
  };
  // A whole conflict copy as the open read it.
  struct Copy {
    std::string file;
    double playedSeconds = 0;
    std::string sha256;  // of its data
  };
  struct Opened {
    Version version;             // the one that won
    std::vector<Copy> resolved;  // conflict copies a commit on this version replaces
  };

  explicit CloudFolder(std::filesystem::path folder);

  const std::filesystem::path& Path() const { return folder_; }

  // The version of a saved game that wins; an empty new one when the folder has none (or no folder
  // yet). None when the folder cannot be read.
  std::optional<Opened> Open(const std::string& name) const;
  // The data of a version; none when its file is gone or no longer whole.
  std::optional<Bytes> Read(const Version& version) const;
  // Writes the saved game, then removes those of `resolved` that are unchanged. False when it could not
  // be written; the old file is whole then.
  bool Commit(const std::string& name, const Bytes& data, double playedSeconds, const std::string& description,
              const std::vector<Copy>& resolved);

  // The file's bytes for a version of the data (for tests and tools).
  static Bytes Encode(const Bytes& data, double playedSeconds, const std::string& description);
  // A file's version and data; none when it is not a whole saved game.
  struct Decoded {
    double playedSeconds = 0;
    std::string description;
    std::string sha256;
    Bytes data;
  };
  static std::optional<Decoded> Decode(const Bytes& file);

 private:
  // The file's content, decoded; none when it is missing, too large or damaged.
  std::optional<Decoded> Load(const std::string& file) const;

  std::filesystem::path folder_;
  DesktopFiles files_;
};

}  // namespace zv

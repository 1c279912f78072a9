/*
 * Reads and replaces whole files by plain name under one of two root folders. Paths come from
 * PathOf, whose empty result for any other name ends the operation as a failure. A write fills a
 * temporary file, syncs and closes it, then renames it over the target, so a reader finds the old
 * content or the new, not a mix.
 */
#include "app/desktop/DesktopFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace zv {

namespace fs = std::filesystem;

namespace {

// An absolute value of the variable wins. Otherwise the fallback goes under HOME, or under the
// temporary folder when HOME is unset or empty: with HOME=/home/u the cache base is
// /home/u/.cache.
fs::path BaseFolder(const char* variable, const char* fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return value;
  const char* home = std::getenv("HOME");
  fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
  return base / fallbackUnderHome;
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int descriptor) : fd(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // Gives up ownership and leaves -1, so the destructor does not close the number again; by then
  // it could belong to another open file.
  int Release() { return std::exchange(fd, -1); }
};

// A file system that cannot sync a folder (EINVAL) has nothing more to flush.
bool SyncFolder(const fs::path& folder, const DesktopFiles::SystemCalls& calls) {
  Descriptor dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  return dir.fd >= 0 && (calls.fsync(dir.fd) == 0 || errno == EINVAL);
}

}  // namespace

GameFolders GameFolders::FromEnvironment() {
  return {BaseFolder("XDG_DATA_HOME", ".local/share") / "zivarevovazo",
          BaseFolder("XDG_CACHE_HOME", ".cache") / "zivarevovazo"};
}

DesktopFiles::SystemCalls DesktopFiles::SystemCalls::Real() {
  return {[](int fd, const void* data, size_t size) { return ::write(fd, data, size); },
          [](int fd) { return ::fsync(fd); }, [](const char* from, const char* to) { return std::rename(from, to); }};
}

DesktopFiles::DesktopFiles(GameFolders folders, SystemCalls calls)
    : folders_(std::move(folders)), calls_(std::move(calls)) {}

std::string DesktopFiles::PathOf(Folder folder, std::string_view name) const {
  if (!IsPlainFileName(name)) return {};
  return (Root(folder) / fs::path(name)).string();
}

bool DesktopFiles::Exists(Folder folder, std::string_view name) const {
  std::string path = PathOf(folder, name);
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<Bytes> DesktopFiles::Read(Folder folder, std::string_view name) const {
  std::string path = PathOf(folder, name);
  if (path.empty()) return std::nullopt;
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  struct stat st {};
  // The type is checked on the open descriptor, so the file tested is the very file read. A folder
  // or a pipe counts as no file.
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  Bytes bytes;
  std::uint8_t buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    // A signal came before any data, so the same read is tried again. Any other error discards
    // what was read so far: the caller gets the whole file or nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
}

bool DesktopFiles::WriteAtomic(Folder folder, std::string_view name, const Bytes& bytes) {
  std::string target = PathOf(folder, name);
  if (target.empty()) return false;
  const fs::path& root = Root(folder);
  std::error_code error;
  fs::create_directories(root, error);
  if (error) return false;

  // The temporary file sits beside the target, so the rename stays on one file system.
  std::string temp = (root / ("." + std::string(name) + ".XXXXXX")).string();
  // mkstemp fills in the X letters in place, so temp holds the real name afterwards, for the
  // rename and the clean-up.
  Descriptor file{::mkstemp(temp.data())};
  if (file.fd < 0) return false;

  bool written = true;
  std::size_t done = 0;
  // A write may take fewer bytes than offered: if 60 of 100 are taken, the next call offers 40
  // from offset 60. Empty content skips the loop and makes an empty file.
  while (written && done < bytes.size()) {
    ssize_t n = calls_.write(file.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      written = false;
    else
      done += static_cast<std::size_t>(n);
  }
  // The content must be on the disk before the rename, or a power cut could leave the target's
  // name on a file without its data.
  written = written && calls_.fsync(file.fd) == 0;
  // The close stands first so that it runs after a failed write too.
  written = ::close(file.Release()) == 0 && written;
  // A failure up to here leaves the target as it was. Once the rename is done, false from the
  // folder sync leaves the new content in place, so false alone does not mean that the old content
  // is still there.
  if (!written || calls_.rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // The rename itself reaches the disk only with its folder.
  return SyncFolder(root, calls_);
}

bool DesktopFiles::Copy(Folder folder, std::string_view from, std::string_view to) {
  auto bytes = Read(folder, from);
  return bytes && WriteAtomic(folder, to, *bytes);
}

bool DesktopFiles::Remove(Folder folder, std::string_view name) {
  std::string path = PathOf(folder, name);
  return !path.empty() && ::unlink(path.c_str()) == 0;
}

}  // namespace zv

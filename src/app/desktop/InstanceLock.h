#pragma once
#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>

namespace zv {

// One copy of the game per data folder. The lock is a file in the data folder that names the process
// holding it; the lock of a copy that crashed is taken over.
class InstanceLock {
 public:
  // Takes the lock, making the data folder when needed. Gives nothing when another copy holds it or
  // the folder cannot be used, and then says why: into `why` when given, else on standard error.
  static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& dataFolder, std::string* why = nullptr);

  static constexpr const char* kFileName = "instance.lock";

 private:
  explicit InstanceLock(const QString& path) : file_(path) {}
  QLockFile file_;
};

}  // namespace zv

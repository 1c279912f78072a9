/*
 * Makes the data folder, then tries for a lock file inside it. The returned object holds the lock
 * for as long as it lives, since QLockFile releases it on destruction, so the caller must keep it
 * for the whole run. Failures go through one helper that reports the reason and gives null.
 */
#include "app/desktop/InstanceLock.h"

#include <cstdio>
#include <system_error>

namespace zv {

std::unique_ptr<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dataFolder, std::string* why) {
  auto refuse = [why](const std::string& message) -> std::unique_ptr<InstanceLock> {
    if (why)
      *why = message;
    else
      std::fprintf(stderr, "%s\n", message.c_str());
    return nullptr;
  };

  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  if (error) return refuse("Zivarevovazo cannot use its data folder " + dataFolder.string() + ": " + error.message());

  std::unique_ptr<InstanceLock> lock(new InstanceLock(QString::fromStdString((dataFolder / kFileName).string())));
  // Never stale by age: a copy that runs for days keeps its lock. A dead holder's lock is taken over.
  lock->file_.setStaleLockTime(0);
  // A timeout of 0 does not wait for the holder, so a second copy learns at once that it must end.
  if (lock->file_.tryLock(0)) return lock;

  // This error alone means that another holder has the lock; a missing permission or a full disk
  // falls through to the last message.
  if (lock->file_.error() == QLockFile::LockFailedError) {
    qint64 pid = 0;
    QString host;
    QString app;
    lock->file_.getLockInfo(&pid, &host, &app);
    return refuse("Zivarevovazo is already running (process " + std::to_string(pid) + ") with the data folder " +
                  dataFolder.string() + ". Only one copy can run at a time; this one ends.");
  }
  return refuse("Zivarevovazo cannot lock its data folder " + dataFolder.string() +
                " (is it read-only, or the disk full?)");
}

}  // namespace zv

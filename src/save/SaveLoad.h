#pragma once
// The save service: it owns the one saved-state root of the app's run, loads it from the save file on
// first use, writes it back on a background thread, keeps a backup file, restores or resets the state
// during recovery and exchanges the save file with the games service's cloud saved game. Every other
// part of the game reaches the saved state through Data().
//
// Files, all in the data folder: "SaveFile.dqx" (the main file), "SaveFileBackup.dqx" (the daily
// backup), "<version>_SaveFileBackup.dqx" (written when the version rose; never read), "SaveData.dqx"
// (the legacy file of older versions; read, never written) and "SaveFileKept<N>.dqx" (the main file's
// bytes as they were before a fall-back, restore, reset or cloud load replaced them; never overwritten).
// Every write goes to a temporary file that is flushed and renamed, so a failed write leaves the old
// file whole.
//
// The writer works on a copy of the root taken by Save() on the main thread, so the game may change the
// root while it writes. Saves that come while a write is under way, or while a cloud upload holds the
// save lock, are not dropped: the newest of them is written as soon as the lock is free.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "core/Singleton.h"
#include "platform/Platform.h"
#include "save/SaveData.h"
#include "save/SaveData_New.h"
#include "save/SaveHooks.h"

namespace zv {

class SaveLoad : public Singleton<SaveLoad> {
 public:
  static constexpr const char* kLegacyFileName = "SaveData.dqx";
  static constexpr const char* kSaveFileName = "SaveFile.dqx";
  static constexpr const char* kBackupFileName = "SaveFileBackup.dqx";
  static constexpr const char* kCloudSavedGame = "SaveFile";
  static constexpr double kPlayedTimePerCommit = 60;  // seconds added to the cloud copy's played time

  // Uses the platform's files, games service, device (busy indicator, version) and clock.
  explicit SaveLoad(const Platform& platform = Platform::Current());
  // Waits for the writer to finish what it was given.
  ~SaveLoad();

  void SetBusyFlag(std::shared_ptr<BusyFlag> flag);
  void SetRecovery(SaveRecovery* recovery);
  // The display lives in a scene: it must unset itself (nullptr) before it goes.
  void SetCloudDisplay(CloudSaveDisplay* display);

  // The root. The first use in the run loads it (Load()); a failed load throws and the next use tries
  // again.
  SaveData_New& Data();
  // Whether the root came from a file, a restore, a reset or the cloud in this run.
  bool IsLoaded() const { return isLoaded_; }
  // A reset, or a logged exception, happened in this run: no cloud upload is requested any more.
  bool IsReset() const { return isReset_; }
  void SetIsReset() { isReset_ = true; }

  // Reads the main file into the root: a missing one gives the migrated legacy file or a fresh root.
  // An empty or unreadable one is kept aside, sets GameWasReset and is answered by the backup (the
  // legacy file or a fresh root when there is no backup); a backup that cannot be read throws.
  void Load();

  // Hands a copy of the root to the writer and returns at once.
  void Save();
  // Blocks until every save handed to the writer so far is on disk (or failed). For pause and quit.
  void WaitForWriter();
  // The same, for at most `limit`; false when the writer was still at work then.
  bool WaitForWriter(std::chrono::milliseconds limit);

  // Writes the root to the backup file now, on the calling thread: "<version>_SaveFileBackup.dqx"
  // when newVersion, else "SaveFileBackup.dqx". Throws std::runtime_error when the write fails.
  void Backup(bool newVersion);
  // Puts the backup's state in place and saves it over the main file (kept aside first). False, with
  // the state unchanged, when there is no backup or it cannot be read.
  bool RestoreBackup();
  // Replaces the state by a fresh one and saves it over the main file (kept aside first).
  void Reset();

  // What one upload attempt came to. A taken lock is worth another try on a later frame; a file that
  // cannot be read is not, so the caller need not hold its saves back behind it.
  enum class Upload { Started, LockTaken, Unreadable };
  // One attempt to upload a file of the data folder to the cloud. The busy flag is up only while the
  // file is read and the exchange starts.
  Upload SaveToCloud(std::string_view fileName);
  // Starts the upload exchange for the given bytes.
  void SaveToCloud(Bytes newData);
  // Starts the download exchange. When the cloud copy holds a readable state it replaces the root and
  // is saved; with loadScene the game is then reloaded. `done` runs once the exchange has ended, with
  // whether the state was replaced.
  void LoadFromCloud(bool loadScene, std::function<void(bool loaded)> done = {});

  // The games service's saved-game client, or none.
  IGamesService* GamesServiceSavedGame() const { return platform_.gamesService; }

  // The name under which the main file's bytes were kept last, empty when none was kept in this run.
  const std::string& LastKeptFile() const { return lastKept_; }

 private:
  struct Writer;

  // The state in a file: none when the file is missing or empty. Throws when it cannot be read.
  std::optional<SaveData_New> ReadFile(std::string_view name) const;
  // Reads the backup for the fall-back of Load().
  void LoadBackup();
  // The legacy file migrated into a fresh root, a fresh root when there is none or it is empty.
  SaveData_New LegacyOrFresh();
  // Copies the main file's bytes to a name no later step overwrites; nothing when it is missing or
  // empty, or when the same bytes were kept before.
  void KeepMainFile();
  // The busy flag now in use; the caller lowers the same one it raised.
  std::shared_ptr<BusyFlag> Busy() const;
  // Takes the save lock without waiting; false when it is taken.
  bool TryLock();
  void Unlock();

  // The end of an upload exchange, whatever its outcome.
  void EndUpload();

  Platform platform_;
  SaveData_New data_;
  SaveData dataOld_;
  bool isLoaded_ = false;
  bool isReset_ = false;
  std::string lastKept_;
  SaveRecovery* recovery_ = nullptr;
  CloudSaveDisplay* display_ = nullptr;
  std::shared_ptr<char> alive_ = std::make_shared<char>();  // watched by the games service's answers
  std::unique_ptr<Writer> writer_;
};

}  // namespace zv

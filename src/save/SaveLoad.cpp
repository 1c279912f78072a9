/*
 * Loads the game state on first use, falls back to older copies when the main file fails, and
 * exchanges that file with the cloud. Saving copies the state and hands the copy to a background
 * thread, so the caller does not wait for the disk. The writer and the file read of an upload
 * exclude each other through one lock flag. Before a recovery, reset or download replaces the
 * state, the main file's bytes are set aside under a numbered name.
 */
#include "save/SaveLoad.h"

#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "save/SaveStream.h"

namespace zv {

namespace {

std::string KeptFileName(int n) { return "SaveFileKept" + std::to_string(n) + ".dqx"; }

}  // namespace

// The background writer: one thread that writes the newest copy handed to it whenever the save lock is
// free. Everything here is guarded by `mutex`.
struct SaveLoad::Writer {
  explicit Writer(IFileSystem& files) : files(files), thread([this] { Run(); }) {}
  // Asks the thread to stop but does not drop a waiting copy: Run leaves its loop only when
  // nothing is pending, so the join also waits for the last save.
  ~Writer() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    thread.join();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      // A waiting copy needs the save lock to be free, even while stopping. With stop set and a
      // copy pending under a held lock, the thread sleeps until Unlock wakes it, writes, and then
      // ends on the next round.
      changed.wait(lock, [this] { return (pending && !locked) || (stop && !pending); });
      if (!pending) return;
      // Emptying the slot lets a Save during the write queue a newer copy for the next round.
      // Three saves made during one write thus cost one further write, of the third.
      std::shared_ptr<const SaveData_New> state = std::move(pending);
      // Taken under the mutex and kept for the whole write, so Raise and Lower reach the same
      // object even if SetBusyFlag swaps it meanwhile.
      std::shared_ptr<BusyFlag> flag = busy;
      locked = true;
      writing = true;
      // The slow work runs without the mutex, otherwise Save would block for as long as the disk
      // does. The locked flag still keeps uploads out.
      lock.unlock();
      if (flag) flag->Raise();
      Write(*state);
      state.reset();
      if (flag) flag->Lower();
      lock.lock();
      locked = false;
      writing = false;
      changed.notify_all();
    }
  }

  // Exceptions stop here because one escaping the thread would terminate the program. A failed
  // save is logged and not tried again; the next Save brings a new copy.
  void Write(const SaveData_New& state) {
    try {
      if (!files.WriteAtomic(Folder::Data, kSaveFileName, WriteSaveData(state))) {
        throw std::runtime_error(std::string("Could not write ") + kSaveFileName);
      }
      Log::Plain("Game Saved Successfully.");
    } catch (const std::exception& e) {
      Log::Plain(e.what());
    }
  }

  IFileSystem& files;
  std::mutex mutex;
  std::condition_variable changed;
  std::shared_ptr<const SaveData_New> pending;  // the newest copy not yet written
  std::shared_ptr<BusyFlag> busy;
  bool locked = false;   // the save lock: the writer or an upload holds it
  bool writing = false;  // the writer holds it
  bool stop = false;
  std::thread thread;  // last: it starts once the rest is built
};

// The file system is the one required part and is checked before the writer binds a reference to
// it. Device and clock may be null and are tested where they are used.
SaveLoad::SaveLoad(const Platform& platform) : platform_(platform) {
  if (platform_.files == nullptr) throw std::invalid_argument("the save service needs a file system");
  writer_ = std::make_unique<Writer>(*platform_.files);
}

// Defined here, where Writer is complete, as its unique_ptr needs. Destroying the writer finishes
// a pending save.
SaveLoad::~SaveLoad() = default;

void SaveLoad::SetBusyFlag(std::shared_ptr<BusyFlag> flag) {
  std::lock_guard lock(writer_->mutex);
  writer_->busy = std::move(flag);
}

// Stored as a plain pointer without ownership: the object must outlive its use here, or be
// replaced by null.
void SaveLoad::SetRecovery(SaveRecovery* recovery) { recovery_ = recovery; }

void SaveLoad::SetCloudDisplay(CloudSaveDisplay* display) { display_ = display; }

std::shared_ptr<BusyFlag> SaveLoad::Busy() const {
  std::lock_guard lock(writer_->mutex);
  return writer_->busy;
}

// Does not wait: false means a write or an upload's file read is under way. After true, the caller
// must call Unlock.
bool SaveLoad::TryLock() {
  std::lock_guard lock(writer_->mutex);
  if (writer_->locked) return false;
  writer_->locked = true;
  return true;
}

void SaveLoad::Unlock() {
  {
    std::lock_guard lock(writer_->mutex);
    writer_->locked = false;
  }
  // A copy queued while the lock was held is waiting for this; without the wake-up it would stay
  // unwritten until some later notification.
  writer_->changed.notify_all();
}

// ---------------------------------------------------------------------------------------------------
// Loading

SaveData_New& SaveLoad::Data() {
  // The flag is set after Load returns, so if Load throws, the next call tries again.
  if (!isLoaded_) {
    Load();
    isLoaded_ = true;
  }
  return data_;
}

// Separates two outcomes: no value for an absent or empty file, an exception for one that exists
// but cannot be read or decoded.
std::optional<SaveData_New> SaveLoad::ReadFile(std::string_view name) const {
  IFileSystem& files = *platform_.files;
  if (!files.Exists(Folder::Data, name)) return std::nullopt;
  std::optional<Bytes> bytes = files.Read(Folder::Data, name);
  if (!bytes) throw std::runtime_error("Could not read " + std::string(name));
  if (bytes->empty()) return std::nullopt;
  return ReadSaveData(*bytes);
}

// Works on a local root, so an exception during reading or migration leaves data_ as it was. An
// absent or empty legacy file simply gives a new game.
SaveData_New SaveLoad::LegacyOrFresh() {
  IFileSystem& files = *platform_.files;
  SaveData_New fresh;
  if (!files.Exists(Folder::Data, kLegacyFileName)) return fresh;
  std::optional<Bytes> bytes = files.Read(Folder::Data, kLegacyFileName);
  if (!bytes) throw std::runtime_error(std::string("Could not read ") + kLegacyFileName);
  if (bytes->empty()) return fresh;
  dataOld_ = ReadLegacySaveData(*bytes);
  fresh.Initialize(dataOld_);
  return fresh;
}

// A missing main file is a normal first start and does not mark the game as reset, while an empty
// or undecodable one leads to the backup. A legacy file that fails also lands in the backup path;
// if there is no backup, it is read once more there, and a second failure leaves through Data.
void SaveLoad::Load() {
  IFileSystem& files = *platform_.files;
  try {
    if (!files.Exists(Folder::Data, kSaveFileName)) {
      data_ = LegacyOrFresh();
      return;
    }
    // An empty main file is what a write cut short by older versions left: the backup is older but whole.
    std::optional<SaveData_New> state = ReadFile(kSaveFileName);
    if (!state) throw std::runtime_error(std::string(kSaveFileName) + " is empty");
    data_ = std::move(*state);
  } catch (const std::exception&) {
    LoadBackup();
  }
}

void SaveLoad::LoadBackup() {
  // Must come before the state is replaced, since the next Save overwrites the main file.
  KeepMainFile();
  std::optional<SaveData_New> state = ReadFile(kBackupFileName);
  data_ = state ? std::move(*state) : LegacyOrFresh();
  // The state is older than the one last saved: it must not go over the cloud copy or the backup.
  if (recovery_) recovery_->SetGameWasReset();
}

// Looks for the first number whose file gives no bytes: if copies 1 and 2 hold other contents, the
// new one is SaveFileKept3.dqx. A failed write is logged and does not stop the recovery.
void SaveLoad::KeepMainFile() {
  IFileSystem& files = *platform_.files;
  std::optional<Bytes> bytes = files.Read(Folder::Data, kSaveFileName);
  if (!bytes || bytes->empty()) return;
  int n = 1;
  for (;; ++n) {
    std::optional<Bytes> kept = files.Read(Folder::Data, KeptFileName(n));
    if (!kept) break;
    // The same bytes are already kept, so repeated failed starts on one damaged file do not pile
    // up copies.
    if (*kept == *bytes) return;
  }
  const std::string name = KeptFileName(n);
  if (files.WriteAtomic(Folder::Data, name, *bytes)) {
    lastKept_ = name;
  } else {
    Log::Plain("Could not write " + name);
  }
}

// ---------------------------------------------------------------------------------------------------
// Writing

void SaveLoad::Save() {
  // The full copy is made on the calling thread before the mutex is taken, so later changes to the
  // state cannot reach the writer. It replaces a copy still waiting.
  auto state = std::make_shared<const SaveData_New>(Data());
  {
    std::lock_guard lock(writer_->mutex);
    writer_->pending = std::move(state);
  }
  writer_->changed.notify_all();
}

void SaveLoad::WaitForWriter() {
  // Both conditions are needed: pending is already empty while the writer is still busy with the
  // copy it took.
  std::unique_lock lock(writer_->mutex);
  writer_->changed.wait(lock, [this] { return !writer_->pending && !writer_->writing; });
}

// Returns false when the limit runs out; the save stays queued and continues.
bool SaveLoad::WaitForWriter(std::chrono::milliseconds limit) {
  std::unique_lock lock(writer_->mutex);
  return writer_->changed.wait_for(lock, limit, [this] { return !writer_->pending && !writer_->writing; });
}

// Writes on the calling thread, and reports failure by an exception instead of the log. With
// newVersion, version 1.2 puts "1.2_" before the usual name, so the regular backup is left alone.
void SaveLoad::Backup(bool newVersion) {
  std::string name = kBackupFileName;
  if (newVersion) {
    const std::string version = platform_.device ? platform_.device->ApplicationVersion() : std::string();
    name = version + "_" + name;
  }
  if (!platform_.files->WriteAtomic(Folder::Data, name, WriteSaveData(Data()))) {
    throw std::runtime_error("Could not write " + name);
  }
}

// The backup is decoded before anything changes, so false means that the state and the main file
// are untouched.
bool SaveLoad::RestoreBackup() {
  std::optional<SaveData_New> state;
  try {
    state = ReadFile(kBackupFileName);
  } catch (const std::exception&) {
    return false;
  }
  if (!state) return false;
  KeepMainFile();
  data_ = std::move(*state);
  // Must precede Save, which goes through Data: on a service not yet loaded, Data would load the
  // files over the restored state.
  isLoaded_ = true;
  Save();
  return true;
}

void SaveLoad::Reset() {
  KeepMainFile();
  data_ = SaveData_New();
  isReset_ = true;
  isLoaded_ = true;
  Save();
}

// ---------------------------------------------------------------------------------------------------
// The cloud copy

SaveLoad::Upload SaveLoad::SaveToCloud(std::string_view fileName) {
  if (!TryLock()) return Upload::LockTaken;
  std::shared_ptr<BusyFlag> flag = Busy();
  if (flag) flag->Raise();
  Upload result = Upload::Unreadable;
  try {
    std::optional<Bytes> bytes = platform_.files->Read(Folder::Data, fileName);
    if (!bytes) throw std::runtime_error("Could not read " + std::string(fileName));
    SaveToCloud(std::move(*bytes));
    result = Upload::Started;
  } catch (const std::exception& e) {
    Log::Plain(e.what());
  }
  // Lowered before the lock is released, so the writer's own Raise cannot fall inside this pair.
  if (flag) flag->Lower();
  Unlock();
  return result;
}

// Runs open, read and commit as a chain of callbacks. A step that fails ends the chain with
// EndUpload, so the indicator and image do not stay on.
void SaveLoad::SaveToCloud(Bytes newData) {
  if (platform_.device) platform_.device->SetBusyIndicator(true);
  if (display_) display_->ShowAutoSaveImage(true);
  Log::Plain("Saved Game: Reading");
  IGamesService* service = GamesServiceSavedGame();
  if (service == nullptr) {
    EndUpload();
    return;
  }
  // A callback may arrive after this service is gone. The weak pointer is checked first, before
  // the captured this is used.
  std::weak_ptr<char> alive = alive_;
  try {
    // The bytes move from one callback to the next instead of being copied, which is why the outer
    // lambda is mutable.
    service->OpenSavedGame(
        kCloudSavedGame, [this, alive, bytes = std::move(newData)](IGamesService::Status status,
                                                                   const IGamesService::SavedGame& game) mutable {
          if (alive.expired()) return;
          Log::Plain(std::string("Saved Game Read: ") + IGamesService::StatusName(status));
          IGamesService* client = GamesServiceSavedGame();
          if (status != IGamesService::Status::Success || client == nullptr) {
            EndUpload();
            return;
          }
          // The cloud's current data is read before the commit, as the service expects; it is not used.
          client->ReadSavedGame(game, [this, alive, game, bytes = std::move(bytes)](IGamesService::Status status,
                                                                                    const Bytes&) {
            if (alive.expired()) return;
            Log::Plain(std::string("Saved Game Binary Read: ") + IGamesService::StatusName(status));
            IGamesService* client = GamesServiceSavedGame();
            if (status != IGamesService::Status::Success || client == nullptr) {
              EndUpload();
              return;
            }
            Log::Plain("New Data Length: " + std::to_string(bytes.size()));
            const DateTime now = platform_.clock
                                     ? platform_.clock->LocalNow()
                                     : DateTime::FromTimePoint(std::chrono::system_clock::now(), DateTimeKind::Local);
            // The played time is the opened copy's total plus a fixed step, not a measured
            // duration.
            client->CommitSavedGame(game, bytes, game.totalPlayedSeconds + kPlayedTimePerCommit,
                                    "Saved at: " + now.ToString(), [this, alive](IGamesService::Status status) {
                                      if (alive.expired()) return;
                                      Log::Plain(std::string("Saved Game Write: ") + IGamesService::StatusName(status));
                                      if (display_) {
                                        display_->SetConnectionStatus(status == IGamesService::Status::Success
                                                                          ? "Cloud Save Complete"
                                                                          : "Cloud Save Failed");
                                      }
                                      EndUpload();
                                    });
          });
        });
  } catch (const std::exception&) {
    EndUpload();
  }
}

void SaveLoad::EndUpload() {
  if (platform_.device) platform_.device->SetBusyIndicator(false);
  if (display_) display_->ShowAutoSaveImage(false);
}

// Reports through done, which may be empty: true after the state was replaced, false when the
// service, a step or the decoding failed. If this object is destroyed first, the callbacks return
// without calling it.
void SaveLoad::LoadFromCloud(bool loadScene, std::function<void(bool loaded)> done) {
  if (platform_.device) platform_.device->SetBusyIndicator(true);
  std::shared_ptr<BusyFlag> flag = Busy();
  if (flag) flag->Raise();
  // Shared by the exits below. It holds the flag that was raised, so the matching Lower goes to
  // the same object.
  auto end = [this, flag, done = std::move(done)](bool loaded) {
    if (platform_.device) platform_.device->SetBusyIndicator(false);
    if (flag) flag->Lower();
    if (done) done(loaded);
  };
  IGamesService* service = GamesServiceSavedGame();
  if (service == nullptr) {
    end(false);
    return;
  }
  std::weak_ptr<char> alive = alive_;
  try {
    service->OpenSavedGame(kCloudSavedGame, [this, alive, loadScene, end](IGamesService::Status status,
                                                                          const IGamesService::SavedGame& game) {
      if (alive.expired()) return;
      Log::Plain(std::string("Saved Game Read: ") + IGamesService::StatusName(status));
      IGamesService* client = GamesServiceSavedGame();
      if (status != IGamesService::Status::Success || client == nullptr) {
        end(false);
        return;
      }
      client->ReadSavedGame(game, [this, alive, loadScene, end](IGamesService::Status status, Bytes bytes) {
        if (alive.expired()) return;
        Log::Plain(std::string("Saved Game Binary Read: ") + IGamesService::StatusName(status));
        Log::Plain("Data Length: " + std::to_string(bytes.size()));
        bool loaded = false;
        if (status == IGamesService::Status::Success && !bytes.empty()) {
          try {
            // Decoded into a local first: if this throws, the current state and the main file stay
            // as they are.
            SaveData_New state = ReadSaveData(bytes);
            KeepMainFile();
            data_ = std::move(state);
            isLoaded_ = true;
            loaded = true;
            Save();
            if (loadScene && recovery_) {
              // Marked before the reload, so the mark is already set when the game starts again.
              recovery_->SetLoadedFromCloud();
              recovery_->ReloadGame();
            }
          } catch (const std::exception& e) {
            Log::Plain("Saved Game Read: convert exception");
            Log::Plain(e.what());
          }
        }
        end(loaded);
      });
    });
  } catch (const std::exception&) {
    end(false);
  }
}

}  // namespace zv

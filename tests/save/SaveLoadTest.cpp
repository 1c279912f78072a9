/*
 * Drives the save service through loading, background saving, backups, cloud exchange and
 * migration of the legacy file, against a fake platform whose files live in memory. A test puts
 * files in place, calls Service(), which builds the service on first use, and loads the state with
 * the first Data(). Saves are written in the background, so WaitForWriter must come before a look
 * at the disk, and cloud answers arrive when the fake platform is pumped. Busy flag, log lines,
 * recovery and display are recorded and checked beside the file contents.
 */
#include "save/SaveLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "FakePlatform.h"
#include "LockedFiles.h"
#include "save/Codec.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

// Bytes that do not load, used as a main file, a cloud copy and a legacy file. They are not empty,
// which matters because an empty main file is not kept aside.
const Bytes kGarbage = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x42, 0x42};

// Holds the save writer before its next write of the main file until Open(); Arrived() waits until it
// is there.
class WriterGate {
 public:
  // Clearing waiting_ matters: a write that went through the open gate has left it true, and
  // Arrived() would then return before the next write is there.
  void Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    waiting_ = false;
  }
  void Open() {
    {
      std::lock_guard lock(mutex_);
      closed_ = false;
    }
    // Notified after the lock is released, so the woken writer does not run straight into a held
    // mutex.
    gate_.notify_all();
  }
  // Needs Close() and a save beforehand. Without a write on its way it blocks for good.
  void Arrived() {
    std::unique_lock lock(mutex_);
    gate_.wait(lock, [this] { return waiting_; });
  }
  // Runs as part of a write of the main file. It reports the arrival first and then waits; with
  // the gate open it passes straight through. Both sides share one condition variable with
  // different conditions, hence notify_all.
  void Wait() {
    std::unique_lock lock(mutex_);
    waiting_ = true;
    gate_.notify_all();
    gate_.wait(lock, [this] { return !closed_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable gate_;
  bool closed_ = false;
  bool waiting_ = false;
};

// The level is raises minus lowers and is back at 0 when the two are balanced. The counters are
// atomic so that they can change on the writer's thread while the test reads them.
struct CountingBusy final : BusyFlag {
  void Raise() override { ++raises, ++level; }
  void Lower() override { ++lowers, --level; }
  std::atomic<int> raises = 0, lowers = 0, level = 0;
};

// Records what the service reports. Nothing here clears the flags, so a test that runs several
// cases assigns a new Recovery between them.
struct Recovery final : SaveRecovery {
  void SetGameWasReset() override { gameWasReset = true; }
  void SetLoadedFromCloud() override { loadedFromCloud = true; }
  void ReloadGame() override { ++reloads; }
  bool gameWasReset = false, loadedFromCloud = false;
  int reloads = 0;
};

struct Display final : CloudSaveDisplay {
  void ShowAutoSaveImage(bool shown) override { imageShown = shown; }
  void SetConnectionStatus(const std::string& text) override { status = text; }
  bool imageShown = false;
  std::string status;
};

SaveData_New WithGems(int gems) {
  SaveData_New state;
  state.Gems = gems;
  return state;
}

Bytes Stream(int gems) { return WriteSaveData(WithGems(gems)); }

Bytes Cut(Bytes bytes, std::size_t size) {
  // A size beyond the end would pad with zeros instead of cutting, so callers pass less than the
  // stream's length.
  bytes.resize(size);
  return bytes;
}

class SaveLoadTest : public ::testing::Test {
 protected:
  SaveLoadTest()
      : files(fake.files), log([this](const LogEntry& e) {
          // Log lines can come from the writer's thread, so adding and counting share a mutex.
          std::lock_guard lock(logMutex);
          lines.push_back(e.message);
        }) {
    files.beforeWrite = [this](std::string_view name) {
      // The hook stops writes of the main file; backups and kept files are not held up by the
      // gate.
      if (name == SaveLoad::kSaveFileName) gate.Wait();
    };
  }

  // Built on the first call, which lets a test prepare the files beforehand. The platform is the
  // current fake one with its file access swapped for the wrapped files. After service.reset() the
  // next call gives a new service that has loaded nothing.
  SaveLoad& Service() {
    if (!service) {
      Platform platform = Platform::Current();
      platform.files = &files;
      service = std::make_unique<SaveLoad>(platform);
      service->SetBusyFlag(busy);
      service->SetRecovery(&recovery);
      service->SetCloudDisplay(&display);
    }
    return *service;
  }
  int Logged(const std::string& line) {
    std::lock_guard lock(logMutex);
    // Counts whole lines that match exactly, so the wording of a log message is part of what these
    // tests fix.
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  void SignIn() {
    // The answer to the sign-in is delivered by the pump that follows.
    fake.gamesService.SignIn(true, {});
    fake.Pump();
  }
  // The file must exist, since the result of Get is dereferenced unchecked. A damaged stream
  // throws and fails the test.
  int GemsOnDisk(const std::string& name) { return ReadSaveData(*files.Get(name)).Gems; }

  // The order of the members matters: the wrapped files refer to the fake platform, and the log
  // listener uses the mutex and the lines above it, so each user has to be destroyed before what
  // it uses.
  test::FakePlatform fake;
  test::LockedFiles files;
  WriterGate gate;
  std::shared_ptr<CountingBusy> busy = std::make_shared<CountingBusy>();
  Recovery recovery;
  Display display;
  std::mutex logMutex;
  std::vector<std::string> lines;
  ScopedLogListener log;
  std::unique_ptr<SaveLoad> service;  // last: it is gone before what it uses
};

TEST_F(SaveLoadTest, FirstUseLoadsTheMainFileOnceAndSavesInTheBackground) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  files.Put(SaveLoad::kBackupFileName, Stream(20));
  // The backup is readable too, so 10 rather than 20 shows that the main file comes first.
  EXPECT_EQ(Service().Data().Gems, 10);
  EXPECT_TRUE(Service().IsLoaded());
  files.Put(SaveLoad::kSaveFileName, Stream(11));
  EXPECT_EQ(Service().Data().Gems, 10);  // the root in memory goes on

  Service().Data().Gems = 12;
  Service().Save();
  // Without this wait the checks below would race with the background write.
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 12);
  EXPECT_EQ(Logged("Game Saved Successfully."), 1);
  EXPECT_EQ(busy->raises, 1);
  EXPECT_EQ(busy->level, 0);
  EXPECT_FALSE(recovery.gameWasReset);
  EXPECT_EQ(Service().LastKeptFile(), "");
}

TEST_F(SaveLoadTest, NothingOnDiskStartsFreshWithOneSlot) {
  // No main file, backup or legacy file at all is a normal first start and not a reset, unlike an
  // empty main file.
  EXPECT_EQ(Service().Data(), SaveData_New());
  EXPECT_EQ(Service().Data().Slots.size(), 1u);
  EXPECT_FALSE(recovery.gameWasReset);
}

// The fall-back of the first use: the main file is unusable, so the backup (or, with none, the legacy
// file or a fresh state) stands in. The main file's bytes are kept and the state is marked as older.
TEST_F(SaveLoadTest, UnusableMainFileFallsBackToTheBackupAndKeepsItsBytes) {
  // The flag kept says whether the main file's bytes are put aside. An empty file has nothing to
  // preserve, so it is false in both rows with one.
  struct Case {
    const char* name;
    Bytes main;
    std::optional<Bytes> backup;
    int gems;
    bool kept;
  };
  const Case cases[] = {
      {"garbage", kGarbage, Stream(20), 20, true},
      {"cut short", Cut(Stream(10), 40), Stream(20), 20, true},
      {"empty", {}, Stream(20), 20, false},
      {"empty, empty backup", {}, Bytes{}, 0, false},
      {"garbage, no backup", kGarbage, std::nullopt, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.files.files.clear();
    // A new service for each case starts its numbering with no kept file on disk, so the name is
    // SaveFileKept1.dqx again.
    service.reset();
    recovery = Recovery();
    files.Put(SaveLoad::kSaveFileName, c.main);
    if (c.backup) files.Put(SaveLoad::kBackupFileName, *c.backup);

    EXPECT_EQ(Service().Data().Gems, c.gems);
    EXPECT_TRUE(recovery.gameWasReset);
    // Loading the backup does not repair the main file. The unusable bytes stay there until a save
    // replaces them.
    EXPECT_EQ(*files.Get(SaveLoad::kSaveFileName), c.main);  // untouched until the next save
    EXPECT_EQ(Service().LastKeptFile(), c.kept ? "SaveFileKept1.dqx" : "");

    Service().Data().Gems = 99;
    Service().Save();
    Service().WaitForWriter();
    EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 99);
    if (c.kept) {
      // Checked after the save, when the kept file is the last place that still holds the old
      // bytes.
      EXPECT_EQ(*files.Get("SaveFileKept1.dqx"), c.main);
    }
  }
}

// Start-up's recovery, rung by rung, with main file and backup both damaged: the first use fails, the
// restore finds no usable backup, the cloud copy is damaged too, and the reset starts afresh. The damaged
// bytes are all still on disk at the end.
TEST_F(SaveLoadTest, RecoveryRungsLeaveTheDamagedBytesOnDisk) {
  const Bytes damagedMain = kGarbage;
  // One byte short is enough to make the backup unusable.
  const Bytes damagedBackup = Cut(Stream(20), Stream(20).size() - 1);
  files.Put(SaveLoad::kSaveFileName, damagedMain);
  files.Put(SaveLoad::kBackupFileName, damagedBackup);
  SignIn();
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, Bytes(100, 0x07)};

  // A backup that has bytes but does not load makes the first use throw. An absent or empty one
  // would have led to a fresh state, which here would hide that there was something to recover.
  EXPECT_ANY_THROW(Service().Data());
  EXPECT_FALSE(Service().IsLoaded());
  EXPECT_ANY_THROW(Service().Data());  // tried again on each use

  // The failed restore reports false instead of throwing and leaves the service unloaded.
  EXPECT_FALSE(Service().RestoreBackup());
  EXPECT_FALSE(Service().IsLoaded());

  // Empty until the callback runs, which tells an answer of false from no answer.
  std::optional<bool> cloudLoaded;
  Service().LoadFromCloud(false, [&](bool loaded) { cloudLoaded = loaded; });
  // Pumps until the answer is there or no work is left, so a lost callback ends in a failed check
  // and not in an endless loop.
  while (!cloudLoaded && fake.Pump() > 0) {
  }
  EXPECT_EQ(cloudLoaded, false);
  EXPECT_EQ(Logged("Saved Game Read: convert exception"), 1);
  EXPECT_FALSE(Service().IsLoaded());

  // Reset needs no loaded state. It puts the main file's bytes aside, starts from defaults and
  // saves them, while the damaged backup is left as it is.
  Service().Reset();
  EXPECT_TRUE(Service().IsReset());
  EXPECT_EQ(Service().Data(), SaveData_New());
  Service().WaitForWriter();
  EXPECT_EQ(ReadSaveData(*files.Get(SaveLoad::kSaveFileName)), SaveData_New());
  EXPECT_EQ(*files.Get(SaveLoad::kBackupFileName), damagedBackup);
  EXPECT_EQ(*files.Get(Service().LastKeptFile()), damagedMain);
  EXPECT_EQ(busy->level, 0);
}

// Each replacement of the state keeps the main file's bytes under a name of its own.
// A cloud copy that reads as a stream but names a slot it does not hold cannot be played: it is refused
// and the main file stays as it was.
TEST_F(SaveLoadTest, ACloudCopyWithoutItsCurrentSlotIsRefused) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  SignIn();
  SaveData_New broken = WithGems(30);
  // With one slot the index becomes 3, which is out of range.
  broken.CurrentSaveSlot = static_cast<std::int32_t>(broken.Slots.size()) + 2;
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "broken"}, WriteSaveData(broken)};
  ASSERT_EQ(Service().Data().Gems, 10);
  // Writing such a state raises no error; the reader is the one that refuses the index.
  EXPECT_THROW(ReadSaveData(WriteSaveData(broken)), SaveStreamError);

  // Starts as true, so the check below also fails if the callback is not called.
  bool loaded = true;
  Service().LoadFromCloud(false, [&](bool ok) { loaded = ok; });
  fake.Pump();
  fake.Pump();
  EXPECT_FALSE(loaded);
  EXPECT_EQ(Service().Data().Gems, 10);
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 10);
}

// The main file goes from 10 to 20 by the restore, to 30 by the cloud load and to 0 by the reset.
// Each step first puts the old content aside, so the kept files 1, 2 and 3 hold 10, 20 and 30.
TEST_F(SaveLoadTest, RestoreResetAndCloudLoadEachKeepTheMainFileApart) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  files.Put(SaveLoad::kBackupFileName, Stream(20));
  SignIn();
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, Stream(30)};
  ASSERT_EQ(Service().Data().Gems, 10);

  ASSERT_TRUE(Service().RestoreBackup());
  EXPECT_EQ(Service().Data().Gems, 20);
  // The restored state has to reach the disk before the next replacement, because what gets kept
  // is the main file and not the state in memory.
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 20);

  bool loaded = false;
  Service().LoadFromCloud(false, [&](bool ok) { loaded = ok; });
  fake.Pump();
  fake.Pump();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(Service().Data().Gems, 30);
  // The first argument of LoadFromCloud was false, so the state is replaced without a reload of
  // the game.
  EXPECT_EQ(recovery.reloads, 0);
  Service().WaitForWriter();

  Service().Reset();
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 0);
  EXPECT_EQ(GemsOnDisk("SaveFileKept1.dqx"), 10);
  EXPECT_EQ(GemsOnDisk("SaveFileKept2.dqx"), 20);
  EXPECT_EQ(GemsOnDisk("SaveFileKept3.dqx"), 30);

  // A second reset keeps nothing new: those bytes are kept already.
  Service().Reset();
  Service().WaitForWriter();
  EXPECT_FALSE(files.Exists(Folder::Data, "SaveFileKept5.dqx"));
}

// A missing backup and an empty one are refused alike. The refusal comes before anything is
// touched: memory and main file still hold 10 and no kept file appears.
TEST_F(SaveLoadTest, RestoreWithoutABackupFailsAndChangesNothing) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  ASSERT_EQ(Service().Data().Gems, 10);
  EXPECT_FALSE(Service().RestoreBackup());
  files.Put(SaveLoad::kBackupFileName, {});
  EXPECT_FALSE(Service().RestoreBackup());
  EXPECT_EQ(Service().Data().Gems, 10);
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 10);
  EXPECT_FALSE(files.Exists(Folder::Data, "SaveFileKept1.dqx"));
}

TEST_F(SaveLoadTest, FullDiskLeavesTheOldFilesWhole) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  files.Put(SaveLoad::kBackupFileName, Stream(20));
  // This loads the state, which has to happen before the writes are made to fail.
  Service().Data().Gems = 11;
  files.SetFailWrites(true);
  Service().Save();
  Service().WaitForWriter();
  // The failed write leaves the previous bytes complete instead of a partly written file.
  EXPECT_EQ(*files.Get(SaveLoad::kSaveFileName), Stream(10));
  EXPECT_EQ(Logged("Could not write SaveFile.dqx"), 1);
  EXPECT_EQ(Logged("Game Saved Successfully."), 0);
  EXPECT_EQ(busy->level, 0);
  // A save fails in the background and can report it in the log alone, while Backup writes during
  // the call and throws to its caller.
  EXPECT_THROW(Service().Backup(false), std::runtime_error);
  EXPECT_EQ(*files.Get(SaveLoad::kBackupFileName), Stream(20));

  files.SetFailWrites(false);
  // The failure did not lose the change in memory, so the next save still writes 11.
  Service().Save();
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 11);
}

TEST_F(SaveLoadTest, BackupsAreNamedForTheirKind) {
  Service().Data().Gems = 5;
  // No wait is needed before looking at the disk, as the backup is complete when the call returns.
  // It does not create a main file either.
  Service().Backup(false);
  Service().Backup(true);
  EXPECT_EQ(GemsOnDisk("SaveFileBackup.dqx"), 5);
  EXPECT_EQ(GemsOnDisk("1.4_SaveFileBackup.dqx"), 5);
  EXPECT_FALSE(files.Exists(Folder::Data, SaveLoad::kSaveFileName));
}

// Saves that find the save lock taken wait for it; the newest of them is written once it is free.
TEST_F(SaveLoadTest, SavesThatFindTheLockTakenAreWrittenAfterwards) {
  Service().Data().Gems = 1;
  // Closed before the first save, so that its write is caught while it holds the lock.
  gate.Close();
  Service().Save();
  gate.Arrived();  // the first write holds the lock
  Service().Data().Gems = 2;
  // This state waits for the lock and is then replaced by the save of 3. Three saves therefore
  // make two writes, and the log shows two successes.
  Service().Save();
  Service().Data().Gems = 3;
  Service().Save();
  Service().Data().Gems = 4;  // changed after the last save: not written
  // An upload does not queue behind a running save; it returns at once and leaves retrying to the
  // caller.
  EXPECT_EQ(Service().SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::LockTaken);
  EXPECT_EQ(busy->raises, 1);  // the refused upload left the flag alone
  EXPECT_EQ(busy->level, 1);
  gate.Open();
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 3);
  EXPECT_EQ(Logged("Game Saved Successfully."), 2);
  EXPECT_EQ(busy->level, 0);
  EXPECT_EQ(busy->raises, busy->lowers);

  // A save made while an upload reads the file under the lock is written once the upload lets go.
  SignIn();
  files.onRead = [this](std::string_view name) {
    // The hook reacts to the main file alone, and the check for 5 lets it make its change and save
    // a single time.
    if (name != SaveLoad::kSaveFileName || Service().Data().Gems == 5) return;
    Service().Data().Gems = 5;
    Service().Save();
  };
  EXPECT_EQ(Service().SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
  // Removed before the next reads of the file, which are the test's own.
  files.onRead = nullptr;
  Service().WaitForWriter();
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 5);
  // The two writes from above plus the one that waited for the upload.
  EXPECT_EQ(Logged("Game Saved Successfully."), 3);
}

TEST_F(SaveLoadTest, UploadCommitsTheFileWithOneMoreMinuteOfPlay) {
  SignIn();
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 7200, "old"}, Stream(1)};
  Service().Data().Gems = 8;
  Service().Save();
  Service().WaitForWriter();
  // The upload sends the bytes of the file and not a new stream of the state, so this copy is what
  // the cloud must hold.
  const Bytes onDisk = *files.Get(SaveLoad::kSaveFileName);

  ASSERT_EQ(Service().SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
  EXPECT_EQ(busy->level, 0);  // down once the exchange has started
  // The flag of the service is down already, but the device's busy sign and the save image stay
  // until the exchange has finished.
  EXPECT_TRUE(fake.device.busy);
  EXPECT_TRUE(display.imageShown);
  while (fake.Pump() > 0) {
  }
  const auto& cloud = fake.gamesService.cloud["SaveFile"];
  EXPECT_EQ(cloud.bytes, onDisk);
  // The 7200 seconds of the old cloud copy plus 60.
  EXPECT_EQ(cloud.game.totalPlayedSeconds, 7260);
  EXPECT_EQ(cloud.game.description, "Saved at: 2026-03-14 13:00:00");
  EXPECT_EQ(display.status, "Cloud Save Complete");
  EXPECT_FALSE(fake.device.busy);
  EXPECT_FALSE(display.imageShown);
  for (const char* line : {"Saved Game: Reading", "Saved Game Read: Success", "Saved Game Binary Read: Success",
                           "Saved Game Write: Success"}) {
    EXPECT_EQ(Logged(line), 1) << line;
  }
  EXPECT_EQ(Logged("New Data Length: " + std::to_string(onDisk.size())), 1);
}

TEST_F(SaveLoadTest, FailedUploadsEndTheExchange) {
  files.Put(SaveLoad::kSaveFileName, Stream(8));
  // Not signed in: the open is refused.
  ASSERT_EQ(Service().SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
  fake.Pump();
  EXPECT_EQ(Logged("Saved Game Read: NotAuthenticated"), 1);
  EXPECT_FALSE(fake.device.busy);
  EXPECT_FALSE(display.imageShown);
  EXPECT_EQ(fake.gamesService.commits, 0);

  SignIn();
  fake.gamesService.failWith = IGamesService::Status::TimedOut;
  ASSERT_EQ(Service().SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
  fake.Pump();
  EXPECT_EQ(Logged("Saved Game Read: TimedOut"), 1);
  EXPECT_FALSE(display.imageShown);

  // A local file that cannot be read is reported by the return value, before any exchange begins,
  // and the busy flag is lowered on this path too.
  EXPECT_EQ(Service().SaveToCloud("NoSuchFile.dqx"), SaveLoad::Upload::Unreadable);
  EXPECT_EQ(Logged("Could not read NoSuchFile.dqx"), 1);
  EXPECT_EQ(busy->level, 0);
}

TEST_F(SaveLoadTest, DownloadReplacesTheStateAndReloads) {
  SignIn();
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, Stream(30)};
  ASSERT_EQ(Service().Data().Gems, 10);
  std::optional<bool> loaded;
  Service().LoadFromCloud(true, [&](bool ok) { loaded = ok; });
  // Unlike an upload, a download is still holding the flag after the call returns, because the
  // state is going to be replaced.
  EXPECT_EQ(busy->level, 1);
  EXPECT_TRUE(fake.device.busy);
  while (fake.Pump() > 0) {
  }
  EXPECT_EQ(loaded, true);
  EXPECT_EQ(Service().Data().Gems, 30);
  EXPECT_TRUE(recovery.loadedFromCloud);
  // The argument true asks for the reload, which happens once.
  EXPECT_EQ(recovery.reloads, 1);
  EXPECT_FALSE(recovery.gameWasReset);
  EXPECT_FALSE(fake.device.busy);
  Service().WaitForWriter();
  // The downloaded state is also saved, so the next start finds it in the main file.
  EXPECT_EQ(GemsOnDisk(SaveLoad::kSaveFileName), 30);
  EXPECT_EQ(busy->level, 0);
  EXPECT_EQ(Logged("Data Length: " + std::to_string(Stream(30).size())), 1);
}

TEST_F(SaveLoadTest, DownloadWithoutUsableDataLeavesTheStateAlone) {
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  ASSERT_EQ(Service().Data().Gems, 10);
  // Runs a complete download and checks after it that state, flag and device are as before. The
  // three calls differ in what the games service answers.
  auto download = [&] {
    std::optional<bool> loaded;
    Service().LoadFromCloud(true, [&](bool ok) { loaded = ok; });
    while (fake.Pump() > 0) {
    }
    EXPECT_EQ(Service().Data().Gems, 10);
    EXPECT_EQ(busy->level, 0);
    EXPECT_FALSE(fake.device.busy);
    return loaded;
  };
  EXPECT_EQ(download(), false);  // not signed in
  EXPECT_EQ(Logged("Saved Game Read: NotAuthenticated"), 1);
  SignIn();
  // Opening a cloud save that does not exist succeeds with zero bytes. That must count as a failed
  // load, or an empty answer would replace the player's state.
  EXPECT_EQ(download(), false);  // no cloud copy: success with no bytes
  EXPECT_EQ(Logged("Data Length: 0"), 1);
  fake.gamesService.cloud["SaveFile"] = {{"SaveFile", 600, "old"}, kGarbage};
  EXPECT_EQ(download(), false);
  EXPECT_EQ(Logged("Saved Game Read: convert exception"), 1);
  EXPECT_EQ(recovery.reloads, 0);
  Service().WaitForWriter();
  // Compared as bytes: the refused downloads caused no save.
  EXPECT_EQ(*files.Get(SaveLoad::kSaveFileName), Stream(10));
}

TEST_F(SaveLoadTest, WithoutAGamesServiceTheExchangesEndAtOnce) {
  fake.device.busy = false;
  Platform platform = Platform::Current();
  platform.files = &files;
  // The service is built by hand here, because Service() would hand it the fake games service.
  platform.gamesService = nullptr;
  service = std::make_unique<SaveLoad>(platform);
  service->SetBusyFlag(busy);
  std::optional<bool> loaded;
  service->LoadFromCloud(false, [&](bool ok) { loaded = ok; });
  // The callback has run inside the call, without a pump.
  EXPECT_EQ(loaded, false);
  // The upload still reads the local file, so one has to exist for the result to be Started.
  files.Put(SaveLoad::kSaveFileName, Stream(1));
  EXPECT_EQ(service->SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
  EXPECT_FALSE(fake.device.busy);
  EXPECT_EQ(busy->level, 0);
}

// ---------------------------------------------------------------------------------------------------
// The legacy file

SaveData LegacyGuild() {
  SaveData legacy;
  for (const char* id : {"1042", "7", " 2001 "}) {
    SerializedItem item;
    item.ID = id;
    item.Quantity = 1;
    legacy.PlayerInventory.push_back(item);
  }
  legacy.PlayerInventory[2].InfusedID = "1042";
  for (int id : {3, 5}) {
    SerializedAdventurer hero;
    hero.ID = id;
    legacy.Adventurers.push_back(hero);
  }
  SerializedArena arena;
  arena.ID = "area_01_fight_02";
  arena.KillCount = 9;
  legacy.Arenas.push_back(arena);
  SerializedWorkshopIcon job;
  job.NewID = 1042;
  // Set so that its loss is visible: the copy of a workshop job does not carry it.
  job.WillBeDoubleUpgrade = true;
  legacy.WorkshopIcons.push_back(job);
  legacy.SavedRecipes = {"12", "40"};
  legacy.ZoneTipsSeen = {"area_01"};
  legacy.PlayerGold = 777;
  legacy.GuildLevel = 9;
  legacy.GuildExp = 55;
  legacy.CurrentSort = SortType::Name;
  legacy.PlantCharges = 2;
  legacy.PlantRemainingTime = 300;
  legacy.GemCharges = 1;
  legacy.Gems = 450;
  legacy.MusicVolume = 0.1f;
  legacy.RecruitedAdventurers = 0x40;
  legacy.SelectedSpeedCount = 2;
  legacy.DailyQuestRerolled = true;
  legacy.LatestGameVersion = 1.1;
  legacy.TimeOnQuit = DateTime::FromCivil(2020, 5, 1, 10, 0, 0);
  return legacy;
}

TEST_F(SaveLoadTest, LegacyFileMigratesIntoAFreshRootAndIsNeverWritten) {
  // Kept for the comparison at the end, which shows that the save went to the main file and left
  // this one alone.
  const Bytes legacyBytes = codec::Write(LegacyGuild());
  files.Put(SaveLoad::kLegacyFileName, legacyBytes);

  const SaveData_New& root = Service().Data();
  // Taking over a legacy file is an ordinary start and is not reported as a reset.
  EXPECT_FALSE(recovery.gameWasReset);
  ASSERT_EQ(root.Slots.size(), 1u);
  const SavedSlot& slot = root.Slots[0];
  ASSERT_EQ(slot.PlayerInventory.size(), 3u);
  EXPECT_EQ(slot.PlayerInventory[0].NewID, 1042);
  EXPECT_EQ(slot.PlayerInventory[0].ID, "");
  // The id was " 2001 "; blanks around the number are ignored.
  EXPECT_EQ(slot.PlayerInventory[2].NewID, 2001);
  EXPECT_EQ(slot.PlayerInventory[2].NewInfusedID, 1042);
  ASSERT_EQ(slot.Adventurers.size(), 2u);
  EXPECT_EQ(slot.Adventurers[1].ID, 5);
  ASSERT_EQ(slot.Arenas.size(), 1u);
  EXPECT_EQ(slot.Arenas[0].KillCount, 9);
  ASSERT_EQ(slot.WorkshopIcons.size(), 1u);
  EXPECT_FALSE(slot.WorkshopIcons[0].WillBeDoubleUpgrade);
  EXPECT_EQ(slot.NewSavedRecipes, (std::vector<std::int32_t>{12, 40}));
  EXPECT_TRUE(slot.ZoneTipsSeen.empty());  // not carried
  // The old amount goes into the old field and the new one keeps its starting value, so filling
  // both here would count the gold twice.
  EXPECT_EQ(slot.PlayerGold, 777);
  EXPECT_EQ(slot.PlayerGoldLong, SavedSlot().PlayerGoldLong);  // start-up adds the legacy gold to it
  EXPECT_EQ(slot.GuildLevel, 9);
  EXPECT_EQ(slot.GuildExp, 55);
  EXPECT_EQ(slot.CurrentSort, SortType::Name);
  // The legacy PlantCharges and PlantRemainingTime arrive in the slot under these other names.
  EXPECT_EQ(slot.GoldAdCharges, 2);
  EXPECT_EQ(slot.GoldAdRemainingTime, 300);
  EXPECT_TRUE(slot.DailyQuestRerolled);
  EXPECT_EQ(slot.TimeOnQuit, DateTime::FromCivil(2020, 5, 1, 10, 0, 0));
  EXPECT_EQ(root.GemCharges, 1);
  EXPECT_EQ(root.Gems, 450);
  EXPECT_EQ(root.SelectedSpeedCount, 2);
  EXPECT_EQ(root.LatestGameVersion, 1.1);
  EXPECT_EQ(root.RecruitedAdventurers, 0);  // not carried
  EXPECT_EQ(root.MusicVolume, 0.5f);        // not carried
  EXPECT_FALSE(root.ResetPath);             // the paths are reset once at start-up
  // The mark went to the slot, as checked above; the root's own field of that name stays at its
  // default.
  EXPECT_FALSE(root.DailyQuestRerolled);

  Service().Save();
  Service().WaitForWriter();
  EXPECT_EQ(*files.Get(SaveLoad::kLegacyFileName), legacyBytes);
  EXPECT_EQ(ReadSaveData(*files.Get(SaveLoad::kSaveFileName)).Slots[0].GuildLevel, 9);
}

// A legacy stream from a version whose root had fewer fields: what it lacks keeps the defaults.
struct ShortLegacyRoot {
  // Written under the name of the legacy root, so the reader takes this small struct for one.
  static constexpr const char* kStreamName = "SaveData";
  std::int32_t Gems = 0;
  std::string GuildLevel;  // another type: ignored
  // Visits the fields by name, which is how the codec learns what to write for this type.
  template <typename V, typename Self>
  static void Fields(V& v, Self& r) {
    v("Gems", r.Gems);
    v("GuildLevel", r.GuildLevel);
  }
};

TEST_F(SaveLoadTest, LegacyRootWithoutAFieldKeepsItsDefault) {
  files.Put(SaveLoad::kLegacyFileName, codec::Write(ShortLegacyRoot{12, "30"}));
  EXPECT_EQ(Service().Data().Gems, 12);
  // The stream holds the text "30" where a number is expected. The mismatch is skipped without an
  // error and the level stays at 1.
  EXPECT_EQ(Service().Data().Slots[0].GuildLevel, 1);
  EXPECT_EQ(Service().Data().Slots[0].PlayerGold, SaveData().PlayerGold);
}

TEST_F(SaveLoadTest, LegacyFileIsReadOnlyWithoutAMainFile) {
  // If this file were read at all, it would cause a failure or a reset; neither happens while a
  // main file exists.
  files.Put(SaveLoad::kLegacyFileName, kGarbage);
  files.Put(SaveLoad::kSaveFileName, Stream(10));
  EXPECT_EQ(Service().Data().Gems, 10);
  EXPECT_FALSE(recovery.gameWasReset);
}

TEST_F(SaveLoadTest, EmptyLegacyFileGivesAFreshRoot) {
  // An empty legacy file counts as none, so it is not treated as damaged data.
  files.Put(SaveLoad::kLegacyFileName, {});
  EXPECT_EQ(Service().Data(), SaveData_New());
}

// A legacy id that is not a number fails the migration like an unreadable main file: the backup is read.
TEST_F(SaveLoadTest, LegacyFileThatCannotMigrateFallsBackToTheBackup) {
  SaveData legacy = LegacyGuild();
  // Everything else in the state would migrate; this one recipe id is enough to fail the whole
  // file.
  legacy.SavedRecipes.emplace_back("twelve");
  files.Put(SaveLoad::kLegacyFileName, codec::Write(legacy));
  EXPECT_ANY_THROW(Service().Data());  // no backup: the legacy file is tried again and fails again
  files.Put(SaveLoad::kBackupFileName, Stream(20));
  // The failed first use left nothing loaded, so this call starts over and finds the backup that
  // was added in between. The state then counts as an older one, which the reset mark shows.
  EXPECT_EQ(Service().Data().Gems, 20);
  EXPECT_TRUE(recovery.gameWasReset);
}

}  // namespace
}  // namespace zv

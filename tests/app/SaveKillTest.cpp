// A game killed at any moment while it saves leaves a save that loads: the last one written, or the one
// being written when it died.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "Artifacts.h"
#include "app/desktop/DesktopFiles.h"
#include "save/SaveLoad.h"

namespace zv {

namespace {

// The next serial the child reported: the bytes of an int on its output, which the caller has seen
// arrive.
int NextReport(QProcess& child) {
  int serial = 0;
  const QByteArray bytes = child.read(sizeof serial);
  std::memcpy(&serial, bytes.constData(), std::min(static_cast<std::size_t>(bytes.size()), sizeof serial));
  return serial;
}

// A state of some size, so that a write takes long enough to be cut.
void Fill(SaveData_New& state, int serial) {
  state.Gems = serial;
  state.Slots.resize(4);
  for (SavedSlot& slot : state.Slots) {
    slot.PlayerInventory.resize(300);
    for (std::size_t i = 0; i < slot.PlayerInventory.size(); ++i) {
      slot.PlayerInventory[i].NewID = 1000 + static_cast<int>(i);
      slot.PlayerInventory[i].OwnerID = i % 3 ? "" : "Misnea";
      slot.PlayerInventory[i].Quantity = serial;
    }
  }
}

}  // namespace

// The child: saves states numbered on from the one on disk, and reports each number once it is written.
int RunSaveLoop(const char* folder) {
  DesktopFiles files({folder, std::string(folder) + "/cache"});
  Platform platform;
  platform.files = &files;
  SaveLoad service(platform);
  for (int serial = service.Data().Gems + 1;; ++serial) {
    Fill(service.Data(), serial);
    service.Save();
    service.WaitForWriter();
    std::fwrite(&serial, sizeof serial, 1, stdout);
    std::fflush(stdout);
  }
}

namespace {

TEST(SaveKill, EveryKilledSaveLeavesALoadableSave) {
  namespace fs = std::filesystem;
  // A folder of this run's own: another run of the test at the same time (a second test run over the
  // same build) would otherwise save into it too, and its saves would be counted as this one's.
  const fs::path folder =
      test::ArtifactPath("save-kill/" + std::to_string(QCoreApplication::applicationPid()) + "/x").parent_path();
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::mt19937 random(20261229);
  int last = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--save-loop", QString::fromStdString(folder.string())});
    ASSERT_TRUE(child.waitForStarted(10000));
    // Kill it after a few reported saves, at a varying moment of the next one.
    const int reports = std::uniform_int_distribution(1, 4)(random);
    for (int seen = 0; seen < reports;) {
      while (child.bytesAvailable() < static_cast<qint64>(sizeof(int))) ASSERT_TRUE(child.waitForReadyRead(10000));
      while (child.bytesAvailable() >= static_cast<qint64>(sizeof(int)) && seen < reports) {
        last = NextReport(child);
        ++seen;
      }
    }
    volatile int spin = std::uniform_int_distribution(0, 400'000)(random);
    while (spin > 0) spin = spin - 1;
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    // Reports the child made before it died count too.
    while (child.bytesAvailable() >= static_cast<qint64>(sizeof(int))) last = NextReport(child);

    DesktopFiles files({folder, folder / "cache"});
    Platform platform;
    platform.files = &files;
    SaveLoad service(platform);
    int loaded = -1;
    ASSERT_NO_THROW(loaded = service.Data().Gems);
    EXPECT_TRUE(loaded == last || loaded == last + 1) << "loaded " << loaded << ", last reported " << last;
    EXPECT_EQ(service.LastKeptFile(), "");  // read from the main file itself
    last = loaded;
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(folder);  // a failed run keeps its saves to be looked at
}

}  // namespace
}  // namespace zv

/*
 * Checks that a data folder has one lock holder at a time, within a process and between processes.
 * For the latter, Start runs this same test program again with an option that its main function
 * handles before any test is set up. The tests work in folders that Folder has emptied beforehand.
 */
#include "app/desktop/InstanceLock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <fstream>
#include <map>

#include "Artifacts.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The folder does not exist when this returns, so Acquire has to create it unless the test does.
fs::path Folder(const std::string& name) {
  fs::path folder = test::ArtifactPath("instance-lock/" + name + "/x").parent_path();
  fs::remove_all(folder);
  return folder;
}

// Another copy of the program, started as the game would be; it has ended when this returns, unless it
// hung. A busy machine can take seconds to start a copy, so the wait is generous.
QProcess* Start(const QStringList& arguments) {
  // The caller owns the process. After a timeout it is still running, which is why callers check
  // its state first.
  auto* process = new QProcess;
  process->start(QCoreApplication::applicationFilePath(), arguments);
  process->waitForFinished(60000);
  return process;
}

// Write times are kept with the names, so a rewritten file shows as well as an added or removed
// one.
std::map<std::string, fs::file_time_type> Contents(const fs::path& folder) {
  std::map<std::string, fs::file_time_type> contents;
  for (const auto& entry : fs::directory_iterator(folder)) contents[entry.path().filename()] = entry.last_write_time();
  return contents;
}

TEST(InstanceLock, ASecondLockOnTheSameFolderFailsAndTheFirstStillHolds) {
  fs::path data = Folder("second") / "zivarevovazo";
  auto first = InstanceLock::Acquire(data);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(fs::exists(data / InstanceLock::kFileName));

  std::string why;
  EXPECT_EQ(InstanceLock::Acquire(data, &why), nullptr);
  EXPECT_NE(why.find("already running"), std::string::npos) << why;
  EXPECT_NE(why.find(data.string()), std::string::npos) << why;
  // The refused attempt must not have loosened the first lock, so another one fails too.
  EXPECT_EQ(InstanceLock::Acquire(data, &why), nullptr);

  // Another folder is another game.
  EXPECT_NE(InstanceLock::Acquire(Folder("other"), &why), nullptr);

  first.reset();
  EXPECT_FALSE(fs::exists(data / InstanceLock::kFileName));
  EXPECT_NE(InstanceLock::Acquire(data, &why), nullptr);
}

TEST(InstanceLock, ASecondCopySaysSoAndEndsTouchingNothing) {
  fs::path data = Folder("copy");
  auto lock = InstanceLock::Acquire(data);
  ASSERT_NE(lock, nullptr);
  std::ofstream(data / "SaveFile.dqx") << "save";
  // Taken after the lock and the save are in place, so both are covered by the comparison.
  auto before = Contents(data);

  std::unique_ptr<QProcess> copy(Start({"--second-copy", QString::fromStdString(data.string())}));
  ASSERT_EQ(copy->state(), QProcess::NotRunning) << "the second copy did not end";
  EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
  // The copy returns 1 when it gets no lock and 0 when it does.
  EXPECT_EQ(copy->exitCode(), 1);
  QString said = QString::fromUtf8(copy->readAllStandardError());
  EXPECT_TRUE(said.contains("already running")) << said.toStdString();
  EXPECT_EQ(Contents(data), before);
}

TEST(InstanceLock, TheLockOfACopyThatCrashedIsTakenOver) {
  fs::path data = Folder("crashed");
  std::unique_ptr<QProcess> crashed(Start({"--hold-lock", QString::fromStdString(data.string())}));
  ASSERT_EQ(crashed->state(), QProcess::NotRunning) << "the copy holding the lock did not crash";
  ASSERT_EQ(crashed->exitStatus(), QProcess::CrashExit) << crashed->readAllStandardError().toStdString();
  // The killed copy ran no destructor, so its lock file is left over; without it the takeover
  // below would prove nothing.
  ASSERT_TRUE(fs::exists(data / InstanceLock::kFileName));

  std::string why;
  EXPECT_NE(InstanceLock::Acquire(data, &why), nullptr) << why;
}

TEST(InstanceLock, AFolderThatCannotBeMadeIsSaidPlainly) {
  fs::path parent = Folder("blocked");
  fs::create_directories(parent);
  // A plain file of that name makes creating the folder fail whatever the user's permissions.
  std::ofstream(parent / "zivarevovazo") << "a file where the folder should be";
  std::string why;
  EXPECT_EQ(InstanceLock::Acquire(parent / "zivarevovazo", &why), nullptr);
  EXPECT_NE(why.find("cannot use its data folder"), std::string::npos) << why;
}

}  // namespace
}  // namespace zv

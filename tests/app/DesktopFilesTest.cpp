/*
 * Checks the desktop's file store against real folders on disk: where they lie, how files are
 * written, copied and removed, which names are refused and what survives a failed write. The
 * fixture hands a test an emptied root, and DesktopFiles works in the data and cache folders below
 * it. Failures are staged by replacing entries in a table of system calls with lambdas that fail
 * or shorten a call and otherwise pass it to the real one. The test of folder locations does
 * without the fixture and changes environment variables, which are restored at the end of their
 * scope.
 */
#include "app/desktop/DesktopFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "Artifacts.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Sets an environment variable for one scope; null unsets it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The value is copied into a string because the pointer from getenv may not survive the setenv
    // below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
  const char* name_;
  // Empty means the variable was not set at all, which the destructor restores by unsetting it; a
  // variable set to "" is put back as "".
  std::optional<std::string> old_;
};

class DesktopFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    root = test::ArtifactPath(std::string("desktop-files/") +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + "/x")
               .parent_path();
    fs::remove_all(root);
  }
  // Neither folder exists after SetUp, so the first write into one has to make it.
  GameFolders Folders() const { return {root / "data", root / "cache"}; }
  std::vector<std::string> Listing(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to compare with a fixed list. Every
    // entry is listed, which lets a stray temporary file show up.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root;
};

TEST(GameFolders, FollowTheXdgVariablesAndFallBackUnderHome) {
  struct Case {
    const char* data;
    const char* cache;
    const char* wantData;
    const char* wantCache;
  };
  // In order: absolute paths are used, unset variables fall back, and so do empty and relative
  // ones, since neither names a full path.
  const Case cases[] = {
      {"/srv/play", "/var/tmp/c", "/srv/play/zivarevovazo", "/var/tmp/c/zivarevovazo"},
      {nullptr, nullptr, "/home/ada/.local/share/zivarevovazo", "/home/ada/.cache/zivarevovazo"},
      {"", "", "/home/ada/.local/share/zivarevovazo", "/home/ada/.cache/zivarevovazo"},
      {"relative/data", "rel", "/home/ada/.local/share/zivarevovazo", "/home/ada/.cache/zivarevovazo"},
  };
  // A fixed HOME makes the fallback paths the same on any machine.
  ScopedEnv home("HOME", "/home/ada");
  for (const Case& c : cases) {
    // Declared inside the loop, so a case's values are undone before the next case starts.
    ScopedEnv data("XDG_DATA_HOME", c.data);
    ScopedEnv cache("XDG_CACHE_HOME", c.cache);
    GameFolders folders = GameFolders::FromEnvironment();
    EXPECT_EQ(folders.data, c.wantData) << (c.data ? c.data : "(unset)");
    EXPECT_EQ(folders.cache, c.wantCache) << (c.cache ? c.cache : "(unset)");
  }
}

TEST_F(DesktopFilesTest, WritesReadsCopiesAndRemovesInEachFolder) {
  DesktopFiles files(Folders());
  EXPECT_FALSE(files.Exists(Folder::Data, "SaveFile.dqx"));
  EXPECT_EQ(files.Read(Folder::Data, "SaveFile.dqx"), std::nullopt);

  ASSERT_TRUE(files.WriteAtomic(Folder::Data, "SaveFile.dqx", Text("a longer first save")));
  // The second text is shorter on purpose: writing over the old file in place would leave the tail
  // of the first save behind.
  ASSERT_TRUE(files.WriteAtomic(Folder::Data, "SaveFile.dqx", Text("second")));
  ASSERT_TRUE(files.WriteAtomic(Folder::Cache, "SaveFile.dqx", Text("cache")));
  EXPECT_EQ(files.Read(Folder::Data, "SaveFile.dqx"), Text("second"));
  EXPECT_EQ(files.Read(Folder::Cache, "SaveFile.dqx"), Text("cache"));
  EXPECT_TRUE(files.WriteAtomic(Folder::Data, "empty", {}));
  // An empty file reads as empty bytes, unlike a missing one, which gives nullopt.
  EXPECT_EQ(files.Read(Folder::Data, "empty"), Bytes{});

  ASSERT_TRUE(files.Copy(Folder::Data, "SaveFile.dqx", "SaveFileBackup.dqx"));
  EXPECT_EQ(files.Read(Folder::Data, "SaveFileBackup.dqx"), Text("second"));
  EXPECT_FALSE(files.Copy(Folder::Data, "missing", "other"));
  // A copy without a source must not leave an empty target.
  EXPECT_FALSE(files.Exists(Folder::Data, "other"));

  EXPECT_EQ(files.PathOf(Folder::Data, "SaveFile.dqx"), (root / "data" / "SaveFile.dqx").string());
  EXPECT_TRUE(files.Remove(Folder::Data, "SaveFile.dqx"));
  // Removing a file that is already gone reports false.
  EXPECT_FALSE(files.Remove(Folder::Data, "SaveFile.dqx"));
  EXPECT_FALSE(files.Exists(Folder::Data, "SaveFile.dqx"));
  EXPECT_EQ(Listing(root / "data"), (std::vector<std::string>{"SaveFileBackup.dqx", "empty"}));
}

TEST_F(DesktopFilesTest, RefusesNamesThatAreNotPlainFileNames) {
  DesktopFiles files(Folders());
  ASSERT_TRUE(files.WriteAtomic(Folder::Data, "SaveFile.dqx", Text("save")));
  fs::create_directories(root / "data" / "sub");
  // This is where "../outside" would lead from the data folder. Because the file exists, a
  // followed name would show up as a successful read or removal.
  std::ofstream(root / "outside") << "outside";
  for (const char* name : {"", ".", "..", "../outside", "sub/x", "/etc/passwd", "a\\b"}) {
    EXPECT_FALSE(files.WriteAtomic(Folder::Data, name, Text("x"))) << name;
    EXPECT_FALSE(files.Exists(Folder::Data, name)) << name;
    EXPECT_EQ(files.Read(Folder::Data, name), std::nullopt) << name;
    EXPECT_FALSE(files.Remove(Folder::Data, name)) << name;
    EXPECT_FALSE(files.Copy(Folder::Data, "SaveFile.dqx", name)) << name;
    // A refused name yields an empty path, so callers get nothing they could open.
    EXPECT_EQ(files.PathOf(Folder::Data, name), "") << name;
  }
  // A folder that bears a file's name is no file.
  EXPECT_FALSE(files.Exists(Folder::Data, "sub"));
  EXPECT_EQ(files.Read(Folder::Data, "sub"), std::nullopt);
  EXPECT_TRUE(fs::exists(root / "outside"));
  EXPECT_EQ(Listing(root / "data"), (std::vector<std::string>{"SaveFile.dqx", "sub"}));
}

// A write that fails at any step (full disk, failing flush, failing rename) reports it and leaves the
// old file whole, with no temporary file behind.
TEST_F(DesktopFilesTest, AFailedWriteLeavesTheOldFileWhole) {
  struct Case {
    const char* what;
    int failWriteAfter;  // bytes written before the disk is full; -1 never
    int fsyncError;
    int renameError;
  };
  const Case cases[] = {
      {"disk full at once", 0, 0, 0},
      {"disk full part way", 5, 0, 0},
      {"flush fails", -1, EIO, 0},
      {"rename fails", -1, 0, EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root);
    // The old save is written with the real calls, so only the second write meets the failure.
    ASSERT_TRUE(DesktopFiles(Folders()).WriteAtomic(Folder::Data, "SaveFile.dqx", Text("the old save")));

    auto calls = DesktopFiles::SystemCalls::Real();
    int budget = c.failWriteAfter;
    // The capture of real is evaluated before the assignment, so it holds the original call. With
    // a budget of 5, the first write of the 20 byte save stores 5 bytes and returns 5, and the
    // next one fails with ENOSPC. A budget of -1 passes everything through.
    calls.write = [&budget, real = calls.write](int fd, const void* data, size_t size) -> ssize_t {
      if (budget < 0) return real(fd, data, size);
      if (budget == 0) {
        errno = ENOSPC;
        return -1;
      }
      size_t n = std::min<size_t>(size, static_cast<size_t>(budget));
      budget -= static_cast<int>(n);
      return real(fd, data, n);
    };
    calls.fsync = [&c, real = calls.fsync](int fd) {
      if (c.fsyncError == 0) return real(fd);
      errno = c.fsyncError;
      return -1;
    };
    calls.rename = [&c, real = calls.rename](const char* from, const char* to) {
      if (c.renameError == 0) return real(from, to);
      errno = c.renameError;
      return -1;
    };
    DesktopFiles files(Folders(), calls);
    EXPECT_FALSE(files.WriteAtomic(Folder::Data, "SaveFile.dqx", Text("the new, longer save")));
    EXPECT_EQ(files.Read(Folder::Data, "SaveFile.dqx"), Text("the old save"));
    // The listing has to hold the one name alone, so a leftover temporary file fails the case.
    EXPECT_EQ(Listing(root / "data"), std::vector<std::string>{"SaveFile.dqx"});
  }

  // A folder that cannot be made.
  fs::remove_all(root);
  fs::create_directories(root);
  // A plain file named "data" keeps the folder from being created, and the write must report that.
  std::ofstream(root / "data") << "a file where the folder should be";
  EXPECT_FALSE(DesktopFiles(Folders()).WriteAtomic(Folder::Data, "SaveFile.dqx", Text("save")));
}

TEST_F(DesktopFilesTest, ShortAndInterruptedWritesStillWriteEverything) {
  auto calls = DesktopFiles::SystemCalls::Real();
  int call = 0;
  // Even calls fail with EINTR and odd ones store at most three bytes. The 29 byte text needs ten
  // storing calls with nine interruptions between them, 19 calls in all, so a writer that gave up
  // on either would lose data.
  calls.write = [&call, real = calls.write](int fd, const void* data, size_t size) -> ssize_t {
    if (++call % 2 == 0) {
      errno = EINTR;
      return -1;
    }
    return real(fd, data, std::min<size_t>(size, 3));
  };
  DesktopFiles files(Folders(), calls);
  Bytes save = Text("written three bytes at a time");
  ASSERT_TRUE(files.WriteAtomic(Folder::Cache, "CombatLog_Arena.txt", save));
  EXPECT_EQ(files.Read(Folder::Cache, "CombatLog_Arena.txt"), save);
  EXPECT_GT(call, 10);
}

}  // namespace
}  // namespace zv

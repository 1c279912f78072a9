// The desktop's games service: the local profile of sign-in and achievements, the cloud folder with its
// conflict rule, and the cloud copy carried from one data folder to an empty one through the save
// service.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Artifacts.h"
#include "Pump.h"
#include "app/desktop/CloudFolder.h"
#include "app/desktop/DesktopClock.h"
#include "app/desktop/DesktopFiles.h"
#include "app/desktop/DesktopGamesService.h"
#include "app/desktop/DesktopSettings.h"
#include "save/SaveLoad.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Status = IGamesService::Status;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Records every list it is handed, so a test can tell both how often it was called and with what.
class ListView final : public IAchievementListView {
 public:
  std::vector<std::vector<AchievementProgress>> shown;
  void ShowAchievementList(const std::vector<AchievementProgress>& progress) override { shown.push_back(progress); }
};

// The service answers through callbacks on a later turn of the event loop. The static helpers
// start one request, pump the loop until its answer is in and return it, which lets the tests read
// as plain sequences. Tests that care about what happens in between call the service directly.
class DesktopGamesServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    root = test::ArtifactPath(std::string("desktop-games/") +
                              testing::UnitTest::GetInstance()->current_test_info()->name() + "/x")
               .parent_path();
    fs::remove_all(root);
  }
  // Different machine names get separate data and cache folders but share Cloud(), like two
  // computers on one synced folder.
  GameFolders Folders(const std::string& machine) const { return {root / machine / "data", root / machine / "cache"}; }
  // SetUp does not create this folder; it appears with the first commit or when a test writes into
  // it.
  fs::path Cloud() const { return root / "synced"; }

  // Signs in as the player does from the options, and waits for the answer.
  static bool SignIn(DesktopGamesService& service, bool silent) {
    std::optional<bool> answer;
    service.SignIn(silent, [&](bool ok) { answer = ok; });
    // The callback must not run inside the call itself: callers may rely on their own code
    // finishing first.
    EXPECT_FALSE(answer) << "answered at once";
    // The callback refers to locals of this function, so the answer has to arrive before it
    // returns.
    EXPECT_TRUE(test::PumpUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  }
  // The expected status defaults to success; tests of a refused open pass the refusal they want.
  // The returned game is what later reads and commits are made with.
  static IGamesService::SavedGame Open(DesktopGamesService& service, Status expected = Status::Success) {
    std::optional<Status> status;
    IGamesService::SavedGame game;
    service.OpenSavedGame("SaveFile", [&](Status s, IGamesService::SavedGame g) {
      status = s;
      game = std::move(g);
    });
    EXPECT_TRUE(test::PumpUntil([&] { return status.has_value(); }));
    EXPECT_EQ(status, expected);
    return game;
  }
  static Bytes Read(DesktopGamesService& service, const IGamesService::SavedGame& game) {
    std::optional<Status> status;
    Bytes bytes;
    service.ReadSavedGame(game, [&](Status s, Bytes b) {
      status = s;
      bytes = std::move(b);
    });
    EXPECT_TRUE(test::PumpUntil([&] { return status.has_value(); }));
    // A read is expected to succeed in every test that uses this helper, so the status is checked
    // here and only the bytes are returned.
    EXPECT_EQ(status, Status::Success);
    return bytes;
  }
  static Status Commit(DesktopGamesService& service, const IGamesService::SavedGame& game, const Bytes& bytes,
                       double played) {
    std::optional<Status> status;
    // The description is fixed, and the test of a kept description looks for this same text. The
    // status is returned unchecked, because several tests want the commit to fail.
    service.CommitSavedGame(game, bytes, played, "Saved at: noon", [&](Status s) { status = s; });
    EXPECT_TRUE(test::PumpUntil([&] { return status.has_value(); }));
    return status.value_or(Status::Failed);
  }
  std::vector<std::string> CloudFiles() const {
    std::vector<std::string> names;
    // Lists everything in the folder, so leftover temporary files and conflict copies are seen.
    // The folder has to exist.
    for (const auto& entry : fs::directory_iterator(Cloud())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root;
};

TEST_F(DesktopGamesServiceTest, TheSignInIsThePlayersChoiceAndIsKeptInTheProfile) {
  DesktopFiles files(Folders("a"));
  {
    // The service lives in its own block so that the next one starts from the profile on disk, as
    // after a restart.
    DesktopGamesService service(files, Cloud());
    EXPECT_FALSE(SignIn(service, true));  // a new profile keeps no sign-in
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_TRUE(SignIn(service, false));
    EXPECT_TRUE(service.IsSignedIn());
  }
  {
    DesktopGamesService service(files, Cloud());
    EXPECT_FALSE(service.IsSignedIn());  // until the game signs in
    // A kept sign-in holds from the call on: a start-up that turns to the cloud copy in the same frame
    // reaches it.
    std::optional<bool> answer;
    // Called directly, since the helper would pump the loop and hide the state between the call
    // and its answer.
    service.SignIn(true, [&](bool ok) { answer = ok; });
    EXPECT_TRUE(service.IsSignedIn());
    // The service already counts as signed in, yet the callback still waits for a later turn.
    EXPECT_FALSE(answer);
    Open(service);
    // Open pumped the loop, and the earlier sign-in must have been answered by the time the open
    // was.
    EXPECT_EQ(answer, std::optional<bool>(true));
    service.SignOut();
    EXPECT_FALSE(service.IsSignedIn());
  }
  DesktopGamesService service(files, Cloud());
  // The sign-out was kept as well: a silent sign-in in a fresh service finds nothing to resume.
  EXPECT_FALSE(SignIn(service, true));
}

TEST_F(DesktopGamesServiceTest, AnInteractiveSignInThatCannotBeKeptFails) {
  // The data folder cannot be made: a file stands where it would go.
  test::WriteBytes(root / "a", Text("in the way"));
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  // Choosing to sign in succeeds only once the profile is stored; without that the next start
  // would forget the choice.
  EXPECT_FALSE(SignIn(service, false));
  EXPECT_FALSE(service.IsSignedIn());
  // The failed attempt is undone in the profile too, not just in the answer.
  EXPECT_FALSE(service.Profile().signedIn);
}

// The player turns the games service off while the sign-in the toggle asked for is still being kept:
// the sign-out holds, now and at the next start.
TEST_F(DesktopGamesServiceTest, ASignOutDuringAnInteractiveSignInHolds) {
  DesktopFiles files(Folders("a"));
  {
    DesktopGamesService service(files, Cloud());
    std::optional<bool> answer;
    service.SignIn(false, [&](bool ok) { answer = ok; });
    // No pumping between the two calls, so the sign-out lands while the sign-in is still waiting
    // for its file.
    service.SignOut();
    ASSERT_TRUE(test::PumpUntil([&] { return answer.has_value(); }));
    // The overtaken sign-in still gets an answer, and it is false, so a caller waiting on it does
    // not hang.
    EXPECT_EQ(answer, std::optional<bool>(false));
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_FALSE(service.Profile().signedIn);
    Open(service, Status::NotAuthenticated);
  }
  DesktopGamesService service(files, Cloud());
  // Read from disk by a new service: the sign-in's write must not end up as the last word over the
  // sign-out.
  EXPECT_FALSE(SignIn(service, true));
}

TEST_F(DesktopGamesServiceTest, AchievementsAreKeptWhileSignedInAndLostWhileSignedOut) {
  DesktopFiles files(Folders("a"));
  {
    DesktopGamesService service(files, Cloud());
    // Refused while signed out, and not held back for later either: only three entries are found
    // below.
    service.CompleteAchievement("lost");  // signed out
    ASSERT_TRUE(SignIn(service, false));
    service.CompleteAchievement("first_fight");
    service.RevealAchievement("hidden_one");
    service.SetAchievementSteps("gold", 7);
    service.SetAchievementSteps("gold", 3);  // steps never go down
    // The service goes before its event loop turns again: what changed is still written.
  }
  // Built from the same files after the first service is gone, so whatever it shows came from the
  // profile on disk.
  DesktopGamesService service(files, Cloud());
  std::vector<AchievementProgress> kept = service.Profile().Progress();
  // The list comes ordered by id and not by call: gold was reported after hidden_one but stands
  // before it.
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].id, "first_fight");
  // Completing an achievement reveals it as well.
  EXPECT_TRUE(kept[0].unlocked && kept[0].revealed);
  EXPECT_EQ(kept[1].id, "gold");
  EXPECT_EQ(kept[1].steps, 7);
  // Steps alone neither unlock nor reveal.
  EXPECT_FALSE(kept[1].unlocked || kept[1].revealed);
  EXPECT_EQ(kept[2].id, "hidden_one");
  EXPECT_TRUE(kept[2].revealed && !kept[2].unlocked);
}

// A report is taken once the profile that keeps it is on disk; while signed out it is refused.
TEST_F(DesktopGamesServiceTest, EachAchievementReportHearsWhetherItWasKept) {
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  std::vector<std::pair<std::string, bool>> answers;
  const auto answer = [&](const std::string& what) {
    // The label is captured by value, because the parameter is gone by the time the answer comes.
    return [&answers, what](bool ok) { answers.emplace_back(what, ok); };
  };
  service.CompleteAchievement("lost", answer("lost"));
  ASSERT_TRUE(SignIn(service, false));
  service.CompleteAchievement("first_fight", answer("complete"));
  service.SetAchievementSteps("gold", 7, answer("steps"));
  service.RevealAchievement("hidden_one", answer("reveal"));
  // Three is below the seven already kept, so nothing changes. The answer is still true, since the
  // profile already covers the report.
  service.SetAchievementSteps("gold", 3, answer("no change"));
  EXPECT_TRUE(test::PumpUntil([&] { return answers.size() == 5; }));
  // The refused report and the kept ones may be answered in any order, so the answers are compared
  // sorted by label.
  std::sort(answers.begin(), answers.end());
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{
                         {"complete", true}, {"lost", false}, {"no change", true}, {"reveal", true}, {"steps", true}}));
  // Files are written in the background; the wait makes sure the read below sees the last write.
  service.WaitForFiles();
  const std::optional<Bytes> kept = files.Read(Folder::Data, LocalProfile::kFileName);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(LocalProfile::FromJson(*kept));
  // Five reports leave three entries: "lost" was refused and "gold" was reported twice.
  EXPECT_EQ(LocalProfile::FromJson(*kept)->Progress().size(), 3u) << "every report taken is on disk";
}

TEST_F(DesktopGamesServiceTest, AnUnreadableProfileIsKeptAsideAndANewOneBegins) {
  const Bytes damaged = Text("{\"signedIn\": tr");
  // The damaged file has to be in place before the service is built, because the profile is loaded
  // at construction.
  test::WriteBytes(Folders("a").data / LocalProfile::kFileName, damaged);
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  // The bytes move unchanged to another name before a new profile can take the old one, so nothing
  // the player had is overwritten.
  EXPECT_EQ(files.Read(Folder::Data, "GamesProfileUnreadable.json"), damaged);
  // A profile that cannot be read does not count as a kept sign-in.
  EXPECT_FALSE(SignIn(service, true));
  EXPECT_TRUE(SignIn(service, false));
  // Read without waiting for files: a successful interactive sign-in means the profile is already
  // stored.
  ASSERT_TRUE(files.Read(Folder::Data, LocalProfile::kFileName));
  EXPECT_TRUE(LocalProfile::FromJson(*files.Read(Folder::Data, LocalProfile::kFileName))->signedIn);
}

TEST_F(DesktopGamesServiceTest, TheListViewGetsTheProgressOnALaterTurn) {
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  std::vector<Status> answers;
  auto show = [&] {
    service.ShowAchievements([&](Status s) { answers.push_back(s); });
    EXPECT_TRUE(test::PumpUntil([&] { return !answers.empty(); }));
    const Status s = answers.back();
    // Cleared so that the next call waits for its own answer and not for this one.
    answers.clear();
    return s;
  };
  EXPECT_EQ(show(), Status::NotAuthenticated);
  ASSERT_TRUE(SignIn(service, false));
  // Signed in but without a view, the answer is a plain failure, distinct from the one for a
  // missing sign-in.
  EXPECT_EQ(show(), Status::Failed);  // no view registered

  ListView view;
  service.SetAchievementListView(&view);
  service.SetAchievementSteps("gold", 4);
  service.ShowAchievements([&](Status s) { answers.push_back(s); });
  // The view is not called from inside ShowAchievements, only while the loop runs.
  EXPECT_TRUE(view.shown.empty());
  ASSERT_TRUE(test::PumpUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<Status>{Status::Success});
  ASSERT_EQ(view.shown.size(), 1u);
  ASSERT_EQ(view.shown[0].size(), 1u);
  // The list shows the steps set just before, so it does not wait for them to be written.
  EXPECT_EQ(view.shown[0][0].steps, 4);

  // A view taken away before the answer is not called.
  answers.clear();
  service.ShowAchievements([&](Status s) { answers.push_back(s); });
  // The view is looked up when the answer is made and not when the list was asked for, so one
  // removed in between is left alone and the request fails.
  service.SetAchievementListView(nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return !answers.empty(); }));
  EXPECT_EQ(answers, std::vector<Status>{Status::Failed});
  EXPECT_EQ(view.shown.size(), 1u);
}

TEST_F(DesktopGamesServiceTest, SavedGamesAnswerNotAuthenticatedWhileSignedOut) {
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  Open(service, Status::NotAuthenticated);
  // A refused open must not leave an empty cloud folder behind.
  EXPECT_FALSE(fs::exists(Cloud()));
}

TEST_F(DesktopGamesServiceTest, ACommitKeepsThePlayedTimeAndDescriptionAndReplacesTheFileWhole) {
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  ASSERT_TRUE(SignIn(service, false));

  // Opening where nothing is stored succeeds, with zero played time and no data, so a first upload
  // follows the same path as later ones.
  IGamesService::SavedGame game = Open(service);  // no folder yet: a new, empty saved game
  EXPECT_EQ(game.totalPlayedSeconds, 0);
  EXPECT_TRUE(Read(service, game).empty());
  ASSERT_EQ(Commit(service, game, Text("first"), 60), Status::Success);
  // A commit uses its open up.
  EXPECT_EQ(Commit(service, game, Text("again"), 120), Status::Failed);

  // The earlier handle is spent, so another commit needs a fresh open, which also shows what the
  // first one stored.
  game = Open(service);
  EXPECT_EQ(game.totalPlayedSeconds, 60);
  EXPECT_EQ(game.description, "Saved at: noon");
  EXPECT_EQ(Read(service, game), Text("first"));
  ASSERT_EQ(Commit(service, game, Text("second"), 120), Status::Success);
  EXPECT_EQ(CloudFiles(), std::vector<std::string>{"SaveFile.cloudsave"});  // no temporary file left
  EXPECT_EQ(Read(service, Open(service)), Text("second"));
}

TEST_F(DesktopGamesServiceTest, ACommitThatCannotBeWrittenFailsAndLeavesTheOldCopy) {
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  ASSERT_TRUE(SignIn(service, false));
  ASSERT_EQ(Commit(service, Open(service), Text("kept"), 60), Status::Success);
  // Opened while the folder is still there, so it is the commit that meets the missing folder.
  const IGamesService::SavedGame game = Open(service);
  // The folder goes away (a drive unplugged) and a file stands in its place.
  const fs::path away = root / "unplugged";
  fs::rename(Cloud(), away);
  test::WriteBytes(Cloud(), Text("in the way"));
  EXPECT_EQ(Commit(service, game, Text("lost"), 120), Status::Failed);
  // The plain file has to go first, since a folder cannot be renamed onto it.
  fs::remove(Cloud());
  fs::rename(away, Cloud());
  EXPECT_EQ(CloudFiles(), std::vector<std::string>{"SaveFile.cloudsave"});
  // The failed commit reported 120 seconds and other data; neither may show in the copy that comes
  // back.
  EXPECT_EQ(Read(service, Open(service)), Text("kept"));
}

TEST_F(DesktopGamesServiceTest, ASyncConflictGoesToTheLongestPlayedTimeAndTheCommitClearsIt) {
  // Three whole copies of the same saved game, played for 600, 900 and 300 seconds. The 900 second
  // one has to win even though it does not carry the plain name.
  test::WriteBytes(Cloud() / "SaveFile.cloudsave", CloudFolder::Encode(Text("this machine"), 600, "Saved at: one"));
  test::WriteBytes(Cloud() / "SaveFile (conflicted copy).cloudsave",
                   CloudFolder::Encode(Text("other machine"), 900, "Saved at: two"));
  test::WriteBytes(Cloud() / "SaveFile.sync-conflict-1.cloudsave",
                   CloudFolder::Encode(Text("older"), 300, "Saved at: 0"));
  // A copy the sync tool has not finished: its data does not match its line, however long it played.
  Bytes half = CloudFolder::Encode(Text("unfinished copy"), 5000, "Saved at: three");
  // Cutting four bytes breaks the copy. If only the played time counted, its 5000 seconds would
  // win over the 900.
  half.resize(half.size() - 4);
  test::WriteBytes(Cloud() / "SaveFile (2).cloudsave", half);
  // The name merely begins with SaveFile and belongs to another game; matching by prefix would
  // pick its 9000 seconds.
  test::WriteBytes(Cloud() / "SaveFileOld.cloudsave", CloudFolder::Encode(Text("another game"), 9000, ""));

  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  ASSERT_TRUE(SignIn(service, false));
  const IGamesService::SavedGame game = Open(service);
  EXPECT_EQ(game.totalPlayedSeconds, 900);
  EXPECT_EQ(Read(service, game), Text("other machine"));

  // A copy that arrives after the open did not lose to the committed version: it stays. Nor did one
  // that the sync tool replaced since, under a name the open had read.
  test::WriteBytes(Cloud() / "SaveFile (3).cloudsave", CloudFolder::Encode(Text("late"), 100, ""));
  // This name was read at the open with 300 seconds. It now holds other content, so deleting it by
  // name alone would destroy a version nobody has looked at.
  test::WriteBytes(Cloud() / "SaveFile.sync-conflict-1.cloudsave",
                   CloudFolder::Encode(Text("newer"), 5000, "Saved at: 4"));
  ASSERT_EQ(Commit(service, game, Text("resolved"), 960), Status::Success);
  // Only the "(conflicted copy)" file is gone: it was read at the open and has not changed since.
  // The cut copy stays because it could not be read, and the other game's file is untouched.
  EXPECT_EQ(CloudFiles(),
            (std::vector<std::string>{"SaveFile (2).cloudsave", "SaveFile (3).cloudsave", "SaveFile.cloudsave",
                                      "SaveFile.sync-conflict-1.cloudsave", "SaveFileOld.cloudsave"}));
  // Its 5000 seconds would win the next open and hide the commit. The late copy may stay, as 100
  // loses to 960.
  fs::remove(Cloud() / "SaveFile.sync-conflict-1.cloudsave");
  const IGamesService::SavedGame after = Open(service);
  EXPECT_EQ(after.totalPlayedSeconds, 960);
  EXPECT_EQ(Read(service, after), Text("resolved"));
}

// Two exchanges under way at once (an upload and a load the player asked for) each keep their own open:
// neither uses up nor replaces the other's.
TEST_F(DesktopGamesServiceTest, TwoOpensOfOneSavedGameAreEachTheirOwn) {
  test::WriteBytes(Cloud() / "SaveFile.cloudsave", CloudFolder::Encode(Text("start"), 600, "Saved at: one"));
  DesktopFiles files(Folders("a"));
  DesktopGamesService service(files, Cloud());
  ASSERT_TRUE(SignIn(service, false));
  const IGamesService::SavedGame upload = Open(service);
  const IGamesService::SavedGame load = Open(service);
  // The handle tells two opens of the same name apart.
  EXPECT_NE(upload.handle, load.handle);

  ASSERT_EQ(Commit(service, upload, Text("uploaded"), 660), Status::Success);
  EXPECT_EQ(Commit(service, upload, Text("again"), 720), Status::Failed) << "a commit uses its open up";
  // This open predates the upload's commit but is still good. The later commit simply replaces the
  // earlier one, as the next read shows.
  EXPECT_EQ(Commit(service, load, Text("second"), 660), Status::Success);
  EXPECT_EQ(Read(service, Open(service)), Text("second"));

  IGamesService::SavedGame stranger = Open(service);
  // The handle stays valid and only the name is changed: a commit must match both, or one game's
  // open could write another game's file.
  stranger.name = "OtherGame";
  EXPECT_EQ(Commit(service, stranger, Text("elsewhere"), 60), Status::Failed);
  EXPECT_EQ(CloudFiles(), std::vector<std::string>{"SaveFile.cloudsave"});
}

TEST(CloudFolder, TakesOnlyAWholeFile) {
  // The half second checks that the played time is not rounded to whole seconds.
  const Bytes file = CloudFolder::Encode(Text("data"), 120.5, "Saved at: noon");
  const std::optional<CloudFolder::Decoded> decoded = CloudFolder::Decode(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->data, Text("data"));
  EXPECT_EQ(decoded->playedSeconds, 120.5);
  EXPECT_EQ(decoded->description, "Saved at: noon");

  Bytes longer = file;
  longer.push_back('!');
  Bytes changed = file;
  // The last "a" of "data" becomes "A", so the length still fits and only a check of the content
  // can catch it.
  changed.back() = 'A';
  // One byte short, one byte long, same length but altered, text that is no saved game, and
  // nothing at all.
  for (const Bytes& bad : {Bytes(file.begin(), file.end() - 1), longer, changed, Text("ZIVAREVOVAZO"), Bytes{}})
    EXPECT_FALSE(CloudFolder::Decode(bad));
}

// What the player does: upload the cloud copy on one machine, then load it into an empty data folder
// on another that shares the cloud folder, through the save service as the game runs it.
TEST_F(DesktopGamesServiceTest, TheCloudCopyGoesFromOneDataFolderIntoAnEmptyOne) {
  DesktopClock clock;
  {
    // The block destroys everything belonging to the first machine, so only the cloud folder links
    // it to the second.
    DesktopFiles files(Folders("first"));
    DesktopGamesService service(files, Cloud());
    ASSERT_TRUE(SignIn(service, false));
    Platform platform;
    platform.files = &files;
    platform.clock = &clock;
    platform.gamesService = &service;
    // Declared last, so it is destroyed before the files and service that platform points to.
    SaveLoad save(platform);
    save.Data().CurrentSlot().PlayerGoldLong = 4242;
    save.Data().Gems = 17;
    save.Save();
    // Save hands its file to a writer; waiting finishes the local save before the upload starts.
    save.WaitForWriter();
    // The second round shows that the played time adds up: the copy must read 60 seconds after one
    // upload and 120 after two.
    for (int upload = 1; upload <= 2; ++upload) {
      ASSERT_EQ(save.SaveToCloud(SaveLoad::kSaveFileName), SaveLoad::Upload::Started);
      ASSERT_TRUE(test::PumpUntil([&] {
        // SaveToCloud only reports that the upload has started, so the test polls the folder
        // itself to see it land.
        const auto copy = CloudFolder(Cloud()).Open("SaveFile");
        return copy && copy->version.playedSeconds == 60.0 * upload;
      }));
    }
    const auto copy = CloudFolder(Cloud()).Open("SaveFile");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text begins with "Saved at: ".
    EXPECT_EQ(copy->version.description.rfind("Saved at: ", 0), 0u);
  }

  DesktopFiles files(Folders("second"));
  // Proves the second machine starts with nothing on disk.
  ASSERT_FALSE(fs::exists(Folders("second").data));
  DesktopGamesService service(files, Cloud());
  ASSERT_TRUE(SignIn(service, false));
  Platform platform;
  platform.files = &files;
  platform.clock = &clock;
  platform.gamesService = &service;
  SaveLoad save(platform);
  // Before the load the state holds the defaults, so the gold and gems found afterwards come from
  // the cloud copy.
  EXPECT_EQ(save.Data().Gems, SaveData_New().Gems);  // a fresh state
  std::optional<bool> loaded;
  save.LoadFromCloud(false, [&](bool ok) { loaded = ok; });
  ASSERT_TRUE(test::PumpUntil([&] { return loaded.has_value(); }));
  EXPECT_TRUE(*loaded);
  EXPECT_EQ(save.Data().CurrentSlot().PlayerGoldLong, 4242);
  EXPECT_EQ(save.Data().Gems, 17);
  save.WaitForWriter();
  // Loading has to store the state locally as well, not just hold it in memory; the wait above
  // lets that write finish.
  const std::optional<Bytes> main = files.Read(Folder::Data, SaveLoad::kSaveFileName);
  ASSERT_TRUE(main);
  EXPECT_EQ(ReadSaveData(*main).CurrentSlot().PlayerGoldLong, 4242);
}

TEST_F(DesktopGamesServiceTest, TheCloudFolderIsASettingOfTheMachine) {
  const GameFolders folders = Folders("a");
  // A missing settings file is no error: the cloud folder then defaults to a sibling of the data
  // folder.
  EXPECT_EQ(DesktopSettings::Read(root / "none.ini", folders).cloudFolder, root / "a" / "zivarevovazo-cloud");
  struct Case {
    const char* line;
    fs::path folder;
  };
  const char* home = std::getenv("HOME");
  // A full path is taken as written, trailing slash included, and a leading "~" becomes the home
  // folder. A relative or empty value gives the default.
  const Case cases[] = {
      {"folder=/srv/sync/guild/", "/srv/sync/guild/"},
      {"folder=~/Sync/guild", fs::path(home ? home : "") / "Sync/guild"},
      {"folder=Sync/guild", root / "a" / "zivarevovazo-cloud"},  // not a full path: the default
      {"folder=", root / "a" / "zivarevovazo-cloud"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // The file is replaced for each case, so a folder line from the case before cannot linger.
    test::WriteBytes(root / "settings.ini", Text(std::string("[cloud]\n") + c.line + "\n"));
    EXPECT_EQ(DesktopSettings::Read(root / "settings.ini", folders).cloudFolder, c.folder);
  }
}

}  // namespace
}  // namespace zv

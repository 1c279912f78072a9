#pragma once
#include <QObject>
#include <QThreadPool>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/desktop/CloudFolder.h"
#include "app/desktop/LocalProfile.h"
#include "platform/GamesService.h"

namespace zv {

// The games service of the desktop, with no account and nothing sent anywhere. Sign-in and the
// achievements are kept in the local profile of the data folder (LocalProfile); the cloud saved games
// are files of the cloud folder (CloudFolder), which a sync tool may share between machines.
//
// Signing in is the player's choice: a silent sign-in succeeds when the profile kept the player signed
// in (and holds from the call on, so start-up can reach the cloud copy before the answer comes), an
// interactive one succeeds once the profile has kept the choice, and signing out is kept the same way.
// While signed out, achievement reports are lost and the saved games answer NotAuthenticated, as a
// phone's service does.
//
// Every answer comes later, on the thread that made the service (the main thread), through its event
// loop. Files are read and written on a thread of the service's own, so a slow disk or a folder on the
// network never holds up a frame; the profile is written once per turn of the event loop at most, and
// whatever is still to be written is written before the service goes.
class DesktopGamesService final : public IGamesService {
 public:
  // `data` holds the profile and must outlive the service.
  DesktopGamesService(IFileSystem& data, std::filesystem::path cloudFolder);
  ~DesktopGamesService() override;
  DesktopGamesService(const DesktopGamesService&) = delete;
  DesktopGamesService& operator=(const DesktopGamesService&) = delete;

  void SignIn(bool silent, std::function<void(bool signedIn)> done) override;
  bool IsSignedIn() const override { return signedIn_; }
  void SignOut() override;

  // A report is taken once the profile that keeps it is written (at once when it changes nothing), and
  // refused while signed out.
  void CompleteAchievement(const std::string& id, std::function<void(bool)> done = {}) override;
  void SetAchievementSteps(const std::string& id, int steps, std::function<void(bool)> done = {}) override;
  void RevealAchievement(const std::string& id, std::function<void(bool)> done = {}) override;
  // Hands the profile's progress to the registered list view; Failed when none is registered.
  void ShowAchievements(std::function<void(Status)> done) override;
  void SetAchievementListView(IAchievementListView* view) override { view_ = view; }

  // Each open is its own (its handle), so two exchanges of one name never mix their versions.
  void OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) override;
  // Reads the version that this open chose.
  void ReadSavedGame(const SavedGame& game, std::function<void(Status, Bytes)> done) override;
  // Writes over the version that this open chose; the open is then used up.
  void CommitSavedGame(const SavedGame& game, const Bytes& bytes, double totalPlayedSeconds,
                       const std::string& description, std::function<void(Status)> done) override;

  const LocalProfile& Profile() const { return profile_; }
  // Blocks until the files handed to the service's thread so far are written (for tests).
  void WaitForFiles() { worker_.waitForDone(); }

 private:
  // Runs `answer` on the service's thread of creation, on a later turn of its event loop; never once
  // the service is gone.
  void Post(std::function<void()> answer);
  // Runs `job` on the service's own thread, in the order given.
  void Background(std::function<void()> job);
  // The profile changed: it is written on the next turn of the event loop.
  void ProfileChanged();
  // Writes the profile as it is now; `written` hears later whether it could.
  void WriteProfile(std::function<void(bool)> written);
  // Answers an achievement report: `changed` is whether it changed the profile.
  void Report(bool changed, std::function<void(bool)> done);

  IFileSystem& data_;
  CloudFolder cloud_;
  LocalProfile profile_;
  // The opens kept at most: an open that is read and never committed (a download) is dropped at last.
  static constexpr std::size_t kMaxOpened = 16;

  bool signedIn_ = false;
  std::uint64_t signOuts_ = 0;  // an interactive sign-in answered after a sign-out does not sign in
  bool profileWriteQueued_ = false;
  std::vector<std::function<void(bool)>> reportsWaiting_;  // for the queued write of the profile
  IAchievementListView* view_ = nullptr;
  std::uint64_t lastHandle_ = 0;
  struct OpenGame {
    std::string name;
    CloudFolder::Opened opened;
  };
  std::map<std::uint64_t, OpenGame> opened_;  // by handle, until committed
  // The open of that handle and name, or the end.
  std::map<std::uint64_t, OpenGame>::iterator Find(const SavedGame& game);
  QObject context_;     // the answers' receiver
  QThreadPool worker_;  // last: it ends before what its jobs use
};

}  // namespace zv

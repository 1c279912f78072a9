#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace zv {

// What a games service keeps of one achievement, as its list shows it.
struct AchievementProgress {
  std::string id;
  bool revealed = false;
  bool unlocked = false;
  int steps = 0;
};

// The game's own screen for a service that has no list of its own to show (the desktop's local profile):
// it names and describes each achievement from the game's records.
class IAchievementListView {
 public:
  virtual ~IAchievementListView() = default;
  virtual void ShowAchievementList(const std::vector<AchievementProgress>& progress) = 0;
};

// Sign-in, achievements and the cloud saved games. Answers come later, on the main thread.
class IGamesService {
 public:
  enum class Status { Success, Failed, TimedOut, NotAuthenticated };
  struct SavedGame {
    std::string name;
    double totalPlayedSeconds = 0;
    std::string description;
    // Which open this is: two exchanges that open one name each keep their own (0 for a service that
    // does not tell them apart).
    std::uint64_t handle = 0;
  };

  // The name of a status, as the game's log lines show it.
  static const char* StatusName(Status status);

  virtual ~IGamesService() = default;
  virtual void SignIn(bool silent, std::function<void(bool signedIn)> done) = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignOut() = 0;

  // Each report's `done` hears later whether the service took it.
  virtual void CompleteAchievement(const std::string& id, std::function<void(bool)> done = {}) = 0;
  virtual void SetAchievementSteps(const std::string& id, int steps, std::function<void(bool)> done = {}) = 0;
  virtual void RevealAchievement(const std::string& id, std::function<void(bool)> done = {}) = 0;
  // Opens the list of achievements; `done` hears later whether it could (Success) or why not.
  virtual void ShowAchievements(std::function<void(Status)> done = {}) = 0;
  // Where a service without a list of its own shows its achievements; null takes the view away.
  virtual void SetAchievementListView(IAchievementListView* /*view*/) {}

  // Opens the saved game by name, resolving a conflict by the longest played time.
  virtual void OpenSavedGame(const std::string& name, std::function<void(Status, SavedGame)> done) = 0;
  virtual void ReadSavedGame(const SavedGame& game, std::function<void(Status, Bytes)> done) = 0;
  virtual void CommitSavedGame(const SavedGame& game, const Bytes& bytes, double totalPlayedSeconds,
                               const std::string& description, std::function<void(Status)> done) = 0;
};

}  // namespace zv

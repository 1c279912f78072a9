#pragma once
// What the game clock needs of the layers above it. The game manager, the interface root and the daily
// quests implement these; the clock is handed them once they exist (TimerManager::Connect). A service
// that is not connected is skipped: the clock's ticks and credits work without any of them.
#include <string>
#include <vector>

namespace zv {

class Entity;
class SaveData_New;
class IWallClock;

// The game manager, as the clock sees it.
class ClockGame {
 public:
  virtual ~ClockGame() = default;
  // The saved state the new days change (the current slot and what all slots share).
  virtual SaveData_New& SavedState() = 0;
  // The game has loaded and started up.
  virtual bool Initialized() const = 0;
  // Fight-boost time is left: boostable timers run faster.
  virtual bool FightsBoosted() const = 0;
  // The recruited heroes, whose wounds time away heals.
  virtual std::vector<Entity*> RecruitedHeroes() = 0;
  // Saves at once, or as soon as the game is free to (the global new day: its rewards must be kept).
  virtual void ForceSaveOrQueue() = 0;
};

// The daily copy of the save file into the backup file.
class DailyBackup {
 public:
  virtual ~DailyBackup() = default;
  // A restored backup, a turn to the cloud copy or a cloud download that reloaded the game happened in
  // this run: the backup file must not be overwritten with that state.
  virtual bool RecoveredThisRun() const = 0;
  virtual void Backup() = 0;
};

// The daily quests.
class DailyQuestBoard {
 public:
  virtual ~DailyQuestBoard() = default;
  virtual void ClearQuests() = 0;
  // Adds `count` new daily quests; with `show` the new-quests panel presents them.
  virtual void AddDailyQuests(int count, bool show) = 0;
};

// What the clock shows or refreshes on the screens.
class ClockScreens {
 public:
  virtual ~ClockScreens() = default;
  // The connection status line; an empty text hides it. Set every frame, so it must be cheap when unchanged.
  virtual void SetServerText(const std::string& text) = 0;
  // Each daily reflection holder gets its new day.
  virtual void RefreshRandomArenas() = 0;
  virtual void RefreshQuestPage() = 0;
  // Opens the daily rewards panel (no fade, top panels refreshed) with the advert-ticket and rest-ticket
  // texts, and closes the new-quests panel at once.
  virtual void ShowDailyRewards(const std::string& adTicketsText, const std::string& restTicketsText) = 0;
};

struct ClockServices {
  const IWallClock* wallClock = nullptr;  // none: the installed platform's clock
  ClockGame* game = nullptr;
  DailyBackup* backup = nullptr;
  DailyQuestBoard* quests = nullptr;
  ClockScreens* screens = nullptr;
};

}  // namespace zv

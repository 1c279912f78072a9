#pragma once
// What the game manager asks of the screens: the arena buttons and roster tiles that own running
// fights and rests, the back navigation, and the few calls of start-up, the wallet and the load and
// save into the interface. The screens implement these and hand them to the game manager
// (GameManager::ConnectScreens); every one may be missing (tests, or before the screens exist), and
// what would go to a missing one is skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "flow/QuestManager.h"
#include "flow/ZoneManager.h"
#include "rules/fight/FightArena.h"

namespace zv {

class Adventurer;
class Arena;
class ClockScreens;
class Recipe;

// The map button of one arena or of a chain of two stages; it owns the arena's running fight or harvest.
class ArenaButton : public FightArenaIcon {
 public:
  // The arena identifier of the first stage.
  virtual const std::string& ArenaID() const = 0;
  // The run-time arena of the stage the button is at; null when there is none.
  virtual Arena* StageArena() = 0;
  // Seconds left on the fight or harvest timer, rounded; 0 when none runs.
  virtual int TimeRemainingInt() const = 0;
  // Gives up the run: heroes leave combat, results are cleared, back to stage 0 and ReadyFight.
  virtual void AbandonFight() = 0;
  // Advances the timer by that many seconds.
  virtual void ReduceTimer(int seconds) = 0;
  virtual void RefreshLevelText() = 0;
  // After every arena loaded: restores the running fight or harvest from the slot's record. Logs and
  // skips a record that fails.
  virtual void LoadArenaIconFromData() = 0;
  // After every arena stored its record: completes that record with the stage, fight and time left.
  virtual void SaveOngoingArena() = 0;
};

// A roster tile, owner of its hero's rest timer.
class RosterTile {
 public:
  virtual ~RosterTile() = default;
  // The hero shown, or null.
  virtual Adventurer* CurrentAdventurer() const = 0;
  // Seconds left of the rest timer, not rounded.
  virtual float RemainingTime() const = 0;
  // Starts the hero's rest for that many whole seconds; negative: the time its wounds need.
  virtual void StartRest(int seconds) = 0;
  // Ends the rest at once (health and wounds reset, game saved).
  virtual void HealHero() = 0;
};

// The back navigation over the tabs' screen stacks.
class BackNavigation {
 public:
  virtual ~BackNavigation() = default;
  // Once per frame: runs Back() when the device's back key went down in this frame.
  virtual void Update() = 0;
  // Closes the newest screen, or goes to the guild tab, or opens the exit panel.
  virtual void Back() = 0;
};

// The interface root, as start-up and the main loop use it.
class ShellScreens {
 public:
  virtual ~ShellScreens() = default;
  // The guild experience bar exists: start-up may run.
  virtual bool GuildExpBarExists() const = 0;
  // Opens the error panel with the text and the condition; false when there is no error panel.
  virtual bool ShowErrorPanel(const std::string& errorText, const std::string& condition) = 0;
  // Lists every arena button of the loaded scenes in hierarchy order, registers the screens tagged to
  // start hidden with their tabs' back stacks and hides them.
  virtual std::vector<ArenaButton*> DisableTaggedObjects() = 0;
  // Guild, roster and store enabled; map until a hero is recruited, workshop until a recipe is found.
  virtual void InitTabButtons() = 0;
  virtual void RefreshGuildPage() = 0;
  virtual void OpenPatchNotes() = 0;
  // The guild hall's ambient effects.
  virtual void ShowParticles() = 0;
  // Where the reward dialog's picture is: the origin of gift particles.
  virtual RewardOrigin PostAdRewardOrigin() const = 0;
  virtual void SetGamesServiceToggle(bool on) = 0;
  // The hero page and the hero paths panel show the heroes' points again.
  virtual void RefreshHeroPages() = 0;
  // The picture shown while a cloud upload runs.
  virtual void ShowAutoSaveImage(bool shown) = 0;
  // Ends the program (after the game manager has saved and waited for the writer).
  virtual void QuitApp() = 0;
};

// The top bar, experience bars and the buttons that depend on gold and gems.
class WalletScreens {
 public:
  virtual ~WalletScreens() = default;
  // The counters count from one value to the other after the delay; display only.
  virtual void AnimateGold(std::int64_t from, std::int64_t to, float delay) = 0;
  virtual void AnimateGems(std::int32_t from, std::int32_t to, float delay) = 0;
  // Plays the coin burst at the origin; no count: the authored one.
  virtual void PlayGoldParticles(RewardOrigin origin, float delay, std::optional<int> burstCount) = 0;
  virtual void PlayGemParticles(RewardOrigin origin, float delay) = 0;
  virtual void ShowGuildExp(int finalExp, int levelUps) = 0;
  virtual void ShowWorkshopExp(int finalExp, int levelUps) = 0;
  virtual void RefreshRecruitButtons() = 0;
  virtual void RefreshGetGemsButton() = 0;
  virtual void RefreshLevelUpImage() = 0;
  virtual void OpenRateUs() = 0;
  // Shows the automatic tutorial unless it has been seen, and records it as seen.
  virtual void ShowTutorial(AutoTutorials tutorial) = 0;
};

// The screens that the load and the save read and restore.
class StateScreens {
 public:
  virtual ~StateScreens() = default;
  // The guild and workshop experience bars empty, showing the current levels.
  virtual void ClearExpBars() = 0;
  virtual void RefreshQuestPapers() = 0;
  // Creates the roster's tiles on first use, then refreshes them from the recruited heroes.
  virtual void InitRosterPage() = 0;
  virtual std::vector<RosterTile*> RosterTiles() = 0;
  // Each daily reflection holder sets the kind of its arenas.
  virtual void InitializeRandomArenas() = 0;
  // The slot's workshop jobs, rebuilt from and restored into the workshop slots.
  virtual void SaveWorkshopIcons() = 0;
  virtual void LoadWorkshopIcons() = 0;
  virtual bool WorkshopTabDisabled() const = 0;
  virtual void EnableWorkshopTab() = 0;
};

// The popup that announces newly discovered recipes, one after the other.
class NewRecipeScreens {
 public:
  virtual ~NewRecipeScreens() = default;
  virtual void AddNewRecipe(const Recipe& recipe) = 0;
};

// What the reward dialog tells: a reward granted, no advert left or ready, or an advert that failed.
enum class PostAdMode : int { Gems = 0, Gold = 1, Nothing = 2, NotReady = 3, Timers = 4, Failed = 6, Workshop = 12 };

// The reward dialog: what came of a rewarded advert (or of a redeemed code's gems). `canWatchAgain` is
// the caller's leave to offer another advert of the kind; the dialog adds its own conditions.
class RewardScreens {
 public:
  virtual ~RewardScreens() = default;
  virtual void ShowReward(PostAdMode mode, int gems, bool canWatchAgain) = 0;
};

struct GameScreens {
  ShellScreens* shell = nullptr;
  WalletScreens* wallet = nullptr;
  StateScreens* state = nullptr;
  BackNavigation* back = nullptr;
  QuestScreens* quests = nullptr;
  MapAreaScreens* map = nullptr;
  ClockScreens* clock = nullptr;
  NewRecipeScreens* newRecipes = nullptr;
  RewardScreens* rewards = nullptr;
};

}  // namespace zv

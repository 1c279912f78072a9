/*
 * Creates the manager's helpers, connects the clock and the save service, and installs the manager
 * as the interfaces that the lower layers look up; the destructor withdraws those interfaces. The
 * rest answers the lower layers, largely by reading the current saved state, and passes their
 * events on to the zones, the screens or the clock. Screens and hooks arrive after construction,
 * through ConnectScreens and ConnectHooks.
 */
#include "flow/GameManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <string>

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "flow/DontDestroyHolder.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"

namespace zv {

void LockedFlag::Lower() {
  // A failed exchange reloads current with the present count, so the loop tests a fresh value each
  // time. With a count of 1 and two lowers at once, one takes it to 0 and the other then stops.
  int current = raised_.load();
  // Never below 0: a lower without its raise must not hide a later raise.
  while (current > 0 && !raised_.compare_exchange_weak(current, current - 1)) {
  }
}

// The quests see the wallet with their own argument types.
class GameManager::QuestView final : public QuestGame {
 public:
  explicit QuestView(GameManager& game) : game_(game) {}
  SaveData_New& SavedState() override { return game_.SavedState(); }
  std::vector<Arena*> GetUnlockedArenas() override { return game_.GetUnlockedArenas(); }
  void AddGold(std::int64_t gold, RewardOrigin origin, float delay, ItemRarity coinRarity) override {
    game_.AddGold(gold, origin, delay, coinRarity);
  }
  void AddGems(std::int64_t gems, RewardOrigin origin, float delay) override {
    // The wallet takes an int, so a larger amount is capped instead of wrapping: 3,000,000,000
    // gems become 2,147,483,647.
    const auto clamped =
        std::clamp<std::int64_t>(gems, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    game_.AddGems(static_cast<int>(clamped), origin, delay);
  }
  void Save(bool force) override { game_.Save(force); }

 private:
  GameManager& game_;
};

// The item rules' view of what the player holds.
class GameManager::PlayerStateView final : public ItemPlayerState {
 public:
  // Nothing is cached: each answer is read from the manager at the moment of the call, so a change
  // of wallet or inventory shows at once.
  explicit PlayerStateView(GameManager& game) : game_(game) {}
  std::int64_t PlayerGold() const override { return game_.PlayerGold(); }
  int PlayerGems() const override { return game_.PlayerGems(); }
  int InstantRestTickets() const override { return game_.SavedState().InstantRestTickets; }
  int GetPlayerInventoryQuantity(int id) const override { return game_.GetPlayerInventoryQuantity(id); }
  int WorkshopLevel() const override { return game_.SavedState().WorkshopLevel(); }
  std::int32_t RecruitedAdventurers() const override { return game_.SavedState().RecruitedAdventurers; }

 private:
  GameManager& game_;
};

// The order matters: the quest manager needs questView_, the clock needs the quest manager's
// pointer, and InstallServices hands out playerState_, so each is built before its use. The
// context receives a function, not a reference, and so asks the save service for its data anew
// whenever it is called.
GameManager::GameManager(SaveLoad& save, DontDestroyHolder& holder, const Platform& platform)
    : save_(save),
      holder_(holder),
      platform_(platform),
      gameContext_([this]() -> const SaveData_New& { return save_.Data(); }) {
  playerState_ = std::make_unique<PlayerStateView>(*this);
  questView_ = std::make_unique<QuestView>(*this);
  zoneManager_ = std::make_unique<ZoneManager>(*this);
  questManager_ = std::make_unique<QuestManager>(*questView_);

  // The screens are not known yet, so clock.screens keeps its default until ConnectScreens
  // connects the clock again.
  ClockServices clock;
  clock.wallClock = platform_.clock;
  clock.game = this;
  clock.backup = this;
  clock.quests = questManager_.get();
  timerManager_.Connect(clock);
  TimerManager::Install(&timerManager_);

  // The flag is shared, so it can outlive this manager for as long as another owner holds it.
  save_.SetBusyFlag(locked_);
  save_.SetRecovery(&holder_);
  save_.SetCloudDisplay(this);
  InstallServices();
  OnEnable();
}

GameManager::~GameManager() {
  if (hooks_.adverts) hooks_.adverts->StopListening();
  OnDisable();
  save_.SetCloudDisplay(nullptr);
  // Must run in the destructor's body, while playerState_ and gameContext_ still exist to be
  // compared with what is installed.
  UninstallServices();
}

void GameManager::ConnectScreens(const GameScreens& screens) {
  screens_ = screens;
  zoneManager_->SetScreens(screens_.map);
  questManager_->SetScreens(screens_.quests);
  // The whole set is filled in again, not just the screens, since a field left out would reach
  // Connect with its default value.
  ClockServices clock;
  clock.wallClock = platform_.clock;
  clock.game = this;
  clock.backup = this;
  clock.quests = questManager_.get();
  clock.screens = screens_.clock;
  timerManager_.Connect(clock);
}

void GameManager::ConnectHooks(const GameHooks& hooks) {
  // Only pointers are copied, so the services behind them must outlive this manager or be replaced
  // first: the destructor still calls the adverts.
  hooks_ = hooks;
  // The fight reports the heroes' damage to the same achievements.
  Fight::SetAchievements(hooks_.achievements);
}

// Each interface installed here has its counterpart in UninstallServices. One added here alone
// would keep pointing at a destroyed manager.
void GameManager::InstallServices() {
  GameContext::Install(&gameContext_);
  EnemyContext::Install(this);
  WorldContext::Install(this);
  WorldEvents::Install(this);
  GuildContext::Install(this);
  PlayerProgress::Install(this);
  ItemCatalog::Install(this);
  ItemPlayerState::Install(playerState_.get());
  RecipeBook::Install(this);
  AdventurerGuild::Install(this);
  AdventurerAchievements::Install(this);
}

void GameManager::UninstallServices() {
  // Only what is still ours: a newer manager may have installed its own meanwhile.
  if (&GameContext::Current() == &gameContext_) GameContext::Install(nullptr);
  if (&EnemyContext::Current() == this) EnemyContext::Install(nullptr);
  if (&WorldContext::Current() == this) WorldContext::Install(nullptr);
  if (&WorldEvents::Current() == this) WorldEvents::Install(nullptr);
  if (&GuildContext::Current() == this) GuildContext::Install(nullptr);
  if (&PlayerProgress::Instance() == this) PlayerProgress::Install(nullptr);
  if (&ItemCatalog::Instance() == this) ItemCatalog::Install(nullptr);
  if (&ItemPlayerState::Instance() == playerState_.get()) ItemPlayerState::Install(nullptr);
  if (RecipeBook::Instance() == this) RecipeBook::Install(nullptr);
  if (&AdventurerGuild::Instance() == this) AdventurerGuild::Install(nullptr);
  if (AdventurerAchievements::Instance() == this) AdventurerAchievements::Install(nullptr);
  // ConnectHooks set this one, not InstallServices, so it is recognised by the hooks' pointer
  // rather than by this.
  if (hooks_.achievements && Fight::Achievements() == hooks_.achievements) Fight::SetAchievements(nullptr);
}

// ---- The lower layers' views ----------------------------------------------------------------

SaveData_New& GameManager::SavedState() { return save_.Data(); }

// The pointers own nothing and hold only while recruitedAdventurers_ keeps the heroes. The order
// is that of the list.
std::vector<Entity*> GameManager::RecruitedHeroes() {
  std::vector<Entity*> heroes;
  heroes.reserve(recruitedAdventurers_.size());
  for (const auto& hero : recruitedAdventurers_) heroes.push_back(hero.get());
  return heroes;
}

// The flags sit on the holder, which outlives the main scene, so a manager built after a reload
// still sees what happened before it.
bool GameManager::RecoveredThisRun() const {
  return holder_.GameWasReset || holder_.BackupFailed || holder_.LoadedFromCloud;
}

void GameManager::Backup() {
  // Only a game that may be saved is copied: not one half started, nor the state a reload is about to
  // replace.
  if (!MaySave()) return;
  // A failed copy is logged and goes no further, so the caller carries on without a backup.
  try {
    save_.Backup(false);
  } catch (const std::exception& e) {
    Log::Error(std::string("The daily backup was not written: ") + e.what());
  }
}

bool GameManager::OnIPhone() const {
  return platform_.device != nullptr && platform_.device->PlatformName() == "IPhonePlayer";
}

int GameManager::ReflectionScalingCount(DailyArenaType type) const {
  const SaveData_New& data = save_.Data();
  switch (type) {
    case DailyArenaType::AspectReflection:
      return data.CurrentReflectionScalingCount();
    case DailyArenaType::VoidReflection:
      return data.CurrentVoidReflectionScalingCount();
    case DailyArenaType::VevizReflection:
      return data.CurrentVevizReflectionScalingCount();
  }
  // A type that is none of the three reflections counts as 0.
  return 0;
}

DateTime GameManager::UtcNow() const {
  if (platform_.clock) return platform_.clock->UtcNow();
  // Without a platform clock the system's own time is used, so callers get a time either way.
  return DateTime::FromTimePoint(std::chrono::system_clock::now());
}

int GameManager::CountZoneHarvest(int zone) const { return zoneManager_->CountZoneHarvest(zone); }

int GameManager::UnlockedAreas() const { return save_.Data().UnlockedAreas(); }

void GameManager::SetAspectHarvestCount(int count) {
  // The count changes before the refill, which is meant to reach the maximum that the new bonus
  // gives. AddAspectHarvestCount keeps the same order.
  aspectHarvestCount_ = count;
  KeepIdleHeroesWhole();
}

void GameManager::AddAspectHarvestCount(int amount) {
  aspectHarvestCount_ += amount;
  KeepIdleHeroesWhole();
}

// The aspect bonus raises every hero's maximum without touching an attribute, so the refill that a
// moved stat gives a hero between fights has to be done here; a fight keeps its own rules for health.
void GameManager::KeepIdleHeroesWhole() {
  for (const auto& hero : recruitedAdventurers_) {
    // No fight means the hero is idle; empty entries are passed over.
    if (hero && hero->GetFight() == nullptr) hero->ResetHealth();
  }
}

void GameManager::AreaUnlocked() { zoneManager_->OnAreaUnlocked(); }

void GameManager::ArenaHarvestChanged() { zoneManager_->OnArenaHarvestChanged(); }

void GameManager::ShowAutoTutorial(AutoTutorials tutorial) {
  if (screens_.wallet) screens_.wallet->ShowTutorial(tutorial);
}

int GameManager::WorkshopUpgradeLevel(WorkshopUpgrade node) const {
  if (node == WorkshopUpgrade::NONE) return 0;
  const auto& levels = save_.Data().WorkshopUpgrades();
  const auto index = static_cast<std::size_t>(node);
  // A node beyond the stored list has level 0: with four stored levels, index 3 reads the last and
  // index 5 gives 0.
  return index < levels.size() ? levels[index] : 0;
}

bool GameManager::SimpleAbilities() const { return save_.Data().SimpleAbilities; }

int GameManager::PaidAreas() const { return save_.Data().PaidAreas(); }

// This and SetConnectionStatus form the display that the constructor registers with the save
// service, which is why the destructor clears that registration. The image is skipped without a
// shell; the text goes to the clock.
void GameManager::ShowAutoSaveImage(bool shown) {
  if (screens_.shell) screens_.shell->ShowAutoSaveImage(shown);
}

void GameManager::SetConnectionStatus(const std::string& text) { timerManager_.SetConnectionStatus(text); }

// This is the holder's own list, not a copy. LoadResources replaces its contents, so iterators
// into it must not be kept across a reload.
const std::vector<std::shared_ptr<Adventurer>>& GameManager::AllAdventurers() const { return holder_.Adventurers(); }

}  // namespace zv

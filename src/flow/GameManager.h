#pragma once
// The game manager: the one object at the centre of the main scene. It owns the clock, the zones, the
// daily quests and the player's inventory, builds the run-time tables (item templates, recipes,
// amplifiers, arenas, arena buttons, heroes), turns the saved state into a playable game at start-up
// (recovering from a damaged save), runs the per-frame bookkeeping (saves, autosave, fight boost),
// keeps the wallet and the levels, and answers the small interfaces through which the lower layers
// reach the running game.
//
// One facade over parts in files of their own:
//   GameManager.cpp              creation, the interfaces of the lower layers, properties
//   GameManagerStartup.cpp       start-up, the set-up of the tables, recovery of a failed load
//   GameManagerLoop.cpp          the per-frame loop, save requests, autosave, pause and quit
//   GameManagerGamesService.cpp  sign-in, the options' games-service calls, cloud requests, links
//   GameManagerCurrencies.cpp    gold, gems, guild and workshop levels
//   GameManagerRecruiting.cpp    recruiting and the table lookups
//   GameManagerSlots.cpp         switching to another save slot, or to a new one
//   GatherState.cpp              the save pass: live state into the current slot
//   RestoreState.cpp             the load: the current slot into the live state
//
// Threads: everything runs on the main thread except the save writer, which raises and lowers
// `Locked` from its own thread (LockedFlag is safe for that).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clock/ClockServices.h"
#include "clock/Timer.h"
#include "clock/TimerManager.h"
#include "core/Enums.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/Singleton.h"
#include "flow/GameHooks.h"
#include "flow/GameScreens.h"
#include "flow/OrderedTable.h"
#include "flow/QuestManager.h"
#include "flow/SavedGameContext.h"
#include "flow/ZoneManager.h"
#include "platform/Platform.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/combatants/Enemy.h"
#include "rules/combatants/GuildContext.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/Inventory.h"
#include "rules/items/ItemServices.h"
#include "rules/world/Arena.h"
#include "rules/world/WorldContext.h"
#include "save/SaveHooks.h"

namespace zv {

// What a network answers for the advert it showed.
using AdResult = IRewardedVideoNetwork::Result;

class Adventurer;
class Amplifier;
class Arena;
class DontDestroyHolder;
class EquippableItem;
class InventoryItem;
class Recipe;
class SaveData_New;
class SaveLoad;

// The game-wide busy flag. The save writer raises and lowers it in pairs from its own thread; a fight
// being computed, and anything else on the main thread, holds it with Set. It is up while either is.
class LockedFlag final : public BusyFlag {
 public:
  void Raise() override { raised_.fetch_add(1); }
  void Lower() override;
  // Main thread: holds or releases the flag (the screens' `Locked = true / false`).
  void Set(bool up) { held_.store(up); }
  bool IsUp() const { return held_.load() || raised_.load() > 0; }
  // Releases a hold; raises of a writer still at work stay (start-up's clearing).
  void Clear() { held_.store(false); }

 private:
  std::atomic<int> raised_{0};
  std::atomic<bool> held_{false};
};

// Developer switches of the scene. Outside the editor start-up clears the first seven.
struct DeveloperSwitches {
  bool instantFights = false;  // fight and harvest timers end at once
  bool instantCrafting = false;
  bool instantQuests = false;  // daily quests count as complete
  bool freeCrafting = false;   // every item counts as upgradeable (editor only)
  bool instantRest = false;
  bool cheat1Spawn = false;      // enemies get 1 base health (editor only)
  bool learnAllRecipes = false;  // every recipe with a gold cost starts discovered (editor only)
  bool enableCheats = false;     // the guild hall's hidden tap sequences
  // One-shot commands run by the per-frame loop; each is cleared when it runs.
  bool unlockSaveSlots = false;
  bool newDay = false;
  bool resetVeviz = false;
  bool completeAllFights = false;
  bool addAllItemsMaxed = false;
  bool addDebugItems = false;
  int debugItemsLevel = 0;  // upgrade level or stack size of the debug items
  bool maxWorkshopLevel = false;
};

class GameManager final : public Singleton<GameManager>,
                          public ClockGame,
                          public DailyBackup,
                          public ZoneGame,
                          public EnemyContext,
                          public WorldContext,
                          public WorldEvents,
                          public GuildContext,
                          public PlayerProgress,
                          public ItemCatalog,
                          public RecipeBook,
                          public EnemyTable,
                          public AdventurerGuild,
                          public AdventurerAchievements,
                          public CloudSaveDisplay {
 public:
  using Singleton<GameManager>::Instance;

  // Parameterless event of gold gains and of items added with the workshop refresh asked for.
  using RefreshWorkshopOnHoldEvent = Event<>;
  using NotificationTypes = zv::NotificationTypes;  // the kinds of local notification (LocalNotifications)

  static constexpr float kSaveThrottle = 3.0f;       // seconds between honoured throttled requests
  static constexpr float kFirstAutoSave = 3.0f;      // seconds after creation
  static constexpr int kFirstCloudCount = 1;         // autosaves before the first upload, counting down
  static constexpr int kCloudCountRestart = 9;       // the counter restarts here below 0
  static constexpr float kBatteryThreshold = 0.02f;  // cloud upload and pause wait need more
  static constexpr int kPauseWaitSleeps = 100;       // pause waits at most 100 x 50 ms for Locked
  static constexpr int kPauseWaitMilliseconds = 50;
  static constexpr double kDefaultVersion = 1.3;  // an unreadable application version
  static constexpr double kGiftVersion = 1.3;     // saves from before it get the hero gift

  // The service, the holder of the authored records and the platform are kept for the manager's life.
  GameManager(SaveLoad& save, DontDestroyHolder& holder, const Platform& platform = Platform::Current());
  ~GameManager() override;
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // What the screens and the other services offer; missing ones are skipped.
  void ConnectScreens(const GameScreens& screens);
  void ConnectHooks(const GameHooks& hooks);
  const GameScreens& Screens() const { return screens_; }
  const GameHooks& Hooks() const { return hooks_; }

  // ===== Creation, start-up and recovery =====================================================
  // Enabled: listens to the log (LogCallback); disabled: stops.
  void OnEnable();
  void OnDisable();
  // The scene started (once): clears the editor-only switches outside the editor, then InitGame when
  // the guild experience bar exists.
  void Start();
  // Errors and exceptions open the error panel; an exception also stops cloud uploads for the run.
  void LogCallback(const LogEntry& entry);
  void InitGame();
  // The set-up, the load and the recovery of a failed load. True when the load succeeded.
  bool InitializeGame();
  void DisableTaggedObjects();
  void ResetAllAdventurers();
  // A fresh saved state, then the game reloads.
  void ResetData();

  // ===== Main loop, saves, pause and quit ====================================================
  void Update(float dt);
  // A save on a later frame: forced, or once the throttle has run out.
  void Save(bool force);
  // The save pass now when Locked is down; nothing (and nothing pending) while it is up.
  void ForceSave();
  // For a caller that relies on the save: the save pass now, or, while Locked is up, a forced save
  // request that the first frame on which it is down carries out.
  void ForceSaveOrQueue() override;
  void OnAutoSaveElapsed();
  // The app goes to the background (true) or returns (false).
  void OnApplicationPause(bool pause);
  void OnApplicationFocus(bool focus);
  // Saves, waits for the writer and lets the program end. A save the pause could not make while
  // Locked stayed up is made once the writer is done: no later frame would make it.
  void OnApplicationQuit();
  void ExitGame();
  void BackButton();
  void ToggleInstantTimers();
  void AddAllItemsMaxed();
  void CompleteAllFights();

  // ===== Save slots (GameManagerSlots.cpp) ====================================================
  // Plays slot `index` from now on, or a new slot of `mode` added at the end. The change waits for the
  // first frame on which Locked is down, so no play is lost to a save that could not run: then the
  // running game is saved into the current slot, the holder keeps the choice and the main scene is
  // loaded again, to start in the chosen slot. The device's busy indicator shows meanwhile. Refused
  // (false) for the current slot, a slot that does not exist, while a change waits and once a reload
  // is under way.
  bool ChangeSaveSlot(int index);
  // Also refused for a mode still locked and once the slots reach their cap.
  bool CreateSaveSlot(GameMode mode);
  static constexpr int kSlotsPerPage = 8;
  static constexpr int kExtraSlotPages = 1;  // bought once with gems
  // How many slots the player may hold: one page, two once the extra page is bought.
  static int SaveSlotCap(const SaveData_New& data);
  // Whether a new slot may be made in `mode`: the harder modes open with the Veviz victories, Endless
  // with a reflection beaten in any slot; the after-race Classic is reached by play only.
  static bool ModeUnlocked(const SaveData_New& data, GameMode mode);
  bool SlotChangePending() const { return pendingSlot_.has_value(); }

  // ===== Games service, cloud requests and links (GameManagerGamesService.cpp) ===============
  void GamesServiceAutoSignInCallback(bool success);
  void GamesServiceManualSignInCallback(bool success);
  // The options' games-service toggle changed to `on`: the choice is stored, then the player is signed
  // in (silently, falling back to the interactive sign-in) or out. A failure is logged as an error.
  void OnGamesServiceToggled(bool on);
  // A cloud upload on a later frame, when allowed.
  void SaveToCloud();
  // Loads the cloud copy; with loadScene the game then starts again from it.
  void LoadFromCloud(bool loadScene);
  void LoadFromCloud() { LoadFromCloud(true); }
  // The day clock takes the date afresh (its rollover and the midnight timer).
  void RefreshNetworkTimers();
  // Opens the service's list of achievements while the player is signed in; nothing otherwise.
  void ShowAchievements();
  // Logs the failure to show the list.
  void ShowAchievementsCallback(IGamesService::Status status);
  // Opens a link with the device's handler; an empty one opens nothing.
  void OpenURL(const std::string& url);
  // Opens this game's store page, when the game has one (LinkSettings).
  void OpenStorePage();
  // The rate-us window no longer opens.
  void DoNotShowAgain();

  // ===== Currencies and levels ===============================================================
  std::int64_t PlayerGold() const;
  void SetPlayerGold(std::int64_t value) { SetGold(value, std::nullopt, 0, ItemRarity::Common); }
  int PlayerGems() const;
  int GuildExp() const;
  int GuildLevel() const override;
  int WorkshopExp() const;
  int GuildLevelUpExp() const;
  int WorkshopLevelupExp() const;
  int CurrentAdventurerCost() const;
  float MaxStamina() const override;
  std::string PlantRemainingDuration() const;
  std::string GemsRemainingDuration() const;
  Timer& GemsTimer();
  void SetGold(std::int64_t value, std::optional<RewardOrigin> origin, float delay, ItemRarity rarity);
  void AddGold(std::int64_t value, std::optional<RewardOrigin> origin, float delay, ItemRarity rarity);
  void AddGems(int gems, std::optional<RewardOrigin> origin, float delay);
  void SpendGems(int gems, const std::string& reason);
  // Gem-bought upgrades, one level each: the counter rises, then the price is spent (without looking
  // at the balance or the cap: the store page does), then the upgrade's effect, then a save request.
  // Rest ends every running rest; quest speed selects the new level and ends every running fight
  // and harvest.
  void PurchaseEmpower();
  void PurchaseRest();
  void PurchaseQuestSpeed();
  void AddGuildExp(int exp);
  void LevelUp();
  void AddWorkshopExp(int exp);

  // ===== Recruiting and the run-time tables ==================================================
  std::shared_ptr<Adventurer> RecruitAdventurer(int adventurerID, bool recruitFromRoster);
  void AddItemToPlayerInventory(const std::shared_ptr<InventoryItem>& item, bool refreshRecipes,
                                bool refreshWorkshopOnHold);
  // The template itself (clone false; callers do not change it) or a fresh copy; null when absent.
  std::shared_ptr<InventoryItem> GetItemByID(int id, bool clone);
  Recipe* GetRecipeByResultID(int id) override;
  std::unique_ptr<Enemy> GetEnemyByName(const std::string& name) const override;
  Arena* GetArenaByID(const std::string& id, bool forceNew = false);
  ArenaButton* GetArenaIcon(const std::string& id);
  std::vector<Arena*> GetUnlockedArenas() override;
  std::shared_ptr<EquippableItem> GetEquipmentFromPlayerInventory(int id, int wearerID, int upgradeLevel,
                                                                  int rarityUpgrades,
                                                                  bool allowUpgradingOrDismantling) const;
  std::shared_ptr<EquippableItem> GetHighestUpgradeEquipmentByID(int id, int upgradeLevel, int rarityUpgradeCount,
                                                                 const Adventurer* adventurer,
                                                                 bool onlyUnequipped) const;
  void RemoveItemFromPlayerInventory(const InventoryItem& item);
  ItemList GetPlayerInventorySortedItems(SortType sort, InventoryFilter filter, int tier, bool showBothWeapons,
                                         int remainingAttunement, const Adventurer* currentAdventurer,
                                         AttributeType attributeType, bool showInfusions,
                                         const Adventurer* currentFilteringAdventurer) const;
  int GetPlayerInventoryQuantity(int id) const;
  void NextArea();
  void PreviousArea();

  // ===== Gathering the state for a save ======================================================
  // The one save pass: the live state into the current slot, then the writer starts. The clock's
  // pending credit of time away goes to the timers first (TimerManager::CreditPendingTime), so a save
  // made before the first tick after a resume or a load stores the credited times. Callers check
  // Locked; start-up, the loop and ForceSave only call it once the game is initialised.
  void Save_Implementation();
  // The end of a quit: the save the pause could not make, then the writer's last write.
  void SaveBeforeQuit();
  void SavePlantTimer();
  void SaveCurrentTime();
  void SavePlayerInventory();
  void SaveArenas();
  void SaveAdventurers();
  void SaveRecipes();
  void SaveWorkshopIcons();
  void SaveDailyQuests();

  // ===== Restoring the state on load =========================================================
  // The whole load; failures reach the caller.
  void LoadGameFromData();
  void LoadTimers();
  void LoadUIManager();
  void LoadAdventurers();
  void LoadItems();
  void LoadAndEquipItems();
  void LoadRecipes();
  void LoadArenas();
  void LoadArenaIcons();
  void LoadDailyQuests();
  void LoadIAP();

  // The gold-advert recharge ended (or the load found none running): charges up to the cap, the
  // timer restarted as needed.
  void OnPlantTimerFinished(float excessTime);

  // ===== Rewarded adverts (GameManagerAdverts.cpp) ============================================
  // Starts an advert of that kind. Gold and gems need a charge left; off a phone the reward comes at
  // once, with an advert ticket too; otherwise one of the two networks shows an advert and its result
  // comes later.
  void ShowAd(AdType type);
  bool IsAdReady() const;
  // Tries the two networks, the one tried first alternating from call to call.
  void ChooseAd();
  // A network's result for the advert being shown; anything but finished grants nothing. A result
  // that arrives while another is handled, or with no advert shown, is dropped.
  void HandleShowResult(AdResult result);
  void PostAdSuccess();
  // A network began to show its advert.
  void OnAdvertStarted() { showingAd_ = true; }
  AdType CurrentAd() const { return currentAd_; }
  bool ShowingAd() const { return showingAd_; }

  // ===== Properties ==========================================================================
  bool Initialized() const override { return initialized_; }
  // A failed load, a reset or a cloud load asked for the game to be loaded again: this game is over.
  bool ReloadRequested() const { return reloadRequested_; }
  bool FightsBoosted() const override { return boostedFightsTimeRemaining_ > 0; }
  float FightBoostTimer() const { return boostedFightsTimeRemaining_; }
  void SetFightBoostTimer(float seconds) { boostedFightsTimeRemaining_ = seconds; }
  bool Locked() const { return locked_->IsUp(); }
  void SetLocked(bool locked) { locked_->Set(locked); }
  // What a pause calls to wait 50 milliseconds (by default the main thread sleeps).
  void SetSleeper(std::function<void(int milliseconds)> sleep) { sleep_ = std::move(sleep); }

  const std::vector<std::shared_ptr<Adventurer>>& AllAdventurers() const;
  std::vector<std::shared_ptr<Adventurer>>& AvailableAdventurers() { return availableAdventurers_; }
  std::vector<std::shared_ptr<Adventurer>>& RecruitedAdventurers() { return recruitedAdventurers_; }
  const std::vector<std::shared_ptr<Adventurer>>& RecruitedAdventurers() const { return recruitedAdventurers_; }
  ZoneManager& ZoneManagerValue() { return *zoneManager_; }
  TimerManager& TimerManagerValue() { return timerManager_; }
  QuestManager& QuestManagerValue() { return *questManager_; }
  Inventory& PlayerInventory() { return *playerInventory_; }
  const Inventory& PlayerInventory() const { return *playerInventory_; }
  std::vector<ArenaButton*>& ArenaIcons() { return arenaIcons_; }
  std::vector<Recipe*>& DiscoveredRecipes() { return discoveredRecipes_; }
  std::vector<int>& NewRecipesIDs() { return newRecipesIDs_; }
  OrderedTable<int, std::shared_ptr<InventoryItem>>& Items() { return items_; }
  OrderedTable<int, Recipe*>& Recipes() { return recipes_; }
  OrderedTable<std::string, std::unique_ptr<Arena>>& Arenas() { return arenas_; }
  std::vector<std::shared_ptr<Amplifier>>& Amplifiers() { return amplifiers_; }
  Timer& PlantTimer() { return plantTimer_; }
  SaveLoad& SaveService() { return save_; }
  DontDestroyHolder& Holder() { return holder_; }
  const Platform& PlatformServices() const { return platform_; }
  // The share of the heroes' health bonus from harvested aspect arenas, in whole percent.
  void SetAspectHarvestCount(int count);

  // Authored on the scene.
  DeveloperSwitches developer;
  ItemList debugItems;     // the items of the debug-items command
  ItemList startingItems;  // given to an empty inventory by the load

  RefreshWorkshopOnHoldEvent OnGoldGainedEvent;
  RefreshWorkshopOnHoldEvent OnItemAddedEvent;

  ArenaButton* CurrentArenaIconAd = nullptr;  // nothing sets or reads it
  RosterTile* CurrentRosterIconAd = nullptr;  // the tile whose rest advert is pending
  // The workshop's slot popup boosts its slot without gems (a finished workshop advert).
  std::function<void()> boostWorkshopSlot;

  // ===== What the lower layers read and tell ==================================================
  // ClockGame (and the zones, quests and hero rules read the same saved state)
  SaveData_New& SavedState() override;
  std::vector<Entity*> RecruitedHeroes() override;
  // DailyBackup
  bool RecoveredThisRun() const override;
  void Backup() override;
  // ZoneGame
  bool OnIPhone() const override;
  // EnemyContext
  int ReflectionScalingCount(DailyArenaType type) const override;
  DateTime UtcNow() const override;
  // WorldContext
  int CountZoneHarvest(int zone) const override;
  int UnlockedAreas() const override;
  // WorldEvents
  void AddAspectHarvestCount(int amount) override;
  void AreaUnlocked() override;
  void ArenaHarvestChanged() override;
  void ShowAutoTutorial(AutoTutorials tutorial) override;
  // GuildContext
  int AspectHarvestCount() const override { return aspectHarvestCount_; }
  // PlayerProgress
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override;
  bool SimpleAbilities() const override;
  int PaidAreas() const override;
  // ItemCatalog
  const InventoryItem* FindItem(int id) const override;
  const Ability* DefaultAbility() const override;
  // RecipeBook
  bool IsListed(int resultID) const override;
  void List(Recipe& recipe) override;
  void AnnounceNewRecipe(Recipe& recipe) override;
  // AdventurerGuild
  int RecruitedAdventurerCount() const override { return static_cast<int>(recruitedAdventurers_.size()); }
  std::optional<int> ArenaKillCount(const std::string& arenaID) const override;
  void AddItemToPlayerInventory(const std::shared_ptr<EquippableItem>& item) override;
  // AdventurerAchievements
  void OnStatsChanged(const Adventurer& adventurer) override;
  // CloudSaveDisplay
  void ShowAutoSaveImage(bool shown) override;
  void SetConnectionStatus(const std::string& text) override;

 private:
  class QuestView;        // QuestGame over this manager
  class PlayerStateView;  // ItemPlayerState over this manager

  // Installs this manager's views for the lower layers; the destructor takes them off again.
  void InstallServices();
  void UninstallServices();
  // The start-up's set-up block, each service guarded alone; false when the tables, the slot choice
  // or the arena buttons failed, so that nothing may be loaded or saved.
  bool SetUpServices();
  void BuildItemTables();
  void ApplyPendingSlotChoice();
  void SetUpGamesService();
  // The recovery of a failed load, one rung per failure in the run.
  void RecoverFailedLoad(const std::string& message, const std::string& trace);
  // Heroes between fights stand at their whole health after the aspect bonus moved their maximum.
  void KeepIdleHeroesWhole();
  // The one-time fixes of the current slot, after a load.
  void FixHarvestLevels();
  void GrantVersionGift();
  // The developer commands of one frame.
  void RunDeveloperCommands();
  // The slot change that waits, once Locked is down.
  void PerformSlotChange();
  // A save pass may run: the game is initialised and no reload is under way.
  bool MaySave() const;
  double ApplicationVersion() const;
  bool InEditor() const;

  SaveLoad& save_;
  DontDestroyHolder& holder_;
  Platform platform_;
  GameScreens screens_;
  GameHooks hooks_;
  std::shared_ptr<LockedFlag> locked_ = std::make_shared<LockedFlag>();
  int logListener_ = -1;

  Timer plantTimer_;  // the gold-advert recharge
  float autoSaveTimeRemaining_ = kFirstAutoSave;
  int autoCloudSaveCountRemaining_ = kFirstCloudCount;
  float boostedFightsTimeRemaining_ = 0;

  std::vector<std::shared_ptr<Adventurer>> availableAdventurers_;  // templates not yet recruited
  std::vector<std::shared_ptr<Adventurer>> recruitedAdventurers_;  // the current slot's heroes
  OrderedTable<std::string, std::unique_ptr<Arena>> arenas_;
  std::vector<std::shared_ptr<Amplifier>> amplifiers_;
  std::vector<Recipe*> discoveredRecipes_;  // recipes of item templates in items_
  std::vector<ArenaButton*> arenaIcons_;
  OrderedTable<int, std::shared_ptr<InventoryItem>> items_;  // templates by item identifier
  OrderedTable<int, Recipe*> recipes_;                       // the equipment templates' recipes
  std::vector<int> newRecipesIDs_;
  int aspectHarvestCount_ = 0;

  TimerManager timerManager_;
  std::unique_ptr<PlayerStateView> playerState_;
  std::unique_ptr<QuestView> questView_;
  std::unique_ptr<ZoneManager> zoneManager_;
  std::unique_ptr<QuestManager> questManager_;
  std::unique_ptr<Inventory> playerInventory_ = std::make_unique<Inventory>();
  SavedGameContext gameContext_;

  bool shouldSaveThisFrame_ = false;
  bool pauseSaveMissed_ = false;  // the last pause found Locked up and only queued its save
  bool shouldCloudSaveThisFrame_ = false;
  float saveTimer_ = 0;
  bool showingAd_ = false;
  bool initialized_ = false;
  // A failed load, a reset or a cloud load asked for a reload: no start-up retry and no save until the
  // scene is replaced.
  bool reloadRequested_ = false;
  // The set-up could not build the tables, choose the slot or list the arena buttons: start-up stops.
  bool setupFailed_ = false;
  // Sleeps the main thread while a pause waits for Locked; tests give their own.
  std::function<void(int milliseconds)> sleep_;
  // The save slot to change to (an existing index, or a new slot of a mode) once Locked drops.
  struct SlotChange {
    int index = -1;
    std::optional<GameMode> newSlot;
  };
  std::optional<SlotChange> pendingSlot_;
  AdType currentAd_ = AdType::Gold;
  bool alternator_ = false;

  // Guards the answers of the games service and of the cloud against a manager that is gone.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace zv

#pragma once
// One fight location of the world map: its authored description (zone, kind, pictures, times, rewards,
// the four enemy places) and its run-time state (fight-cycle state, kill count and level, purification,
// the enemies as they now stand, the saved team setups, the daily reflection kind). The game manager
// copies every authored arena with Clone and restores the copy with LoadArena; play works on copies.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/combatants/Enemy.h"
#include "rules/fight/FightArena.h"
#include "rules/items/InventoryItem.h"
#include "rules/world/WorldContext.h"
#include "save/Records.h"

namespace zv {

class SaveData_New;

// One drop of an arena: a fixed drop with a chance and an amount, or one candidate of the random pool.
struct RewardItem {
  int Item = 0;            // item identifier
  int BaseDropChance = 0;  // percent at luck 0
  float LuckModifier = 0;  // points of chance (fixed) or of extra picks (random pool) per point of luck
  int MinDropAmount = 0;
  int MaxDropAmount = 0;
  bool RandomDrop = false;
};

// The authored part of an arena. Enemies and items are referred to by name and identifier.
struct ArenaRecord {
  std::string arenaID = "area_00_fight_00";  // "area_", zone in two digits, "_fight_", index in two digits
  std::string requiredArenaID;
  int zoneID = 0;
  bool areaBoss = false;
  bool eternal = false;
  float eternalHealingRatio = 0.05f;
  bool veviz = false;
  bool isVoid = false;
  ItemRarity rarity = ItemRarity::Common;
  Aspects aspectType = Aspects::None;
  std::string arenaName = "LOCATION";
  std::string arenaDescription = "This is where the fighting happens";
  std::string harvestDescription = "This is where the fighting happenned";
  std::string tip;
  std::string backgroundSprite;  // picture names
  std::string smallSprite;
  float baseRoundDuration = 0;  // seconds of one round at level 0
  int minimumTime = 0;          // least fight time at level 0, seconds
  bool topFrontEnabled = true;
  bool botFrontEnabled = true;
  bool topBackEnabled = true;
  bool botBackEnabled = true;
  float enemyScaling = 0;   // percent per level
  float healthScaling = 0;  // percent per level
  int exp = 0;
  int minGoldDrop = 0;
  int maxGoldDrop = 0;
  int harvestFrequency = 1;  // kills per level and per harvest
  int harvestedItem = 0;     // item identifiers, 0 = none
  int harvestedItem2 = 0;
  std::vector<RewardItem> rewardItems;
  std::string mainEnemy;  // enemy names, empty = none
  std::string topFrontEntity;
  std::string botFrontEntity;
  std::string topBackEntity;
  std::string botBackEntity;
};

class Arena final : public FightArena {
 public:
  Arena() = default;
  explicit Arena(ArenaRecord record) : record_(std::move(record)) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  ArenaRecord& Record() { return record_; }
  const ArenaRecord& Record() const { return record_; }

  // ---- Plain properties ---------------------------------------------------------------------
  const std::string& ID() const { return record_.arenaID; }
  const std::string& ArenaRequiredID() const { return record_.requiredArenaID; }
  int ZoneID() const { return record_.zoneID; }
  bool IsBoss() const { return record_.areaBoss; }
  bool Eternal() const override { return record_.eternal; }
  float EternalHealingRatio() const { return record_.eternalHealingRatio; }
  bool Veviz() const { return record_.veviz; }
  bool Void() const override { return record_.isVoid; }
  ItemRarity Rarity() const override { return record_.rarity; }
  Aspects AspectType() const { return record_.aspectType; }
  const std::string& NameNoPlus() const { return record_.arenaName; }
  const std::string& Description() const { return record_.arenaDescription; }
  const std::string& HarvestDescription() const { return record_.harvestDescription; }
  const std::string& Tip() const { return record_.tip; }
  const std::string& BackgroundSprite() const { return record_.backgroundSprite; }
  const std::string& SmallSprite() const { return record_.smallSprite; }
  bool TopFrontEnabled() const { return record_.topFrontEnabled; }
  bool BotFrontEnabled() const { return record_.botFrontEnabled; }
  bool TopBackEnabled() const { return record_.topBackEnabled; }
  bool BotBackEnabled() const { return record_.botBackEnabled; }
  int BaseExp() const { return record_.exp; }
  int HarvestedItem() const { return record_.harvestedItem; }
  int HarvestedItem2() const { return record_.harvestedItem2; }
  const std::vector<RewardItem>& Rewards() const { return record_.rewardItems; }
  const std::string& MainEnemyPortrait() const { return record_.mainEnemy; }

  ArenaState State() const { return state_; }
  void SetState(ArenaState state) { state_ = state; }
  int KillCount() const { return killCount_; }
  void SetKillCount(int count) { killCount_ = count; }
  bool WasPurified() const { return wasPurified_; }
  void SetWasPurified(bool value) { wasPurified_ = value; }
  std::vector<SavedSetupAdventurer>& SavedAdventurers() { return savedAdventurers_; }
  const std::vector<SavedSetupAdventurer>& SavedAdventurers() const { return savedAdventurers_; }
  zv::DailyArenaType DailyArenaType() const { return dailyArenaType_; }
  void SetDailyArenaType(zv::DailyArenaType type) { dailyArenaType_ = type; }

  // The run-time enemies in place order (TopFront, BotFront, TopBack, BotBack; empty places skipped).
  const std::vector<std::unique_ptr<Enemy>>& Enemies() const { return enemies_; }
  // Health ratio of each present enemy when the current fight began, packed from index 0.
  std::array<float, 4> EnemyHealthRatioAtStart{1, 1, 1, 1};
  void SetEnemyHealthRatioAtStart(const std::array<float, 4>& ratios) override { EnemyHealthRatioAtStart = ratios; }

  // ---- Derived values -------------------------------------------------------------------------
  // Kills per level; 0 only in Speedrun when the reward multiplier is 0 or above the authored value.
  int HarvestFrequency() const;
  // Kill count / harvest frequency (0 when the frequency is 0).
  int ArenaLevel() const override;
  // The name, with " +level" once the level is above 0.
  std::string Name() const;
  bool IsReflection() const { return record_.zoneID >= 11 && record_.zoneID <= 13; }
  // Percent of enemy stats and of enemy health added by the level; they saturate at the int range.
  int EnemyScaling() const;
  int HealthScaling() const;
  float RoundTimeScaling() const;
  float BaseTimeScaling() const { return RoundTimeScaling(); }
  float RoundDuration() const override;
  int MinimumTime() const override;
  int MinimumGold() const;
  int MaximumGold() const;
  int HarvestGold() const;
  int BaseHarvestGold() const;
  int Exp() const;
  // The state an open arena takes.
  ArenaState DefaultState() const;
  // The zone index (from 0) whose pictures and map page the arena uses.
  int GetZoneIDSafeForAspects() const;

  // The heroes' health bonus (whole percent) that harvesting an aspect arena at this level adds, and
  // the bonus of all harvests of levels 1 to `levels`, which a load counts.
  static int AspectHarvestGain(int level);
  static int AspectHarvestShare(int levels);

  // ---- Operations -----------------------------------------------------------------------------
  // A run-time copy of this template, with freshly initialised enemies from the table.
  std::unique_ptr<Arena> Clone(const EnemyTable& enemies) const;
  // Fetches and initialises one enemy per filled place.
  void SetupEnemies(const EnemyTable& enemies);
  // Every enemy initialised again for the current level, this empower level and the daily kind.
  void RefreshEnemies(int empower);
  // Every enemy initialised again at empower level 0, so reflection foes roll their daily abilities.
  void NewReflectionAbilities();
  // Lowers the level by one.
  void Purify();
  // Appends the arena's record to the current slot's arenas.
  void SaveArena(SaveData_New& data) const;
  // Restores the arena from the current slot's records and reports its milestones.
  void LoadArena(SaveData_New& data);

  // ---- Rewards ----------------------------------------------------------------------------------
  // Fresh copies of the items of a won fight, random picks first; `goldReward` receives the gold of
  // materials turned into gold. A drop whose item is not in the item table is left out.
  ItemList CalculateItemRewards(int luck, int empowerLevel, int& goldReward) const;
  int CalculateGoldRewards(int luck, int empowerLevel) const;

 private:
  void InitEnemies(int empower, bool loadOffsets);

  ArenaRecord record_;
  std::vector<std::unique_ptr<Enemy>> enemies_;
  int killCount_ = 0;
  bool wasPurified_ = false;
  ArenaState state_ = ArenaState::Hidden;
  std::vector<SavedSetupAdventurer> savedAdventurers_;
  zv::DailyArenaType dailyArenaType_ = zv::DailyArenaType::AspectReflection;
};

}  // namespace zv

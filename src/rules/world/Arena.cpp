/*
 * Turns an arena's fixed record and its kill count into a level, and derives enemy strength, gold,
 * experience, round time and availability from that level whenever they are asked for. Enemies do
 * not follow the level by themselves: they receive it through Init, so a changed kill count has to
 * be followed by a refresh. Loading works on enemies that are already set up, then reports
 * progress to the world events and the save's flags.
 */
#include "rules/world/Arena.h"

#include <algorithm>
#include <cctype>

#include "core/GameContext.h"
#include "core/Numbers.h"
#include "core/settings/GameModeSettings.h"
#include "core/settings/GlobalSettings.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

GameMode CurrentMode() { return GameContext::Current().CurrentGameMode(); }

// The daily picks of reflection foes vary with a 0 or 1 per place. A refresh and a load (or a new day)
// give the places of a four-enemy arena different offsets; both rules are kept as players know them.
int RefreshOffset(int j, int count) {
  if (count == 4) return j >= 2 ? 1 : 0;
  if (count == 2) return j == 1 ? 1 : 0;
  return 0;
}

// Four enemies get 0, 1, 0, 1 here, against 0, 0, 1, 1 from RefreshOffset. Two get 0, 1 from both,
// and other counts get 0 throughout.
int LoadOffset(int j, int count) {
  if (count == 4 || count == 2) return j % 2 == 1 ? 1 : 0;
  return 0;
}

struct Place {
  const std::string ArenaRecord::*entity;
  CombatPosition position;
};

// This order becomes the order of the enemies, by which offsets are chosen and health ratios are
// saved. Reordering it would give saved ratios to the wrong enemies.
constexpr Place kPlaces[] = {
    {&ArenaRecord::topFrontEntity, CombatPosition::TopFront},
    {&ArenaRecord::botFrontEntity, CombatPosition::BotFront},
    {&ArenaRecord::topBackEntity, CombatPosition::TopBack},
    {&ArenaRecord::botBackEntity, CombatPosition::BotBack},
};

// The void portal's stages and the zones whose harvests open them.
struct VoidStage {
  const char* id;
  int zone;
};

constexpr VoidStage kVoidStages[] = {
    {"area_10_fight_01", 5}, {"area_10_fight_02", 6}, {"area_10_fight_03", 7},
    {"area_10_fight_04", 8}, {"area_10_fight_05", 9},
};

// The setting is a percentage per level: 200 gold at level 3 with a setting of 10 gains 60, giving
// 260. The sum saturates, so very high levels cannot wrap around.
int GoldAtLevel(int gold, int level) {
  const float share = static_cast<float>(GlobalSettings::Instance().LuckPerEnemyLevel) / 100.0f *
                      static_cast<float>(level) * static_cast<float>(gold);
  return SaturateToInt(SaturatingAdd(gold, RoundToInt64(share)));
}

}  // namespace

// An authored value below 1 counts as 1. In a speedrun the integer division can reach 0, as 2 / 5
// does, and ArenaLevel guards its own division against that.
int Arena::HarvestFrequency() const {
  if (record_.harvestFrequency < 1) return 1;
  if (CurrentMode() != GameMode::Speedrun) return record_.harvestFrequency;
  const int multiplier = GameModeSettings::Instance().SpeedRunRewardMultiplier;
  return multiplier == 0 ? 0 : record_.harvestFrequency / multiplier;
}

int Arena::ArenaLevel() const {
  const int frequency = HarvestFrequency();
  return frequency == 0 ? 0 : killCount_ / frequency;
}

std::string Arena::Name() const {
  const int level = ArenaLevel();
  return level > 0 ? record_.arenaName + " +" + std::to_string(level) : record_.arenaName;
}

// Level 10 with a scaling of 3 gives 30, but 43 in Endless, where the growth factor 1.036^10 is
// about 1.424. At level 0 both modes give 0.
int Arena::EnemyScaling() const {
  const auto level = static_cast<float>(ArenaLevel());
  if (CurrentMode() == GameMode::Endless) return RoundToInt(PowF(1.036f, level) * record_.enemyScaling * level);
  return RoundToInt(record_.enemyScaling * level);
}

int Arena::HealthScaling() const {
  const auto level = static_cast<float>(ArenaLevel());
  if (CurrentMode() == GameMode::Endless) return RoundToInt(PowF(1.15f, level) * record_.healthScaling * level);
  return RoundToInt(record_.healthScaling * level);
}

// The result is a whole percentage of the base duration. Zone IDs count from 1, and a zone outside
// the table adds no time. The record's scaling is used directly, so Endless growth does not enter
// here.
float Arena::RoundTimeScaling() const {
  const auto& scaling = GlobalSettings::Instance().ZoneTimerScaling;
  const int index = record_.zoneID - 1;
  const float zoneFactor =
      index >= 0 && index < static_cast<int>(scaling.size()) ? scaling[static_cast<std::size_t>(index)] : 0.0f;
  return RoundToEven(record_.enemyScaling * static_cast<float>(ArenaLevel()) * zoneFactor);
}

// The extra time is capped at ten times the base: 30 with a scaling of 20 lasts 36, and never more
// than 330.
float Arena::RoundDuration() const {
  const float base = record_.baseRoundDuration;
  return base + MinF(10.0f * base, RoundTimeScaling() * base / 100.0f);
}

int Arena::MinimumTime() const {
  const auto base = static_cast<float>(record_.minimumTime);
  return SaturateToInt(
      SaturatingAdd(record_.minimumTime, RoundToInt64(MinF(10.0f * base, BaseTimeScaling() * base / 100.0f))));
}

int Arena::MinimumGold() const { return GoldAtLevel(record_.minGoldDrop, ArenaLevel()); }

int Arena::MaximumGold() const { return GoldAtLevel(record_.maxGoldDrop, ArenaLevel()); }

int Arena::HarvestGold() const { return SaturateToInt(SaturatingAdd(MinimumGold(), MaximumGold())); }

int Arena::BaseHarvestGold() const { return SaturateToInt(SaturatingAdd(record_.minGoldDrop, record_.maxGoldDrop)); }

int Arena::Exp() const {
  const float factor = record_.enemyScaling * static_cast<float>(ArenaLevel()) / 100.0f + 1.0f;
  return RoundToInt(factor * static_cast<float>(record_.exp));
}

ArenaState Arena::DefaultState() const {
  const int level = ArenaLevel();
  if (CurrentMode() == GameMode::Limited && level > GameModeSettings::Instance().LimitedResourcesHarvestLimit)
    return ArenaState::Hidden;
  if (!record_.isVoid) return ArenaState::ReadyFight;
  // Each level raises the price of the next fight: a setting of 3 at level 2 asks for 9 harvests
  // in the stage's zone. Void arenas not in the table stay hidden.
  const int64 need = SaturatingMul(GlobalSettings::Instance().VoidPhase4HarvestCount, int64{level} + 1);
  for (const VoidStage& stage : kVoidStages) {
    if (record_.arenaID == stage.id) {
      return WorldContext::Current().CountZoneHarvest(stage.zone) >= need ? ArenaState::ReadyFight : ArenaState::Hidden;
    }
  }
  return ArenaState::Hidden;
}

// Eternal arenas take their zone from the last digit of the ID, so an ending of 5 gives 8; an ID
// without a final digit gives 0. Ordinary arenas are shifted down by one.
int Arena::GetZoneIDSafeForAspects() const {
  if (record_.eternal) {
    const std::string& id = record_.arenaID;
    if (id.empty() || !std::isdigit(static_cast<unsigned char>(id.back()))) return 0;
    return id.back() - '0' + 3;
  }
  if (IsReflection()) return 8;
  return record_.zoneID - 1;
}

int Arena::AspectHarvestGain(int level) {
  if (level <= 10 || CurrentMode() == GameMode::Endless) return 5;
  return level <= 60 ? 1 : 0;
}

// This is the sum of AspectHarvestGain over levels 1 to the given one, so the two must change
// together. Outside Endless, 25 levels give 50 + 15 = 65, and the total stops at 100 from level
// 60.
int Arena::AspectHarvestShare(int levels) {
  levels = std::max(levels, 0);
  if (CurrentMode() == GameMode::Endless) return SaturateToInt(SaturatingMul(levels, 5));
  return std::min(levels, 10) * 5 + std::clamp(levels - 10, 0, 50);
}

std::unique_ptr<Arena> Arena::Clone(const EnemyTable& enemies) const {
  auto copy = std::make_unique<Arena>(record_);
  copy->state_ = state_;
  copy->killCount_ = killCount_;
  copy->wasPurified_ = wasPurified_;
  copy->savedAdventurers_ = savedAdventurers_;
  copy->EnemyHealthRatioAtStart = EnemyHealthRatioAtStart;
  // Comes after the kill count is copied, because the enemies are built for the level it yields.
  copy->SetupEnemies(enemies);
  return copy;
}

void Arena::SetupEnemies(const EnemyTable& enemies) {
  enemies_.clear();
  const int level = ArenaLevel();
  const int scaling = EnemyScaling();
  const int health = HealthScaling();
  for (const Place& place : kPlaces) {
    const std::string& name = record_.*place.entity;
    if (name.empty()) continue;
    std::unique_ptr<Enemy> enemy = enemies.GetEnemyByName(name);
    if (!enemy) continue;
    enemy->Init(level, scaling, health, 0, 0, dailyArenaType_);
    enemy->CurrentCombatPosition = place.position;
    enemies_.push_back(std::move(enemy));
  }
}

void Arena::InitEnemies(int empower, bool loadOffsets) {
  const int level = ArenaLevel();
  const int scaling = EnemyScaling();
  const int health = HealthScaling();
  const int count = static_cast<int>(enemies_.size());
  for (int j = 0; j < count; ++j) {
    const int offset = loadOffsets ? LoadOffset(j, count) : RefreshOffset(j, count);
    enemies_[static_cast<std::size_t>(j)]->Init(level, scaling, health, empower, offset, dailyArenaType_);
  }
}

void Arena::RefreshEnemies(int empower) { InitEnemies(empower, false); }

void Arena::NewReflectionAbilities() { InitEnemies(0, true); }

void Arena::Purify() {
  // Taking off one harvest's worth of kills lowers the level: 17 kills at a frequency of 5 become
  // 12, so level 3 becomes 2. It has to precede the refresh, which reads the new level.
  killCount_ -= HarvestFrequency();
  wasPurified_ = true;
  RefreshEnemies(0);
  WorldEvents::Current().ArenaHarvestChanged();
}

// Appends without looking for an earlier record, while LoadArena takes the first match, so the
// data must not already hold one for this arena.
void Arena::SaveArena(SaveData_New& data) const {
  SerializedArena record;
  record.ID = record_.arenaID;
  record.KillCount = killCount_;
  record.WasPurified = wasPurified_;
  record.State = state_;
  record.EnemyHealthRatioAtStart = Array<float>(4, 0.0f);
  const std::size_t count = std::min<std::size_t>(enemies_.size(), 4);
  for (std::size_t j = 0; j < count; ++j) {
    record.EnemyHealthRatio[j] = enemies_[j]->CurrentHealthRatio();
    record.EnemyHealthRatioAtStart[j] = EnemyHealthRatioAtStart[j];
  }
  record.SavedAdventurers = savedAdventurers_;
  data.Arenas().push_back(std::move(record));
}

void Arena::LoadArena(SaveData_New& data) {
  const auto& records = data.Arenas();
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const SerializedArena& r) { return r.ID == record_.arenaID; });
  if (found != records.end()) {
    const SerializedArena& saved = *found;
    killCount_ = saved.KillCount;
    // A saved ReadyFight is worked out again, since mode limits or void harvest counts may now
    // hide the arena; other states are kept. The kill count must be restored first, as
    // DefaultState reads the level.
    state_ = saved.State == ArenaState::ReadyFight ? DefaultState() : saved.State;
    wasPurified_ = saved.WasPurified;
    NewReflectionAbilities();
    // Eternal arenas carry enemy health over. A save made during a fight goes back to the ratios
    // from its start, not those reached midway.
    if (record_.eternal) {
      const Array<float>& ratios =
          state_ == ArenaState::Fighting ? saved.EnemyHealthRatioAtStart : saved.EnemyHealthRatio;
      const std::size_t count = std::min(enemies_.size(), ratios.size());
      for (std::size_t j = 0; j < count; ++j) enemies_[j]->ForceSetCurrentHealthRatio(ratios[j]);
    }
    savedAdventurers_ = saved.SavedAdventurers;
  }

  WorldEvents& events = WorldEvents::Current();
  if (record_.zoneID == 9 && record_.eternal) {
    // An uncollected harvest's level is counted when it is collected, not here.
    int level = ArenaLevel();
    if (state_ == ArenaState::ReadyHarvest || state_ == ArenaState::Harvesting) level = std::max(level - 1, 0);
    // At level 12 this adds 52, or 51 while a harvest is still waiting or running.
    events.AddAspectHarvestCount(AspectHarvestShare(level));
    events.AreaUnlocked();
  }
  if (record_.isVoid && killCount_ >= 1) {
    data.VoidEnemyDefeated() = true;
    events.AreaUnlocked();
  }
  if (killCount_ >= 1) {
    // The pointer stays null for other zones, so the unlock event is raised only after one of
    // these flags has been set.
    bool* flag = nullptr;
    if (record_.zoneID == 11) flag = &data.ReflectionDefeated();
    if (record_.zoneID == 12) flag = &data.VoidReflectionDefeated();
    if (record_.zoneID == 13) flag = &data.VevizReflectionDefeated();
    if (flag) {
      *flag = true;
      events.AreaUnlocked();
    }
  }
}

}  // namespace zv

/*
 * Moves the map between areas, adds up an area's harvest and runs fights with timing and luck
 * worked out from the heroes, the arena and the saved speed level. Stepping to a neighbouring area
 * goes through SelectArea, which keeps the current area and the screens in step. StartFight sums
 * the heroes' speed and luck, passes them through SpeedFactor and FightLuck and hands the result
 * to the fight. CompleteFight is a separate call that passes on the outcome and reports it.
 */
#include "flow/ZoneManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/Constants.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UISettings.h"
#include "platform/Platform.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/fight/Fight.h"
#include "rules/fight/FightArena.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {

ZoneManager::ZoneManager(ZoneGame& game, MapAreaScreens* screens) : game_(game), screens_(screens) {}

void ZoneManager::SelectArea(int zoneID, bool fade) {
  if (screens_ == nullptr) return;
  // Negative ids, the area already shown and ids past the map's count are ignored, leaving the
  // current area as it was.
  if (zoneID < 0 || zoneID == currentArea_ || zoneID >= screens_->MapAreaCount()) return;
  // A negative current area means that none is shown yet, so there is nothing to disable.
  if (currentArea_ >= 0) screens_->DisableArea(currentArea_, fade);
  currentArea_ = zoneID;
  screens_->EnableArea(zoneID, fade);
  const std::vector<std::string>& names = UISettings::Instance().AreaNames;
  screens_->SetMapTopBarAreaName(static_cast<std::size_t>(zoneID) < names.size() ? names[zoneID] : std::string());
}

// The paid areas form a circle: the last one steps on to the first, the first back to the last.
void ZoneManager::NextArea(bool fade) {
  SelectArea(GuildUtils::LoopNumber(currentArea_, 1, game_.SavedState().PaidAreas()), fade);
}

void ZoneManager::PreviousArea(bool fade) {
  SelectArea(GuildUtils::LoopNumber(currentArea_, -1, game_.SavedState().PaidAreas()), fade);
}

void ZoneManager::UnlockArea() {
  ++game_.SavedState().PaidAreas();
  OnAreaUnlocked();
}

// Each unlocked arena of the zone gives its rarity's value times its level. The sum is kept in 64
// bits with saturating steps and clamped to int at the end, so huge levels stop at the limit
// instead of wrapping.
int ZoneManager::CountZoneHarvest(int zoneid) {
  const GlobalSettings& settings = GlobalSettings::Instance();
  std::int64_t total = 0;
  for (Arena* arena : game_.GetUnlockedArenas()) {
    if (arena == nullptr || arena->ZoneID() != zoneid) continue;
    std::int64_t perLevel = 0;
    switch (arena->Rarity()) {
      case ItemRarity::Epic:
        perLevel = settings.VoidGoldEnemiesHarvestValue;
        break;
      case ItemRarity::Rare:
        perLevel = settings.VoidRareEnemiesHarvestValue;
        break;
      case ItemRarity::Common:
        perLevel = settings.VoidCommonEnemiesHarvestValue;
        break;
      default:
        // Other rarities yield nothing unless the arena is a Veviz one, which counts five times
        // the Epic value.
        perLevel = arena->Veviz() ? SaturatingMul(settings.VoidGoldEnemiesHarvestValue, 5) : 0;
        break;
    }
    total = SaturatingAdd(total, SaturatingMul(perLevel, arena->ArenaLevel()));
  }
  return SaturateToInt(total);
}

// Returns the share of the normal duration that remains: speed 40 gives 0.6. A negative speed
// gives more than 1 and lengthens the fight.
float ZoneManager::SpeedFactor(float speed, bool voidArena) {
  // Past 100 the curves turn negative or, in a void arena, slow again; the fastest fight is the limit.
  if (speed >= 100.0f) return 0.0f;
  float s = speed;
  if (voidArena) {
    if (s > 90.0f) {
      // Void arenas halve speed up to 90, so 80 counts as 40 and gives 0.6. Above that a curve
      // climbs towards 100: speed 95 gives 20 + 9 = 29, then 100 / -2.9 + 100, about 65.5, and a
      // factor near 0.34.
      s = 100.0f / ((100.0f / (100.0f - s) + 9.0f) / -10.0f) + 100.0f;
    } else {
      s = s * 0.5f;
    }
  }
  float factor = 1.0f - s / 100.0f;
  return factor < 0.0f ? 0.0f : factor;
}

int ZoneManager::FightLuck(std::int64_t luckSum, int arenaLevel) {
  // Hero luck and level luck are added before the division, so rounding happens once, on the
  // total.
  std::int64_t total = SaturatingAdd(luckSum, SaturatingMul(arenaLevel, GlobalSettings::Instance().LuckPerEnemyLevel));
  return RoundToInt(static_cast<float>(total) / static_cast<float>(Constants::LUCKDIVISIONFACTOR));
}

FightResults ZoneManager::StartFight(Fight& fight, bool invincible) {
  float speed = 0;
  std::int64_t luckSum = 0;
  for (Entity* hero : fight.GetEntities(LeftRight::Left)) {
    if (hero == nullptr) continue;
    speed += static_cast<float>(hero->GetAttributeValue(AttributeType::Speed, false));
    luckSum = SaturatingAdd(luckSum, hero->GetAttributeValue(AttributeType::Luck, false));
  }

  const std::vector<float>& bonuses = IAPSettings::Instance().SpeedBonusValues;
  int speedLevel = game_.SavedState().SelectedSpeedCount;
  // The speed level comes from the save, so it is checked before it indexes the bonus table; a bad
  // level throws before the fight starts.
  if (speedLevel < 0 || static_cast<std::size_t>(speedLevel) >= bonuses.size()) {
    throw std::out_of_range("No speed bonus for speed level " + std::to_string(speedLevel));
  }
  float bonus = bonuses[static_cast<std::size_t>(speedLevel)];

  FightArena* arena = fight.CurrentArena();
  float roundDuration = 0;
  float minimumTime = 0;
  if (fight.IsPracticeFight()) {
    // Practice ignores speed: it has a fixed minimum time and a round duration of 0, and it may
    // run without an arena, which then counts as level 0 for luck.
    minimumTime = static_cast<float>(IAPSettings::Instance().PracticeFightDuration);
  } else {
    if (arena == nullptr) throw std::logic_error("A fight that is no practice needs an arena");
    float factor = SpeedFactor(speed + bonus, arena->Void());
    roundDuration = arena->RoundDuration() * factor;
    minimumTime = static_cast<float>(arena->MinimumTime()) * factor;
    if (game_.OnIPhone()) {
      // The clamp keeps the divisor above zero even at guild level 0. Level 20 gives 1.5, turning
      // 60 seconds into 40.
      float divisor = static_cast<float>(std::clamp(game_.GuildLevel(), 1, 50)) * 0.075f;
      roundDuration = roundDuration / divisor;
      minimumTime = minimumTime / divisor;
    }
  }

  int luck = FightLuck(luckSum, arena != nullptr ? arena->ArenaLevel() : 0);
  FightResults results = fight.StartFight(roundDuration, minimumTime, luck, invincible);
  Log::Plain(std::string("Fight ended. ") + (results.winningSide == LeftRight::Left ? "Left" : "Right") + " won. " +
             std::to_string(results.totalRounds));
  return results;
}

void ZoneManager::CompleteFight(int zoneID, const std::string& arenaID, int activeRuneCount, int empowerLevel) {
  (void)zoneID;
  OnCombatFinished(arenaID, empowerLevel);
  // Reporting is optional and comes after the outcome is handled, so the guild level sent is the
  // one that holds by then.
  if (IAnalytics* analytics = Platform::Current().analytics) {
    analytics->CustomEvent("Enemy_Defeated", {{"Arena_ID", arenaID},
                                              {"Guild_Level", std::to_string(game_.SavedState().GuildLevel())},
                                              {"Runes_Used", std::to_string(activeRuneCount)}});
  }
}

}  // namespace zv

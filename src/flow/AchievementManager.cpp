/*
 * Translates game events into calls on the platform's games service. The hooks compare a count,
 * level, arena or item with fixed thresholds or a table, then end in one of three reporting calls,
 * which drop the report when SignedInService gives null. Two kinds of report run side by side:
 * running totals are sent again as events come in, while one-time feats pass through CompleteOnce
 * and a guard in flags_. Hooks for levels, recruits, fights, harvests and gold need the running
 * GameManager; those for upgrades, crafting, damage and stats judge by their argument alone.
 */
#include "flow/AchievementManager.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/Log.h"
#include "flow/GameManager.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

using Ids = GamesServiceIds;

// The sign-in check comes first, so the platform is not asked for its service while the player is
// signed out. Callers must test the result for null.
IGamesService* SignedInService() {
  if (!GuildUtils::IsGamesServiceAuthenticated()) return nullptr;
  return Platform::Current().gamesService;
}

// The tables hold member pointers instead of strings, so they can be constexpr while the
// identifier itself is looked up in the settings at the moment of the report.
const std::string& IdOf(AchievementManager::Field achievement) { return GamesServiceIds::Instance().*achievement; }

void Progress(AchievementManager::Field achievement, int steps) {
  AchievementManager::ProgressAchievement(IdOf(achievement), steps);
}

// Carries no guard: once a level or recruit count is past its threshold, the reveal goes out again
// with each later event. OnGoldCollected guards its own reveals instead.
void RevealAndProgress(AchievementManager::Field achievement, int steps) {
  AchievementManager::RevealAchievement(IdOf(achievement));
  Progress(achievement, steps);
}

// The boss of each of the first nine areas, by zone.
constexpr AchievementManager::Field kAreaBosses[] = {
    &Ids::achievement_basement_cleanup,
    &Ids::achievement_clean_slate,
    &Ids::achievement_exorcism,
    &Ids::achievement_queenslayer,
    &Ids::achievement_return_to_cadenns_house,
    &Ids::achievement_format_wipe,
    &Ids::achievement_exorcism_part_2,
    &Ids::achievement_behemoth_slayer,
    &Ids::achievement_godslayer,
};
constexpr int kReflectionZone = 11;

// One arena that completes an achievement once per run.
struct ArenaAchievement {
  std::string_view arenaID;
  bool AchievementManager::RunFlags::*flag;
  AchievementManager::Field achievement;
};

using Flags = AchievementManager::RunFlags;
// byArena in OnEnemyDefeated takes its table as an array of exactly five, so adding a row here or
// in kAspectArenas does not compile until that parameter changes too.
constexpr ArenaAchievement kVoidArenas[] = {
    {"area_10_fight_01", &Flags::void1, &Ids::achievement_alpha_hunter},
    {"area_10_fight_02", &Flags::void2, &Ids::achievement_destroyer_of_the_void},
    {"area_10_fight_03", &Flags::void3, &Ids::achievement_envoy_of_death},
    {"area_10_fight_04", &Flags::void4, &Ids::achievement_void_lord},
    {"area_10_fight_05", &Flags::void5, &Ids::achievement_hibernation},
};
constexpr ArenaAchievement kAspectArenas[] = {
    {"area_09_fight_01", &Flags::aspect1, &Ids::achievement_aspect_of_creation},
    {"area_09_fight_02", &Flags::aspect2, &Ids::achievement_aspect_of_enlightenment},
    {"area_09_fight_03", &Flags::aspect3, &Ids::achievement_aspect_of_corruption},
    {"area_09_fight_04", &Flags::aspect4, &Ids::achievement_aspect_of_tyranny},
    {"area_09_fight_05", &Flags::aspect5, &Ids::achievement_aspect_of_destruction},
};

// A stat of a hero that completes an achievement once it reaches its goal.
struct StatAchievement {
  AttributeType stat;
  std::int64_t atLeast;
  bool AchievementManager::RunFlags::*flag;
  AchievementManager::Field achievement;
};
// OnStatsChanged compares with >=, which is why health is entered as kHealthAbove + 1: 49999 does
// not complete it, 50000 does.
constexpr StatAchievement kStats[] = {
    {AttributeType::Power, AchievementManager::kMainStatGoal, &Flags::power, &Ids::achievement_strength},
    {AttributeType::Accuracy, AchievementManager::kMainStatGoal, &Flags::accuracy, &Ids::achievement_dexterity},
    {AttributeType::Defense, AchievementManager::kMainStatGoal, &Flags::defense, &Ids::achievement_tenacity},
    {AttributeType::Evasion, AchievementManager::kMainStatGoal, &Flags::evasion, &Ids::achievement_agility},
    {AttributeType::Health, AchievementManager::kHealthAbove + 1, &Flags::health, &Ids::achievement_constitution},
    {AttributeType::Sneak, AchievementManager::kSneakGoal, &Flags::sneak, &Ids::achievement_aspect_of_shadows},
};

}  // namespace

// ---- Reporting --------------------------------------------------------------------------------

namespace {

// What the service answers is only logged: a report it did not take is not sent again.
std::function<void(bool)> LogAnswer(const char* what) {
  // The lambda keeps the bare pointer, not a copy of the text, and may run after this returns, so
  // `what` must outlive the service's answer, as the string literals passed in this file do.
  return [what](bool success) { Log::Plain(std::string(what) + (success ? "True" : "False")); };
}

}  // namespace

void AchievementManager::CompleteAchievement(const std::string& id) {
  if (IGamesService* service = SignedInService())
    service->CompleteAchievement(id, LogAnswer("Completing achievement: "));
}

void AchievementManager::ProgressAchievement(const std::string& id, int progress) {
  if (IGamesService* service = SignedInService())
    service->SetAchievementSteps(id, progress, LogAnswer("Progressing achievement: "));
}

void AchievementManager::RevealAchievement(const std::string& id) {
  if (IGamesService* service = SignedInService()) service->RevealAchievement(id, LogAnswer("Revealing achievement: "));
}

void AchievementManager::CompleteOnce(bool& flag, Field achievement) {
  if (flag) return;
  flag = true;
  CompleteAchievement(IdOf(achievement));
}

// Each tier is sent the whole level, not the part above the tier below. At level 25 the first
// three tiers get 25 and the last two get nothing; the fourth is first revealed at level 30.
void AchievementManager::ProgressLevelTiers(int level, const Field (&tiers)[5]) {
  Progress(tiers[0], level);
  if (level >= 10) RevealAndProgress(tiers[1], level);
  if (level >= 20) RevealAndProgress(tiers[2], level);
  if (level >= 30) RevealAndProgress(tiers[3], level);
  if (level >= 40) RevealAndProgress(tiers[4], level);
}

// ---- Levels and recruits ----------------------------------------------------------------------

void AchievementManager::OnGuildLevelUp() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  static constexpr Field kTiers[5] = {&Ids::achievement_guild_level_10, &Ids::achievement_guild_level_20,
                                      &Ids::achievement_guild_level_30, &Ids::achievement_guild_level_40,
                                      &Ids::achievement_guild_level_50};
  ProgressLevelTiers(game->GuildLevel(), kTiers);
}

void AchievementManager::OnWorkshopLevelUp() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  static constexpr Field kTiers[5] = {&Ids::achievement_workshop_level_10, &Ids::achievement_workshop_level_20,
                                      &Ids::achievement_workshop_level_30, &Ids::achievement_workshop_level_40,
                                      &Ids::achievement_workshop_level_50};
  ProgressLevelTiers(game->SavedState().WorkshopLevel(), kTiers);
}

void AchievementManager::OnAdventurerRecruited() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Works like the level tiers, with recruits as steps: a count of 4 goes to the first two
  // achievements, a count of 9 to all three.
  const int n = game->RecruitedAdventurerCount();
  Progress(&Ids::achievement_guild_manager, n);
  if (n >= 4) RevealAndProgress(&Ids::achievement_guild_expert, n);
  if (n >= 9) RevealAndProgress(&Ids::achievement_tessarinval, n);
}

// ---- Fights, harvests and the workshop --------------------------------------------------------

void AchievementManager::OnEnemyDefeated(const Arena& arena) {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const int zone = arena.ZoneID();
  // Boss arenas are settled here and leave by the return below, so they are not looked up in the
  // void or aspect tables, nor counted for the reflection zone. The range test runs before the
  // index is used: zone 3 reads kAreaBosses[2], and only while PaidAreas() is below 4.
  if (arena.IsBoss()) {
    // Beating an area's guardian counts while the area after it is not bought yet, every time.
    if (zone >= 1 && zone <= static_cast<int>(std::size(kAreaBosses)) && game->PaidAreas() < zone + 1)
      CompleteAchievement(IdOf(kAreaBosses[zone - 1]));
    return;
  }
  const auto byArena = [&](const ArenaAchievement(&table)[5]) {
    for (const ArenaAchievement& entry : table)
      if (arena.ID() == entry.arenaID) return CompleteOnce(flags_.*entry.flag, entry.achievement);
  };
  if (arena.Void()) return byArena(kVoidArenas);
  // Void arenas have already left, so an arena that is not eternal either has just one way to
  // count: lying in the reflection zone.
  if (!arena.Eternal()) {
    if (zone == kReflectionZone) CompleteOnce(flags_.reflection, &Ids::achievement_mirror_breaker);
    return;
  }
  byArena(kAspectArenas);
}

void AchievementManager::OnHarvestCompleted() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const int harvests = game->SavedState().HarvestsCompleted;
  // Sent after each harvest without a guard. The saved count decides only the two incremental
  // reports: 1 harvest sends neither, 2 sends the first, 50 sends both.
  CompleteAchievement(IdOf(&Ids::achievement_apprentice_harvester));
  if (harvests > 1) Progress(&Ids::achievement_journeyman_harvester, harvests);
  if (harvests >= kMasterHarvests) Progress(&Ids::achievement_master_harvester, harvests);
}

void AchievementManager::OnEquipmentUpgraded(const EquippableItem& equip) {
  // The match is on exact levels: reaching 11 reports nothing, and an upgrade that passed over 10
  // would not complete that achievement.
  switch (equip.UpgradeLevel()) {
    case 5:
      CompleteOnce(flags_.upgrade5, &Ids::achievement_apprentice_upgrader);
      break;
    case 10:
      CompleteOnce(flags_.upgrade10, &Ids::achievement_journeyman_upgrader);
      // Has a guard of its own, because the first item to reach upgrade 10 may have another item
      // level; a later one of item level 10 still completes this.
      if (equip.ItemLevel() == 10) CompleteOnce(flags_.upgradeReflection, &Ids::achievement_brink_of_madness);
      break;
    case 15:
      CompleteOnce(flags_.upgrade15, &Ids::achievement_master_upgrader);
      break;
    case 18:
      CompleteOnce(flags_.upgrade18, &Ids::achievement_divine_upgrader);
      break;
    default:
      break;
  }
}

void AchievementManager::OnEquipmentCrafted(const EquippableItem& equip) {
  switch (equip.Rarity()) {
    case ItemRarity::Misc:
      break;
    case ItemRarity::Common:
      CompleteOnce(flags_.craftCommon, &Ids::achievement_apprentice_crafter);
      break;
    case ItemRarity::Rare:
      CompleteOnce(flags_.craftRare, &Ids::achievement_journeyman_crafter);
      break;
    case ItemRarity::Epic:
      CompleteOnce(flags_.craftEpic, &Ids::achievement_master_crafter);
      break;
    // Five rarities share one guard, so whichever is crafted first reports and the others stay
    // silent for the rest of the run.
    case ItemRarity::Godly:
    case ItemRarity::Void:
    case ItemRarity::Veviz:
    case ItemRarity::Reflection:
    case ItemRarity::VoidReflection:
      CompleteOnce(flags_.craftDivine, &Ids::achievement_divine_crafter);
      break;
  }
}

// ---- Gold ---------------------------------------------------------------------------------------

void AchievementManager::OnGoldCollected() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  const std::int32_t obtained = game->SavedState().GoldObtained;
  const int thousands = obtained / 1000;
  Progress(&Ids::achievement_gold_collector_i, thousands);
  // The guard covers the reveal alone; the progress goes out on each call. Steps are whole
  // thousands, rounded down: with 1250999 gold obtained the first four tiers get 1250, and the
  // fifth waits for 5000000.
  const auto tier = [&](bool& flag, Field achievement) {
    if (!flag) {
      flag = true;
      RevealAchievement(IdOf(achievement));
    }
    Progress(achievement, thousands);
  };
  tier(flags_.gold100, &Ids::achievement_gold_collector_ii);
  if (obtained > 499999) tier(flags_.gold1000, &Ids::achievement_gold_collector_iii);
  if (obtained > 999999) tier(flags_.gold5000, &Ids::achievement_gold_collector_iv);
  if (obtained > 4999999) tier(flags_.gold10000, &Ids::achievement_gold_collector_v);
  if (game->PlayerGold() >= kAvariceGold) CompleteOnce(flags_.goldAvarice, &Ids::achievement_aspect_of_avarice);
}

// ---- Damage and stats -----------------------------------------------------------------------

void AchievementManager::OnDamageDealt(std::int64_t damage) {
  if (damage >= kAssassinDamage) CompleteOnce(flags_.assassin, &Ids::achievement_assassin);
}

void AchievementManager::OnRoundDamageDealt(std::int64_t damage) {
  if (damage >= kDestructionDamage) CompleteOnce(flags_.destruction, &Ids::achievement_master_of_destruction);
}

void AchievementManager::OnStatsChanged(const Adventurer& adventurer) {
  for (const StatAchievement& entry : kStats) {
    // CompleteOnce tests the guard as well; testing it here first avoids computing the attribute
    // for a goal already met.
    if (flags_.*entry.flag) continue;
    if (adventurer.GetAttributeValue(entry.stat, false) >= entry.atLeast)
      CompleteOnce(flags_.*entry.flag, entry.achievement);
  }
}

}  // namespace zv

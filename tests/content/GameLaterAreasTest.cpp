// The later areas as the game's own records play them, each held like the second area: every arena
// stands against a lone hero in the gear it arrived with (the tier before) and falls to a team of four
// in the crafted gear of its tier, and the area's boss beats the four in the gear they arrived with but
// falls to its own tier's.
//
// The test team is the opening four, in the places a player gives them: Gliocan and Misnea in front
// (Gliocan first where only one hero fits there), Mirley and Fios behind (Mirley first where only one
// fits). The levels in the tier's own gear are those a played guild meets each boss with: about 28 in
// Rimefrost Reach, 32 in the Sunken Crowns and 38 in Veilspire. A lone hero is judged in the tier
// before at the level that tier is first worn: 20, 25 and 30. Every path point of the level is spent
// on the hero's recommended path.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>

#include "GameFights.h"

namespace zv::game {
namespace {

struct LaterArea {
  const char* name;
  int zone;
  GuildStage stage;    // what the guild has reached there
  GuildStage arrived;  // what it came with: the level it reached the area at, the tier before
};

const LaterArea kLaterAreas[] = {
    {"Rimefrost Reach", 6, {28, 5}, {20, 4}},
    {"The Sunken Crowns", 7, {32, 6}, {25, 5}},
    {"Veilspire", 8, {38, 7}, {30, 6}},
};

void PrintTo(const LaterArea& area, std::ostream* os) { *os << area.name; }

const std::vector<HeroKit>& Team() {
  static const std::vector<HeroKit> team = {
      {"Gliocan",
       true,
       {{AttributeType::Power, 3},
        {AttributeType::Accuracy, 1.5},
        {AttributeType::Defense, 1.5},
        {AttributeType::Health, 0.05},
        {AttributeType::CriticalDamage, 0.5}},
       {AbilityEffectType::Strike, AbilityEffectType::Offense}},
      {"Misnea",
       true,
       {{AttributeType::Defense, 3},
        {AttributeType::Health, 0.1},
        {AttributeType::Taunt, 2},
        {AttributeType::Power, 1},
        {AttributeType::Aegis, 1}},
       {AbilityEffectType::Support, AbilityEffectType::Disruption}},
      {"Mirley",
       false,
       {{AttributeType::Power, 2},
        {AttributeType::Focus, 6},
        {AttributeType::Accuracy, 1},
        {AttributeType::Health, 0.05},
        {AttributeType::Mastery, 1}},
       {AbilityEffectType::Healing, AbilityEffectType::Support, AbilityEffectType::Healing}},
      {"Fios",
       false,
       {{AttributeType::Power, 3},
        {AttributeType::Accuracy, 2},
        {AttributeType::CriticalDamage, 0.5},
        {AttributeType::Evasion, 0.5},
        {AttributeType::Penetration, 1}},
       {AbilityEffectType::Offense, AbilityEffectType::Disruption}},
  };
  return team;
}

class GameLaterAreasTest : public GameFightsTest, public ::testing::WithParamInterface<LaterArea> {
 protected:
  // Whether the tier has a craftable piece for every slot the team wears.
  bool TierIsAuthored(int tier) const {
    std::set<EquipmentSlot> slots;
    for (const auto& record : Content().records.items)
      if (const auto* item = dynamic_cast<const EquippableItem*>(record.get());
          item && !item->IsRune() && item->ItemLevel() == tier && item->RecipeValue().AuthoredGoldCost() > 0)
        slots.insert(item->Slot() == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : item->Slot());
    for (const EquipmentSlot slot :
         {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Feet, EquipmentSlot::Aura,
          EquipmentSlot::Weapon, EquipmentSlot::Offhand})
      if (!slots.contains(slot)) return false;
    return true;
  }

  const Arena* Boss(int zone) const {
    for (const Arena* arena : ArenasOfZone(zone))
      if (arena->IsBoss()) return arena;
    ADD_FAILURE() << "zone " << zone << " has no boss";
    return nullptr;
  }
};

TEST_P(GameLaterAreasTest, EveryArenaStandsAgainstALoneHeroAndFallsToATeamInItsTiersGear) {
  const LaterArea& area = GetParam();
  const std::vector<const Arena*> arenas = ArenasOfZone(area.zone);
  ASSERT_GE(arenas.size(), 7u);
  for (const Arena* arena : arenas) {
    SCOPED_TRACE(arena->ID());
    // A lone hero is held to the gear it arrived with, not to the area's own as in the middle areas
    // (GameAreasBalanceTest): these kits are the strongest pieces of their tier, and in the Veilspire's
    // own Gliocan alone wins its first arena one fight in three at the level of arriving.
    for (const HeroKit& hero : Team())
      EXPECT_LE(WinRate({hero}, area.arrived, arena->ID()), 0.1) << hero.hero << " alone";
    EXPECT_GE(WinRate(Team(), area.stage, arena->ID()), 0.75);
  }
}

TEST_P(GameLaterAreasTest, TheBossBeatsTheGearTheTeamArrivedWithAndFallsToItsOwnTiers) {
  const LaterArea& area = GetParam();
  ASSERT_TRUE(TierIsAuthored(area.arrived.tier)) << "the gear of tier " << area.arrived.tier << " is not all there";
  const Arena* boss = Boss(area.zone);
  ASSERT_NE(boss, nullptr);
  EXPECT_LE(WinRate(Team(), area.arrived, boss->ID()), 0.1) << "in the gear of tier " << area.arrived.tier;
  EXPECT_GE(WinRate(Team(), area.stage, boss->ID()), 0.8) << "in the gear of tier " << area.stage.tier;
}

// The Starwell, the last area. A guild comes to its rim at about level 35 in the Veilspire's gear and
// faces Veviz near 40. Its own arenas are held as the other areas'; Veviz's two stages fall to the team
// in the Starwell's gear and its second beats the Veilspire's.
constexpr GuildStage kStarwell{40, 8};
constexpr GuildStage kStarwellArrived{35, 7};

class GameStarwellTest : public GameFightsTest {};

TEST_F(GameStarwellTest, ItsOwnArenasStandAgainstALoneHeroAndFallToTheTeamInItsTiersGear) {
  int own = 0;
  for (const Arena* arena : ArenasOfZone(9)) {
    if (arena->Eternal() || arena->Veviz()) continue;
    SCOPED_TRACE(arena->ID());
    ++own;
    for (const HeroKit& hero : Team())
      EXPECT_LE(WinRate({hero}, kStarwellArrived, arena->ID()), 0.1) << hero.hero << " alone";
    EXPECT_GE(WinRate(Team(), kStarwell, arena->ID()), 0.75);
  }
  EXPECT_GE(own, 2);
}

TEST_F(GameStarwellTest, VevizFallsInTwoStagesToItsTiersGearAndBeatsTheTierBefore) {
  for (const char* id : {"area_09_fight_06", "area_09_fight_07"}) {
    SCOPED_TRACE(id);
    const Arena* stage = FindArena(id);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->Veviz());
    EXPECT_GE(WinRate(Team(), kStarwell, id), 0.8);
  }
  EXPECT_TRUE(FindArena("area_09_fight_07")->IsBoss());
  EXPECT_LE(WinRate(Team(), kStarwellArrived, "area_09_fight_07"), 0.1) << "in the gear of tier 7";
}

// The aspects and the void portals are met as the areas before open them: the n-th of each on area
// n + 4's page, the aspect when that area is bought, the portal once its harvests have grown. Each is
// judged at the stage of the area a guild is in by then. An aspect keeps what it loses from fight to
// fight, so it is worn down over a few fights in its tier's gear, and in more or never in the tier before; a
// portal falls to its tier's gear (its wins bring the Void3 and Void5 heroes and the void achievements)
// and beats the tier before, and every older tier too, each at the level a guild arrives with it: a
// guild that kept or went back to an earlier area's gear does not walk through.
struct LateFight {
  const char* arenaID;
  GuildStage stage;
  GuildStage before;
};

const LateFight kLateFights[] = {
    {"area_09_fight_01", {24, 5}, {20, 4}}, {"area_09_fight_02", {29, 6}, {25, 5}},
    {"area_09_fight_03", {36, 7}, {29, 6}}, {"area_09_fight_04", {36, 7}, {30, 6}},
    {"area_09_fight_05", {40, 8}, {35, 7}}, {"area_10_fight_01", {24, 5}, {20, 4}},
    {"area_10_fight_02", {29, 6}, {25, 5}}, {"area_10_fight_03", {40, 8}, {34, 7}},
    {"area_10_fight_04", {40, 8}, {36, 7}}, {"area_10_fight_05", {40, 8}, {35, 7}},
};
constexpr int kAspectFights = 6;  // a few evenings' fights at most

void PrintTo(const LateFight& fight, std::ostream* os) { *os << fight.arenaID; }

class GameAspectsAndPortalsTest : public GameFightsTest, public ::testing::WithParamInterface<LateFight> {
 protected:
  bool HasTier(int tier) const {
    for (const auto& record : Content().records.items)
      if (const auto* item = dynamic_cast<const EquippableItem*>(record.get());
          item && !item->IsRune() && item->ItemLevel() == tier && item->RecipeValue().AuthoredGoldCost() > 0)
        return true;
    return false;
  }
};

TEST_P(GameAspectsAndPortalsTest, FallsToTheGearOfItsTierAndHoldsAgainstTheTierBefore) {
  const LateFight& row = GetParam();
  const Arena* arena = FindArena(row.arenaID);
  ASSERT_NE(arena, nullptr);
  const bool judgeBefore = HasTier(row.before.tier);
  if (arena->Eternal()) {
    EXPECT_NE(arena->AspectType(), Aspects::None);
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      const int fights = FightsToWearDown(Team(), row.stage, row.arenaID, kAspectFights, seed);
      EXPECT_GE(fights, 2) << "seed " << seed << ": worn down in a few fights, but not in one";
      if (judgeBefore) {
        const int before = FightsToWearDown(Team(), row.before, row.arenaID, kAspectFights, seed);
        EXPECT_TRUE(before == 0 || before > fights) << "seed " << seed << ": in the gear of tier " << row.before.tier
                                                    << " it takes " << before << " fights, in its own " << fights;
      }
    }
  } else {
    EXPECT_TRUE(arena->Void());
    EXPECT_GE(WinRate(Team(), row.stage, row.arenaID), 0.75);
    if (judgeBefore) {
      EXPECT_LE(WinRate(Team(), row.before, row.arenaID), 0.1) << "in the gear of tier " << row.before.tier;
    }
    for (const LaterArea& area : kLaterAreas) {
      if (area.arrived.tier >= row.before.tier || !HasTier(area.arrived.tier)) continue;
      EXPECT_LE(WinRate(Team(), area.arrived, row.arenaID), 0.1)
          << "in the gear of tier " << area.arrived.tier << " at level " << area.arrived.guildLevel;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Late, GameAspectsAndPortalsTest, ::testing::ValuesIn(kLateFights),
                         [](const ::testing::TestParamInfo<LateFight>& info) {
                           return std::string(info.param.arenaID);
                         });

INSTANTIATE_TEST_SUITE_P(Areas, GameLaterAreasTest, ::testing::ValuesIn(kLaterAreas),
                         [](const ::testing::TestParamInfo<LaterArea>& info) {
                           return "Zone" + std::to_string(info.param.zone);
                         });

}  // namespace
}  // namespace zv::game

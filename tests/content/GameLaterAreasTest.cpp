// The later areas as the game's own records play them, each held like the second area: every arena
// stands against a lone hero in the gear it arrived with (the tier before) and falls to a team of four
// in the crafted gear of its tier, and the area's boss beats the four in the gear they arrived with but
// falls to its own tier's.
//
// The test team is the opening four, in the places a player gives them: Gliocan and Misnea in front
// (Gliocan first where only one hero fits there), Mirley and Fios behind (Mirley first where only one
// fits). Their guild levels follow the experience table and the arenas' experience: a guild enters
// Rimefrost Reach at about level 20 and reaches its boss near 24, the Sunken Crowns at 25 and 29,
// Veilspire at 30 and 34. Every path point of the level is spent on the hero's recommended path.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "ArenaFights.h"

namespace zv::game {
namespace {

struct LaterArea {
  const char* name;
  int zone;
  GuildStage stage;    // what the guild has reached there
  GuildStage arrived;  // what it came with: the level it reached the area at, the tier before
};

const LaterArea kLaterAreas[] = {
    {"Rimefrost Reach", 6, {24, 5}, {20, 4}},
    {"The Sunken Crowns", 7, {29, 6}, {25, 5}},
    {"Veilspire", 8, {34, 7}, {30, 6}},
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

class GameLaterAreasTest : public ArenaFightsTest, public ::testing::WithParamInterface<LaterArea> {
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
    for (const HeroKit& hero : Team())
      EXPECT_LE(WinRate({hero}, area.arrived, arena->ID()), 0.1) << hero.hero << " alone";
    EXPECT_GE(WinRate(Team(), area.stage, arena->ID()), 0.75);
  }
}

TEST_P(GameLaterAreasTest, TheBossBeatsTheGearTheTeamArrivedWithAndFallsToItsOwnTiers) {
  const LaterArea& area = GetParam();
  if (!TierIsAuthored(area.arrived.tier))
    GTEST_SKIP() << "the gear of tier " << area.arrived.tier << " is not there yet";
  const Arena* boss = Boss(area.zone);
  ASSERT_NE(boss, nullptr);
  EXPECT_LE(WinRate(Team(), area.arrived, boss->ID()), 0.1) << "in the gear of tier " << area.arrived.tier;
  EXPECT_GE(WinRate(Team(), area.stage, boss->ID()), 0.8) << "in the gear of tier " << area.stage.tier;
}

INSTANTIATE_TEST_SUITE_P(Areas, GameLaterAreasTest, ::testing::ValuesIn(kLaterAreas),
                         [](const ::testing::TestParamInfo<LaterArea>& info) {
                           return "Zone" + std::to_string(info.param.zone);
                         });

}  // namespace
}  // namespace zv::game

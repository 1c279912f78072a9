/*
 * Pins fixed texts and limits: shortened amounts, the display names of enum members, the rune slot
 * tests and the workshop level cap. The first three depend on their argument alone; the cap reads
 * the game mode from the installed context, so that test sets up a ScopedGameContext first.
 */
#include <gtest/gtest.h>

#include "core/AbbrevationUtility.h"
#include "core/Constants.h"
#include "core/ExtensionMethods.h"
#include "core/GameContext.h"

namespace zv {
namespace {

TEST(AbbrevationUtility, Table) {
  // A unit is left when the number reaches 9,900 of it, and the amount in the new unit is cut, not
  // rounded: 9900 is 9.9 thousand and shows as 9K. T is the last unit, so larger amounts grow in
  // front of it.
  const std::pair<float, const char*> cases[] = {
      {0, "0"},       {999, "999"},     {9899, "9,899"},           {9899.6f, "9,900"}, {9900, "9K"},
      {12345, "12K"}, {-12345, "-12K"}, {9899999, "9,899K"},       {9900000, "9M"},    {123456789, "123M"},
      {9.9e9f, "9B"}, {15e12f, "15T"},  {1.5e20f, "150,000,000T"},
  };
  for (auto [number, text] : cases) EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number), text) << number;
}

TEST(ExtensionMethods, DescriptionsOfSingleMembersOnly) {
  EXPECT_EQ(ExtensionMethods::GetDescription(GameMode::Limited), "Limited Resources");
  EXPECT_EQ(ExtensionMethods::GetDescription(GameMode::PostSpeedrun), "Classic (Post-Speedrun)");
  // A value without a text gives an empty string, and so do InventoryFilter::Head and the combined
  // flags below.
  EXPECT_EQ(ExtensionMethods::GetDescription(static_cast<GameMode>(10)), "");
  EXPECT_EQ(ExtensionMethods::GetDescription(InventoryFilter::Weapon2h), "2H Weapon");
  EXPECT_EQ(ExtensionMethods::GetDescription(InventoryFilter::Head), "");
  EXPECT_EQ(ExtensionMethods::GetDescription(TipCategory::Dampening), "Aegis & Nullify");
  EXPECT_EQ(ExtensionMethods::GetDescription(TipCategory::EnemySkillsReminder2), "Enemy Skills");
  EXPECT_EQ(ExtensionMethods::GetDescription(TipCategory::None), "");
  EXPECT_EQ(ExtensionMethods::GetDescription(static_cast<TipCategory>(3)), "");  // Roster | Character
  EXPECT_EQ(ExtensionMethods::GetDescription(AutoTutorials::PathPoints), "Path Points");
  EXPECT_EQ(ExtensionMethods::GetDescription(AutoTutorials::CombatSetup2), "Combat Setup 2");
  EXPECT_EQ(ExtensionMethods::GetDescription(static_cast<AutoTutorials>(1 | 4)), "");
}

TEST(ExtensionMethods, RuneSlots) {
  int active = 0;
  int passive = 0;
  for (int i = 0; i <= ToInt(EquipmentSlot::ActiveRune5); ++i) {
    auto slot = static_cast<EquipmentSlot>(i);
    // The bool counts as 0 or 1; a total of 5 catches a range that takes in a neighbour or drops
    // an end.
    active += ExtensionMethods::IsActiveRune(slot);
    passive += ExtensionMethods::IsPassiveRune(slot);
  }
  EXPECT_EQ(active, 5);
  EXPECT_EQ(passive, 5);
  EXPECT_TRUE(ExtensionMethods::IsActiveRune(EquipmentSlot::ActiveRune5));
  EXPECT_TRUE(ExtensionMethods::IsPassiveRune(EquipmentSlot::PassiveRune5));
  EXPECT_FALSE(ExtensionMethods::IsActiveRune(EquipmentSlot::DefaultRune));
  EXPECT_FALSE(ExtensionMethods::IsPassiveRune(EquipmentSlot::CharacterRune));
}

TEST(Constants, WorkshopLevelCapFollowsTheSlotAtEachRead) {
  FixedGameContext game;
  ScopedGameContext scoped(game);
  EXPECT_EQ(Constants::MAXWORKSHOPLEVEL(), 215);
  game.gameMode = GameMode::Endless;
  EXPECT_EQ(Constants::MAXWORKSHOPLEVEL(), 170);
  // Going back to 215 shows that the cap from Endless isn't remembered.
  game.gameMode = GameMode::PostSpeedrun;
  EXPECT_EQ(Constants::MAXWORKSHOPLEVEL(), 215);
}

}  // namespace
}  // namespace zv

/*
 * Checks what a hero carries out of a fight and how that limits later use: wounds, exhaustion,
 * rest and combat state. Wounds follow from the lowest health reached, the arena's rarity,
 * empowerment and the guild's stamina, and the outcome is read back through the hero's getters.
 * The tests that depend on the guild or game mode install a scoped context before the hero is
 * made. The last test also counts status events to show which changes raise one.
 */
#include <gtest/gtest.h>

#include "Combatants.h"
#include "core/GameContext.h"
#include "rules/combatants/GuildContext.h"

namespace zv {
namespace {

using test::MakeCombatant;

TEST(Wounds, PostFightWoundsByHealthArenaAndEmpower) {
  struct Case {
    float lowestRatio;
    ItemRarity rarity;
    int empower;
    float maxStamina;
    float wounds;
  };
  // The figures fit 0.15 x (1 - lowest ratio), with at least 0.03, times a rarity factor. For Rare
  // at 0.5 that is 0.075 x 1.2 = 0.09, while 0.9 would give 0.015 and is lifted to 0.03. A
  // negative ratio counts as 0. Stamina of 140 divides the result by 1.4.
  const Case cases[] = {
      {1.0f, ItemRarity::Common, 0, 100, 0.03f},         {1.0f, ItemRarity::Godly, 0, 100, 0.042f},
      {0.0f, ItemRarity::Epic, 2, 100, 0.2925f},         {0.0f, ItemRarity::Epic, 2, 140, 0.2925f / 1.4f},
      {0.9f, ItemRarity::Common, 0, 100, 0.03f},         {0.5f, ItemRarity::Rare, 0, 100, 0.09f},
      {0.0f, ItemRarity::VoidReflection, 0, 100, 0.21f}, {-1.0f, ItemRarity::Misc, 0, 100, 0.15f},
  };
  for (const Case& c : cases) {
    FixedGuildContext guild;
    guild.maxStamina = c.maxStamina;
    ScopedGuildContext scoped(guild);
    auto hero = MakeCombatant({.health = 1000});
    hero->ForceSetCurrentHealthRatio(0.4f);
    // Set after the current health, so this value stands whatever the health change recorded. The
    // current ratio of 0.4 has no part in the wounds, and health ends up full.
    hero->SetLowestHealthRatioReached(c.lowestRatio);
    hero->ApplyPostCombatWounds(c.rarity, c.empower);
    EXPECT_NEAR(hero->CurrentWounds(), c.wounds, 1e-6) << c.lowestRatio << " rarity " << ToInt(c.rarity);
    EXPECT_EQ(hero->CurrentHealth(), 1000);
  }
}

TEST(Wounds, SoloModeLeavesEverythingAsTheFightLeftIt) {
  FixedGameContext context;
  context.gameMode = GameMode::Solo;
  ScopedGameContext scoped(context);
  auto hero = MakeCombatant({.health = 1000});
  hero->ForceSetCurrentHealthRatio(0.4f);
  hero->SetLowestHealthRatioReached(0);
  // Solo mode skips both halves of the work: no wounds are added, and health stays at 0.4 x 1000 =
  // 400 instead of being refilled.
  hero->ApplyPostCombatWounds(ItemRarity::Godly, 3);
  EXPECT_EQ(hero->CurrentWounds(), 0);
  EXPECT_EQ(hero->CurrentHealth(), 400);
}

TEST(Wounds, LimitsAndAvailability) {
  auto hero = MakeCombatant();
  hero->SetWounds(0.9f);
  hero->SetLowestHealthRatioReached(0);
  hero->ApplyPostCombatWounds(ItemRarity::Godly, 0);  // 0.21 more
  // 0.9 + 0.21 would be 1.11, so the sum is capped at 1.
  EXPECT_EQ(hero->CurrentWounds(), 1.0f);
  EXPECT_TRUE(hero->IsExhausted());
  EXPECT_FALSE(hero->IsAvailable());
  EXPECT_FALSE(hero->CanRepeatQuest());

  // Exhaustion starts just below full wounds: 0.994 still leaves the hero available, 0.995 does
  // not.
  hero->SetWounds(0.994f);
  EXPECT_TRUE(hero->IsAvailable());
  EXPECT_TRUE(hero->CanRepeatQuest());
  hero->SetWounds(0.995f);
  EXPECT_FALSE(hero->IsAvailable());
  EXPECT_TRUE(hero->IsExhausted());

  hero->HealWounds(2);
  EXPECT_EQ(hero->CurrentWounds(), 0);
  EXPECT_TRUE(hero->IsAvailable());
  hero->SetIsResting(true);
  EXPECT_FALSE(hero->IsAvailable());
  EXPECT_FALSE(hero->CanRepeatQuest());
  hero->SetIsResting(false);
  hero->InitSetInCombat();
  EXPECT_FALSE(hero->IsAvailable());
  // Being in combat blocks availability but not repeating a quest, whereas resting blocks both.
  // Rest is ended first so that only the combat state is measured.
  EXPECT_TRUE(hero->CanRepeatQuest());
}

TEST(Wounds, ResetHealthAndWounds) {
  auto hero = MakeCombatant({.health = 1000});
  hero->SetWounds(0.7f);
  hero->SetLastKnownWounds(0.6f);
  hero->ForceSetCurrentHealthRatio(0.1f);
  hero->WhiteflameCount = 4;
  hero->ConcentrationCount = 2;
  hero->SetWhiteflameThisTurn(30);
  hero->ResetHealthAndWounds();
  EXPECT_EQ(hero->CurrentWounds(), 0);
  EXPECT_EQ(hero->LastKnownWounds(), 0);
  EXPECT_EQ(hero->CurrentHealth(), 1000);
  EXPECT_EQ(hero->WhiteflameCount, 0);
  EXPECT_EQ(hero->ConcentrationCount, 0);
  EXPECT_EQ(hero->WhiteflameThisTurn(), 0);
}

// Stands in for an item taken off during a fight and records whether the entity released it.
class LockedItem final : public CombatLockedItem {
 public:
  void ClearLockingInCombatEntity() override { locked = false; }
  bool locked = true;
};

TEST(CombatState, EnteringResetsTheFightLeavingReleasesItems) {
  auto hero = MakeCombatant();
  int events = 0;
  // The callback writes to events by reference, so the counter is declared first and outlives the
  // connection.
  Connection listening = hero->StatusChangedEvent.Subscribe([&] { ++events; });

  // The fields start with stale values so that the reset on entering is visible. None of these
  // setters raises the event, as the count of 1 after entering shows.
  hero->SetWounds(0.25f);
  hero->SetBerserkDamage(50);
  hero->SetInspire(5);
  hero->SetInspireDamage(6);
  hero->SetAugmentDamage(7);
  hero->SetFainted(true);
  hero->SetHitsTaken(3);
  hero->SetLowestHealthRatioReached(0.2f);
  hero->SetIsInCombat(true);
  EXPECT_TRUE(hero->IsInCombat());
  // Current wounds are copied to the last known value on entering, 0.25, and again on leaving,
  // 0.5.
  EXPECT_EQ(hero->LastKnownWounds(), 0.25f);
  EXPECT_EQ(hero->BerserkDamage(), 0);
  EXPECT_EQ(hero->Inspire(), 0);
  EXPECT_EQ(hero->InspireDamage(), 0);
  EXPECT_EQ(hero->AugmentDamage(), 0);
  EXPECT_FALSE(hero->Fainted());
  EXPECT_EQ(hero->HitsTaken(), 0);
  EXPECT_EQ(hero->LowestHealthRatioReached(), 1.0f);
  EXPECT_EQ(events, 1);

  LockedItem item;
  // The entity keeps a plain pointer to the item, so the item has to live until leaving combat has
  // unlocked it and emptied the list.
  hero->UnequippedInCombatItems().push_back(&item);
  hero->SetStuckInCombat(true);
  hero->SetWounds(0.5f);
  hero->SetIsInCombat(false);
  EXPECT_FALSE(item.locked);
  EXPECT_TRUE(hero->UnequippedInCombatItems().empty());
  EXPECT_FALSE(hero->StuckInCombat());
  EXPECT_EQ(hero->GetCombatLog(), nullptr);
  EXPECT_EQ(hero->LastKnownWounds(), 0.5f);
  EXPECT_EQ(events, 2);
  hero->SetIsInCombat(false);  // raised even when nothing changes
  EXPECT_EQ(events, 3);

  hero->SetIsResting(true);
  hero->SetIsResting(true);  // no change, no event
  EXPECT_EQ(events, 4);
  hero->InitSetInCombat();
  EXPECT_EQ(events, 4);
}

}  // namespace
}  // namespace zv

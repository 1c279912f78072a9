/*
 * Checks what a skill does above its effects: its cost after the workshop discount, the targeting
 * it imposes, how it finds its owner and icon, how it is cloned, and how its description is put
 * together. Results are read again after a field, item or progress value changes, so they have to
 * follow the current state. Progress and the popup are installed globally for a test and have to
 * be taken out again before the objects behind them go away.
 */
#include <gtest/gtest.h>

#include "AbilityFixture.h"

namespace zv {
namespace {

using testing::EffectOf;
using testing::FakeItem;
using testing::FakeProgress;
using testing::RecordingPopup;

TEST(AbilityCost, StrikeSkillsGetTheWorkshopDiscountRoundedToEven) {
  struct Case {
    AbilityEffectType flags;
    int runeCost;
    int strikeLevel;
    int cost;
  };
  // The discount is 1% per level: 20 x 0.7 = 14. The halves show rounding to even in both
  // directions: 4.5 goes down to 4, while 9.5 goes up to 10 and 3.5 up to 4. The last row also
  // carries Weapon, so having the Strike flag among others is enough.
  const Case cases[] = {
      {AbilityEffectType::Strike, 20, 30, 14},
      {AbilityEffectType::Strike, 5, 10, 4},   // 4.5 rounds to 4
      {AbilityEffectType::Strike, 10, 5, 10},  // 9.5 rounds to 10
      {AbilityEffectType::Strike, 5, 50, 2},   // 2.5 rounds to 2
      {AbilityEffectType::Strike, 0, 50, 0},
      {AbilityEffectType::Offense, 20, 50, 20},  // no discount without the Strike flag
      {AbilityEffectType::Weapon | AbilityEffectType::Strike, 7, 50, 4},
  };
  for (const Case& c : cases) {
    FakeProgress progress;
    progress.Set(WorkshopUpgrade::Weapon_StrikeCount, c.strikeLevel);
    // Scoped to one round of the loop, so a case cannot see the level set by the one before. It is
    // declared after progress and is therefore destroyed first.
    ScopedPlayerProgress scoped(progress);
    Ability ability;
    ability.SetEffectType(c.flags);
    ability.SetRuneCost(c.runeCost);
    EXPECT_EQ(ability.Cost(), c.cost) << c.runeCost << " at level " << c.strikeLevel;
  }
}

TEST(AbilityChangedTargeting, FirstTargetedStrikeEffectOfAStrikeSkill) {
  Ability strike;
  strike.SetEffectType(AbilityEffectType::Strike);
  strike.AddEffect(EffectOf(EffectMode::Damage, Targeting::Area, Faction::Enemies, 5));
  strike.AddEffect(EffectOf(EffectMode::Strike, Targeting::NONE, Faction::Enemies, 0));
  EXPECT_EQ(strike.ChangedTargeting(), Targeting::NONE);  // its only Strike effect imposes nothing
  // Added after a Strike effect without a target, which is passed over, and before one on Melee,
  // which comes too late. The damage effect on Area has no say because its mode is not Strike.
  strike.AddEffect(EffectOf(EffectMode::Strike, Targeting::Back, Faction::Enemies, 0));
  strike.AddEffect(EffectOf(EffectMode::Strike, Targeting::Melee, Faction::Enemies, 0));
  EXPECT_EQ(strike.ChangedTargeting(), Targeting::Back);

  // The effects stay the same. Losing the Strike flag is enough to make the skill impose nothing.
  strike.SetEffectType(AbilityEffectType::Offense);
  EXPECT_EQ(strike.ChangedTargeting(), Targeting::NONE);
}

TEST(AbilityOwner, OwnerWinsOverTheSourceItemsWearer) {
  auto hero = testing::MakeCombatant("Hero", 100);
  auto other = testing::MakeCombatant("Other", 100);
  FakeItem item;
  item.wearer = hero.get();
  Ability ability;
  EXPECT_EQ(ability.Owner(), nullptr);
  // With no owner set, the wearer of the item stands in. The item stays attached when an owner is
  // set below, so that check shows which one takes precedence.
  ability.SetSourceItem(&item);
  EXPECT_EQ(ability.Owner(), hero.get());
  ability.SetOwner(other.get());
  EXPECT_EQ(ability.Owner(), other.get());
}

TEST(AbilitySprite, AWeaponsSkillShowsTheWeaponsIcon) {
  FakeItem item;
  Ability ability;
  ability.SetSprite("skill-icon");
  ability.SetSourceItem(&item);
  // An item that is not a weapon leaves the skill's own icon in place.
  EXPECT_EQ(ability.SpriteValue(), "skill-icon");
  item.weapon = true;
  EXPECT_EQ(ability.SpriteValue(), "item-icon");
}

TEST(AbilityClone, CopiesFieldsAndEffectsAndKeepsLinksUnlessReplaced) {
  auto hero = testing::MakeCombatant("Hero", 100);
  auto enemy = testing::MakeCombatant("Enemy", 100);
  FakeItem item;
  Ability source;
  source.SetAbilityName("Cleave");
  source.SetSimpleDescription("Hits hard.");
  source.SetSprite("axe");
  source.SetRuneCost(3);
  source.SetEffectType(AbilityEffectType::Weapon);
  source.SetIgnoreRetaliation(true);
  source.SetOwner(hero.get());
  source.SetSourceItem(&item);
  AbilityEffectRecord record = EffectOf(EffectMode::Damage, Targeting::Front, Faction::Enemies, 40);
  // These three fields are set apart from what EffectOf fills in, so a clone that copied just the
  // basics of an effect would be caught.
  record.duration = 3;
  record.strikeCount = 2;
  record.targetLocked = true;
  source.AddEffect(record);
  source.AddEffect(EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 10));

  auto clone = source.Clone();
  EXPECT_EQ(clone->AbilityName(), "Cleave");
  EXPECT_EQ(clone->SimpleDescription(), "Hits hard.");
  EXPECT_EQ(clone->SpriteValue(), "axe");
  EXPECT_EQ(clone->RuneCost(), 3);
  EXPECT_EQ(clone->EffectType(), AbilityEffectType::Weapon);
  EXPECT_TRUE(clone->IgnoreRetaliation());
  EXPECT_EQ(clone->Owner(), hero.get());
  EXPECT_EQ(clone->SourceItem(), &item);
  // Stops the test on a wrong count, because the lines below index into the effects.
  ASSERT_EQ(clone->Effects().size(), 2u);
  const AbilityEffect& copied = *clone->Effects()[0];
  // The copied effect has to point to its new skill. If it kept the old parent, it would work with
  // the source's owner and item.
  EXPECT_EQ(copied.Parent(), clone.get());
  EXPECT_NE(&copied, source.Effects()[0].get());
  EXPECT_EQ(copied.TargetingMode(), Targeting::Front);
  EXPECT_EQ(copied.BaseDuration(), 3);
  EXPECT_EQ(copied.StrikeCount(), 2);
  EXPECT_TRUE(copied.TargetLocked());
  EXPECT_EQ(clone->Effects()[1]->EffectMode(), EffectMode::Heal);

  // A clone of a clone keeps both links; each overload replaces only its own.
  auto again = clone->Clone();
  EXPECT_EQ(again->Owner(), hero.get());
  EXPECT_EQ(again->SourceItem(), &item);
  // The argument's type picks the overload: an Entity replaces the owner and keeps the item, an
  // item does the reverse.
  auto owned = clone->Clone(enemy.get());
  EXPECT_EQ(owned->Owner(), enemy.get());
  EXPECT_EQ(owned->SourceItem(), &item);
  FakeItem other;
  auto granted = clone->Clone(&other);
  EXPECT_EQ(granted->SourceItem(), &other);
  EXPECT_EQ(granted->Owner(), hero.get());

  // Changing the clone's effect leaves the source alone.
  clone->Effects()[0]->SetTargetingMode(Targeting::Back);
  EXPECT_EQ(source.Effects()[0]->TargetingMode(), Targeting::Front);
}

TEST(AbilityDescription, SimpleTextOnlyWhileTheOptionIsOnAndFewAreasArePaid) {
  Ability ability;
  ability.SetSimpleDescription("Heals you.");
  ability.AddEffect(EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 30));
  FakeProgress progress;
  // Installed once and changed in place afterwards, since descriptions read the option and the
  // number of paid areas at each call.
  ScopedPlayerProgress scoped(progress);

  EXPECT_EQ(ability.GetDescription(), "(Self) Heal 30");  // option off
  progress.simpleAbilities = true;
  // Walks up to the last count that still gives the simple text; with 5 paid areas the full text
  // returns although the option is still on.
  for (int paid = 0; paid <= 4; ++paid) {
    progress.paidAreas = paid;
    EXPECT_EQ(ability.GetDescription(), "Heals you.") << paid;
  }
  progress.paidAreas = 5;
  EXPECT_EQ(ability.GetDescription(), "(Self) Heal 30");

  // Back within the range for simple text, so the number of areas cannot be what brings the full
  // text here.
  progress.paidAreas = 0;
  ability.SetSimpleDescription("");
  EXPECT_EQ(ability.GetDescription(), "(Self) Heal 30");
}

TEST(AbilityDescription, EffectsOnSeparateLinesAndSkipWithoutEffects) {
  Ability empty;
  EXPECT_EQ(empty.GetDescription(), "Skip your turn.");

  Ability ability;
  ability.AddEffect(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 12));
  ability.AddEffect(EffectOf(EffectMode::Heal, Targeting::Self, Faction::Allies, 5));
  // The line break stands between the effects, with none after the last.
  EXPECT_EQ(ability.GetDescription(), "(Melee foe) 12 dmg\n(Self) Heal 5");
}

TEST(AbilityDescription, AnnouncesEveryBuffedStatOnEveryCall) {
  RecordingPopup popup;
  // The popup is a local object installed globally, so the test takes it out at the end, before it
  // is destroyed.
  NewStatPopup::Install(&popup);
  FakeProgress progress;
  progress.simpleAbilities = true;
  ScopedPlayerProgress scoped(progress);

  Ability ability;
  ability.SetSimpleDescription("Short.");
  ability.AddEffect(testing::BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Riposte, 10, 2));
  ability.AddEffect(EffectOf(EffectMode::Damage, Targeting::Melee, Faction::Enemies, 12));
  ability.AddEffect(
      testing::BuffOf(EffectMode::Debuff, Targeting::Melee, Faction::Enemies, AttributeType::Aegis, 10, 2));
  // A second Riposte, to show that a stat is announced once per effect and not once per skill. The
  // damage effect, which affects no stat, adds nothing.
  ability.AddEffect(testing::BuffOf(EffectMode::Buff, Targeting::Self, Faction::Allies, AttributeType::Riposte, 5, 2));

  EXPECT_EQ(ability.GetDescription(), "Short.");  // the simple text still announces
  const std::vector<AttributeType> expected = {AttributeType::Riposte, AttributeType::Aegis, AttributeType::Riposte};
  EXPECT_EQ(popup.stats, expected);
  // Called for its announcements alone. Three more stats arrive, making 6, so nothing is
  // remembered from the first call.
  ability.GetDescription();
  EXPECT_EQ(popup.stats.size(), 6u);
  NewStatPopup::Install(nullptr);
}

}  // namespace
}  // namespace zv

/*
 * Shows heroes, items, abilities and an enemy on a stats panel and checks which fields, equipment
 * icons, buttons and bars come up. Each test prepares its subject first, passes it to Init on the
 * card the setup owns, and then reads the widgets back. Because the same card is filled again and
 * again, the checks also prove that nothing of an earlier subject stays behind. The bars have a
 * second path: RefreshBars reads a changed hero again without a new Init.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "SetupFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/AbilityEffect.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/map/UIEntityStatsPanel.h"

namespace zv::test {
namespace {

using StatsCard = SetupScreens;

// Looks through the card's fields for the first of this type. A card without such a field records
// a failure before returning false, so an expected false cannot pass merely because the field does
// not exist.
bool FieldShown(const UIEntityStatsPanel& card, AttributeType type) {
  for (const auto& field : card.Fields())
    if (field->Type() == type) return field->line()->shown();
  ADD_FAILURE() << "no field for the stat";
  return false;
}

// Compares the item by address, not by content. A null item asks for a slot that is visible but
// empty; a hidden slot gives false even then, which is why hidden slots are checked through
// active() instead.
bool IconShows(const UIEntityStatsPanel& card, EquipmentSlot slot, const InventoryItem* item) {
  const UIStatsCardEquipmentIcon* icon = card.EquipmentIcon(slot);
  return icon && icon->active() && icon->Item().get() == item;
}

// A stat of zero counts as one the hero does not have: Speed is set to 0 and its field must stay
// hidden, while Aegis 12 and Power 5 show. The helmet's flat 4 Speed is what makes the Speed field
// appear for the item.
TEST_F(StatsCard, EachKindOfSubjectShowsTheFieldsItHasAndOnlyAHeroHasEquipment) {
  Adventurer& hero = Recruit("Mira");
  heroes::SetStat(hero, AttributeType::Speed, 0);
  heroes::SetStat(hero, AttributeType::Aegis, 12);
  heroes::SetStat(hero, AttributeType::Power, 5);
  auto helmet = heroes::MakeItem<Armor>(10, EquipmentSlot::Head, {heroes::Flat(AttributeType::Speed, 4)});
  auto rune = heroes::MakeRune(20, 3);
  AbilityEffectRecord buff;
  buff.effectMode = EffectMode::Buff;
  buff.affectedAttribute = AttributeType::Power;
  rune->AbilityValue()->AddEffect(buff);
  auto strike = heroes::SkillOf("Strike", 0, AbilityEffectType::Offense);

  struct Case {
    const char* subject;
    std::function<void(UIEntityStatsPanel&)> show;
    bool speed, aegis, power, equipment;
  };
  // The order matters: the hero comes first, so the item row also checks that Aegis, Power, the
  // equipment icons and the remove button go away again.
  const Case cases[] = {
      {"hero", [&](UIEntityStatsPanel& card) { card.Init(&hero, false, false); }, false, true, true, true},
      {"item", [&](UIEntityStatsPanel& card) { card.Init(helmet.get()); }, true, false, false, false},
      {"buffing ability", [&](UIEntityStatsPanel& card) { card.Init(rune->AbilityValue()); }, false, false, true,
       false},
      {"plain ability", [&](UIEntityStatsPanel& card) { card.Init(strike.get()); }, false, false, false, false},
  };
  UIEntityStatsPanel& card = *setup.heroCard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    c.show(card);
    EXPECT_EQ(FieldShown(card, AttributeType::Speed), c.speed);
    EXPECT_EQ(FieldShown(card, AttributeType::Aegis), c.aegis);
    EXPECT_EQ(FieldShown(card, AttributeType::Power), c.power);
    EXPECT_EQ(card.EquipmentIcon(EquipmentSlot::Head)->active(), c.equipment);
    EXPECT_EQ(card.removeItemsButton()->shown(), c.equipment);
  }

  // A card that names its stats offers the dampening lesson for Aegis.
  UIEntityStatsPanel naming(QStringLiteral("Card"), true);
  std::vector<AutoTutorials> offered;
  // Both callbacks are set before Init, because the lesson is offered during that call. Comparing
  // the whole list also proves that it is offered just once.
  naming.showTutorial = [&](AutoTutorials tutorial) { offered.push_back(tutorial); };
  naming.isRecruited = [](const Adventurer&) { return true; };
  naming.Init(&hero, false, false);
  EXPECT_EQ(offered, std::vector<AutoTutorials>{AutoTutorials::Dampening});
  EXPECT_TRUE(FieldShown(naming, AttributeType::Aegis));
}

TEST_F(StatsCard, ASpellweaverShowsTheOtherRuneLayout) {
  Adventurer& hero = Recruit("Mira");
  UIEntityStatsPanel& card = *setup.heroCard();
  for (int spellweave : {0, 1}) {
    heroes::SetStat(hero, AttributeType::Spellweave, spellweave);
    card.Init(&hero, false, false);
    EXPECT_EQ(card.runeSetSpellweave()->shown(), spellweave > 0);
    EXPECT_EQ(card.runeSetRegular()->shown(), spellweave == 0);
  }
}

TEST_F(StatsCard, AHeroNotYetRecruitedShowsItsStartingItemsAndRuneSlotsOnlyWhileFilled) {
  auto stranger = heroes::MakeHero("Stranger");
  auto helmet = heroes::MakeItem<Armor>(10, EquipmentSlot::Head);
  auto axe = heroes::MakeWeapon(11, true);
  auto passive = heroes::MakeItem<EquippableRune>(12, EquipmentSlot::PassiveRune1);
  stranger->HeroRecord().startingItems = {helmet, axe, passive};
  UIEntityStatsPanel& card = *setup.heroCard();
  card.Init(stranger.get(), false, false);
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Head, helmet.get()));
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Weapon, axe.get())) << "a two-handed weapon shows in the weapon slot";
  EXPECT_TRUE(IconShows(card, EquipmentSlot::PassiveRune1, passive.get()));
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Chest, nullptr)) << "an empty gear slot still shows";
  // Gear and rune slots differ when empty: the chest above stays active without an item, while a
  // rune slot with nothing in it is hidden.
  EXPECT_FALSE(card.EquipmentIcon(EquipmentSlot::PassiveRune2)->active());
  EXPECT_FALSE(card.EquipmentIcon(EquipmentSlot::CharacterRune)->active());
  EXPECT_EQ(card.EquipmentIcon(EquipmentSlot::Head)->CurrentAdventurer(), stranger.get());
  EXPECT_EQ(card.EquipmentIcon(EquipmentSlot::Head)->StatsPanel, &card);

  // Once recruited, the card shows what the hero wears, not what it came with.
  Adventurer& hero = Recruit("Mira");
  // The helmet is a starting item here but is never equipped, so the head slot must be visible and
  // empty.
  hero.HeroRecord().startingItems = {helmet};
  card.Init(&hero, false, false);
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Head, nullptr));

  // An enemy after a hero leaves no equipment behind.
  Arena& arena = MakeArena(Record());
  card.Init(arena.Enemies()[0].get(), false, false);
  for (const UIStatsCardEquipmentIcon* icon : card.EquipmentIcons()) EXPECT_FALSE(icon->active());
}

TEST_F(StatsCard, TheRemoveButtonsTakeOffRunesOrGearAndTheCardShowsIt) {
  Adventurer& hero = Recruit("Mira");
  auto helmet = heroes::MakeItem<Armor>(10, EquipmentSlot::Head);
  auto rune = heroes::MakeRune(20, 1);
  heroes::EquipLikeScreen(hero, helmet, EquipmentSlot::Head);
  heroes::EquipLikeScreen(hero, rune, EquipmentSlot::ActiveRune2);
  UIEntityStatsPanel& card = *setup.heroCard();
  card.Init(&hero, false, false);
  ASSERT_TRUE(IconShows(card, EquipmentSlot::Head, helmet.get()));
  ASSERT_TRUE(IconShows(card, EquipmentSlot::ActiveRune2, rune.get()));

  card.removeRunesButton()->click();
  // Taking off a rune may leave something else in the slot, so the test asks that the old rune is
  // gone, not that the slot is null, and then that the card agrees with the hero.
  EXPECT_NE(hero.GetEquippedItem(EquipmentSlot::ActiveRune2), rune.get());
  EXPECT_EQ(card.EquipmentIcon(EquipmentSlot::ActiveRune2)->Item().get(),
            hero.GetEquippedItem(EquipmentSlot::ActiveRune2))
      << "the slot shows what fills it now";
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Head, helmet.get())) << "gear stays on";

  card.removeItemsButton()->click();
  EXPECT_EQ(hero.GetEquippedItem(EquipmentSlot::Head), nullptr);
  EXPECT_TRUE(IconShows(card, EquipmentSlot::Head, nullptr));
}

TEST_F(StatsCard, TheBarsShowTheMaximumHealthTheLowestHealthAfterAFightAndTheStaminaOfARest) {
  Adventurer& hero = Recruit("Mira");
  heroes::SetStat(hero, AttributeType::Health, 1200);
  hero.ResetHealthAndWounds();
  UIEntityStatsPanel& card = *setup.heroCard();
  UISlidingBar& health = *card.healthBar();
  UISlidingBar& stamina = *card.staminaBar();

  // A plain card: the full bar carries the maximum health, nothing trails.
  hero.SetCurrentHealthRatio(0.5f);
  // The hero stands at half health, yet with both flags false the bar must be full and its text
  // must give the maximum, 1200 with a thousands separator.
  card.Init(&hero, false, false);
  EXPECT_EQ(health.CurrentEntity(), &hero);
  EXPECT_EQ(stamina.CurrentEntity(), &hero);
  EXPECT_FLOAT_EQ(health.SliderValue(), 1.0f);
  EXPECT_EQ(health.text()->text(), "1,200");
  EXPECT_FLOAT_EQ(health.trailing(), 0.0f);

  // After a fight the bar stands at the lowest health reached, the full bar trailing behind it.
  struct Case {
    float lowest;
    const char* text;
  };
  // The text keeps the maximum health whatever the lowest ratio was; a ratio of exactly 0 adds the
  // fainted note.
  for (const Case& c : {Case{0.25f, "1,200"}, Case{0.0f, "1,200  (Fainted)"}}) {
    SCOPED_TRACE(c.text);
    hero.SetLowestHealthRatioReached(c.lowest);
    card.Init(&hero, true, true);
    EXPECT_FLOAT_EQ(health.SliderValue(), c.lowest);
    EXPECT_EQ(health.text()->text(), c.text);
    EXPECT_FLOAT_EQ(health.trailing(), 1.0f);
    EXPECT_TRUE(health.eternal());
  }

  // Stamina: the wounds the hero left the fight with, and while it rests the wounds as they heal,
  // read again on every refresh.
  hero.SetLastKnownWounds(0.5f);
  // Stamina is what the wounds leave of 100: wounds of 0.5 read 50/100, and 0.25 read 75/100.
  hero.SetWounds(0.5f);
  card.Init(&hero, false, false);
  EXPECT_EQ(stamina.text()->text(), "50/100");
  hero.SetIsResting(true);
  hero.SetWounds(0.25f);
  // Changing the hero does not reach the bar by itself; it follows at the next RefreshBars.
  EXPECT_FALSE(stamina.resting());
  card.RefreshBars();
  EXPECT_EQ(stamina.text()->text(), "75/100");
  EXPECT_FLOAT_EQ(stamina.SliderValue(), 0.75f);
  EXPECT_TRUE(stamina.resting()) << "the bar itself says it follows the rest, for the view to dim it";
  EXPECT_FALSE(health.resting()) << "only stamina rests";
  // The current wounds are still 0.25 here, but the last known ones are 0.5. Falling back to
  // 50/100 shows which of the two the bar reads once the rest is over.
  hero.SetIsResting(false);
  card.RefreshBars();
  EXPECT_EQ(stamina.text()->text(), "50/100") << "out of a rest the bar keeps the wounds of the last fight";
  EXPECT_FALSE(stamina.resting());

  // The card shown again for another combatant lets go of the rest and of the eternal fill.
  hero.SetIsResting(true);
  card.RefreshBars();
  card.Init(&Recruit("Oren"), false, false);
  EXPECT_FALSE(stamina.resting());
  EXPECT_FALSE(health.eternal());
}

}  // namespace
}  // namespace zv::test

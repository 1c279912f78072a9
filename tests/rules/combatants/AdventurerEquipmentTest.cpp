/*
 * Checks what a hero does when gear is put on, taken off or can no longer be carried, by calling
 * EquipItem, UnEquipItem and the Verify methods and reading back slots, wearer links, attributes,
 * attunement and notices. Heroes and items come from the fixture's builders, and the fakes in
 * HeroTest count the notices and achievement reports. SetStat changes a base value, so where a
 * test lowers Titan, Focus or Spellweave and wants the hero to react, it calls VerifyTitan or
 * VerifyAttunement next. EquipLikeScreen empties the slot first, which the first four rune slots
 * need because the default rune sits in them and EquipItem refuses an occupied slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "AdventurerFixture.h"
#include "rules/fight/Fight.h"

namespace zv::heroes {
namespace {

using S = EquipmentSlot;
using A = AttributeType;

class EquipmentTest : public HeroTest {};

// The default rune is one object held by four slots at once, so the pointers are compared, not
// just the contents.
TEST_F(EquipmentTest, ACopyWearsItsOwnDefaultRuneInTheFirstFourRuneSlots) {
  auto hero = MakeHero();
  EquippableRune* rune = hero->DefaultRune();
  ASSERT_NE(rune, nullptr);
  for (S slot : {S::ActiveRune1, S::ActiveRune2, S::ActiveRune3, S::ActiveRune4}) {
    EXPECT_EQ(hero->GetEquippedItem(slot), rune);
  }
  // The fifth rune slot has no default: it starts empty, and the ability at index 4 is null with
  // it.
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune5), nullptr);
  // Four slots are filled, yet the count is 0, because the default rune does not count as worn
  // gear.
  EXPECT_EQ(hero->EquippedItemsCount(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(hero->GetAbility(i), rune->AbilityValue());
  EXPECT_EQ(hero->GetAbility(4), nullptr);
  EXPECT_EQ(hero->DefaultRuneAbility(), rune->AbilityValue());
  EXPECT_EQ(hero->DefaultRuneAbility()->AbilityName(), "Default Strike");
  EXPECT_EQ(rune->WearingHero(), hero.get());

  auto other = MakeHero();
  EXPECT_NE(other->DefaultRune(), rune);
}

// Without Titan, a two-hander put on as Weapon2h fills both Weapon and Offhand with the same
// pointer and pushes out what the off hand held.
TEST_F(EquipmentTest, ANonTitanWearsATwoHanderInBothHandsAndPaysForItOnce) {
  auto hero = MakeHero();
  auto shield = MakeItem<Armor>(10, S::Offhand, {Flat(A::Defense, 7)});
  hero->EquipItem(shield, S::Offhand, false, true);
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 7);

  auto sword = MakeWeapon(11, true, {Flat(A::Power, 30)});
  sword->AbilityValue()->SetRuneCost(2);
  hero->EquipItem(sword, S::Weapon2h, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), sword.get());
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), sword.get());
  EXPECT_EQ(shield->WearingHero(), nullptr);
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 0);
  // The answer is 30 and not 60: two slots name the sword, but its bonuses are applied once.
  // EquippedItemsCount below does count slots, so the same sword gives 2 there.
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 30);
  EXPECT_EQ(hero->EquippedItemsCount(), 2);
  // The weapon's skill: its own cost plus the copy handed to the default rune in four slots.
  const int worn = hero->UsedAttunement();
  // The sword's skill costs 2 and each of the four slots with the default rune costs 2 more, which
  // makes 10 in all.
  EXPECT_EQ(worn, 2 + 4 * 2);

  // A mirrored weapon must leave both hands whichever slot it is taken off by, the mirrored off
  // hand or the Weapon2h name it was put on with.
  for (S by : {S::Offhand, S::Weapon2h}) {
    SCOPED_TRACE(static_cast<int>(by));
    // On the first pass the sword is still worn from above. Power falling to 0 after one removal
    // shows that equipping it again did not add the 30 a second time.
    hero->EquipItem(sword, S::Weapon2h, false, true);
    hero->UnEquipItem(by, false, true, false, true);
    EXPECT_EQ(hero->GetEquippedItem(S::Weapon), nullptr);
    EXPECT_EQ(hero->GetEquippedItem(S::Offhand), nullptr);
    EXPECT_EQ(sword->WearingHero(), nullptr);
    EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
    // With the sword gone the default rune is back to a skill of cost 0, so a count from what is
    // worn now gives 0 instead of the earlier 10.
    hero->RecomputeUsedAttunement();
    EXPECT_EQ(hero->UsedAttunement(), 0);
  }
}

TEST_F(EquipmentTest, ATitanWearsATwoHanderInTheMainHandAndLosesBothWhenTheTitanStatGoes) {
  auto hero = MakeHero();
  // Titan has to be in place before the axe goes on; without it the axe would take the off hand as
  // well and push the shield out.
  SetStat(*hero, A::Titan, 1);
  auto shield = MakeItem<Armor>(10, S::Offhand, {Flat(A::Defense, 7)});
  auto axe = MakeWeapon(12, true, {Flat(A::Power, 30)});
  hero->EquipItem(shield, S::Offhand, false, true);
  hero->EquipItem(axe, S::Weapon2h, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), axe.get());
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), shield.get());

  SetStat(*hero, A::Titan, 0);
  // At Titan 0 the axe would need the hand the shield is in. VerifyTitan does not choose between
  // them: it takes both off, along with their bonuses, instead of mirroring the axe over the
  // shield.
  hero->VerifyTitan();
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), nullptr);
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), nullptr);
  EXPECT_EQ(axe->WearingHero(), nullptr);
  EXPECT_EQ(shield->WearingHero(), nullptr);
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 0);
}

TEST_F(EquipmentTest, AHeroWhoBecomesATitanFreesTheOffHand) {
  auto hero = MakeHero();
  auto axe = MakeWeapon(12, true, {Flat(A::Power, 30)});
  hero->EquipItem(axe, S::Weapon2h, false, true);
  ASSERT_EQ(hero->GetEquippedItem(S::Offhand), axe.get());

  // A ring that grants Titan: equipping it runs the check itself.
  auto ring = MakeItem<Armor>(13, S::Hands, {Flat(A::Titan, 1)});
  hero->EquipItem(ring, S::Hands, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), axe.get());
  // Just the mirrored entry goes. The axe is still worn in the main hand, so its wearer link and
  // its 30 Power must survive the clearing of the off hand.
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), nullptr);
  EXPECT_EQ(axe->WearingHero(), hero.get());
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 30);

  // Now the off hand takes a real item.
  auto shield = MakeItem<Armor>(10, S::Offhand, {Flat(A::Defense, 7)});
  hero->EquipItem(shield, S::Offhand, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), shield.get());
}

// Taking a Titan's two-hander off without the Titan check (as the comparison list does) leaves a real
// off-hand item worn, bonuses and all.
TEST_F(EquipmentTest, TakingATitansTwoHanderOffLeavesARealOffHandItem) {
  auto hero = MakeHero();
  SetStat(*hero, A::Titan, 1);
  auto shield = MakeItem<Armor>(10, S::Offhand, {Flat(A::Defense, 7)});
  auto axe = MakeWeapon(12, true);
  // The axe goes on first here. Since Titan is already 1, it leaves the off hand empty and the
  // shield can follow without pushing anything out.
  hero->EquipItem(axe, S::Weapon2h, false, true);
  hero->EquipItem(shield, S::Offhand, false, true);

  // The off hand holds a different object from the main hand, so removing the axe must not clear
  // it. A removal that emptied both hands blindly would cost the hero the shield and its 7
  // Defense.
  hero->UnEquipItem(S::Weapon, false, false, false, false);
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), nullptr);
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), shield.get());
  EXPECT_EQ(shield->WearingHero(), hero.get());
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 7);

  // Without the Titan check on a mirrored weapon the mirror still goes with it.
  SetStat(*hero, A::Titan, 0);
  // The shield comes off first so that the axe, at Titan 0, can be mirrored into a free off hand.
  // This gives the opposite case: both hands now name one object.
  hero->UnEquipItem(S::Offhand, false, false, false, false);
  hero->EquipItem(axe, S::Weapon2h, false, false);
  ASSERT_EQ(hero->GetEquippedItem(S::Offhand), axe.get());
  hero->UnEquipItem(S::Weapon, false, false, false, false);
  EXPECT_EQ(hero->GetEquippedItem(S::Offhand), nullptr);
}

// An item authored for another slot takes its bonuses off as it put them on, also when its slot
// became a passive one, whose bonuses are of another kind.
TEST_F(EquipmentTest, AnItemMovedIntoAPassiveSlotTakesItsBonusesOffAgain) {
  auto hero = MakeHero();
  // One flat and one percent bonus, because the two are removed in different ways and a mistake in
  // either would leave a trace in Power or in Health.
  auto charm = MakeItem<Armor>(15, S::Head, {Flat(A::Power, 6), Percent(A::Health, 10)});
  // Read before anything is worn, so the check after each removal compares with the hero's own
  // value and not with a fixed number.
  const int64 health = hero->GetAttributeValue(A::Health, false);
  // The same charm goes through all three slots in turn, ending in the slot it was authored for.
  // Anything the passive slots had changed for good would show up in a later pass.
  for (S slot : {S::PassiveRune1, S::PassiveRune2, S::Head}) {
    SCOPED_TRACE(static_cast<int>(slot));
    hero->EquipItem(charm, slot, false, true);
    EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 6);
    hero->UnEquipItem(slot, false, true, false, true);
    EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
    EXPECT_EQ(hero->GetAttributeValue(A::Health, false), health);
  }
}

// Every fight starts and ends a hero at its whole health, and so does a rest: between fights the
// health bar must not stop short (or run over) when the maximum moves.
TEST_F(EquipmentTest, AHeroOutsideAFightIsWholeWhateverMovesItsMaximumHealth) {
  auto hero = MakeHero();
  auto helm = MakeItem<Armor>(16, S::Head, {Flat(A::Health, 250)});
  auto amulet = MakeItem<Armor>(17, S::Aura, {Percent(A::Health, 10)});
  // The name goes into the trace so that a failing step can be told apart; the action captures the
  // test's locals by reference and must not outlive them.
  struct Step {
    const char* what;
    std::function<void()> act;
  };
  // The steps build on each other and their order matters: the third takes off the helm the first
  // put on, and the fifth removes the path bonus the fourth applied.
  const std::vector<Step> steps = {
      {"a health piece put on", [&] { EquipLikeScreen(*hero, helm, S::Head); }},
      {"a percent piece put on", [&] { EquipLikeScreen(*hero, amulet, S::Aura); }},
      {"a piece taken off", [&] { hero->UnEquipItem(S::Head, false, true, false, true); }},
      {"path points confirmed",
       [&] {
         // The old bonuses come off before the map is edited. Removing them after the edit would
         // take off the new 300 instead of what had been applied.
         hero->RemoveLevelUpBonuses();
         hero->LevelUpBonuses()[A::Health] = Flat(A::Health, 300);
         hero->ApplyLevelUpBonuses();
       }},
      {"path points reset", [&] { hero->RemoveLevelUpBonuses(); }},
      {"the health recomputed, as a guild level does", [&] { SetStat(*hero, A::Health, 1400); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const int64 before = hero->MaxHealth();
    step.act();
    EXPECT_NE(hero->MaxHealth(), before);  // the step moved the maximum
    // Current health follows the maximum both up and down: it neither stays behind when a piece is
    // put on nor exceeds the maximum when one is taken off.
    EXPECT_EQ(hero->CurrentHealth(), hero->MaxHealth());
  }

  // Inside a fight the fight's own rules hold: a change of gear leaves the health as it is.
  Fight fight({hero.get()}, {}, nullptr, 0, true);
  // Having built the fight is not enough for this test; the hero is told of it here, and from then
  // on a gear change no longer refills its health.
  hero->SetFight(&fight);
  // Half health makes the rule visible. A refill or a kept ratio would both raise the current
  // value once the helm's 250 is added to the maximum.
  hero->ForceSetCurrentHealthRatio(0.5f);
  const int64 half = hero->CurrentHealth();
  EquipLikeScreen(*hero, helm, S::Head);
  EXPECT_GT(hero->MaxHealth(), 2 * half);
  EXPECT_EQ(hero->CurrentHealth(), half);
  // The fight was declared after the hero and is therefore destroyed first. Without this line the
  // hero would hold a pointer to a dead fight when its own destructor runs.
  hero->SetFight(nullptr);
}

// The club is one-handed, so the off hand plays no part: it is the club's own -1 to Titan that
// makes the hero too weak. EquipItem puts it on, runs the check and takes it off again within the
// one call, with its Power bonus gone and one notice shown.
TEST_F(EquipmentTest, AWeakHeroLosesItsWeaponAndIsTold) {
  auto hero = MakeHero();
  auto club = MakeWeapon(14, false, {Flat(A::Titan, -1), Flat(A::Power, 5)});
  hero->EquipItem(club, S::Weapon, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::Weapon), nullptr);
  EXPECT_EQ(club->WearingHero(), nullptr);
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
  EXPECT_EQ(notices.noTitan, 1);
}

TEST_F(EquipmentTest, ARuneTakenOutLeavesTheDefaultRuneInItsSlot) {
  auto hero = MakeHero();
  auto rune = MakeRune(20, 3);
  EquipLikeScreen(*hero, rune, S::ActiveRune3);
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune3), rune.get());
  // Abilities are indexed from 0 and rune slots are numbered from 1, so ActiveRune3 is ability 2.
  EXPECT_EQ(hero->GetAbility(2), rune->AbilityValue());
  EXPECT_EQ(hero->UsedAttunement(), 3);
  // Real runes are left out of this count just as the default rune is; they show up in the used
  // attunement instead.
  EXPECT_EQ(hero->EquippedItemsCount(), 0);

  hero->UnEquipItem(S::ActiveRune3, false, true, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune3), hero->DefaultRune());
  EXPECT_EQ(hero->GetAbility(2), hero->DefaultRune()->AbilityValue());
  EXPECT_EQ(hero->UsedAttunement(), 0);
  EXPECT_EQ(rune->WearingHero(), nullptr);

  // The default rune itself only leaves when asked to.
  hero->UnEquipItem(S::ActiveRune2, false, true, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune2), hero->DefaultRune());
  // The first flag decides the fate of the default rune: with false the call above left it in
  // place, with true the slot really becomes empty.
  hero->UnEquipItem(S::ActiveRune2, true, true, false, true);
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune2), nullptr);
  // The default rune still sits in slots 1, 3 and 4, so leaving one slot must not cut its link to
  // the hero.
  EXPECT_EQ(hero->DefaultRune()->WearingHero(), hero.get());
}

TEST_F(EquipmentTest, TheFifthRuneNeedsSpellweave) {
  auto hero = MakeHero();
  // Set before the rune goes in, because EquipLikeScreen ends with VerifyAttunement, which would
  // take a fifth rune straight out of a hero without Spellweave.
  SetStat(*hero, A::Spellweave, 100);
  auto rune = MakeRune(21, 2);
  EquipLikeScreen(*hero, rune, S::ActiveRune5);
  EXPECT_EQ(hero->GetAbility(4), rune->AbilityValue());
  EXPECT_EQ(hero->UsedAttunement(), 2);

  SetStat(*hero, A::Spellweave, 0);
  hero->VerifyAttunement();
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune5), nullptr);
  EXPECT_EQ(hero->GetAbility(4), nullptr);
  EXPECT_EQ(hero->UsedAttunement(), 0);
  // The rune was lost for want of Spellweave and not of Focus, so the low Focus notice stays
  // silent.
  EXPECT_EQ(notices.lowFocus, 0);
}

// The costs 3, 5 and 6 add up to 14. At Focus 10 slot 1 goes first and leaves 11, still too much;
// slot 2 goes next and leaves 6, which fits, so the rune in slot 4 stays. The search goes by slot
// and not by price: dropping the dearest rune alone would have been enough.
TEST_F(EquipmentTest, TooLittleFocusTakesRunesOutFromTheFirstSlot) {
  auto hero = MakeHero("Hero", 20);
  auto cheap = MakeRune(22, 3);
  auto dear = MakeRune(23, 5);
  auto third = MakeRune(24, 6);
  EquipLikeScreen(*hero, cheap, S::ActiveRune1);
  EquipLikeScreen(*hero, dear, S::ActiveRune2);
  EquipLikeScreen(*hero, third, S::ActiveRune4);
  ASSERT_EQ(hero->UsedAttunement(), 14);

  SetStat(*hero, A::Focus, 10);
  hero->VerifyAttunement();
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune1), hero->DefaultRune());
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune2), hero->DefaultRune());
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune4), third.get());
  EXPECT_EQ(hero->UsedAttunement(), 6);
  // One notice and one refresh of the setup description for each rune taken out. The three equips
  // before it added none, since 14 was within 20.
  EXPECT_EQ(notices.lowFocus, 2);
  EXPECT_EQ(notices.setupRefreshes, 2);
}

// With only the default rune in the first four slots the fifth rune goes; an empty slot among the first
// four (the screen is between taking one rune out and putting the next in) ends the search.
TEST_F(EquipmentTest, TooLittleFocusTakesTheFifthRuneLastAndStopsAtAnEmptySlot) {
  auto hero = MakeHero("Hero", 20);
  SetStat(*hero, A::Spellweave, 100);
  auto fifth = MakeRune(32, 8);
  EquipLikeScreen(*hero, fifth, S::ActiveRune5);
  SetStat(*hero, A::Focus, 5);
  // The rune costs 8 against a Focus of 5, and the first four slots hold just the default rune,
  // which frees nothing, so the fifth is the one to go.
  hero->VerifyAttunement();
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune5), nullptr);
  EXPECT_EQ(hero->GetAbility(4), nullptr);
  EXPECT_EQ(hero->UsedAttunement(), 0);
  EXPECT_EQ(notices.lowFocus, 1);

  SetStat(*hero, A::Focus, 20);
  auto second = MakeRune(33, 8);
  EquipLikeScreen(*hero, second, S::ActiveRune2);
  // The first flag is true, so the default rune leaves too and slot 1 is truly empty, as it is
  // halfway through a swap on the screen.
  hero->UnEquipItem(S::ActiveRune1, true, false, false, true);
  ASSERT_EQ(hero->GetEquippedItem(S::ActiveRune1), nullptr);
  SetStat(*hero, A::Focus, 5);
  hero->VerifyAttunement();
  // The search begins at the empty slot 1 and ends there, so the rune of cost 8 stays in slot 2
  // although Focus is 5. The notice is still counted, going from 1 to 2.
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune2), second.get());
  EXPECT_EQ(notices.lowFocus, 2);
}

TEST_F(EquipmentTest, CanEquipARuneWhenTheReplacedCostAndTheRemainderPayForIt) {
  struct Case {
    int focus;
    int runeCost;
    bool expected;
  };
  for (const Case& c : {Case{6, 6, true}, Case{5, 6, false}}) {
    SCOPED_TRACE(c.focus);
    // A rune of cost 4 is worn; the remainder is focus - 4.
    auto hero = MakeHero("Hero", c.focus);
    EquipLikeScreen(*hero, MakeRune(25, 4), S::ActiveRune1);
    ASSERT_EQ(hero->RemainingAttunement(), c.focus - 4);
    auto rune = MakeRune(26, c.runeCost);
    // With Focus 6 the remainder is 2, and the worn rune gives back 4, which pays for a cost of 6.
    // With Focus 5 the sum is 1 + 4 = 5, one short.
    EXPECT_EQ(hero->CanEquipItem(*rune, S::ActiveRune1), c.expected);
    // Other slots take no attunement; the default rune frees nothing.
    EXPECT_FALSE(hero->CanEquipItem(*rune, S::ActiveRune2));
    EXPECT_TRUE(hero->CanEquipItem(*MakeItem<Armor>(27, S::Head), S::Head));
  }
  auto hero = MakeHero();
  auto busy = MakeRune(28, 1);
  // A cost of 1 is well within the Focus of 20, so the refusal can come from the dismantling flag
  // alone.
  busy->IsDismantling = true;
  EXPECT_FALSE(hero->CanEquipItem(*busy, S::ActiveRune1));
}

TEST_F(EquipmentTest, EquippingAnOccupiedSlotChangesNothingAndLogsTwoErrors) {
  auto hero = MakeHero();
  // Starts listening once the hero is built, so the lines it collects come from the equip below.
  LoggedErrors errors;
  auto rune = MakeRune(29, 3);
  // Called directly and not through EquipLikeScreen, so the default rune is still in the slot and
  // blocks it.
  hero->EquipItem(rune, S::ActiveRune2, false, true);
  ASSERT_EQ(errors.lines.size(), 2u);
  EXPECT_EQ(errors.lines[0], "ERROR - Slot ActiveRune2 is already equipped.");
  // The message names a rune by its skill, "Rune 29"; the item itself was named "Item 29" by
  // MakeItem.
  EXPECT_EQ(errors.lines[1], "Item Rune 29 will not be equipped.");
  EXPECT_EQ(hero->GetEquippedItem(S::ActiveRune2), hero->DefaultRune());
  EXPECT_EQ(hero->UsedAttunement(), 0);
  EXPECT_EQ(rune->WearingHero(), nullptr);
}

TEST_F(EquipmentTest, UnequippingInAFightLocksTheItemToTheHero) {
  auto hero = MakeHero();
  auto helm = MakeItem<Armor>(30, S::Head, {Flat(A::Defense, 3)});
  hero->EquipItem(helm, S::Head, false, true);
  // The combat flag alone is enough to lock removed gear; no Fight is needed here.
  hero->SetIsInCombat(true);
  hero->UnEquipItem(S::Head, false, true, false, true);
  EXPECT_EQ(helm->LockingInCombatEntity, hero.get());
  ASSERT_EQ(hero->UnequippedInCombatItems().size(), 1u);
  EXPECT_EQ(notices.unequipInCombat, 1);

  // Putting the piece back on the same hero clears both sides of the link, the item's lock and the
  // hero's list. Defense ends at 3, so the bonus was not added twice.
  hero->EquipItem(helm, S::Head, false, true);
  EXPECT_EQ(helm->LockingInCombatEntity, nullptr);
  EXPECT_TRUE(hero->UnequippedInCombatItems().empty());
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 3);
}

// A piece taken off in a fight may leave the player for good before the fight ends (a path reward
// swapped for the next one, a dismantled piece): the hero must not keep naming it, nor it the hero.
TEST_F(EquipmentTest, APieceLockedInAFightThatIsGoneIsForgottenByTheHeroAndTheOtherWayRound) {
  auto hero = MakeHero();
  auto helm = MakeItem<Armor>(32, S::Head, {Flat(A::Defense, 3)});
  auto boots = MakeItem<Armor>(33, S::Feet, {Flat(A::Defense, 1)});
  hero->EquipItem(helm, S::Head, false, true);
  hero->EquipItem(boots, S::Feet, false, true);
  hero->SetIsInCombat(true);
  hero->UnEquipItem(S::Head, false, true, false, true);
  hero->UnEquipItem(S::Feet, false, true, false, true);
  ASSERT_EQ(hero->UnequippedInCombatItems().size(), 2u);

  // The test holds the last share of the helm, so this destroys it. The hero's list does not keep
  // items alive; the entry has to vanish with the item or it would point at freed memory.
  helm.reset();
  ASSERT_EQ(hero->UnequippedInCombatItems().size(), 1u);
  EXPECT_EQ(hero->UnequippedInCombatItems().front(), static_cast<CombatLockedItem*>(boots.get()));

  // Now the other way round: the hero goes first, and the boots that outlive it must not keep its
  // address.
  hero.reset();
  EXPECT_EQ(boots->LockingInCombatEntity, nullptr);
}

TEST_F(EquipmentTest, APieceLockedToOneHeroAndTakenOffByAnotherInAFightIsListedOnlyByTheLast) {
  auto first = MakeHero("First");
  auto second = MakeHero("Second");
  auto helm = MakeItem<Armor>(34, S::Head, {Flat(A::Defense, 3)});
  first->EquipItem(helm, S::Head, false, true);
  first->SetIsInCombat(true);
  first->UnEquipItem(S::Head, false, true, false, true);
  // The helm is still locked to the first hero here. An item has room for one locking hero, so
  // once the second takes it off in combat, the first must no longer list it.
  second->EquipItem(helm, S::Head, false, true);
  second->SetIsInCombat(true);
  second->UnEquipItem(S::Head, false, true, false, true);
  EXPECT_EQ(helm->LockingInCombatEntity, second.get());
  EXPECT_TRUE(first->UnequippedInCombatItems().empty());
  EXPECT_EQ(second->UnequippedInCombatItems().size(), 1u);
}

// A strike rune costs less as the workshop's strike node grows; counting afresh after the tree is
// confirmed gives the Focus back instead of keeping the old price until the game restarts.
TEST_F(EquipmentTest, UsedAttunementIsCountedAfreshAfterTheWorkshopTreeChanges) {
  auto hero = MakeHero("Hero", 20);
  auto strike = MakeRune(31, 10, AbilityEffectType::Strike);
  EquipLikeScreen(*hero, strike, S::ActiveRune1);
  ASSERT_EQ(hero->UsedAttunement(), 10);

  workshop.strikeCount = 30;
  // Changing the workshop does not reach the hero by itself, so the sum has to be recounted. With
  // the node at 30 the rune of cost 10 counts as 7.
  hero->RecomputeUsedAttunement();
  EXPECT_EQ(hero->UsedAttunement(), 7);
  hero->UnEquipItem(S::ActiveRune1, false, true, false, true);
  // Ends at exactly 0: the removal gives back the reduced 7 and not the old 10, which would have
  // left -3.
  EXPECT_EQ(hero->UsedAttunement(), 0);
}

TEST_F(EquipmentTest, TheCurrentSetKeepsTheWornItemsInItsOwnOrder) {
  auto hero = MakeHero();
  auto sword = MakeWeapon(40, false);
  sword->SetUpgradeLevel(4);
  sword->SetRarityUpgradesCount(1);
  auto gem = MakeItem<Infusion>(41, S::Infusion, {Flat(A::Power, 2)});
  gem->SetUpgradeLevel(2);
  // The weapon is given its two infusion places before the gem goes in at index 1. Index 0 is left
  // empty on purpose and is saved as ID 0.
  sword->SetAuthoredInfusionSlots(2);
  sword->AddInfusion(gem, 1);
  auto boots = MakeItem<Armor>(42, S::Feet);
  auto helm = MakeItem<Armor>(43, S::Head);
  // Put on as weapon, feet, head, but saved as head, feet, weapon: the set follows its own slot
  // order and not the order of equipping.
  hero->EquipItem(sword, S::Weapon, false, true);
  hero->EquipItem(boots, S::Feet, false, true);
  hero->EquipItem(helm, S::Head, false, true);
  EquipLikeScreen(*hero, MakeRune(44, 1), S::ActiveRune1);

  hero->CurrentEquipmentSet = 2;
  hero->SaveCurrentEquipmentSet();
  const auto& set = hero->EquipmentSets[2];
  // Three entries for four things put on, because runes are not part of a saved set.
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set[0].ID, 43);
  EXPECT_EQ(set[1].ID, 42);
  EXPECT_EQ(set[2].ID, 40);
  EXPECT_EQ(set[2].UpgradeLevel, 4);
  EXPECT_EQ(set[2].RarityUpgradeCount, 1);
  EXPECT_EQ(set[2].InfusionIDs[0], 0);
  EXPECT_EQ(set[2].InfusionIDs[1], 41);
  EXPECT_EQ(set[2].InfusionsUpgradeLevels[1], 2);
  EXPECT_TRUE(hero->EquipmentSets[0].empty());
  // An empty slot yields no saved item at all, not one with an ID of 0.
  EXPECT_FALSE(hero->CreateSavedItem(S::Chest).has_value());
}

TEST_F(EquipmentTest, UnequipAllLeavesOnlyTheDefaultRune) {
  auto hero = MakeHero();
  SetStat(*hero, A::Spellweave, 10);
  hero->EquipItem(MakeWeapon(50, true), S::Weapon2h, false, true);
  hero->EquipItem(MakeItem<Armor>(51, S::Chest, {Flat(A::Defense, 4)}), S::Chest, false, true);
  hero->EquipItem(MakeItem<Augment>(52, S::Aura, {Flat(A::Power, 4)}), S::Aura, false, true);
  EquipLikeScreen(*hero, MakeRune(53, 2), S::ActiveRune2);
  EquipLikeScreen(*hero, MakeRune(54, 2), S::ActiveRune5);

  hero->UnequipAllItems();
  // Items and runes are cleared by separate calls, and both are needed to bring the hero back to
  // its bare state.
  hero->UnequipAllRunes();
  EXPECT_EQ(hero->EquippedItemsCount(), 0);
  // Five entries remain although nothing counts as worn, so the size of this container is no
  // measure of the gear a hero has on.
  EXPECT_EQ(hero->EquippedItems().size(), 5u);
  EXPECT_EQ(hero->UsedAttunement(), 0);
  EXPECT_EQ(hero->GetAttributeValue(A::Defense, false), 0);
  EXPECT_EQ(hero->GetAttributeValue(A::Power, false), 0);
  EXPECT_EQ(hero->GetAbility(4), nullptr);
}

TEST_F(EquipmentTest, EquippingReportsTheStatsAndAHeroGoneLeavesItsItemsFree) {
  // Both items are created outside the block so that they outlive the hero and can be looked at
  // after it is gone.
  auto helm = MakeItem<Armor>(60, S::Head, {Flat(A::Defense, 3)});
  auto axe = MakeWeapon(61, true);
  {
    auto hero = MakeHero();
    // Building the hero may already have reported stats, so the check looks for growth and not for
    // a fixed number.
    const int before = achievements.reports;
    hero->EquipItem(helm, S::Head, false, true);
    EXPECT_GT(achievements.reports, before);
    hero->EquipItem(axe, S::Weapon2h, false, true);
    ASSERT_EQ(helm->WearingHero(), hero.get());
  }
  EXPECT_EQ(helm->WearingHero(), nullptr);
  EXPECT_EQ(axe->WearingHero(), nullptr);
  auto next = MakeHero();
  // A wearer link left behind by the first hero would point at a destroyed object; here the helm
  // goes on the next hero as a free item and gives its 3 Defense once.
  next->EquipItem(helm, S::Head, false, true);
  EXPECT_EQ(next->GetAttributeValue(A::Defense, false), 3);
}

}  // namespace
}  // namespace zv::heroes

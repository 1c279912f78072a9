/*
 * Checks how items are copied, named, scored and infused, and how their bonuses reach a hero and
 * leave again. Each test builds an ItemWorld before its items. The tests that compare hero stats
 * read hero.Stats() first, wear items through TestHero, take them off and compare, so a bonus that
 * is left behind or removed twice shows as a difference. Copies go through CopyOf, which turns
 * authored fields such as defense into their run-time form. The last test repeats the wearing
 * pattern with random steps.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "ItemFixture.h"

namespace zv {
namespace {

using items_test::CopyOf;
using items_test::ItemWorld;
using items_test::Line;
using items_test::MakeItem;
using items_test::SkillOf;
using items_test::TestHero;

TEST(Items, StackingNamesAndTextIdentifiers) {
  ItemWorld world;
  InventoryItem material;
  material.SetStackedQuantity(5);
  EXPECT_EQ(material.StackedQuantity(), 5);
  Weapon sword;
  sword.SetStackedQuantity(5);
  // A weapon does not stack, so the 5 is not kept and the quantity reads 1, while the plain
  // InventoryItem above accepts the same number.
  EXPECT_EQ(sword.StackedQuantity(), 1);
  EXPECT_FALSE(sword.Stackable());

  sword.SetName("Sword");
  EXPECT_EQ(sword.ItemName(), "Sword");
  sword.SetUpgradeLevel(12);
  EXPECT_EQ(sword.ItemName(), "Sword +12");
  EXPECT_EQ(sword.BaseName(), "Sword");
  sword.SetIsPreviewItem(true);
  // For a preview just the suffix is wrapped in the colour tag, with its leading space inside the
  // tag.
  EXPECT_EQ(sword.ItemName(), "Sword<color=#7BC56CFF> +12</color>");

  // The records name items by text: a whole decimal number, or the record is refused.
  EXPECT_EQ(ParseItemIdentifier(" +10105 "), 10105);
  // "ten" has no digits at all, but "101 05" starts with a valid number: a parser that stopped at
  // the first non-digit would return 101, so the rest of the text has to be checked too.
  EXPECT_THROW(ParseItemIdentifier("ten"), std::invalid_argument);
  EXPECT_THROW(ParseItemIdentifier("101 05"), std::invalid_argument);
}

TEST(Items, CopiesOwnTheirBonusesAbilityAndRecipeAndShareInfusions) {
  ItemWorld world;
  auto sword = MakeItem<Weapon>(300, EquipmentSlot::Weapon2h, "Greatsword");
  // The authored flag contradicts the Weapon2h slot, so the copy shows which of the two wins.
  sword->SetTwoHanded(false);
  sword->SetAbilityValue(SkillOf("Cleave", AbilityEffectType::Weapon, 0));
  sword->BonusAttributes().emplace_back(false, 40, AttributeType::Power);
  sword->BonusAttributes().back().bonusValue = 40.5f;  // rounds to the even 40
  sword->RecipeValue().RecipeItems().push_back(Line(10, 3));
  sword->SetAuthoredInfusionSlots(2);
  auto first = MakeItem<Infusion>(4001, EquipmentSlot::Infusion);
  auto second = MakeItem<Infusion>(4002, EquipmentSlot::Infusion);
  sword->AddInfusion(first, 0);
  sword->AddInfusion(second, 1);

  auto copy = CopyOf(*sword);
  EXPECT_TRUE(copy->TwoHanded());  // follows the slot, not the authored flag
  ASSERT_EQ(copy->BonusAttributes().size(), 1u);
  EXPECT_FLOAT_EQ(copy->BonusAttributes()[0].bonusValue, 40.0f);
  ASSERT_NE(copy->AbilityValue(), nullptr);
  // The ability points back at its item through SourceItem, so the copy needs an ability object of
  // its own. With a shared one, either the sword or the copy would be named wrongly.
  EXPECT_NE(copy->AbilityValue(), sword->AbilityValue());
  EXPECT_EQ(copy->AbilityValue()->SourceItem(), copy.get());
  EXPECT_EQ(copy->RecipeValue().ResultID(), 300);
  EXPECT_EQ(sword->RecipeValue().ResultID(), 300);
  EXPECT_EQ(copy->RecipeValue().RecipeItems()[0], sword->RecipeValue().RecipeItems()[0]);  // shared line
  EXPECT_EQ(copy->RecipeValue().RecipeItems()[0]->resultID, 300);
  EXPECT_EQ(copy->InfusionCount(), 2);
  EXPECT_EQ(copy->GetInfusion(0), first.get());
  EXPECT_EQ(copy->GetInfusion(1), second.get());
  // Both items now hold the infusion, but InfusedItem has room for one host and still names the
  // original: copying does not move an infusion.
  EXPECT_EQ(first->InfusedItem, sword.get());
  EXPECT_EQ(copy->GetInfusion(3), nullptr);
  EXPECT_EQ(copy->GetInfusion(-1), nullptr);

  // A host that goes away leaves its infusions free rather than naming it.
  sword.reset();
  // The copy still lists this infusion, yet the link is cleared because it named the sword. Left
  // alone, it would point at a destroyed item.
  EXPECT_EQ(first->InfusedItem, nullptr);
}

// Fields such as defense, runePoints, power and accuracy are short forms that copying turns into
// ordinary flat bonuses. An authored flat bonus for the same attribute takes precedence, which is
// also why copying a copy does not add them again.
TEST(Items, ArmourAndAugmentShortcutsBecomeFlatBonusesOnce) {
  ItemWorld world;
  Armor plate;
  plate.SetItemID(200);
  plate.SetSlot(EquipmentSlot::Chest);
  plate.defense = 30;
  plate.runePoints = 2;
  plate.BonusAttributes().emplace_back(false, 7, AttributeType::Power);
  plate.BonusAttributes().emplace_back(true, 5, AttributeType::Evasion);  // a percent one does not count
  auto copy = CopyOf(plate);
  ASSERT_EQ(copy->BonusAttributes().size(), 4u);
  // Converted bonuses go in front of the authored ones: Defense 30, Focus 2 from runePoints, then
  // the authored Power and Evasion, four in all.
  EXPECT_EQ(copy->BonusAttributes()[0].type, AttributeType::Defense);
  EXPECT_EQ(copy->BonusAttributes()[0].BonusValue(), 30);
  EXPECT_EQ(copy->BonusAttributes()[1].type, AttributeType::Focus);
  EXPECT_EQ(copy->BonusAttributes()[1].BonusValue(), 2);
  EXPECT_EQ(copy->BonusAttributes()[2].type, AttributeType::Power);
  EXPECT_EQ(CopyOf(*copy)->BonusAttributes().size(), 4u);  // a copy of a copy adds nothing

  Armor helm;
  helm.defense = 30;
  helm.BonusAttributes().emplace_back(false, 12, AttributeType::Defense);
  auto helmCopy = CopyOf(helm);
  // The helm has both defense = 30 and an authored flat Defense of 12. The authored one stays and
  // the short form is dropped, so the result is 12, not 42 and not two entries.
  ASSERT_EQ(helmCopy->BonusAttributes().size(), 1u);
  EXPECT_EQ(helmCopy->BonusAttributes()[0].BonusValue(), 12);

  Augment aura;
  aura.power = 4;
  aura.accuracy = 6;
  auto auraCopy = CopyOf(aura);
  ASSERT_EQ(auraCopy->BonusAttributes().size(), 2u);
  EXPECT_EQ(auraCopy->BonusAttributes()[0].type, AttributeType::Power);
  EXPECT_EQ(auraCopy->BonusAttributes()[1].type, AttributeType::Accuracy);
}

TEST(Items, InfusionSlots) {
  ItemWorld world;
  world.progress.Set(WorkshopUpgrade::Infusion_MaxSlots, 10);
  Weapon sword;
  sword.SetAuthoredInfusionSlots(2);
  sword.SetBonusInfusionSlots(1);
  EXPECT_EQ(sword.BaseInfusionSlots(), 2);
  // The bonus slot does not count at level 0, so the 2 authored slots give 2. Once the level is 10
  // the count is 3.
  EXPECT_EQ(sword.InfusionSlots(), 2);
  sword.SetUpgradeLevel(10);
  EXPECT_EQ(sword.InfusionSlots(), 3);
  Weapon relic;
  relic.SetItemLevel(11);
  EXPECT_EQ(relic.InfusionSlots(), 3);

  Infusion infusion;
  infusion.SetAuthoredInfusionSlots(2);
  infusion.SetUpgradeLevel(10);
  // Infusions and equippable runes hold no infusions themselves, so their authored 2 is ignored,
  // for the infusion even at upgrade level 10.
  EXPECT_EQ(infusion.InfusionSlots(), 0);
  EquippableRune rune;
  rune.SetAuthoredInfusionSlots(2);
  EXPECT_EQ(rune.InfusionSlots(), 0);
}

TEST(Items, BonusValueTypeFollowsTheSlotAndEveryUnequipRestoresTheStats) {
  ItemWorld world;
  struct Case {
    EquipmentSlot authored;
    EquipmentSlot wornIn;
    // True when the bonuses lie outside PreBuffValue. The authored slot decides it: a Head item
    // worn in PassiveRune1 gives false, a PassiveRune1 item worn in Head gives true. Slot() reads
    // the worn slot by the time the item comes off, so a removal that chose the value type from
    // the current slot would take the bonus from the wrong side.
    bool stacking;
  };
  // The last cases are the ones whose slot changes between the two hooks' value types.
  const Case cases[] = {
      {EquipmentSlot::Head, EquipmentSlot::Head, false},
      {EquipmentSlot::PassiveRune2, EquipmentSlot::PassiveRune2, true},
      {EquipmentSlot::CharacterRune, EquipmentSlot::CharacterRune, true},
      {EquipmentSlot::Head, EquipmentSlot::PassiveRune1, false},
      {EquipmentSlot::PassiveRune1, EquipmentSlot::Head, true},
  };
  for (const Case& c : cases) {
    TestHero hero;
    const auto before = hero.Stats();
    Amplifier amp;
    amp.SetSlot(c.authored);
    amp.SetAuthoredInfusionSlots(1);
    amp.BonusAttributes().emplace_back(false, 25, AttributeType::Power);
    amp.BonusAttributes().emplace_back(true, 10, AttributeType::Defense);
    amp.BonusAttributes().emplace_back(false, 3, AttributeType::Absorb);  // the hero has no such attribute
    auto infusion = MakeItem<Infusion>(4001, EquipmentSlot::Infusion);
    infusion->BonusAttributes().emplace_back(false, 2, AttributeType::Focus);
    amp.AddInfusion(infusion, 0);

    hero.Wear(amp, c.wornIn);
    EXPECT_EQ(amp.Slot(), c.wornIn);
    EXPECT_EQ(amp.Wearer(), &hero);
    // Flat 25 on a base of 100 gives 125, and 10 percent on a Defense of 50 gives 55. The Focus
    // check below sees the infusion's 2 arrive through its host.
    EXPECT_EQ(hero.GetAttributeValue(AttributeType::Power, false), 125);
    EXPECT_EQ(hero.GetAttributeValue(AttributeType::Defense, false), 55);
    EXPECT_EQ(hero.GetAttribute(AttributeType::Focus)->Value(),
              hero.GetAttribute(AttributeType::Focus)->BaseValue() + 2);
    const Attribute& power = *hero.GetAttribute(AttributeType::Power);
    EXPECT_EQ(power.PreBuffValue() == power.Value(), !c.stacking) << "stacking bonuses come after the build value";

    // Upgrading and removing the infusion while worn keep the books straight.
    amp.LevelUpEquipment();
    // Removing an infusion from a worn host must also take its Focus bonus off the hero. Otherwise
    // adding it again below would count it twice and the final comparison would fail.
    amp.RemoveInfusion(0);
    EXPECT_EQ(hero.verifications, 1);
    EXPECT_EQ(infusion->InfusedItem, nullptr);
    EXPECT_EQ(infusion->InfusedSlot, -1);
    amp.AddInfusion(infusion, 0);
    hero.TakeOff(c.wornIn);
    EXPECT_EQ(amp.Wearer(), nullptr);
    // Taking off clears the wearer but does not bring back the authored slot: a Head item worn in
    // PassiveRune1 goes on reading PassiveRune1.
    EXPECT_EQ(amp.Slot(), c.wornIn);
    EXPECT_EQ(hero.Stats(), before) << "worn in " << ToInt(c.wornIn);
  }
}

TEST(Items, ACopyOfAWornItemNamesTheWearerButCarriesNoBonuses) {
  ItemWorld world;
  TestHero hero;
  const auto before = hero.Stats();
  auto helm = MakeItem<Armor>(210, EquipmentSlot::Head);
  helm->BonusAttributes().emplace_back(false, 10, AttributeType::Power);
  hero.Wear(*helm, EquipmentSlot::Head);
  auto copy = CopyOf(*helm);
  EXPECT_EQ(copy->Wearer(), &hero);
  copy->OnItemUnEquipped();
  // Power stays at 100 + 10. Had the copy's unequip hook removed a bonus the copy did not apply,
  // this would read 100 with the helm still worn.
  EXPECT_EQ(hero.GetAttributeValue(AttributeType::Power, false), 110);
  // A preview copy named after the wearer and raised a level puts nothing on the hero either.
  copy->SetWearer(&hero);
  copy->SetUpgradeLevel(3);
  copy->SetIsPreviewItem(true);
  EXPECT_EQ(copy->WearingHero(), &hero);
  copy->OnItemUnEquipped();
  EXPECT_EQ(hero.GetAttributeValue(AttributeType::Power, false), 110);
  hero.TakeOff(EquipmentSlot::Head);
  EXPECT_EQ(hero.Stats(), before);
}

TEST(Items, AttributeScores) {
  ItemWorld world;
  Weapon sword;
  sword.SetSlot(EquipmentSlot::Weapon);
  sword.BonusAttributes().emplace_back(false, 40, AttributeType::Power);
  sword.BonusAttributes().emplace_back(true, 5, AttributeType::Power);
  // A percent point counts 1000 and a flat point 1, so 5 x 1000 + 40 = 5040.
  EXPECT_EQ(sword.GetAttributeScore(AttributeType::Power), 5040);
  EXPECT_EQ(sword.GetAttributeScore(AttributeType::Defense), 0);

  AbilityEffectRecord hit;
  hit.effectMode = EffectMode::Damage;
  hit.scalingAttribute = AttributeType::Power;
  hit.scalingValue = 1.5f;
  AbilityEffectRecord ward;
  ward.effectMode = EffectMode::Buff;
  ward.affectedAttribute = AttributeType::Defense;
  ward.effectValue = 12;
  sword.SetAbilityValue(SkillOf("Slash", AbilityEffectType::Weapon, 0, {hit, ward}));
  EXPECT_EQ(sword.GetAttributeScore(AttributeType::Power), 5041);  // scales by Power: bonus score + 1
  EXPECT_EQ(sword.GetAttributeScore(AttributeType::Defense), 12);  // buffs Defense by 12
  EXPECT_EQ(sword.GetAttributeScore(AttributeType::Speed), 0);

  EquippableRune rune;
  rune.BonusAttributes().emplace_back(false, 9, AttributeType::Speed);
  rune.SetAbilityValue(SkillOf("Mend", AbilityEffectType::Healing, 2, {ward}));
  // For a rune the item's own bonuses are left out: the flat 9 on Speed scores 0, while the ward
  // in its ability still gives Defense 12.
  EXPECT_EQ(rune.GetAttributeScore(AttributeType::Speed), 0);
  EXPECT_EQ(rune.GetAttributeScore(AttributeType::Defense), 12);
}

TEST(Items, KindTestsAndRuneTexts) {
  ItemWorld world;
  EquippableRune rune;
  rune.SetSlot(EquipmentSlot::ActiveRune1);
  rune.SetAbilityValue(SkillOf("Fireball", AbilityEffectType::Offense, 3));
  rune.AbilityValue()->SetSprite("fire");
  EXPECT_TRUE(rune.IsRune());
  EXPECT_FALSE(rune.IsWeaponOrStrike());
  EXPECT_EQ(rune.ItemName(), "Fireball");
  EXPECT_EQ(rune.Description(), "Grants the use of the ability Fireball");
  EXPECT_EQ(rune.Icon(), "fire");
  EXPECT_EQ(rune.GetAbilityType(), AbilityEffectType::Offense);
  EquippableRune strike;
  strike.SetAbilityValue(SkillOf("Double Strike", AbilityEffectType::Strike | AbilityEffectType::Offense, 2));
  // The Strike flag decides even when combined with Offense: such a rune counts with the weapons
  // and no longer as a rune.
  EXPECT_FALSE(strike.IsRune());
  EXPECT_TRUE(strike.IsWeaponOrStrike());

  Armor shield;
  shield.SetSlot(EquipmentSlot::Offhand);
  // The slot decides here, not the C++ class: the same Armor object counts with the weapons in the
  // off hand and as armour in the Aura slot.
  EXPECT_TRUE(shield.IsWeaponOrStrike());
  EXPECT_FALSE(shield.IsArmor());
  shield.SetSlot(EquipmentSlot::Aura);
  EXPECT_TRUE(shield.IsArmor());
  Infusion infusion;
  infusion.SetSlot(EquipmentSlot::Infusion);
  EXPECT_TRUE(infusion.IsInfusion());
}

TEST(Items, TheDefaultRuneFollowsTheWeapon) {
  ItemWorld world;
  world.catalog.defaultAbility = SkillOf("Punch", AbilityEffectType::Weapon, 0);
  world.Material(10, ItemRarity::Epic);
  TestHero hero;
  EquippableRune rune;
  // The catalog needs its default ability before this call, since the rune takes the name Punch
  // from it.
  rune.InitDefaultRune(&hero);
  hero.equipped[EquipmentSlot::DefaultRune] = &rune;
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3}) {
    hero.equipped[slot] = &rune;
  }
  EquippableRune other;
  // ActiveRune4 holds a different rune, so it must be passed over: later just the three slots
  // holding the default rune receive the new ability.
  hero.equipped[EquipmentSlot::ActiveRune4] = &other;
  EXPECT_EQ(rune.ItemName(), "Punch");
  EXPECT_EQ(rune.AbilityValue()->SourceItem(), &rune);

  Weapon plain;
  plain.SetSlot(EquipmentSlot::Weapon);
  hero.Wear(plain, EquipmentSlot::Weapon);
  EXPECT_EQ(rune.ItemName(), "Punch");
  EXPECT_TRUE(hero.assigned.empty());
  hero.TakeOff(EquipmentSlot::Weapon);
  EXPECT_EQ(rune.ItemName(), "Punch");

  Weapon axe;
  axe.SetItemID(301);
  axe.SetSlot(EquipmentSlot::Weapon);
  axe.RecipeValue().RecipeItems().push_back(Line(10, 1));
  axe.SetAbilityValue(SkillOf("Chop", AbilityEffectType::Weapon, 0));
  hero.Wear(axe, EquipmentSlot::Weapon);
  EXPECT_EQ(rune.ItemName(), "Chop");
  EXPECT_EQ(rune.Rarity(), ItemRarity::Epic);
  // The rune has its own ability object, yet that object names the axe as its source. With the axe
  // off, the default ability names the rune again.
  EXPECT_EQ(rune.AbilityValue()->SourceItem(), &axe);
  EXPECT_NE(rune.AbilityValue(), axe.AbilityValue());
  EXPECT_EQ(hero.assigned.size(), 3u);
  for (EquipmentSlot slot : {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2, EquipmentSlot::ActiveRune3}) {
    EXPECT_EQ(hero.assigned[slot], rune.AbilityValue());
  }
  hero.TakeOff(EquipmentSlot::Weapon);
  EXPECT_EQ(rune.ItemName(), "Punch");
  EXPECT_EQ(rune.Rarity(), ItemRarity::Common);
  // The slots are assigned again on the way back; otherwise they would keep pointing at the Chop
  // ability the rune has given up.
  EXPECT_EQ(hero.assigned[EquipmentSlot::ActiveRune1], rune.AbilityValue());
  EXPECT_EQ(rune.AbilityValue()->SourceItem(), &rune);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

TEST(Items, RandomWearingInfusingAndUpgradingUndoneLeavesTheStatsAsTheyBegan) {
  items_test::ItemWorld world;
  // The fixed seed makes a run repeatable with the same build. Some calls below draw several
  // numbers in one argument list, and C++ leaves their order open, so another compiler may play
  // different rounds.
  std::mt19937 random(2024);
  const EquipmentSlot slots[] = {EquipmentSlot::Head,         EquipmentSlot::Chest,
                                 EquipmentSlot::Offhand,      EquipmentSlot::PassiveRune1,
                                 EquipmentSlot::PassiveRune5, EquipmentSlot::CharacterRune};
  const AttributeType stats[] = {AttributeType::Power, AttributeType::Defense, AttributeType::Focus,
                                 AttributeType::Speed, AttributeType::Sneak,   AttributeType::Absorb};
  for (int round = 0; round < 50; ++round) {
    items_test::TestHero hero;
    const auto before = hero.Stats();
    std::vector<std::shared_ptr<Amplifier>> items;
    std::vector<std::shared_ptr<Infusion>> infusions;
    for (int i = 0; i < 6; ++i) {
      auto item = items_test::MakeItem<Amplifier>(500 + i, slots[random() % 6]);
      item->SetAuthoredInfusionSlots(2);
      for (int b = 0; b < 3; ++b) {
        // The cast comes before the subtraction because random() is unsigned: a draw of 3 must
        // give 3 - 10 = -7 and not wrap. Values run from -10 to 29, so negative bonuses are
        // covered.
        item->BonusAttributes().emplace_back(random() % 2 == 0, static_cast<int64>(random() % 40) - 10,
                                             stats[random() % 6]);
      }
      items.push_back(item);
      auto infusion = items_test::MakeItem<Infusion>(4000 + i, EquipmentSlot::Infusion);
      infusion->BonusAttributes().emplace_back(false, static_cast<int64>(random() % 9), stats[random() % 6]);
      infusions.push_back(infusion);
    }
    for (int step = 0; step < 40; ++step) {
      const std::size_t i = random() % items.size();
      Amplifier& item = *items[i];
      switch (random() % 5) {
        case 0:
          // Wear is called just for an item that is not worn and a slot that is empty; when the
          // drawn slot is taken, the step does nothing.
          if (!item.WearingHero()) {
            const EquipmentSlot slot = slots[random() % 6];
            if (!hero.GetEquippedItem(slot)) hero.Wear(item, slot);
          }
          break;
        case 1:
          if (item.WearingHero()) hero.TakeOff(item.Slot());
          break;
        case 2: {
          auto& infusion = infusions[random() % infusions.size()];
          const int slot = static_cast<int>(random() % 2);
          if (!infusion->InfusedItem && !item.GetInfusion(slot)) item.AddInfusion(infusion, slot);
          break;
        }
        case 3:
          // The drawn slot may be empty, so removing nothing must leave the stats alone too.
          item.RemoveInfusion(static_cast<int>(random() % 2));
          break;
        default:
          item.LevelUpEquipment();
          break;
      }
    }
    for (auto& item : items) {
      if (item->WearingHero()) hero.TakeOff(item->Slot());
    }
    ASSERT_EQ(hero.Stats(), before) << "round " << round;
  }
}

}  // namespace
}  // namespace zv

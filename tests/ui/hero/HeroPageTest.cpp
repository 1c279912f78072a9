/*
 * Drives the hero page as a player would, through its set buttons, swipes, look thumbnails and
 * switches, and checks what reaches the hero, the save data and the drawn page. The fixture adopts
 * the page into the base class's scene, and a test opens it on a hero with Activate before using
 * it. Equipment sets pass through saved records of ids, upgrade levels and infusion ids: leaving a
 * set writes the worn gear to its records, and entering one looks the pieces up again. Heroes,
 * inventory and save data are shared by the page and the test, so a test can alter a piece between
 * two clicks.
 */
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "save/SaveData_New.h"
#include "ui/hero/UIAdventurerPage.h"

namespace zv::test {
namespace {

class HeroPage : public HeroTest {
 protected:
  HeroPage() {
    scene.Root().Adopt(page);
    scene.Start();
  }
  // Gear of the player's own with its upgrades, worn by a hero.
  std::shared_ptr<Armor> Wear(Adventurer& hero, int id, EquipmentSlot slot, int upgrades = 0, int infusionSlots = 0) {
    // The piece goes into the inventory first and gets its upgrades before the hero puts it on.
    // Infusions are not added here; a test that needs them adds them to the returned piece.
    auto item = Owned<Armor>(id, slot, infusionSlots);
    item->SetUpgradeLevel(upgrades);
    hero.EquipItem(item, slot, false, true);
    return item;
  }
  // Null when the slot is empty, which the tests use to see that a piece was taken off.
  std::shared_ptr<EquippableItem> Worn(Adventurer& hero, EquipmentSlot slot) { return hero.SharedEquippedItem(slot); }
  // The scroll position runs opposite to the drag, so an offset of 140 sets the content's x to
  // -140. One call only moves the content; a second call with 0 stands for letting go, and the
  // hero is checked after that.
  void Swipe(double contentOffset) { page.scroll()->SetContentX(-contentOffset); }

  UIAdventurerPage page;
};

TEST_F(HeroPage, ASetStoresTheWornGearWhenLeftAndTheOtherSetIsPutOn) {
  Adventurer& hero = Hero(0);
  auto helmet = Wear(hero, 10, EquipmentSlot::Head, 2, 2);
  auto chest = Wear(hero, 11, EquipmentSlot::Chest);
  auto infusion = Owned<Infusion>(30, EquipmentSlot::Infusion);
  helmet->AddInfusion(infusion, 1);
  page.Activate(hero);
  ASSERT_EQ(page.CurrentSet(), 0);
  EXPECT_EQ(hero.EquipmentSets[0].size(), 2u) << "a first opening records the worn gear as set 0";

  // Leaving set 0 stores the helmet as id 10, two upgrades and infusion 30 at index 1, and the
  // empty set 1 then takes off the gear. Runes are not part of a set: they stay on the hero and
  // are not counted among the two records.
  page.SetButton(1).button()->click();
  EXPECT_EQ(page.CurrentSet(), 1);
  EXPECT_EQ(hero.CurrentEquipmentSet, 1);
  EXPECT_EQ(Worn(hero, EquipmentSlot::Head), nullptr) << "an empty set leaves the hero without gear";
  EXPECT_NE(Worn(hero, EquipmentSlot::ActiveRune1), nullptr) << "runes stay";
  const SavedEquipment& stored = hero.EquipmentSets[0].front();
  EXPECT_EQ(stored.ID, 10);
  EXPECT_EQ(stored.UpgradeLevel, 2);
  EXPECT_EQ(stored.InfusionIDs[1], 30);

  // Back to set 0: the helmet comes back with its infusion, from wherever it lies.
  helmet->RemoveAllInfusions();
  page.SetButton(0).button()->click();
  EXPECT_EQ(Worn(hero, EquipmentSlot::Head), helmet);
  EXPECT_EQ(Worn(hero, EquipmentSlot::Chest), chest);
  EXPECT_EQ(helmet->GetInfusion(1), infusion.get());
  // Leaving set 1 stored what was worn then. The hero still had a rune, but no gear, so the set
  // stays empty.
  EXPECT_TRUE(hero.EquipmentSets[1].empty());
}

TEST_F(HeroPage, ASetPrefersAnUnwornExactCopyAndElseTakesThePieceFromAnotherHero) {
  Adventurer& hero = Hero(0);
  Adventurer& other = Hero(1);
  SavedEquipment record;
  record.ID = 10;
  record.UpgradeLevel = 1;
  hero.EquipmentSets[2] = {record, record};  // the second record of the same piece is skipped
  // The only copy of piece 10 at this point, and another hero wears it. Entering the set therefore
  // has to take it from that hero, whose head slot ends up empty.
  auto othersHelmet = Wear(other, 10, EquipmentSlot::Head, 1);
  page.Activate(hero);
  page.SetButton(2).button()->click();
  EXPECT_EQ(Worn(hero, EquipmentSlot::Head), othersHelmet);
  EXPECT_EQ(Worn(other, EquipmentSlot::Head), nullptr);

  auto spare = Owned<Armor>(10, EquipmentSlot::Head);
  spare->SetUpgradeLevel(1);
  page.SetButton(0).button()->click();
  page.Activate(other);
  other.EquipmentSets[2] = {record};
  // The copies now differ: this helmet has no upgrades and the spare has one. The record asks for
  // id 10 with one upgrade, so the spare is the exact match and nobody has to give up a piece.
  othersHelmet->SetUpgradeLevel(0);
  page.SetButton(2).button()->click();
  EXPECT_EQ(Worn(other, EquipmentSlot::Head), spare) << "the unworn copy with the stored upgrades";
}

TEST_F(HeroPage, ARecordedInfusionBeyondThePiecesSlotsIsLeftOut) {
  Adventurer& hero = Hero(0);
  auto helmet = Owned<Armor>(10, EquipmentSlot::Head, 1);
  auto infusion = Owned<Infusion>(30, EquipmentSlot::Infusion);
  SavedEquipment record;
  record.ID = 10;
  record.InfusionIDs[2] = 30;  // a copy with three slots was stored
  hero.EquipmentSets[3] = {record};
  page.Activate(hero);
  page.SetButton(3).button()->click();
  // A helmet with one infusion slot has only index 0, while the record names index 2. The piece is
  // still put on, and the infusion stays free instead of being tied to a slot that does not exist.
  EXPECT_EQ(Worn(hero, EquipmentSlot::Head), helmet);
  EXPECT_EQ(helmet->GetInfusion(2), nullptr);
  EXPECT_EQ(infusion->InfusedItem, nullptr);
}

TEST_F(HeroPage, TheSetSelectorWaitsForFivePaidAreasAndVevizHasNoRecommendations) {
  page.Activate(Hero(0));
  EXPECT_FALSE(page.setSelector()->shown());
  EXPECT_TRUE(page.recommendationButton()->shown());
  // The fifth paid area is the first at which the selector appears. Both this count and the hero's
  // type are set before the page is activated again, which is when the page is checked for them.
  Data().PaidAreas() = 5;
  Hero(1).HeroRecord().adventurerType = AdventurerType::Veviz;
  page.Activate(Hero(1));
  EXPECT_TRUE(page.setSelector()->shown());
  EXPECT_FALSE(page.recommendationButton()->shown());
}

TEST_F(HeroPage, TheRecommendationSwitchIsTheHerosOwnAndShowsItsGuide) {
  Adventurer& hero = Hero(0);
  Data().AdventurersUsingRecommendations() = 0;
  page.Activate(hero);
  EXPECT_FALSE(page.useRecommendationsToggle()->isOn());
  EXPECT_FALSE(page.characterGuideButton()->shown());
  page.useRecommendationsToggle()->SetIsOn(true);
  // The mask was cleared at the start, so being equal to this hero's bit also shows that no other
  // hero was switched on.
  EXPECT_EQ(Data().AdventurersUsingRecommendations(), hero.AdventurerBit());
  EXPECT_TRUE(page.characterGuideButton()->shown());
  page.characterGuideButton()->click();
  EXPECT_TRUE(page.guidePanel()->active());
  EXPECT_EQ(page.guidePanel()->title()->text(), "Misnea's Guide");
}

TEST_F(HeroPage, ASwipeToASideGoesToTheNeighbourAndWrapsAround) {
  page.Activate(Hero(0));
  Swipe(140);  // dragged right, then let go: the previous hero, which is the last one
  Swipe(0);
  // Three heroes are recruited, so going back from index 0 wraps to index 2, and going forward
  // from there returns to 0. An offset of 60 falls short of a change where 140 is enough.
  EXPECT_EQ(page.CurrentAdventurer(), &Hero(2));
  Swipe(-140);
  Swipe(0);
  EXPECT_EQ(page.CurrentAdventurer(), &Hero(0));
  Swipe(-60);  // not far enough
  Swipe(0);
  EXPECT_EQ(page.CurrentAdventurer(), &Hero(0));
}

TEST_F(HeroPage, ALookNotOwnedIsOfferedForGemsAndBoughtOnce) {
  Adventurer& hero = Hero(0);
  // Two looks fill thumbnails 0 and 1 and leave thumbnail 2 hidden. The second costs 300 gems,
  // more than the 200 the player starts with and less than the 700 given later.
  hero.HeroRecord().skins = {AdventurerSkin{0, "plain", "plain-full", 0}, AdventurerSkin{1, "gold", "gold-full", 300}};
  Data().Gems = 200;
  page.Activate(hero);
  EXPECT_TRUE(page.SkinThumb(1).button()->shown());
  EXPECT_FALSE(page.SkinThumb(2).button()->shown());

  page.SkinThumb(1).button()->click();
  EXPECT_TRUE(page.buySkinButton()->shown());
  EXPECT_EQ(page.buySkinCost()->text(), "<color=#FF6864>300</color>") << "red while gems are short";
  EXPECT_EQ(page.heroCard()->characterImage()->icon(), "gold-full");
  EXPECT_EQ(hero.CurrentSkin(), 0) << "a look not owned is only previewed";
  page.BuySkin();
  EXPECT_EQ(game->PlayerGems(), 200) << "too few gems";

  Data().Gems = 700;
  // The buy button asks first; the confirmation buys the look and closes.
  page.SkinThumb(1).button()->click();
  page.buySkinButton()->click();
  ASSERT_TRUE(page.confirmBuySkinPanel()->active());
  EXPECT_EQ(game->PlayerGems(), 700) << "nothing is bought before the confirmation";
  page.confirmBuySkinPanel()->confirm()->click();
  EXPECT_FALSE(page.confirmBuySkinPanel()->active());
  // Asked for again after the confirmation has already bought the look. The gems must stand at 700
  // - 300 = 400, and not at 100, so a repeated request costs nothing.
  page.BuySkin();
  EXPECT_EQ(game->PlayerGems(), 400);
  EXPECT_EQ(hero.CurrentSkin(), 1);
  EXPECT_FALSE(page.buySkinButton()->shown());
  // The list holds the look the hero had from the start beside the one just bought.
  EXPECT_EQ(Data().PurchasedSkins[0], (std::vector<std::int32_t>{0, 1}));
  page.SkinThumb(0).button()->click();
  EXPECT_EQ(hero.CurrentSkin(), 0) << "an owned look is worn at once";
}

TEST_F(HeroPage, TakingOffTheGearRedrawsTheSlotsAndTheStats) {
  Adventurer& hero = Hero(0);
  auto helmet = Wear(hero, 10, EquipmentSlot::Head);
  helmet->BonusAttributes().push_back(heroes::Flat(AttributeType::Defense, 40));
  // The bonus was added while the helmet was already worn, so it is taken off and put on again
  // before the page opens.
  hero.UnEquipItem(EquipmentSlot::Head, false, false, false, true);
  hero.EquipItem(helmet, EquipmentSlot::Head, false, true);
  page.Activate(hero);
  // The hero has no Defense of its own: its line shows only while the helmet gives some.
  const auto defenseShown = [&] {
    // Looks the line up afresh at each call, so it can be asked before and after a change. It
    // gives false both when the Defense line is hidden and when the card has no such field.
    for (const auto& field : page.equipmentPanel()->card()->Fields())
      if (field->Type() == AttributeType::Defense) return field->line()->shown();
    return false;
  };
  EXPECT_TRUE(defenseShown());
  EXPECT_EQ(page.equipmentSlots()->SlotIcon(EquipmentSlot::Head)->Item(), helmet);
  // One press must update both the slot icons and the stats; the page is not activated again in
  // between.
  page.heroCard()->removeItemsButton()->click();
  EXPECT_EQ(page.equipmentSlots()->SlotIcon(EquipmentSlot::Head)->Item(), nullptr);
  EXPECT_FALSE(defenseShown());
}

TEST_F(HeroPage, ClosingThePageTellsItsListenersAndShutsTheLookConfirmation) {
  int closed = 0;
  // The callback writes to `closed`, which is declared before the connection and so outlives it.
  Connection listener = page.OnClosedEvent.Subscribe([&closed] { ++closed; });
  Adventurer& hero = Hero(0);
  hero.HeroRecord().skins = {AdventurerSkin{0, "plain", "plain-full", 0}, AdventurerSkin{1, "gold", "gold-full", 300}};
  page.Activate(hero);
  page.SkinThumb(1).button()->click();
  page.buySkinButton()->click();
  ASSERT_TRUE(page.confirmBuySkinPanel()->active());
  // The confirmation is still open when the page's screen is shut. It has to go with the page, and
  // the listener must hear of the closing exactly once.
  page.screen()->Disable(false, true, true, false);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(page.confirmBuySkinPanel()->active());
}

TEST_F(HeroPage, ANewPieceRedrawsTheEquipmentCardsStats) {
  Adventurer& hero = Hero(0);
  page.Activate(hero);
  const auto defenseShown = [&] {
    for (const auto& field : page.equipmentPanel()->card()->Fields())
      if (field->Type() == AttributeType::Defense) return field->line()->shown();
    return false;
  };
  ASSERT_FALSE(defenseShown());
  auto helmet = Owned<Armor>(10, EquipmentSlot::Head, 0);
  helmet->BonusAttributes().push_back(heroes::Flat(AttributeType::Defense, 40));
  // Frees the head slot if the hero already has something there, so that the new helmet's bonus is
  // the only change the card has to show.
  if (hero.GetEquippedItem(EquipmentSlot::Head)) hero.UnEquipItem(EquipmentSlot::Head, false, false, false, true);
  hero.EquipItem(helmet, EquipmentSlot::Head, false, true);
  // The hero card redraws as its take-off buttons and the equipment selection make it, and with it the
  // equipment card.
  page.heroCard()->Refresh();
  EXPECT_TRUE(defenseShown());
}

}  // namespace
}  // namespace zv::test

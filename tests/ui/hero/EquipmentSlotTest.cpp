/*
 * Presses the equipment slots of a hero and the description popup, then reads back their icons,
 * frames, marks and texts. The fixture puts slots and popup in one scene, and the recorded hero
 * links turn requests to other screens into strings in `links.calls`, compared in the order they
 * came. A test changes the hero, an item or the save data first, lets a refresh or a tap carry the
 * change to the slots, and reads them after that. `links.setupShown` decides whether a tapped rune
 * goes straight to the selection or is described in the popup first.
 */
#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/items/Recipe.h"
#include "save/SaveData_New.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/map/UIFightSkillIcon.h"

namespace zv::test {
namespace {

// Placeholders and frames of our own, one icon name each, so a test can tell which one shows.
SettingsSet SlotSettings() {
  // A copy of the settings in force, so whatever is not overwritten below keeps its present value.
  SettingsSet set = Settings::Current();
  set.ui.itemSlotHead.icon = "head-outline";
  set.ui.itemSlotWeapon1h.icon = "sword-outline";
  set.ui.itemSlotOffhand.icon = "shield-outline";
  set.ui.skilllBorderLeft.icon = "left-frame";
  set.ui.skilllBorderMiddle.icon = "middle-frame";
  // The rarity borders share one name: a test can tell a rarity frame from a skill frame, but not
  // one rarity from another.
  for (PictureRef* frame : {&set.ui.miscRarityBorder, &set.ui.commonRarityBorder, &set.ui.rareRarityBorder,
                            &set.ui.legendaryRarityBorder, &set.ui.godlyRarityBorder})
    frame->icon = "gear-frame";
  return set;
}

class EquipmentSlot_ : public HeroTest {
 protected:
  EquipmentSlot_() {
    scene.Root().Adopt(slots);
    scene.Root().Adopt(popup);
    UIAbilityDescriptionPanel::Install(&popup);
    scene.Start();
  }
  // This body runs before the members are destroyed, so the installed popup is withdrawn while it
  // still exists. Without it the pointer would outlive the popup and reach into the next test.
  ~EquipmentSlot_() override { UIAbilityDescriptionPanel::Install(nullptr); }
  // The pointer is used unchecked, so ask only for slots that have an icon.
  UIAdventurerEquipmentIcon& Slot(EquipmentSlot slot) { return *slots.SlotIcon(slot); }
  // The player's recommendation switch for a hero.
  void Recommend(Adventurer& hero, bool on) {
    // A reference into the save data with one bit for a hero, so the other heroes' switches stay
    // as they are. With a value of 5 and a hero's bit of 4, switching off leaves 1 and switching
    // on gives 5 again.
    auto& bits = Data().AdventurersUsingRecommendations();
    bits = on ? (bits | hero.AdventurerBit()) : (bits & ~hero.AdventurerBit());
  }
  // A recommended piece for the hero in its list, with a discovered recipe.
  std::shared_ptr<EquippableItem> Recommended(Adventurer& hero, EquipmentSlot slot, int id, int tier) {
    // The tier is set on the authored piece before it is cloned into the tables. The hero's lists
    // are then copied, extended and handed back, since a change to the copy alone would not reach
    // the hero. The slot must be one that has a recommendation list, because the index is
    // dereferenced without a check.
    auto authored = heroes::MakeItem<Armor>(id, slot);
    authored->SetItemLevel(tier);
    auto item = DiscoveredTemplate(authored);
    std::vector<RecommendedItemsSlot> lists = hero.RecommendedItems();
    lists[static_cast<std::size_t>(*Adventurer::RecommendedListIndex(slot, false))].Items.push_back(item);
    hero.SetRecommendedItems(std::move(lists));
    return item;
  }

  // Members are built in this order and destroyed in reverse, so the settings and the recorded
  // links are in place before the slots and the popup are built and outlast both. The scene
  // belongs to the base class and outlasts them all.
  ScopedSettings settings{SlotSettings()};
  RecordedHeroLinks links;
  HeroEquipmentSlots slots{5};
  UIAbilityDescriptionPanel popup;
};

TEST_F(EquipmentSlot_, EmptySlotsShowTheOutlineOfTheirGearAndRuneSlotsShowNothing) {
  slots.Refresh(&Hero(0), nullptr);
  struct Case {
    EquipmentSlot slot;
    const char* outline;
  };
  for (const Case& c : {Case{EquipmentSlot::Head, "head-outline"}, Case{EquipmentSlot::Weapon, "sword-outline"},
                        Case{EquipmentSlot::Offhand, "shield-outline"}}) {
    // The top colour tells the two states apart as well as the icon does: an outline is tinted
    // with something other than white, while a real piece, as the helmet below, is drawn in plain
    // white.
    EXPECT_TRUE(Slot(c.slot).itemIcon()->shown()) << c.outline;
    EXPECT_EQ(Slot(c.slot).itemIcon()->icon(), c.outline);
    EXPECT_NE(Slot(c.slot).itemIcon()->top(), QColor(Qt::white));
  }
  // The hero's own rune fills the first active slots; the fifth and the passives stay empty.
  EXPECT_FALSE(Slot(EquipmentSlot::ActiveRune5).itemIcon()->shown());
  EXPECT_FALSE(Slot(EquipmentSlot::PassiveRune1).itemIcon()->shown());

  auto helmet = Owned<Armor>(10, EquipmentSlot::Head);
  helmet->SetIcon("visored-helm");
  Hero(0).EquipItem(helmet, EquipmentSlot::Head, false, true);
  slots.Refresh(&Hero(0), nullptr);
  EXPECT_EQ(Slot(EquipmentSlot::Head).itemIcon()->icon(), "visored-helm");
  EXPECT_EQ(Slot(EquipmentSlot::Head).itemIcon()->top(), QColor(Qt::white));
}

TEST_F(EquipmentSlot_, ARuneTakesTheSkillFrameOfItsPlaceWhateverItsRarity) {
  auto rune = heroes::MakeRune(20, 0);
  // The rarity is set on purpose to show that it has no say: the first active slot gives the left
  // frame, and the second reports the middle place even though this rune is not in it.
  rune->SetAuthoredRarity(ItemRarity::Epic);
  game->AddItemToPlayerInventory(rune, false, false);
  heroes::EquipLikeScreen(Hero(0), rune, EquipmentSlot::ActiveRune1);
  slots.Refresh(&Hero(0), nullptr);
  EXPECT_EQ(Slot(EquipmentSlot::ActiveRune1).Position(), SkillIconPosition::Left);
  EXPECT_EQ(Slot(EquipmentSlot::ActiveRune1).border()->icon(), "left-frame");
  EXPECT_EQ(Slot(EquipmentSlot::ActiveRune2).Position(), SkillIconPosition::Middle);
  // A piece of gear keeps the frame of its rarity.
  auto helmet = Owned<Armor>(10, EquipmentSlot::Head);
  Hero(0).EquipItem(helmet, EquipmentSlot::Head, false, true);
  slots.Refresh(&Hero(0), nullptr);
  EXPECT_EQ(Slot(EquipmentSlot::Head).border()->icon(), "gear-frame");
}

TEST_F(EquipmentSlot_, InfusionSlotsShowAsManyAsThePieceHasAndTheFilledOnesShowTheirInfusion) {
  // Two infusion slots with only index 1 filled give the three cases checked below: index 0 shows
  // a slot without a picture, index 1 shows slot and picture, and index 2 lies beyond the piece
  // and is hidden.
  auto chest = Owned<Armor>(11, EquipmentSlot::Chest, 2);
  auto infusion = Owned<Infusion>(30, EquipmentSlot::Infusion);
  infusion->SetIcon("crystal");
  chest->AddInfusion(infusion, 1);
  Hero(0).EquipItem(chest, EquipmentSlot::Chest, false, true);
  slots.Refresh(&Hero(0), nullptr);
  UIAdventurerEquipmentIcon& slot = Slot(EquipmentSlot::Chest);
  EXPECT_TRUE(slot.InfusionSlot(0).slot()->shown());
  EXPECT_FALSE(slot.InfusionSlot(0).picture()->shown());
  EXPECT_TRUE(slot.InfusionSlot(1).picture()->shown());
  EXPECT_EQ(slot.InfusionSlot(1).picture()->icon(), "crystal");
  EXPECT_FALSE(slot.InfusionSlot(2).slot()->shown());
  // An empty slot shows none.
  EXPECT_FALSE(Slot(EquipmentSlot::Head).InfusionSlot(0).slot()->shown());
}

TEST_F(EquipmentSlot_, TheRecommendationMarkShowsOnlyWhenTheHeroUsesRecommendationsAndABetterPieceIsKnown) {
  Adventurer& hero = Hero(0);
  // A tier 3 helmet with id 40 is the measure for the whole test. An empty slot counts as worse
  // than it, the same id worn at level 3 does not, and the same id at level 2 does again.
  auto best = Recommended(hero, EquipmentSlot::Head, 40, 3);
  Recommend(hero, false);
  slots.Refresh(&hero, nullptr);
  EXPECT_FALSE(Slot(EquipmentSlot::Head).newRecommendationImage()->shown()) << "recommendations are off";

  Recommend(hero, true);
  // The switch was turned on after the last full refresh; redrawing the recommendations alone must
  // be enough to bring up the mark. The same holds further down, when the worn helmet's level is
  // lowered in place.
  slots.RefreshRecommandations();
  EXPECT_TRUE(Slot(EquipmentSlot::Head).newRecommendationImage()->shown()) << "the slot is empty";
  EXPECT_FALSE(Slot(EquipmentSlot::Chest).newRecommendationImage()->shown()) << "nothing known for the chest";

  auto worn = Owned<Armor>(40, EquipmentSlot::Head);  // the recommended piece itself, at its tier
  worn->SetItemLevel(3);
  hero.EquipItem(worn, EquipmentSlot::Head, false, true);
  slots.Refresh(&hero, nullptr);
  EXPECT_FALSE(Slot(EquipmentSlot::Head).newRecommendationImage()->shown());
  worn->SetItemLevel(2);
  slots.RefreshRecommandations();
  EXPECT_TRUE(Slot(EquipmentSlot::Head).newRecommendationImage()->shown()) << "a lower tier than recommended";
  (void)best;
}

TEST_F(EquipmentSlot_, ARecommendedTwoHanderShownInTheOffhandNeverCarriesTheMark) {
  Adventurer& hero = Hero(0);
  Recommend(hero, true);
  auto axe = DiscoveredTemplate(heroes::MakeWeapon(50, true));
  game->AddItemToPlayerInventory(axe, false, false);
  std::vector<RecommendedItemsSlot> lists = hero.RecommendedItems();
  lists[static_cast<std::size_t>(*Adventurer::RecommendedListIndex(EquipmentSlot::Weapon, false))].Items.push_back(axe);
  hero.SetRecommendedItems(std::move(lists));
  // A tier 9 piece recommended for the offhand itself, which that slot is not wearing. It gives
  // the mark a reason to appear, so its absence below is owed to the two-hander and not to an
  // empty list.
  Recommended(hero, EquipmentSlot::Offhand, 51, 9);
  hero.EquipItem(axe, EquipmentSlot::Weapon, false, true);
  slots.Refresh(&hero, nullptr);
  // Equipped as a weapon only, the axe must fill the offhand's icon too. If it did not, the check
  // of the mark would be looking at an ordinary empty offhand, so the test stops here.
  ASSERT_EQ(Slot(EquipmentSlot::Offhand).Item(), axe);
  EXPECT_FALSE(Slot(EquipmentSlot::Offhand).newRecommendationImage()->shown());
}

TEST_F(EquipmentSlot_, ATapOpensTheSelectionAndOnTheSetupARuneIsDescribedFirst) {
  auto rune = heroes::MakeRune(20, 0);
  game->AddItemToPlayerInventory(rune, false, false);
  heroes::EquipLikeScreen(Hero(0), rune, EquipmentSlot::ActiveRune2);
  auto amplifier = Owned<Amplifier>(60, EquipmentSlot::Aura);
  slots.Refresh(&Hero(0), nullptr);

  Slot(EquipmentSlot::Head).button()->click();
  Slot(EquipmentSlot::ActiveRune2).button()->click();
  // The number is the slot's integer value, 0 for the head and 12 for the second active rune.
  // "with focus" is added when the slot passes the attunement flag, which the rune does and the
  // head does not.
  EXPECT_EQ(links.calls, (std::vector<std::string>{"select 0 of Misnea", "select 12 of Misnea with focus"}));

  links.calls.clear();
  links.setupShown = true;
  UIAdventurerEquipmentIcon& slot = Slot(EquipmentSlot::ActiveRune2);
  slot.button()->click();
  EXPECT_TRUE(popup.active());
  EXPECT_EQ(popup.CurrentItemIcon(), &slot);
  EXPECT_EQ(popup.abilityName()->text(), "Rune 20");
  EXPECT_FALSE(popup.raycastBlocker()->shown()) << "the slot stays pressable for the second tap";
  EXPECT_TRUE(slot.Selected());
  EXPECT_TRUE(links.calls.empty());
  // The second tap on the described rune lets go of it before the selection opens, which is why
  // "unselected" comes first in the list.
  slot.button()->click();
  EXPECT_FALSE(popup.active());
  EXPECT_EQ(popup.CurrentItemIcon(), nullptr);
  EXPECT_FALSE(slot.Selected());
  EXPECT_EQ(links.calls, (std::vector<std::string>{"unselected", "select 12 of Misnea with focus"}));

  // With skill durations switched off the setup goes straight to the selection.
  links.calls.clear();
  // The setup still counts as shown here, so only this setting keeps the popup from coming first.
  Data().ShowSkillDuration = false;
  slot.button()->click();
  EXPECT_EQ(links.calls, (std::vector<std::string>{"select 12 of Misnea with focus"}));

  // An amplifier is described on its card.
  links.calls.clear();
  // Put straight into the slot without the hero wearing it: the tap goes by the item the slot
  // holds.
  Slot(EquipmentSlot::Aura).SetItem(amplifier);
  Slot(EquipmentSlot::Aura).button()->click();
  EXPECT_EQ(links.calls, (std::vector<std::string>{"card Item 60"}));
}

// The path screen alone fills the path-reward slots and the hero's own rune: the selection would put any
// piece of the inventory there.
TEST_F(EquipmentSlot_, ThePathSlotsNeverOfferTheSelectionAndAFilledOneShowsItsCard) {
  // Gives the inventory a piece that a selection could offer, so the silence of the taps below is
  // not owed to an empty inventory.
  Owned<Armor>(61, EquipmentSlot::Chest);
  slots.Refresh(&Hero(0), nullptr);
  for (EquipmentSlot slot : {EquipmentSlot::CharacterRune, EquipmentSlot::PassiveRune1, EquipmentSlot::PassiveRune2,
                             EquipmentSlot::PassiveRune3}) {
    Slot(slot).button()->click();
  }
  EXPECT_TRUE(links.calls.empty());

  auto reward = heroes::MakeItem<Armor>(62, EquipmentSlot::PassiveRune2);
  Slot(EquipmentSlot::PassiveRune2).SetItem(reward);
  Slot(EquipmentSlot::PassiveRune2).button()->click();
  EXPECT_EQ(links.calls, (std::vector<std::string>{"card Item 62"}));
}

TEST_F(EquipmentSlot_, AnEnemysSkillIconIsDescribedOverTheSetupAndLetGoWhenThePopupCloses) {
  // These two callbacks are left unset by the recorder and are filled in after its links were
  // installed. That works because the links were installed by address.
  links.links.abilitySelected = [this](Ability& ability) { links.calls.push_back("preview " + ability.AbilityName()); };
  links.links.describeAbility = [this](Ability& ability) { links.calls.push_back("stats " + ability.AbilityName()); };
  auto bite = heroes::SkillOf("Bite", 0, AbilityEffectType::Offense);
  UIFightSkillIcon skill(QStringLiteral("EnemySkill"), SkillIconPosition::Left, 1);
  scene.Root().Adopt(skill);
  // The icon gets a raw pointer, so `bite` is declared before the icon and outlives it.
  skill.Refresh(bite.get());
  skill.describe = [this](UIFightSkillIcon& icon) { popup.ShowForSkill(icon); };
  skill.hideDescription = [this] { popup.Close(); };

  skill.button()->click();
  EXPECT_TRUE(popup.active());
  EXPECT_EQ(popup.CurrentIcon(), &skill);
  EXPECT_EQ(popup.abilityName()->text(), "Bite");
  EXPECT_FALSE(popup.raycastBlocker()->shown()) << "the setup stays pressable";
  EXPECT_TRUE(skill.Selected());
  popup.helpButton()->click();
  // Opening the description sends the preview, and the help button asks for the stats of the same
  // ability.
  EXPECT_EQ(links.calls, (std::vector<std::string>{"preview Bite", "stats Bite"}));

  // A rune of the hero's card described next lets go of the enemy's skill.
  links.calls.clear();
  links.setupShown = true;
  auto rune = heroes::MakeRune(20, 0);
  game->AddItemToPlayerInventory(rune, false, false);
  heroes::EquipLikeScreen(Hero(0), rune, EquipmentSlot::ActiveRune2);
  slots.Refresh(&Hero(0), nullptr);
  Slot(EquipmentSlot::ActiveRune2).button()->click();
  EXPECT_EQ(popup.CurrentItemIcon(), &Slot(EquipmentSlot::ActiveRune2));
  EXPECT_EQ(popup.CurrentIcon(), nullptr);
  EXPECT_FALSE(skill.Selected());
  // Opened with no icon, the popup forgets the rune too, and its stats are those of what it shows.
  auto other = heroes::SkillOf("Howl", 0, AbilityEffectType::Offense);
  popup.Show(other.get(), nullptr);
  EXPECT_EQ(popup.CurrentItemIcon(), nullptr);
  EXPECT_FALSE(Slot(EquipmentSlot::ActiveRune2).Selected());
  EXPECT_TRUE(popup.raycastBlocker()->shown());
  popup.helpButton()->click();
  // Moving from the skill to the rune reports only the rune's preview, with no "unselected" in
  // between, and opening the popup without an icon previews nothing. The help button still follows
  // the ability on show, Howl, and not the last icon.
  EXPECT_EQ(links.calls, (std::vector<std::string>{"preview Rune 20", "stats Howl"}));
  // Closed before the list is cleared, so that anything the closing reports is not counted with
  // the two taps that follow.
  popup.Close();

  // A second tap on the skill closes its description, and the setup hears it.
  links.calls.clear();
  skill.button()->click();
  skill.button()->click();
  EXPECT_FALSE(popup.active());
  EXPECT_FALSE(skill.Selected());
  EXPECT_EQ(popup.CurrentIcon(), nullptr);
  EXPECT_EQ(links.calls, (std::vector<std::string>{"preview Bite", "unselected"}));
}

TEST_F(EquipmentSlot_, TheDetailsSwitchIsOfferedBelowFivePaidAreasAndChoosesTheTextStyle) {
  auto rune = heroes::MakeRune(20, 1);
  rune->AbilityValue()->SetSimpleDescription("Hits hard.");
  // The switch shows the opposite of this flag: simple texts on means details off. Turning the
  // switch on writes false here and changes the text of the open popup without another Show.
  Data().SimpleAbilities = true;
  popup.Show(rune->AbilityValue(), nullptr);
  EXPECT_TRUE(popup.raycastBlocker()->shown());
  EXPECT_TRUE(popup.showAbilityDetails()->shown());
  EXPECT_FALSE(popup.showAbilityDetails()->isOn());
  EXPECT_EQ(popup.abilityDescription()->text(), "Hits hard.");
  popup.showAbilityDetails()->SetIsOn(true);
  EXPECT_FALSE(Data().SimpleAbilities);
  EXPECT_NE(popup.abilityDescription()->text(), "Hits hard.");
  popup.Close();

  // Five is the first count at which the switch is gone. Hiding it must not reset the choice: the
  // flag stays false and the hidden switch stays on.
  Data().PaidAreas() = 5;
  popup.Show(rune->AbilityValue(), nullptr);
  EXPECT_FALSE(popup.showAbilityDetails()->shown());
  EXPECT_TRUE(popup.showAbilityDetails()->isOn()) << "the last chosen style stays";
  EXPECT_FALSE(Data().SimpleAbilities);
}

}  // namespace
}  // namespace zv::test

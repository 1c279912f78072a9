// The stats description popup in the real main scene: the hero page, the ability popup and the item
// cards each open it on their own subject, and its close control and the back key close it.
#include <gtest/gtest.h>

#include <functional>

#include "GameSceneFixture.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/roster/RosterLinks.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"

namespace zv::test {
namespace {

// The tests open the one shared popup from different places and ask it what it now describes.
// CloseAll() clears the screens between two openings within a test.
class StatsDescription : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    Frames(30);
    const int id = Game().AvailableAdventurers().front()->AdventurerID();
    // A borrowed pointer: the game keeps the hero, and the tests must not delete it or use it
    // after the game has ended.
    hero = Game().RecruitAdventurer(id, false).get();
    ASSERT_NE(Ui().StatsDescriptionPanel, nullptr);
  }
  UIEntityStatsPanel& Card() { return dynamic_cast<UIEntityStatsPanel&>(Ui().StatsDescriptionPanel->Panel()); }
  UIEquipmentDescriptionPanel& EquipmentCard() {
    return dynamic_cast<UIEquipmentDescriptionPanel&>(Ui().EquipmentPanel->Panel());
  }
  // Returns the first match in the order of the game's item table. With no match it records a
  // failure and returns null; ADD_FAILURE does not stop the test, so the caller has to check the
  // pointer.
  const InventoryItem* First(const std::function<bool(const InventoryItem&)>& pick) {
    for (const auto& [id, item] : Game().Items())
      if (pick(*item)) return item.get();
    ADD_FAILURE() << "no such authored item";
    return nullptr;
  }
  void CloseAll() {
    for (const Tabs tab : {Tabs::Global, Tabs::Roster, Tabs::Map}) {
      // The list is copied on purpose: Disable() takes screens off the live one, which would upset
      // a loop running over it.
      const auto screens = BackButtonManager::Instance()->GetCurrentScreens(tab);
      for (UIBackableObject* screen : screens)
        if (!screen->MainScreen()) screen->Disable(false, true, true, false);
    }
    Frames(2);
  }
  // The equipment card of a copy of `item`, its help button pressed.
  void PressItemHelp(const InventoryItem& item) {
    // Goes through the hook that the map screens use, so the card is opened as it is in play and
    // not filled in by hand.
    dynamic_cast<MapScreens&>(*Ui().mapScreens).hooks.showEquipmentCard(item);
    Frames(2);
    ASSERT_TRUE(EquipmentCard().active());
    ASSERT_TRUE(EquipmentCard().helpImage()->shown()) << "the help button shows once the popup exists";
    EquipmentCard().helpImage()->click();
    Frames(2);
  }

  Adventurer* hero = nullptr;
};

TEST_F(StatsDescription, TheHeroPageDescribesItsHero) {
  RosterLinks::Current()->OpenHeroPage(*hero, {});
  Frames(2);
  auto& page = dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel());
  ASSERT_TRUE(page.skillDescriptionButton()->shown());
  page.skillDescriptionButton()->click();
  Frames(2);
  ASSERT_TRUE(Card().activeInHierarchy());
  // Compared by address: the popup must describe this very hero and not a copy.
  EXPECT_EQ(Card().GetEntity(), hero);
  EXPECT_TRUE(Card().describesCombatant());
  EXPECT_EQ(Card().nameField()->text(), QString::fromStdString(hero->GetName()));
  // One press may close only the screen on top, so the popup goes and the page stays.
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  EXPECT_FALSE(Card().active()) << "the back key closes the popup first";
  EXPECT_TRUE(page.active()) << "and leaves the page under it";
}

TEST_F(StatsDescription, TheAbilityPopupDescribesItsAbilityNotTheHeroBefore) {
  // The popup is filled with the hero first, so that a subject left over would be noticed: after
  // the ability is shown, GetEntity() must be null again.
  Card().Init(hero, false, false);
  Ability* ability = hero->DefaultRuneAbility();
  ASSERT_NE(ability, nullptr);
  UIAbilityDescriptionPanel& popup = *UIAbilityDescriptionPanel::Current();
  popup.Show(ability, nullptr);
  Frames(2);
  ASSERT_TRUE(popup.helpButton()->shown());
  popup.helpButton()->click();
  Frames(2);
  ASSERT_TRUE(Card().active());
  EXPECT_EQ(Card().GetAbility(), ability);
  EXPECT_EQ(Card().GetEntity(), nullptr);
  EXPECT_FALSE(Card().describesCombatant());
  EXPECT_EQ(Card().nameField()->text(), QString::fromStdString(ability->AbilityName()));
  EXPECT_FALSE(Card().removeItemsButton()->shown());
  Card().closeButton()->click();
  Frames(2);
  EXPECT_FALSE(Card().active());
}

// A piece describes itself; a rune describes the skill it grants.
TEST_F(StatsDescription, TheEquipmentCardDescribesAPieceOrARunesSkill) {
  // The lambda returns a pointer, which the bool result of `pick` turns into true for a weapon and
  // false for anything else.
  const InventoryItem* weapon = First([](const InventoryItem& item) { return dynamic_cast<const Weapon*>(&item); });
  // Runes without an ability are passed over, as the last check reads the ability's name through
  // the pointer.
  const InventoryItem* rune = First([](const InventoryItem& item) {
    const auto* piece = dynamic_cast<const EquippableRune*>(&item);
    return piece && piece->AbilityValue();
  });
  ASSERT_TRUE(weapon && rune);

  PressItemHelp(*weapon);
  ASSERT_TRUE(Card().active());
  ASSERT_NE(Card().Equipment(), nullptr);
  // Compared by identifier and not by address, because the card shows a copy of the item.
  EXPECT_EQ(Card().Equipment()->ItemID(), weapon->ItemID());
  EXPECT_EQ(Card().GetAbility(), nullptr);
  EXPECT_EQ(Card().nameField()->text(), QString::fromStdString(weapon->ItemName()));
  // Without this the popup would still be up from the weapon, and the active() check after the
  // rune's press could pass without it having opened anything.
  CloseAll();

  PressItemHelp(*rune);
  ASSERT_TRUE(Card().active());
  ASSERT_NE(Card().GetAbility(), nullptr);
  // The weapon shown before must be gone: a rune sets the ability and leaves the equipment null,
  // the reverse of the case above.
  EXPECT_EQ(Card().Equipment(), nullptr);
  EXPECT_EQ(Card().GetAbility()->AbilityName(),
            dynamic_cast<const EquippableRune&>(*rune).AbilityValue()->AbilityName());
}

}  // namespace
}  // namespace zv::test

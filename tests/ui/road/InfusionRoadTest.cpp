// A hero wearing a piece with an infusion slot, on the real window: from the hero page the slot opens
// the equipment selection, the equipped piece's infusion slots open the infusion screen on that very
// piece, and an infusion chosen there goes into it. A suggested piece's slots, which nobody holds, take
// no tap.
#include <gtest/gtest.h>

#include "QmlWindow.h"
#include "RoadScene.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquipmentKinds.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIEquipmentSelectionPanel.h"
#include "ui/items/UIInfusionPanel.h"
#include "ui/items/UIInventoryInfusionPanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// Prepares a worn armor piece and a loose infusion, then joins the two through the screens. The
// first half works by direct game calls: a hero is recruited, dressed with a copied piece, and an
// infusion is put in the inventory. `OpenWindow` comes after that and creates `player`, which the
// taps need. From there each tap opens the screen that the next one is made on, so the steps
// depend on their order. The piece and the infusion are tracked by pointer throughout.
class InfusionRoad : public RoadScene {
 protected:
  // The player's copy of the first authored piece that `wanted` takes.
  template <typename Kind>
  std::shared_ptr<Kind> Give(const std::function<bool(const Kind&)>& wanted) {
    for (const auto& [id, item] : Game().Items()) {
      // The cast filters by type and also gives null for an empty entry, so `wanted` is called
      // only with a real `Kind`.
      const auto* piece = dynamic_cast<const Kind*>(item.get());
      if (!piece || !wanted(*piece)) continue;
      auto copy = std::dynamic_pointer_cast<Kind>(item->Clone());
      Game().PlayerInventory().AddItem(copy);
      return copy;
    }
    return nullptr;
  }
};

TEST_F(InfusionRoad, TheEquippedPiecesSlotsOpenTheInfusionScreenOnItAndTakeAnInfusion) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->confirm()->click();
  Game().RecruitAdventurer(Game().AvailableAdventurers().front()->AdventurerID(), false);
  Adventurer& hero = *Game().RecruitedAdventurers().front();
  auto piece = Give<Armor>([](const Armor& armor) { return armor.AuthoredInfusionSlots() > 0; });
  ASSERT_TRUE(piece);
  hero.EquipItem(piece, piece->Slot(), false, true);
  ASSERT_EQ(piece->Wearer(), &hero);
  auto infusion = Give<Infusion>([](const Infusion&) { return true; });
  ASSERT_TRUE(infusion);
  Ui().InitTabButtons();
  ASSERT_TRUE(OpenWindow());

  // The tab is checked before each press, so the loop stops once the roster shows; up to three
  // presses allow for a popup that takes one.
  for (int i = 0; i < 3 && Ui().CurrentTab() != Tabs::Roster; ++i) ASSERT_TRUE(player->TapNamed("tab1"));
  if (Ui().TutorialPanel->activeInHierarchy()) Ui().TutorialPanel->Close();
  ASSERT_EQ(Ui().CurrentTab(), Tabs::Roster);
  auto& tile = dynamic_cast<UIAdventurerRosterIcon&>(*Ui().RosterTiles().front());
  ASSERT_TRUE(player->Tap(tile.portraitButton(), 20));
  auto& page = dynamic_cast<UIAdventurerPage&>(Ui().AdventurerPage->Panel());
  ASSERT_TRUE(page.activeInHierarchy());
  if (Ui().TutorialPanel->activeInHierarchy()) Ui().TutorialPanel->Close();
  ASSERT_TRUE(page.equipmentSlots()->SlotIcon(piece->Slot())) << static_cast<int>(piece->Slot());
  ASSERT_TRUE(player->Tap(page.equipmentSlots()->SlotIcon(piece->Slot()), 20));
  auto& selection = dynamic_cast<UIEquipmentSelectionPanel&>(Ui().EquipmentSelectionPanel->Panel());
  ASSERT_TRUE(selection.activeInHierarchy());
  ASSERT_TRUE(selection.equippedCard()->infusionClickable()->interactable());
  // The suggestion is checked only when its card is up and shows another piece: if it shows the
  // worn piece itself, that piece does have a holder.
  if (selection.recommendedCard()->active() && selection.recommendedCard()->Item().get() != piece.get()) {
    EXPECT_FALSE(selection.recommendedCard()->infusionClickable()->interactable())
        << "a suggested piece is nobody's to infuse";
  }

  ASSERT_TRUE(player->Tap(selection.equippedCard()->infusionClickable(), 20));
  auto& screen = dynamic_cast<UIInfusionPanel&>(Ui().InfusionPanel->Panel());
  ASSERT_TRUE(screen.activeInHierarchy());
  EXPECT_EQ(screen.CurrentItem(), piece);

  UIInventoryInfusionPanel& list = *screen.inventory();
  ASSERT_GE(list.RowCount(), 1);
  // The first row has to be the infusion given above, because the last check compares addresses
  // and an equal copy would not pass.
  ASSERT_TRUE(player->Tap(list.RowShowing(0)->tapped(), 10));
  ASSERT_TRUE(player->Tap(screen.button(), 20));
  EXPECT_EQ(piece->GetInfusion(0), infusion.get());
}

}  // namespace
}  // namespace zv::test

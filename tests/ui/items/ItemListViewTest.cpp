/*
 * Draws the item list in a real QML window, saves a picture at two heights and checks that a tap
 * on a drawn row reaches the list. The fixture fills the inventory and refreshes the C++ panels,
 * and the window only receives them as properties. The same panels serve both windows, so a
 * selection made in the first is still there for the second. The scene is ticked by hand before
 * rows are counted or a picture is saved.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <algorithm>

#include "Artifacts.h"
#include "ItemsFixture.h"
#include "QmlWindow.h"
#include "ui/items/Items.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/map/Map.h"
#include "ui/roster/Roster.h"

namespace zv::test {
namespace {

using A = AttributeType;
using S = EquipmentSlot;

// The window's QML uses types from the kit, map, roster and item modules, so they are installed on
// the engine before the source is loaded.
void InstallScreens(QQmlEngine& engine) {
  InstallMap(engine);
  InstallRoster(engine);
  InstallItems(engine);
}

// Builds the window source with the wanted height put in place of the word HEIGHT. The replacement
// is case-sensitive, so properties such as topBarHeight are left alone.
QByteArray ListWindow(int height) {
  return QByteArray(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Items
    Window {
      id: win
      property InventoryListState list
      property FilterButtonState weapons
      property FilterButtonState armours
      property TierButtonState tier
      width: 405; height: HEIGHT; visible: true
      color: Theme.bar
      Stage {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.ground }
        Row {
          id: filters
          y: Theme.topBarHeight + Theme.gap
          x: Theme.pad
          spacing: Theme.gap
          FilterButton { filter: win.weapons }
          FilterButton { filter: win.armours }
          FilterButton { tier: win.tier }
        }
        ItemList {
          anchors.fill: parent
          anchors.topMargin: Theme.topBarHeight + 48
          anchors.bottomMargin: Theme.tabBarHeight
          list: win.list
        }
      }
    })")
      .replace("HEIGHT", QByteArray::number(height));
}

// Walks the visual tree depth first and keeps the visible items of that name. The result follows
// the order of the children, which need not be the order on screen, and pooled rows that are
// hidden are left out.
void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
  if (item->objectName() == name && item->isVisible()) out.append(item);
  for (QQuickItem* child : item->childItems()) Collect(child, name, out);
}

class ItemListView : public ItemScreensTest {
 protected:
  ItemListView() {
    const char* icons[] = {"visored-helm", "crossed-swords", "rune-stone", "magic-shield", "crystal-wand"};
    const S slots[] = {S::Head, S::Weapon, S::ActiveRune1, S::Offhand, S::Weapon2h};
    // Cycles through five slots and icons while rarity, level and slots run on their own
    // remainders, so neighbouring rows look different. Piece 7 is a rune with ID 107, rarity
    // upgrades 3, level 1 and one infusion slot.
    for (int i = 0; i < 14; ++i) {
      std::shared_ptr<EquippableItem> piece;
      const S slot = slots[i % 5];
      const std::vector<BonusAttribute> bonuses{Bonus(A::Power, 12 * (i + 1)), Bonus(A::Defense, 5 + i)};
      if (slot == S::Weapon || slot == S::Weapon2h) {
        piece = Piece<Weapon>(100 + i, slot, bonuses, "Blade of the Ford " + std::to_string(i));
      } else if (slot == S::ActiveRune1) {
        // A rune gets no bonuses and is described by its ability instead.
        piece = Piece<EquippableRune>(100 + i, slot, {}, "Rune of Cinders " + std::to_string(i));
        piece->SetAbilityValue(Skill("Cinders", AbilityEffectType::Offense, 2));
      } else {
        piece = Piece<Armor>(100 + i, slot, bonuses, "Oakhide " + std::to_string(i));
      }
      piece->SetIcon(icons[i % 5]);
      piece->SetRarityUpgradesCount(i % 4);
      piece->SetUpgradeLevel(i % 3);
      piece->SetAuthoredInfusionSlots(i % 3);
      Held(piece);
    }
    Hero(0).Record().spritePortrait = "visored-helm";
    // Puts a held piece on a hero so that one row shows a wearer. The static cast does no check at
    // run time and relies on the entry being equipment, as all pieces made above are.
    Hero(0).EquipItem(std::static_pointer_cast<EquippableItem>(game->PlayerInventory().EquippableItems()[0]), S::Head,
                      false, false);
    scene.Root().Adopt(list);
    scene.Root().Adopt(weapons);
    scene.Root().Adopt(armours);
    scene.Root().Adopt(tier);
    scene.Start();
    armours.SetHighlight(true);
    // Comes last, after the pieces are held and the scene has started, because Refresh fills the
    // rows from the inventory as it is then.
    list.Refresh(true, 0, false, true, true);
  }
  void Save(QmlWindow& view, const std::string& file) {
    EXPECT_TRUE(view.Window()->grabWindow().save(QString::fromStdString(ArtifactPath(file).string())));
  }

  UIInventoryIconsPanel list{QStringLiteral("List"), 560};
  UIInventoryFilterButton weapons{InventoryFilter::Weapons, true};
  UIInventoryFilterButton armours{InventoryFilter::Armors, true};
  UIInventoryTierFilterButton tier{1};
};

// The list drawn to artifacts/screens/item-list*.png; a tap on a drawn row selects its item, and the
// rows drawn are the pool's, however long the list.
TEST_F(ItemListView, RowsAreDrawnFromThePoolAndATapSelects) {
  for (int height : {720, 900}) {
    SCOPED_TRACE(height);
    // Kept in a variable because the window is given a bare pointer into these bytes, and a
    // temporary would be gone after the statement.
    const QByteArray qml = ListWindow(height);
    QmlWindow view(qml.constData(), {{"list", &list}, {"weapons", &weapons}, {"armours", &armours}, {"tier", &tier}},
                   "ItemList.qml", &InstallScreens);
    ASSERT_TRUE(view.Ready());
    // Gives the scene a few frames to settle before the rows are counted.
    for (int i = 0; i < 5; ++i) scene.Tick(0.02f);
    QList<QQuickItem*> rows;
    Collect(view.Window()->contentItem(), QStringLiteral("itemRow"), rows);
    EXPECT_GE(rows.size(), 5);
    EXPECT_LE(rows.size(), list.Scroll().PoolSize());
    // Only the first window is tapped. A second tap on the same item would clear the selection
    // instead of keeping it for the taller picture.
    if (height == 720) {
      // Sorted from top to bottom by scene position, so that index 1 is the second row on screen
      // and can be compared with the second item of the list.
      std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
      });
      // value returns a null pointer when there are too few rows, so the assertion fails cleanly
      // instead of reading past the end.
      QQuickItem* second = rows.value(1);
      ASSERT_NE(second, nullptr);
      view.Tap(second->mapToScene(QPointF(second->width() / 2, second->height() / 2)));
      EXPECT_EQ(list.CurrentlySelectedItem(), list.CurrentItems()[1]);
      scene.Tick(0.02f);
    }
    Save(view, height == 720 ? "screens/item-list.png" : "screens/item-list-tall.png");
  }
}

}  // namespace
}  // namespace zv::test

/*
 * Exercises the icon that shows one item: its corner text, frame, background and lucky mark, the
 * pulse, and the event it raises when tapped. SetItem chooses the look from the item's kind and
 * rarity, SetSelected changes the frame on top of that, and SetRed starts a pulse that moves on
 * with each scene tick. The fixture puts in settings whose frames have plain names, so a test can
 * read back which one was chosen. The last test draws the icon in a real window and taps it there.
 */
#include "ui/roster/UIItemIcon.h"

#include <gtest/gtest.h>

#include <memory>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "core/settings/Settings.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// Frames and backgrounds of our own, one icon name each, so a test can tell which one is shown.
SettingsSet FramedSettings() {
  // Works on a copy, so the current settings stay as they are until the fixture puts this set in
  // place for its own lifetime.
  SettingsSet set = Settings::Current();
  set.ui.commonRarityBorder.icon = "common-frame";
  set.ui.vevizRarityBorder.icon = "veviz-frame";
  set.ui.highlightBorder.icon = "highlight";
  set.ui.fancyItemBorder.icon = "fancy-frame";
  set.ui.fancyItemBorderHighlight.icon = "fancy-highlight";
  set.ui.fancyItemBackground.icon = "fancy-ground";
  set.ui.itemBackground.icon = "ground";
  set.ui.itemBackgroundReflection.icon = "reflection-ground";
  return set;
}

// The settings come first among the members, so the named frames are in place before the icon is
// built and until after it is destroyed.
class ItemIcon : public ::testing::Test {
 protected:
  ItemIcon() {
    scene.Root().Adopt(icon);
    scene.Start();
  }
  static std::shared_ptr<InventoryItem> Material(int stack) {
    auto item = std::make_shared<InventoryItem>();
    item->SetIcon("ore");
    item->SetStackedQuantity(stack);
    return item;
  }
  static std::shared_ptr<Armor> Helmet(int upgrade) {
    auto item = std::make_shared<Armor>();
    item->SetIcon("visored-helm");
    item->SetSlot(EquipmentSlot::Head);
    // Raises the level one step at a time from that of a new item, which is 0: Helmet(3) shows +3.
    for (int i = 0; i < upgrade; ++i) item->SetUpgradeLevel(item->UpgradeLevel() + 1);
    return item;
  }
  QString Frame() { return icon.border()->icon(); }

  ScopedSettings settings{FramedSettings()};
  Scene scene;
  UIItemIcon icon;
};

TEST_F(ItemIcon, TheCornerShowsTheUpgradeOfEquipmentAndTheCountOfAStack) {
  struct Case {
    std::shared_ptr<InventoryItem> item;
    const char* corner;
  };
  // Has both an upgrade and a stack count, to show which one wins the corner. For equipment it is
  // the upgrade: +2, not 5.
  auto stackedHelmet = Helmet(2);
  stackedHelmet->SetStackedQuantity(5);
  // An upgrade of 0 and a stack of 1 both leave the corner empty.
  for (const Case& c : {Case{Helmet(0), ""}, Case{Helmet(3), "+3"}, Case{Material(1), ""}, Case{Material(12), "12"},
                        Case{stackedHelmet, "+2"}}) {
    icon.SetItem(c.item);
    EXPECT_EQ(icon.multiplierText()->text(), QString::fromLatin1(c.corner));
    EXPECT_TRUE(icon.itemIcon()->shown());
  }
}

TEST_F(ItemIcon, FramesFollowKindAndRarityAndNoItemIsTheEmptyLook) {
  auto reflection = Material(1);
  reflection->SetAuthoredRarity(ItemRarity::Reflection);
  icon.SetItem(reflection);
  EXPECT_EQ(Frame(), "veviz-frame");
  EXPECT_EQ(icon.background()->icon(), "reflection-ground");

  // No rarity is set here: an amplifier gets the fancy frame and background by its kind.
  icon.SetItem(std::make_shared<Amplifier>());
  EXPECT_EQ(Frame(), "fancy-frame");
  EXPECT_EQ(icon.background()->icon(), "fancy-ground");
  icon.SetSelected(true);
  // A selected item keeps to its own family of frames, so this is the fancy highlight and not the
  // plain one.
  EXPECT_EQ(Frame(), "fancy-highlight");
  icon.SetSelected(false);

  auto lucky = Material(3);
  lucky->SetLuckyDrop(true);
  icon.SetItem(lucky);
  EXPECT_TRUE(icon.luckyItemImage()->shown());
  // The item before this was a lucky one, so the check for a hidden lucky mark shows that clearing
  // the item really takes it away.
  icon.SetItem(nullptr);
  EXPECT_EQ(Frame(), "common-frame");
  EXPECT_EQ(icon.background()->icon(), "ground");
  EXPECT_FALSE(icon.itemIcon()->shown());
  EXPECT_FALSE(icon.luckyItemImage()->shown());
  EXPECT_FALSE(icon.equippedImage()->shown());
  EXPECT_EQ(icon.multiplierText()->text(), "");
}

TEST_F(ItemIcon, WithoutDefaultPicturesANewItemKeepsFrameAndBackground) {
  icon.SetItem(Material(1));
  // From here on a new item leaves the pictures alone. The amplifier would otherwise bring the
  // fancy frame and background.
  icon.useDefaultSprites = false;
  icon.SetItem(std::make_shared<Amplifier>());
  EXPECT_EQ(Frame(), "common-frame");
  EXPECT_EQ(icon.background()->icon(), "ground");
  icon.SetSelected(true);  // selection still changes the frame
  // The highlight is the fancy one although the frame shown before was the common one, so
  // selection goes by the item now held.
  EXPECT_EQ(Frame(), "fancy-highlight");
}

TEST_F(ItemIcon, APulseBreathesAndSelectingStopsIt) {
  icon.SetRed();
  scene.Tick(0.5f);
  // It starts at the top, climbs past it for one frame and turns down.
  EXPECT_EQ(icon.CurrentMode(), UIItemIcon::Mode::GoingDown);
  // The pulse starts at 1, and the tick of 0.5 takes it to 1.5 before it turns.
  EXPECT_FLOAT_EQ(icon.CurrentRatio(), 1.5f);
  scene.Tick(0.5f);
  scene.Tick(0.5f);
  // Two more ticks of 0.5 bring the ratio from 1.5 through 1 to 0.5. The look there has a strength
  // of 0.75: the scale is 1 + 0.05 x 0.75 = 1.0375, and green and blue fall to 1 - 0.75 = 0.25.
  EXPECT_FLOAT_EQ(icon.CurrentRatio(), 0.5f);
  EXPECT_FLOAT_EQ(icon.scale(), 1 + 0.05f * 0.75f);
  EXPECT_EQ(icon.borderColor(), QColor::fromRgbF(1, 0.25f, 0.25f, 1));
  icon.SetSelected(true);
  // The result is read after a further tick, which must find the pulse disabled and the scale and
  // colour back at rest.
  scene.Tick(0.1f);
  EXPECT_EQ(icon.CurrentMode(), UIItemIcon::Mode::Disabled);
  EXPECT_EQ(icon.scale(), 1);
  EXPECT_EQ(icon.borderColor(), QColor(Qt::white));
}

TEST_F(ItemIcon, ATapTellsTheOwningScreenWhichIcon) {
  // Starts as null, so the test also fails if the event is never raised.
  UIItemIcon* tapped = nullptr;
  Connection listening = icon.OnClickedEvent.Subscribe([&](UIItemIcon& which) { tapped = &which; });
  icon.button()->click();
  EXPECT_EQ(tapped, &icon);
}

// A worn, upgraded, lucky helmet drawn to artifacts/screens/item-icon.png; a tap on the view reaches
// the owning screen.
TEST_F(ItemIcon, TheViewDrawsTheItemAndForwardsATap) {
  auto helmet = Helmet(3);
  helmet->SetLuckyDrop(true);
  icon.SetItem(helmet);
  QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Roster
    Window {
      id: win
      property ItemIconState icon
      width: 120; height: 120; visible: true
      color: Theme.ground
      UIItemIcon { x: 28; y: 28; icon: win.icon }
    })",
                 {{"icon", &icon}}, "ItemIcon.qml", [](QQmlEngine& engine) {
                   InstallShell(engine);
                   InstallRoster(engine);
                 });
  ASSERT_TRUE(view.Ready());
  EXPECT_TRUE(view.Window()->grabWindow().save(QString::fromStdString(ArtifactPath("screens/item-icon.png").string())));
  int taps = 0;
  // Counts the events, so a tap that the view passed on twice would fail as well as one that was
  // lost.
  Connection listening = icon.OnClickedEvent.Subscribe([&](UIItemIcon&) { ++taps; });
  // The middle of the 120 by 120 window, which has to lie on the icon placed at 28, 28.
  view.Tap(QPointF(60, 60));
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace zv::test

// Every area page of the game's own content, drawn in the game's window at both heights: no arena
// button covers another (its ring, its tile and the chip under it), and each lies whole on its page;
// nothing on a page is turned, as a turned smoothed shape costs the renderer a path of its own.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "../scene/GameWindow.h"
#include "QmlWindow.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"

namespace zv::test {
namespace {

// The items of the view whose object name is one of `names`, shown or not.
void Collect(QQuickItem* item, const std::map<QString, QQuickItem*>& names, std::map<QString, QQuickItem*>& found) {
  if (names.contains(item->objectName())) found[item->objectName()] = item;
  for (QQuickItem* child : item->childItems()) Collect(child, names, found);
}

QQuickItem* FindNamed(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = FindNamed(child, name)) return found;
  return nullptr;
}

// The items under `item` that are turned, by their class and place in the tree.
void CollectTurned(QQuickItem* item, const std::string& path, std::vector<std::string>& turned) {
  const std::string here = path + "/" + item->metaObject()->className();
  if (item->rotation() != 0) turned.push_back(here);
  for (QQuickItem* child : item->childItems()) CollectTurned(child, here, turned);
}

// What a button draws, in the window: the done ring reaches 9 beyond the 76 tile on each side, and
// the countdown or "Done" chip ends at the foot of the 102 high item.
QRectF Footprint(const QQuickItem& button) { return button.mapRectToScene(QRectF(-9, -9, 94, 111)); }

class AreaPageLayout : public GameScene, public ::testing::WithParamInterface<int> {};

TEST_P(AreaPageLayout, NoArenaButtonCoversAnotherOrLeavesItsPageAndNothingIsTurned) {
  ASSERT_TRUE(StartGame());
  QmlWindow window(kGameWindow, {{"ui", &Ui()}}, "Tour.qml", &InstallGameScreens);
  ASSERT_TRUE(window.Ready());
  window.Window()->resize(405, GetParam());
  PumpFor(50);

  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  const QVariantList pages = map.areas();
  ASSERT_GE(pages.size(), 4);
  for (qsizetype zone = 0; zone < pages.size(); ++zone) {
    SCOPED_TRACE("area " + std::to_string(zone + 1));
    // The map makes a page's view when the page comes near being shown.
    Game().ZoneManagerValue().SelectArea(static_cast<int>(zone), false);
    PumpFor(50);
    const UIAreaPage& page = map.Area(static_cast<int>(zone));
    std::map<QString, QQuickItem*> names;
    for (const QVariant& button : page.buttons()) names[qobject_cast<UIArenaIcon*>(button.value<QObject*>())->name()];
    QQuickItem* swipe = FindNamed(window.Window()->contentItem(), QStringLiteral("areaSwipe%1").arg(page.zone()));
    ASSERT_NE(swipe, nullptr);
    std::map<QString, QQuickItem*> found;
    Collect(swipe, names, found);
    ASSERT_EQ(found.size(), names.size());
    std::vector<std::string> turned;
    CollectTurned(swipe, "", turned);
    EXPECT_TRUE(turned.empty()) << turned.size() << " turned, the first " << turned.front();

    const QRectF inside = swipe->mapRectToScene(QRectF(0, 0, swipe->width(), swipe->height()));
    for (auto a = found.begin(); a != found.end(); ++a) {
      const QRectF drawn = Footprint(*a->second);
      EXPECT_TRUE(inside.contains(drawn)) << a->first.toStdString() << " leaves its page";
      for (auto b = std::next(a); b != found.end(); ++b)
        EXPECT_FALSE(drawn.intersects(Footprint(*b->second)))
            << a->first.toStdString() << " covers " << b->first.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, AreaPageLayout, ::testing::Values(720, 900),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Height" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zv::test

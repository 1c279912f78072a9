#include <gtest/gtest.h>

#include <QQuickItem>

#include "Artifacts.h"
#include "Pump.h"
#include "QmlWindow.h"
#include "RosterFixture.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

void InstallScreens(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
}

QByteArray PageWindow(int height) {
  return QByteArray(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Roster
    Window {
      id: win
      property RosterPageState page
      width: 405; height: HEIGHT; visible: true
      color: Theme.bar
      Stage {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.ground }
        UIAdventurerRosterPage {
          anchors.fill: parent
          anchors.topMargin: Theme.topBarHeight
          anchors.bottomMargin: Theme.tabBarHeight
          page: win.page
        }
      }
    })")
      .replace("HEIGHT", QByteArray::number(height));
}

// The items of the view with the name, in the order they are drawn; rows made by a repeater included.
void Collect(QQuickItem* item, const QString& name, QList<QQuickItem*>& out) {
  if (item->objectName() == name) out.append(item);
  for (QQuickItem* child : item->childItems()) Collect(child, name, out);
}

QQuickItem* Find(QmlWindow& view, const char* name, int nth = 0) {
  QList<QQuickItem*> items;
  Collect(view.Window()->contentItem(), QString::fromLatin1(name), items);
  return nth < items.size() ? items[nth] : nullptr;
}

QPointF Centre(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)); }

class RosterView : public RosterTest {
 protected:
  RosterView() : RosterTest(4) {
    const char* icons[] = {"visored-helm", "wizard-staff", "bowman", "crossed-swords"};
    for (int i = 0; i < 4; ++i) Hero(i).Record().spritePortrait = icons[i];
    Hero(0).SetWounds(0.6f);
    Hero(1).SetWounds(0.3f);
    Hero(2).SetWounds(0.5f);
    Hero(2).SetIsInCombat(true);
    Data().InstantRestTickets = 2;
    page.Refresh();
    Tile(1).StartRest(false);
    Frame();
  }
  void Save(QmlWindow& view, const std::string& file) {
    EXPECT_TRUE(view.Window()->grabWindow().save(QString::fromStdString(ArtifactPath(file).string())));
  }
};

// The page and its instant-rest popup, drawn to artifacts/screens/roster*.png at 405 x 720 and 900, and
// played through the real view: a tap on a rest button rests that hero; a tap on a resting hero's
// timer opens its popup, whose gold button rests it at once.
TEST_F(RosterView, TheRealViewRestsAndHealsAHero) {
  for (int height : {720, 900}) {
    SCOPED_TRACE(height);
    const std::string suffix = height == 720 ? "" : "-tall";
    const QByteArray qml = PageWindow(height);
    QmlWindow view(qml.constData(), {{"page", &page}}, "RosterPage.qml", &InstallScreens);
    ASSERT_TRUE(view.Ready());
    Save(view, "screens/roster" + suffix + ".png");

    if (height == 720) {
      QQuickItem* rest = Find(view, "restButton", 0);
      ASSERT_TRUE(rest && rest->isVisible());
      view.Tap(Centre(rest));
      EXPECT_TRUE(Hero(0).IsResting());
      Frame();
      QQuickItem* timer = Find(view, "timerButton", 1);
      ASSERT_TRUE(timer && timer->isVisible());
      view.Tap(Centre(timer));
      ASSERT_TRUE(page.instantRestPanel()->active());
      Save(view, "screens/roster-instant-rest.png");
      QQuickItem* gold = Find(view, "goldButton");
      ASSERT_TRUE(gold && gold->isVisible());
      view.Tap(Centre(gold));
      EXPECT_FALSE(Hero(1).IsResting());
      EXPECT_EQ(Gold(), 600);
      view.Tap(Centre(gold));  // a second quick tap pays nothing
      EXPECT_EQ(Gold(), 600);
    }
  }
}

// The arrows are made only while a hero is being moved: none before, the up arrow alone for the last
// row once its move button is tapped, and a tap on it moves that hero up.
TEST_F(RosterView, TheArrowsComeWithAMoveAndMoveTheHero) {
  QmlWindow view(PageWindow(900).constData(), {{"page", &page}}, "RosterPage.qml", &InstallScreens);
  ASSERT_TRUE(view.Ready());
  EXPECT_EQ(Find(view, "moveUp"), nullptr);
  EXPECT_EQ(Find(view, "moveDown"), nullptr);

  Adventurer* last = &Hero(3);
  QQuickItem* move = Find(view, "moveButton", 3);
  ASSERT_TRUE(move && move->isVisible());
  view.Tap(Centre(move));
  Frame();
  EXPECT_TRUE(Tile(3).IsMoving());
  QQuickItem* up = Find(view, "moveUp");
  ASSERT_TRUE(up && up->isVisible());
  // Laid out beside the move button once the window has drawn the row again.
  ASSERT_TRUE(PumpUntil([&] { return Centre(up).x() < move->mapToScene(QPointF(0, 0)).x(); }));
  QQuickItem* down = Find(view, "moveDown");
  EXPECT_TRUE(!down || !down->isVisible());
  view.Tap(Centre(up));
  EXPECT_EQ(&Hero(2), last);

  Tile(2).moveButton()->click();  // done
  Frame();
  EXPECT_EQ(Find(view, "moveUp"), nullptr);
}

TEST_F(RosterView, TheRemovalConfirmationClosesItself) {
  QmlWindow view(PageWindow(720).constData(), {{"page", &page}}, "RosterPage.qml", &InstallScreens);
  ASSERT_TRUE(view.Ready());
  page.RemoveAllGear();
  Frame();
  Save(view, "screens/roster-remove-all.png");
  QQuickItem* confirm = Find(view, "confirmButton");
  ASSERT_TRUE(confirm && confirm->isVisible());
  view.Tap(Centre(confirm));
  EXPECT_FALSE(page.removeAllPanel()->active());
}

}  // namespace
}  // namespace zv::test

/*
 * Checks a scrolling list that shows many rows through a small pool of reused views. InitData
 * starts from the top and Refresh keeps the place; both lay out rows, and later a tick does so
 * when scrolling has changed the first row in sight. For each row laid out the list raises
 * FillItem, and the fixture's handler records the index and activates the view. Rows are 110 high
 * with gaps of 2, so they repeat every 112, with a margin of 10 at either end.
 */
#include "ui/shell/InfiniteScroll.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <map>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "ShellFixture.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// A class with Q_OBJECT inside a .cpp file needs its generated .moc included at the end of that
// same file. The meta-object lets the QML row below read the title property.
class RowNode : public Node {
  Q_OBJECT
  ZV_WIDGET(zv::Label, title)
 public:
  RowNode() : Node(QStringLiteral("Row")) {}
  Button button;
};

InfiniteScroll::RowTemplate Rows() {
  return [] {
    auto row = std::make_unique<RowNode>();
    // Taken before the row is moved from. Moving the unique_ptr hands over ownership but leaves
    // the object where it is, so the pointer stays valid.
    Button* button = &row->button;
    return InfiniteScroll::RowView{std::move(row), button};
  };
}

class RecyclingList : public Shell {
 protected:
  InfiniteScroll& MakeList(double visibleHeight) {
    lists_.push_back(std::make_unique<InfiniteScroll>(QStringLiteral("List"), Rows(), visibleHeight));
    InfiniteScroll& list = *lists_.back();
    fills_.push_back(list.FillItem.Subscribe([this](int index, Node& view) {
      filled.push_back(index);
      // Tests can turn this off to see which views the list itself has hidden, as the handler
      // would otherwise switch them on again at once.
      if (activateOnFill) view.SetActive(true);
    }));
    scene.Root().Adopt(list);
    return list;
  }
  int ActiveViews(InfiniteScroll& list) {
    int n = 0;
    for (int i = 0; i < list.PoolSize(); ++i) n += list.View(i).active() ? 1 : 0;
    return n;
  }

  std::vector<int> filled;
  bool activateOnFill = true;
  std::vector<Connection> fills_;
  // Held by pointer, so the references MakeList returns stay valid when a later call makes the
  // vector grow.
  std::vector<std::unique_ptr<InfiniteScroll>> lists_;
};

TEST_F(RecyclingList, ThePoolHoldsTheRowsThatFitPlusTwo) {
  // 1,000 / 110 is about 9.09; 9.5 and 10.5 both round to the even 10.
  for (auto [height, pool] : std::map<double, int>{{1000, 11}, {1045, 12}, {1155, 12}}) {
    EXPECT_EQ(MakeList(height).PoolSize(), pool) << "visible height " << height;
  }
}

TEST_F(RecyclingList, StartingSizesTheContentAndFillsTheRowsFromTheTop) {
  InfiniteScroll& list = MakeList(1000);
  list.scroll()->SetContentY(500);
  // Starting also takes the list back to the top from the 500 set above. With no rows the content
  // is just the two margins, 20.
  list.InitData(0);
  EXPECT_EQ(list.contentHeight(), 20);
  EXPECT_EQ(ActiveViews(list), 0);
  EXPECT_EQ(list.scroll()->contentY(), 0);

  list.InitData(1);
  EXPECT_EQ(list.contentHeight(), 130);
  EXPECT_EQ(ActiveViews(list), 1);
  EXPECT_EQ(list.RowPosition(0), -10);

  filled.clear();
  list.InitData(100);
  // 100 rows of 110, 99 gaps of 2 and the margins: 11000 + 198 + 20.
  EXPECT_EQ(list.contentHeight(), 11218);
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(RecyclingList, ScrollingMovesTheViewsThatLeftToTheRowsComingIntoSight) {
  InfiniteScroll& list = MakeList(1000);
  list.InitData(100);
  // At the top the first row computes as -1, so the next frame lays out rows 0 to 9 again.
  filled.clear();
  scene.Tick(0.016f);
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  filled.clear();
  scene.Tick(0.016f);
  EXPECT_TRUE(filled.empty()) << "no change of the first row, no work";

  list.scroll()->SetContentY(114);
  scene.Tick(0.016f);
  EXPECT_EQ(filled.front(), 1) << "row 0 is no longer refreshed";
  EXPECT_EQ(filled.back(), 11);
  // A row goes to the view whose number is the row modulo the pool size: 11 % 11 = 0, so view 0,
  // which held row 0, now holds row 11. Its neighbours keep their rows.
  EXPECT_EQ(list.ShownIndex(0), 11);
  EXPECT_EQ(list.RowPosition(0), -(10 + 11 * 2 + 11 * 110));

  list.scroll()->SetContentY(13 * 112 + 10);
  scene.Tick(0.016f);
  EXPECT_EQ(list.ShownIndex(2), 13);
  // Positions run downwards as negative numbers: 10 + 13 * 112 = 1466. View 2 has this row because
  // 13 % 11 = 2.
  EXPECT_EQ(list.RowPosition(2), -1466);

  filled.clear();
  // A position that is an exact multiple of 112 counts the row before it as the first, so 98 * 112
  // starts at row 97. Eleven views would reach row 107, but the list ends at 99.
  list.scroll()->SetContentY(98 * 112);
  scene.Tick(0.016f);
  EXPECT_EQ(filled, (std::vector<int>{97, 98, 99})) << "rows past the end are skipped";
}

TEST_F(RecyclingList, RefreshKeepsThePlaceAndHidesEveryViewWhenTheListShrinks) {
  InfiniteScroll& list = MakeList(1000);
  list.InitData(50);
  // From here the handler leaves views alone, so any view still active after the refresh would be
  // one the list had not hidden.
  activateOnFill = false;
  list.Refresh(30);
  EXPECT_EQ(ActiveViews(list), 0) << "a shrinking list hides every view first";
  EXPECT_EQ(list.contentHeight(), 30 * 110 + 20 + 2 * 29);

  activateOnFill = true;
  list.scroll()->SetContentY(300);
  filled.clear();
  list.Refresh(30);
  // 300 / 112 is about 2.7, so row 2 is the first one in sight.
  EXPECT_EQ(filled.front(), 2) << "refilled where the list stands";
  list.Refresh(50);
  EXPECT_EQ(ActiveViews(list), list.PoolSize());

  const double height = list.contentHeight();
  list.Refresh(0);
  EXPECT_EQ(ActiveViews(list), 0);
  // Refreshing to no rows hides the views but keeps the old content height, whereas InitData(0)
  // shrinks it to the margins.
  EXPECT_EQ(list.contentHeight(), height);
}

TEST_F(RecyclingList, TouchingTheListClosesTheFilterPanelsAndAClickReportsItsRow) {
  Panel& crafting = Make("CraftingFilter", {});
  Panel& equipment = Make("EquipmentFilter", {});
  root.filterPanels = {&crafting.screen, &equipment.screen};
  InfiniteScroll& list = MakeList(1000);
  std::vector<int> clicked;
  Connection c = list.OnClickItem.Subscribe([&](int index, Node&) { clicked.push_back(index); });
  list.InitData(100);
  list.scroll()->SetContentY(114);
  scene.Tick(0.016f);

  crafting.screen.Enable(false, true, false);
  equipment.screen.Enable(false, true, false);
  dynamic_cast<RowNode&>(list.View(0)).button.click();
  // The click reports the row that the view shows at the moment, 11, and not the view's place in
  // the pool, 0.
  EXPECT_EQ(clicked, std::vector<int>{11});
  EXPECT_FALSE(crafting.active());
  EXPECT_FALSE(equipment.active());

  crafting.screen.Enable(false, true, false);
  list.scroll()->drag(0, 200);
  EXPECT_FALSE(crafting.active());
  // The drag closed the filter as a touch does, but it is not a click, so no second row was
  // reported.
  EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(RecyclingList, ATallerViewportAddsViewsToThePool) {
  InfiniteScroll& list = MakeList(560);
  list.InitData(100);
  ASSERT_EQ(list.PoolSize(), 7);
  list.scroll()->SetViewportHeight(740);
  // 560 / 110 rounds to 5 and 740 / 110 to 7; with the two spare views that gives 7 and then 9.
  EXPECT_EQ(list.PoolSize(), 9);
  // At the top the rows laid out start at -1, so one new view has no row yet: it is not drawn (at the
  // top, over the first row) until scrolling gives it one.
  EXPECT_EQ(ActiveViews(list), 8);
  for (int i = 0; i < list.PoolSize(); ++i) EXPECT_TRUE(!list.View(i).active() || list.ShownIndex(i) >= 0) << i;
  list.scroll()->SetContentY(300);
  scene.Tick(0.016f);
  EXPECT_EQ(ActiveViews(list), 9);
  list.scroll()->SetViewportHeight(300);
  EXPECT_EQ(list.PoolSize(), 9) << "views are never destroyed";
}

// The list's view draws each pooled row where the list placed it, with what the owner filled in, and
// follows the player's scrolling: artifacts/screens/list.png.
TEST_F(RecyclingList, TheViewDrawsThePooledRowsInPlace) {
  InfiniteScroll& list = MakeList(560);
  // Subscribed before InitData, so the first fill already sets the titles. The fixture's own
  // handler still activates the views.
  Connection named = list.FillItem.Subscribe([](int index, Node& view) {
    dynamic_cast<RowNode&>(view).title()->SetText(QStringLiteral("Row %1").arg(index + 1));
  });
  list.InitData(40);
  scene.Tick(0.016f);
  QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Shell
    Window {
      id: win
      property InfiniteScrollState list
      width: 405; height: 720; visible: true
      color: Theme.ground
      InfiniteScroll {
        objectName: "list"
        x: Theme.gap; y: 80; width: parent.width - 2 * Theme.gap; height: 560
        list: win.list
        row: ListRow {
          property Node node
          title: node ? node.title.text : ""
          subtitle: "Tier 2 · Material"
          tile.name: "crossed-swords"; tile.rarity: 2
        }
      }
    })",
                 {{"list", &list}}, "List.qml", &InstallShell);
  ASSERT_TRUE(view.Ready());
  EXPECT_EQ(list.PoolSize(), 7) << "the view reported the same height";
  const QImage picture = view.Window()->grabWindow();
  EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath("screens/list.png").string())));
  // The first row's title is drawn near the top of the list.
  EXPECT_EQ(list.ShownIndex(0), 0);
  auto* area = view.Window()->findChild<QQuickItem*>(QStringLiteral("list"));
  ASSERT_TRUE(area);
  // This multiple of 112 puts row 19 first, so row 20 is among the seven laid out and lands in
  // view 20 % 7 = 6.
  list.scroll()->SetContentY(20 * 112);
  scene.Tick(0.016f);
  EXPECT_EQ(list.ShownIndex(20 % list.PoolSize()), 20);
}

}  // namespace
}  // namespace zv::test

#include "InfiniteScrollTest.moc"

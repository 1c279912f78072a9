#pragma once
// A long vertical list of equal rows shown with a small pool of row views: as many as fit in the visible
// height plus two. As the list scrolls, the views that leave the top or bottom move to the rows coming
// into sight and the owner fills them again (FillItem). A click on a row is told to the owner with the
// row's data index (OnClickItem); any click or drag on the list closes the item lists' filter panels.
//
//   InfiniteScroll list{QStringLiteral("Items"), [] { return MakeItemRow(); }, 560};
//   Connection fill = list.FillItem.Subscribe([&](int index, Node& view) { ShowItem(index, view); });
//   list.InitData(items.size());
//
// Rows are placed by the position of their top edge, 0 at the top of the content and negative
// downward; the content's offset (`scroll.contentY`) grows as the list scrolls down.
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

// One pooled row view and where it is laid out.
class ScrollRow : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScrollRowState)
  QML_UNCREATABLE("made by its list")
  Q_PROPERTY(zv::Node* node READ node CONSTANT)
  // The top edge's position: 0 at the content's top, negative downward.
  ZV_STATE(double, position, SetPosition, 0.0)
  ZV_STATE(double, height, SetHeight, 0.0)

 public:
  ScrollRow(Node& node, QObject* parent) : QObject(parent), node_(&node) {}
  Node* node() const { return node_; }

 private:
  Node* node_;
};

struct ScrollLayout {
  int height = 110;  // one row
  int top = 10;      // empty space above the first row
  int bottom = 10;   // ... and below the last
  int spacing = 2;   // between two rows
};

class InfiniteScroll : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(InfiniteScrollState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::ScrollView, scroll)
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
  ZV_STATE(double, contentHeight, SetContentHeight, 0.0)

 public:
  using Layout = ScrollLayout;
  // A row view made from the owner's template; its button reports clicks.
  struct RowView {
    std::unique_ptr<Node> node;
    Button* button = nullptr;
  };
  using RowTemplate = std::function<RowView()>;

  // `visibleHeight` is the list's authored height; a taller viewport reported by the view counts
  // instead, and adds views to the pool.
  InfiniteScroll(QString name, RowTemplate rowTemplate, double visibleHeight, Layout layout = {});

  // Asks the owner to show data item `index` in the view.
  Event<int, Node&> FillItem;
  // The row showing data item `index` was clicked.
  Event<int, Node&> OnClickItem;

  // (Re)starts the list with `count` items, scrolled to the top.
  void InitData(int count);
  // Changes the item count and refills the visible rows where the list stands.
  void Refresh(int count);

  ScrollView& Content() { return scroll_; }
  const Layout& GetLayout() const { return layout_; }
  int PoolSize() const { return static_cast<int>(nodes_.size()); }
  Node& View(int i) const { return *nodes_[static_cast<std::size_t>(i)]; }
  double RowPosition(int i) const { return rects_[static_cast<std::size_t>(i)]->position(); }
  // The data index view `i` shows now, -1 for none yet.
  int ShownIndex(int i) const { return shown_[static_cast<std::size_t>(i)]; }

  QVariantList rows() const;

 Q_SIGNALS:
  void rowsChanged();

 protected:
  void OnEnable() override { MakePool(); }
  void Update(float dt) override;

 private:
  void MakePool();
  void AddViews(int count);
  void LayOutVisibleRows();
  void Place(int view, int row);
  void SetCount(int count);
  void Clicked(int view);
  void CloseFilterPanels();
  double VisibleHeight() const;

  RowTemplate template_;
  double visibleHeight_;
  Layout layout_;
  std::vector<Node*> nodes_;       // the pool, children of the list
  std::vector<ScrollRow*> rects_;  // the layout of each pooled view, same order
  std::vector<int> shown_;         // the data index each pooled view shows
  std::vector<Connection> clicks_;
  Connection drag_;
  Connection beginDrag_;
  int count_ = 0;
  bool init_ = false;
  int lastOffset_ = 0;  // the first visible row at the last re-layout
};

}  // namespace zv

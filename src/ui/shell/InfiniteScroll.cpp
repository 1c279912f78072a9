/*
 * Shows a long list through a small pool of views by giving data row r to view r % pool size.
 * InitData and Refresh set the count and the content height, while Update lays the rows out again
 * when the first row computed from the scroll offset changes. Scrolling and Refresh both end in
 * Place, which moves a view, records its row in shown_ and raises FillItem. A click reads shown_
 * to learn its row, so that record must stay in step with what each view displays.
 */
#include "ui/shell/InfiniteScroll.h"

#include "core/Numbers.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/NavigationRoot.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

InfiniteScroll::InfiniteScroll(QString name, RowTemplate rowTemplate, double visibleHeight, Layout layout)
    : Node(std::move(name)), template_(std::move(rowTemplate)), visibleHeight_(visibleHeight), layout_(layout) {
  drag_ = scroll_.Drag.Subscribe([this](double, double) { CloseFilterPanels(); });
  beginDrag_ = scroll_.BeginDrag.Subscribe([this](double, double) { CloseFilterPanels(); });
  // A taller window gives the list more height, and the pool more views.
  connect(&scroll_, &ScrollView::viewportHeightChanged, this, [this] {
    // Before the pool exists there is nothing to extend, because MakePool reads the height itself
    // when it runs.
    if (!init_) return;
    // A height of 560 with rows of 110 gives 5 + 2 = 7 views. A smaller result is ignored, so the
    // pool never shrinks.
    const int wanted = RoundToInt(static_cast<float>(VisibleHeight()) / static_cast<float>(layout_.height)) + 2;
    if (wanted <= PoolSize()) return;
    AddViews(wanted - PoolSize());
    // A new pool size changes which view r % n picks for a row, so the rows in sight are placed
    // again.
    Refresh(count_);
  });
}

double InfiniteScroll::VisibleHeight() const {
  return scroll_.viewportHeight() > 0 ? scroll_.viewportHeight() : visibleHeight_;
}

QVariantList InfiniteScroll::rows() const {
  QVariantList out;
  for (ScrollRow* row : rects_) out.push_back(QVariant::fromValue(row));
  return out;
}

void InfiniteScroll::MakePool() {
  if (init_) return;
  init_ = true;
  AddViews(RoundToInt(static_cast<float>(VisibleHeight()) / static_cast<float>(layout_.height)) + 2);
}

void InfiniteScroll::AddViews(int count) {
  for (int k = 0; k < count; ++k) {
    // This slot number is shared by rects_, shown_ and nodes_. Views are only appended, so the
    // click handler can keep it and look up the current row later.
    const int i = PoolSize();
    RowView view = template_();
    Node& node = Add(std::move(view.node));
    auto* rect = new ScrollRow(node, this);
    rect->SetHeight(layout_.height);
    rects_.push_back(rect);
    shown_.push_back(-1);
    nodes_.push_back(&node);
    if (view.button) clicks_.push_back(view.button->Clicked.Subscribe([this, i] { Clicked(i); }));
  }
  Q_EMIT rowsChanged();
}

void InfiniteScroll::SetCount(int count) {
  count_ = count;
  const int rows = std::max(count, 0);
  const double spacing = rows > 0 ? static_cast<double>(layout_.spacing) * (rows - 1) : 0.0;
  // With the default layout, 3 rows take 330 + 10 + 10 and two gaps of 2, so 354.
  SetContentHeight(static_cast<double>(rows) * layout_.height + layout_.top + layout_.bottom + spacing);
}

void InfiniteScroll::Place(int view, int row) {
  rects_[static_cast<std::size_t>(view)]->SetPosition(-(static_cast<double>(layout_.top) +
                                                        static_cast<double>(row) * layout_.spacing +
                                                        static_cast<double>(row) * layout_.height));
  shown_[static_cast<std::size_t>(view)] = row;
  FillItem(row, *nodes_[static_cast<std::size_t>(view)]);
}

void InfiniteScroll::InitData(int count) {
  MakePool();
  SetCount(count);
  scroll_.SetContentY(0);
  for (int i = 0; i < PoolSize(); ++i) {
    Node& view = *nodes_[static_cast<std::size_t>(i)];
    view.SetActive(i < count);
    rects_[static_cast<std::size_t>(i)]->SetPosition(
        -(static_cast<double>(layout_.top) + static_cast<double>(i) * (layout_.height + layout_.spacing)));
    if (i < count) {
      shown_[static_cast<std::size_t>(i)] = i;
      FillItem(i, view);
    }
  }
  // The last first row is kept, so the next frame may lay the rows out again.
}

void InfiniteScroll::Update(float) {
  const double step = static_cast<double>(layout_.spacing) + layout_.height;
  // At offset 0 the default layout gives -2 / 112, which floors to -1, so the first row can be
  // negative. At offset 114 it is 1.
  const int first = FloorToInt((scroll_.contentY() - layout_.spacing - layout_.bottom + layout_.top) / step);
  if (count_ == 0 || first == lastOffset_) return;
  lastOffset_ = first;
  LayOutVisibleRows();
}

void InfiniteScroll::LayOutVisibleRows() {
  const int n = PoolSize();
  if (n == 0) return;
  // Any n rows in sequence have different remainders, so no two share a view. With 7 views, going
  // from first row 3 to 4 moves only view 3, from row 3 to row 10, though the other rows are
  // filled again too.
  for (int r = lastOffset_; r < lastOffset_ + n; ++r)
    if (r >= 0 && r < count_) Place(r % n, r);
}

void InfiniteScroll::Refresh(int count) {
  MakePool();
  // Compared before SetCount overwrites the old count.
  const bool shrank = count < count_;
  if (count == 0) {
    // The content keeps its height.
    count_ = 0;
    for (Node* view : nodes_) view->SetActive(false);
    return;
  }
  SetCount(count);
  // A shrinking list hides every view; the owner's fill shows the ones it fills.
  for (int i = 0; i < PoolSize(); ++i) nodes_[static_cast<std::size_t>(i)]->SetActive(!shrank && i < count);
  const double step = static_cast<double>(layout_.spacing) + layout_.height;
  // Stored here as well, so the next Update finds the same first row and does not repeat the
  // layout.
  lastOffset_ = FloorToInt((scroll_.contentY() - layout_.spacing - layout_.bottom + layout_.top) / step);
  LayOutVisibleRows();
  // A view that shows no row yet (one added for a taller window while the list is at its top) is not
  // drawn over the first row; the owner's fill shows it once it gets one.
  for (int i = 0; i < PoolSize(); ++i) {
    if (shown_[static_cast<std::size_t>(i)] < 0) nodes_[static_cast<std::size_t>(i)]->SetActive(false);
  }
}

void InfiniteScroll::Clicked(int view) {
  OnClickItem(shown_[static_cast<std::size_t>(view)], *nodes_[static_cast<std::size_t>(view)]);
  CloseFilterPanels();
}

void InfiniteScroll::CloseFilterPanels() {
  BackButtonManager* manager = BackButtonManager::Instance();
  NavigationRoot* root = manager ? manager->Root() : nullptr;
  if (!root) return;
  for (UIBackableObject* panel : root->ListFilterPanels())
    if (panel) panel->Disable(false, true, true, false);
}

}  // namespace zv

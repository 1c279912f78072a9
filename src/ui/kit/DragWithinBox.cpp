#include "ui/kit/DragWithinBox.h"

#include <algorithm>

namespace zv {

DragWithinBox::DragWithinBox(ScrollView& scroll, QString name) : Node(std::move(name)), scroll_(scroll) {
  dragged_ = scroll_.Drag.Subscribe([this](double, double) { OnDrag(); });
}

double DragWithinBox::Clamp(double offset, double content, double viewport) {
  // Smaller content may move from the viewport's start (offset 0) to its end (content - viewport < 0);
  // larger content from its own start to its own end.
  const double end = content - viewport;
  return std::clamp(offset, std::min(0.0, end), std::max(0.0, end));
}

void DragWithinBox::OnDrag() {
  if (!activeInHierarchy()) return;
  scroll_.SetPosition(Clamp(scroll_.contentX(), scroll_.contentWidth(), scroll_.viewportWidth()),
                      Clamp(scroll_.contentY(), scroll_.contentHeight(), scroll_.viewportHeight()));
}

}  // namespace zv

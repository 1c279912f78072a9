#pragma once
// Keeps a scroll view's content from being dragged out of its viewport. On every drag over the view the
// content is held inside the viewport along each direction where it is smaller, and over the whole of
// the viewport where it is larger, so no edge of it ever comes loose from the box. It works only while
// its node is active, so it follows the panel it sits under.
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class DragWithinBox : public zv::Node {
  Q_OBJECT
 public:
  explicit DragWithinBox(ScrollView& scroll, QString name = QStringLiteral("DragWithinBox"));

  // The offset of a viewport of length `viewport` over content of length `content`, in the view's sense
  // (the content sits at -offset), brought back inside the box.
  static double Clamp(double offset, double content, double viewport);

 private:
  void OnDrag();

  ScrollView& scroll_;
  Connection dragged_;
};

}  // namespace zv

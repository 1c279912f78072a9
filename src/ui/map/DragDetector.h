#pragma once
// The swipe between map areas. The area page's content follows the player's finger sideways; dragged
// beyond kDragValue to the right it selects the previous area, to the left the next one. One swipe is
// made per showing of the page: after it the content stays where the finger left it (the spring back
// is made very slow) while the next area fades in, and the page closing puts everything back. Nothing
// happens while fewer than two areas are paid for.
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class DragDetector : public zv::Node {
  Q_OBJECT
 public:
  static constexpr double kDragValue = 110;
  // How quickly the content springs back, in seconds, before a swipe and after it.
  static constexpr double kElasticity = 0.075;
  static constexpr double kSwipedElasticity = 100;

  explicit DragDetector(ScrollView& scroll, QString name = QStringLiteral("DragDetector"));

  bool Dragged() const { return dragged_; }

 protected:
  void OnDisable() override;

 private:
  // `x`: where the content stands, right of its place when positive.
  void OnMoved(double x);

  ScrollView& scroll_;
  bool dragged_ = false;
  Connection moved_;
};

}  // namespace zv

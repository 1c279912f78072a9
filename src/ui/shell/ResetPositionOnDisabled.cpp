/*
 * When the node is disabled, sets the scroll position to 0 on the axes chosen for reset and hands
 * the current value back on the others.
 */
#include "ui/shell/ResetPositionOnDisabled.h"

namespace zv {

ResetPositionOnDisabled::ResetPositionOnDisabled(QString name, ScrollView& target, bool resetVertical,
                                                 bool resetHorizontal)
    : Node(std::move(name)), target_(target), resetVertical_(resetVertical), resetHorizontal_(resetHorizontal) {}

void ResetPositionOnDisabled::OnDisable() {
  target_.SetPosition(resetHorizontal_ ? 0.0 : target_.contentX(), resetVertical_ ? 0.0 : target_.contentY());
}

}  // namespace zv

/*
 * Ties the close button's tap to Close, which does nothing unless the panel is active.
 */
#include "ui/map/UIRestAndLoadPanel.h"

namespace zv {

UIRestAndLoadPanel::UIRestAndLoadPanel(ScreenSettings settings)
    : Node(QStringLiteral("RestAndLoadPanel"), false), backable_(*this, settings) {
  closeTapped_ = closeButton_.Clicked.Subscribe([this] { Close(); });
}

}  // namespace zv

/*
 * Passes the confirming button's clicks to `Confirmed` and the close control's to Close, and
 * starts with the optional widgets hidden.
 */
#include "ui/shell/SimplePanel.h"

namespace zv {

SimplePanel::SimplePanel(QString name, ScreenSettings settings)
    : Node(std::move(name), false), backable_(*this, settings) {
  confirmClicked_ = confirm_.Clicked.Subscribe([this] { Confirmed(); });
  closeClicked_ = close_.Clicked.Subscribe([this] { Close(); });
  doNotShowAgain_.SetShown(false);
  picture_.SetShown(false);
  text2_.SetShown(false);
}

}  // namespace zv

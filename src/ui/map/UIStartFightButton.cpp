/*
 * Reduces press, release and exit to one flag, from which Update drives the hold frame by frame.
 * While the flag is set the timer and the fill grow until the action can run; on the first frame
 * without it both return to 0.
 */
#include "ui/map/UIStartFightButton.h"

namespace zv {

UIStartFightButton::UIStartFightButton(QString name, bool startFight, float holdDuration, float holdStartDuration)
    : Node(std::move(name)),
      startFight_(startFight),
      holdDuration_(holdDuration > 0 ? holdDuration : kDefaultHoldDuration),
      holdStartDuration_(holdStartDuration) {
  down_ = pointer_.Down.Subscribe([this] { OnPointerDown(); });
  up_ = pointer_.Up.Subscribe([this] { OnPointerUp(); });
  exit_ = pointer_.Exit.Subscribe([this] { OnPointerExit(); });
}

void UIStartFightButton::OnPointerDown() {
  pointerDown_ = true;
  // A hold can start part way: with a start of 0.5 and a hold of 2.5, the fill begins at 0.2 and 2
  // seconds remain.
  holdTimer_ = holdStartDuration_;
}

void UIStartFightButton::OnPointerExit() { pointerDown_ = false; }

void UIStartFightButton::OnPointerUp() { pointerDown_ = false; }

void UIStartFightButton::Update(float dt) {
  if (pointerDown_) {
    holdTimer_ += dt;
    SetFillAmount(holdTimer_ / holdDuration_);
    if (holdTimer_ >= holdDuration_ && !(busy_ && busy_())) {
      // Released before the action runs: the action may close the screen and with it this button.
      pointerDown_ = false;
      if (action_) action_();
    }
  } else if (holdTimer_ > 0) {
    holdTimer_ = 0;
    SetFillAmount(0);
  }
}

}  // namespace zv

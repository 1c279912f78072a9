#pragma once
// The hold-to-start button (and, with `startFight` false, the hold-to-abandon button of a second stage):
// holding it for its hold time fills it and then runs its action, once, on the first frame on which
// the game is not busy. Releasing or leaving it before then empties it again.
#include <functional>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class UIStartFightButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(StartFightButtonState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Pointer, pointer)
  // The hold progress, 0 and up (it may pass 1 while the game is busy).
  ZV_STATE(float, fillAmount, SetFillAmount, 0.0f)
  Q_PROPERTY(bool startFight READ StartsFight CONSTANT)

 public:
  static constexpr float kDefaultHoldDuration = 2.5f;

  UIStartFightButton(QString name, bool startFight, float holdDuration = kDefaultHoldDuration,
                     float holdStartDuration = 0);

  // What the hold runs, and what says the game is busy (GameManager.Locked).
  void SetAction(std::function<void()> action) { action_ = std::move(action); }
  void SetBusy(std::function<bool()> busy) { busy_ = std::move(busy); }

  void OnPointerDown();
  void OnPointerExit();
  void OnPointerUp();

  bool StartsFight() const { return startFight_; }

 protected:
  void Update(float dt) override;

 private:
  bool startFight_;
  float holdDuration_;
  float holdStartDuration_;
  float holdTimer_ = 0;
  bool pointerDown_ = false;
  std::function<void()> action_;
  std::function<bool()> busy_;
  Connection down_, up_, exit_;
};

}  // namespace zv

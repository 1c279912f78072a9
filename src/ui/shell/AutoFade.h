#pragma once
// A short notice that shows and fades out by itself ("No hero is available", "Setup saved"): opaque for
// a moment, then fading slowly, steadily and quickly in turn. StartFade() shows it again from the start,
// also while it fades. It opens and closes through its screen component, on no stack and without
// blocking input.
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class AutoFade : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AutoFadeState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, message)

 public:
  // Starts hidden.
  explicit AutoFade(QString name = QStringLiteral("AutoFade"), float fadeSpeed = 0.25f, float startupDuration = 0.25f);

  void StartFade();
  // Shows the text as the notice.
  void StartFade(const QString& text);

  UIBackableObject* screen() { return &backable_; }
  float Alpha() const { return backable_.Alpha(); }

 protected:
  void Update(float dt) override;
  void OnDisable() override;

 private:
  UIBackableObject backable_;
  float fadeSpeed_;  // alpha per second in the middle stretch
  float startupDuration_;
  float startupTimer_ = 0;  // seconds left at full alpha
};

}  // namespace zv

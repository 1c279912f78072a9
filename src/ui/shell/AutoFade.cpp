/*
 * Holds a notice at full alpha for a moment, then lowers it frame by frame and closes the screen.
 */
#include "ui/shell/AutoFade.h"

namespace zv {

AutoFade::AutoFade(QString name, float fadeSpeed, float startupDuration)
    : Node(std::move(name), false),
      backable_(*this, ScreenSettings::OnNoStack()),  // takes no input and has no clips
      fadeSpeed_(fadeSpeed),
      startupDuration_(startupDuration) {
  backable_.group()->SetAlpha(0);
}

void AutoFade::StartFade() {
  backable_.Enable(false, true, false);
  // Set after Enable, so a restart in mid-fade begins opaque again.
  backable_.group()->SetAlpha(1);
  startupTimer_ = startupDuration_;
}

void AutoFade::StartFade(const QString& text) {
  message_.SetText(text);
  StartFade();
}

// At the default speed 0.25, alpha takes about 1.6 s from 1 to 0.9, 2 s down to 0.4 and 0.5 s to
// the end, after the 0.25 s hold.
void AutoFade::Update(float dt) {
  if (startupTimer_ > 0) {
    startupTimer_ -= dt;
    return;
  }
  Group& group = *backable_.group();
  const float alpha = group.alpha();
  // Slowly while nearly opaque, then steadily, then quickly out.
  if (alpha > 0.9f) {
    group.SetAlpha(alpha - 0.25f * fadeSpeed_ * dt);
  } else if (alpha > 0.4f) {
    group.SetAlpha(alpha - fadeSpeed_ * dt);
  } else if (alpha > 0.0001f) {
    group.SetAlpha(alpha - 3 * fadeSpeed_ * dt);
  } else {
    // Reached on the update after alpha has dropped to 0.0001 or less.
    group.SetAlpha(1);
    backable_.Disable(false, true, false, false);
  }
}

void AutoFade::OnDisable() { backable_.group()->SetAlpha(0); }

}  // namespace zv

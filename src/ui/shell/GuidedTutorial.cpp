/*
 * Runs a guided overlay as a row of step nodes, of which SetCurrent() keeps at most one open.
 * Update() polls each frame: it ends the overlay if its host is gone, follows a step opened
 * elsewhere, then asks the current step's rule whether it is done. OpenFrom() finds the next step
 * that applies and calls End() when none is left. Rules and undone checks sit in vectors parallel
 * to the steps, so one index serves all three.
 */
#include "ui/shell/GuidedTutorial.h"

namespace zv {

GuidedStep::GuidedStep(QString name) : Node(std::move(name), false), backable_(*this, ScreenSettings::OnNoStack()) {}

GuidedTutorial::GuidedTutorial(const QString& name, int steps, Widget& blocker)
    : Node(name, false), backable_(*this, ScreenSettings::OnNoStack()), blocker_(blocker) {
  for (int n = 1; n <= steps; ++n) {
    auto& step = steps_.emplace_back(std::make_unique<GuidedStep>(name + QStringLiteral("Step") + QString::number(n)));
    Adopt(*step);
  }
  // An empty rule is valid: its step applies and is never done by itself.
  rules_.resize(steps_.size());
  undone_.resize(steps_.size());
  skipClicked_ = skip_.Clicked.Subscribe([this] { End(); });
}

bool GuidedTutorial::Applies(int index) const {
  const GuidedRule& rule = rules_[static_cast<std::size_t>(index)];
  return !rule.applies || rule.applies();
}

bool GuidedTutorial::Done(int index) const {
  const GuidedRule& rule = rules_[static_cast<std::size_t>(index)];
  return rule.done && rule.done();
}

void GuidedTutorial::SetCurrent(int index) {
  index_ = index;
  GuidedStep* step = index >= 0 ? steps_[static_cast<std::size_t>(index)].get() : nullptr;
  // Closes the others before opening the new step; index -1 matches no step and so closes them
  // all.
  for (const auto& other : steps_)
    if (other.get() != step && other->IsOpen()) other->Screen().Disable(false, false, true, true);
  if (step && !step->IsOpen()) step->Screen().Enable(false, false, true);
  if (step == current_) return;
  current_ = step;
  Q_EMIT currentChanged();
}

void GuidedTutorial::OpenFrom(int index) {
  // An index past the last step skips the loop and ends the overlay.
  for (int i = index; i < StepCount(); ++i) {
    if (Applies(i)) {
      SetCurrent(i);
      return;
    }
  }
  End();
}

void GuidedTutorial::End() {
  SetCurrent(-1);
  // The test lets End() run again on a closed overlay without disabling it twice.
  if (activeInHierarchy()) backable_.Disable(false, true, true, false);
  LowerBlocker();
}

void GuidedTutorial::ShareBlocker(const std::vector<GuidedTutorial*>& overlays) {
  for (GuidedTutorial* overlay : overlays) {
    // Cleared first, so a later call replaces the group. The pointers are not owned: the overlays
    // must outlive each other's use of them.
    overlay->sharing_.clear();
    for (GuidedTutorial* other : overlays)
      if (other != overlay) overlay->sharing_.push_back(other);
  }
}

void GuidedTutorial::LowerBlocker() {
  for (const GuidedTutorial* other : sharing_)
    if (other->activeInHierarchy()) return;
  blocker_.SetShown(false);
}

void GuidedTutorial::OnDisable() {
  SetCurrent(-1);
  LowerBlocker();
}

void GuidedTutorial::OnEnable() {
  index_ = -1;
  // A step already open is kept, the last one if there are several; otherwise the run starts at
  // the first that applies.
  for (int i = 0; i < StepCount(); ++i)
    if (steps_[static_cast<std::size_t>(i)]->IsOpen()) index_ = i;
  if (index_ < 0) {
    OpenFrom(0);
  } else {
    SetCurrent(index_);
  }
}

void GuidedTutorial::Update(float) {
  if (host_ && !host_()) {
    End();
    return;
  }
  // A screen that owns a step may have moved the overlay on: follow the step it opened.
  int open = -1;
  // Searched from the end, so if step 3 opens before step 2 closes, step 3 wins.
  for (int i = StepCount() - 1; i >= 0 && open < 0; --i)
    if (steps_[static_cast<std::size_t>(i)]->IsOpen()) open = i;
  if (open < 0) {
    OpenFrom(index_ + 1);
  } else if (open != index_ || !current_) {
    SetCurrent(open);
  }
  // OpenFrom() may just have ended the overlay, leaving index_ at -1, which must not index the
  // rules below.
  if (!current_) return;
  if (Done(index_)) {
    const auto& undone = undone_[static_cast<std::size_t>(index_)];
    OpenFrom(undone && undone() ? 0 : index_ + 1);
    return;
  }
  if (const auto& target = rules_[static_cast<std::size_t>(index_)].target) current_->SetTarget(target());
}

}  // namespace zv

#pragma once
// A guided overlay: a short run of steps over the real screens, each saying what to do and pointing
// at the control to press. It never takes a tap: the player presses the real control under it, and
// the overlay moves on when the step's rule sees it done. Its blocker keeps the back key still while it
// runs, so it must always end: when the screen it lives on goes away, when its last step is done, or
// when the player skips it. The screens that own a step may also move it on themselves (closing one
// step's screen and opening another's); the overlay follows.
//
// The texts are set where the scene is built; the rules come from the scene, which sees the screens.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

// One step: its text and the name of the control it points at (empty: it points at nothing).
class GuidedStep : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(GuidedStepState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, text)
  ZV_STATE(QString, target, SetTarget, QString())

 public:
  explicit GuidedStep(QString name);

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  bool IsOpen() const { return activeInHierarchy(); }

 private:
  UIBackableObject backable_;
};

// What the scene tells of a step. A step that does not apply is passed over; a step with no `done`
// waits for its screen to be moved on by the code that owns it. `target`, when given, is asked each
// frame, so the pointer can follow the control the step needs now.
struct GuidedRule {
  std::function<bool()> applies;
  std::function<bool()> done;
  std::function<QString()> target;
};

class GuidedTutorial : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(GuidedTutorialState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::GuidedStep* current READ current NOTIFY currentChanged)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Button, skip)

 public:
  // `blocker` is the overlays' input blocker, lowered when the overlay ends.
  GuidedTutorial(const QString& name, int steps, Widget& blocker);

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  // Step n, counted from 1 as the player reads them.
  GuidedStep& Step(int n) { return *steps_.at(static_cast<std::size_t>(n - 1)); }
  int StepCount() const { return static_cast<int>(steps_.size()); }
  void SetRule(int n, GuidedRule rule) { rules_.at(static_cast<std::size_t>(n - 1)) = std::move(rule); }
  // Asked when step n is done: true when it ended without its goal (a picker closed empty), and the
  // overlay goes back to its first step that applies instead of moving on.
  void SetUndone(int n, std::function<bool()> undone) {
    undone_.at(static_cast<std::size_t>(n - 1)) = std::move(undone);
  }
  // The screen the overlay lives on is still there; once false the overlay ends.
  void SetHost(std::function<bool()> host) { host_ = std::move(host); }

  // The step shown now, null when none is.
  GuidedStep* current() const { return current_; }
  // Closes every step, the overlay and the blocker.
  void End();
  // Overlays that raise the same blocker: it comes down only when none of them runs any more.
  static void ShareBlocker(const std::vector<GuidedTutorial*>& overlays);
  // Lowers the blocker unless an overlay that shares it still runs.
  void LowerBlocker();

 Q_SIGNALS:
  void currentChanged();

 protected:
  void OnEnable() override;
  // Closed through its screen (or with its host): its steps close, and the blocker comes down.
  void OnDisable() override;
  void Update(float dt) override;

 private:
  bool Applies(int index) const;
  bool Done(int index) const;
  // Opens the first step from `index` on that applies; ends the overlay when none does.
  void OpenFrom(int index);
  void SetCurrent(int index);

  UIBackableObject backable_;
  Widget& blocker_;
  std::vector<std::unique_ptr<GuidedStep>> steps_;
  std::vector<GuidedRule> rules_;
  std::vector<std::function<bool()>> undone_;
  std::function<bool()> host_;
  std::vector<GuidedTutorial*> sharing_;  // the others that raise the blocker
  GuidedStep* current_ = nullptr;
  int index_ = -1;
  Connection skipClicked_;
};

}  // namespace zv

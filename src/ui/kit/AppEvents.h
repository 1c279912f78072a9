#pragma once
// What the window tells the game: minimising is a pause and restoring a resume, closing is a quit,
// focus comes and goes, and Escape (or a device's back key) is the back key.
#include <QObject>
#include <QPointer>

#include "core/Event.h"

class QWindow;

namespace zv {

class AppEvents : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  Event<> Paused;
  Event<> Resumed;
  Event<> Quitting;
  Event<> Back;
  Event<bool> Focus;

  bool IsPaused() const { return paused_; }

  // Follows the window's state and keys, and the application's state.
  void Watch(QWindow* window);

  // What the watched window reports, also callable by tests.
  void SetMinimised(bool minimised);
  void SetFocused(bool focused);
  void RequestQuit();
  // The machine slept while the program ran: a pause and a resume, unless already paused.
  void Slept();
  void PressBack() { Back(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWindow> window_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitting_ = false;
};

}  // namespace zv

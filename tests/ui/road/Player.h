#pragma once
// A player's hand on the real window: finds the drawn control that shows a screen's state (or carries
// a name) and presses it with real mouse events at its place on the screen, as a finger would. Nothing
// here calls the game: whatever the press reaches is what the player would reach.
#include <gtest/gtest.h>

#include <QtQuickTest/quicktest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <string>

#include "Pump.h"

namespace zv::test {

class Player {
 public:
  // `frames` runs the game for a number of frames; `still` is true while no transition swallows
  // presses, which a player waits for as a matter of course.
  Player(QQuickWindow& window, std::function<void(int)> frames, std::function<bool()> still)
      : window_(window), frames_(std::move(frames)), still_(std::move(still)) {}

  // The drawn item that shows `state`: a control whose button, pointer, slot, zone, arena, tile or item
  // square it is.
  QQuickItem* Showing(const QObject* state) const {
    return Find([state](QQuickItem& item) { return Shows(item, state); });
  }
  // The drawn item of that object name.
  QQuickItem* Named(const QString& name) const {
    return Find([&name](QQuickItem& item) { return item.objectName() == name; });
  }

  // Presses and lets go at the middle of the item; false when it is not drawn.
  ::testing::AssertionResult Tap(QQuickItem* item, int frames = 3) {
    if (!item) return ::testing::AssertionFailure() << "nothing to tap is drawn";
    WaitStill();
    Press(Middle(*item), true);
    Press(Middle(*item), false);
    Settle(frames);
    return ::testing::AssertionSuccess();
  }
  // A control that is still fading or sliding in is waited for, as a player waits to see it.
  ::testing::AssertionResult Tap(const QObject* state, int frames = 3) {
    return Tap(Await([this, state] { return Showing(state); }), frames);
  }
  ::testing::AssertionResult TapNamed(const char* name, int frames = 3) {
    const QString wanted = QString::fromLatin1(name);
    QQuickItem* item = Await([this, &wanted] { return Named(wanted); });
    if (!item) return ::testing::AssertionFailure() << "no \"" << name << "\" is drawn";
    return Tap(item, frames);
  }
  // Two taps with no frame of the game between them.
  ::testing::AssertionResult DoubleTap(const QObject* state) {
    QQuickItem* item = Showing(state);
    if (!item) return ::testing::AssertionFailure() << "nothing to tap is drawn";
    WaitStill();
    for (int i = 0; i < 2; ++i) {
      Press(Middle(*item), true);
      Press(Middle(*item), false);
    }
    Settle(3);
    return ::testing::AssertionSuccess();
  }
  // Presses at a point of the window, holds it for `frames` frames of the game, lets go.
  void Hold(QPointF at, int frames) {
    WaitStill();
    PressFor(at, frames);
  }
  // The same at a point given in the item's own coordinates (outside it for a near miss): the point is
  // placed once the screen stands still, where the item is then.
  void Hold(const QQuickItem& item, QPointF local, int frames) {
    WaitStill();
    PressFor(item.mapToScene(local), frames);
  }
  // Types the text, key by key, into the field that has the focus (tap it first).
  void Type(const QString& text) {
    for (const QChar c : text) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&window_, &key);
      }
    }
    Settle(2);
  }
  static QPointF Middle(const QQuickItem& item) {
    return item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
  }

  void Settle(int frames) {
    for (int i = 0; i < frames; ++i) {
      frames_(1);
      QCoreApplication::processEvents();
    }
  }

 private:
  // The item `find` gives once it is drawn: the game runs frames and the window draws meanwhile, for a
  // bounded while (animations of the views run on the window's own clock).
  QQuickItem* Await(const std::function<QQuickItem*()>& find) {
    WaitStill();
    QQuickItem* item = find();
    for (int i = 0; !item && i < 100; ++i) {
      Settle(1);
      PumpFor(10);
      item = find();
    }
    return item;
  }
  // No transition runs, and the window has laid out what changed: it does so when it next draws, which
  // comes on the wall clock, so a control that a panel's new content moves stands where it will be
  // pressed only then.
  void WaitStill() {
    for (int i = 0; i < 120 && still_ && !still_(); ++i) Settle(1);
    QQuickTest::qWaitForPolish(&window_);
  }
  static bool Drawn(const QQuickItem& item) {
    if (!item.isVisible() || item.width() <= 0 || item.height() <= 0) return false;
    for (const QQuickItem* at = &item; at; at = at->parentItem())
      if (at->opacity() <= 0) return false;
    return true;
  }
  static bool Shows(const QQuickItem& item, const QObject* state) {
    for (const char* name : {"button", "pointer", "slot", "zone", "arena", "tile", "hold", "icon"}) {
      const QVariant value = item.property(name);
      if (value.isValid() && value.value<QObject*>() == state) return true;
    }
    return false;
  }
  QQuickItem* Find(const std::function<bool(QQuickItem&)>& match) const { return Find(window_.contentItem(), match); }
  static QQuickItem* Find(QQuickItem* item, const std::function<bool(QQuickItem&)>& match) {
    if (!item || !Drawn(*item)) return nullptr;
    if (match(*item)) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = Find(child, match)) return found;
    return nullptr;
  }
  void PressFor(QPointF at, int frames) {
    Press(at, true);
    Settle(frames);
    Press(at, false);
    Settle(3);
  }
  void Press(QPointF at, bool down) {
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, at, window_.mapToGlobal(at),
                      Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &event);
  }

  QQuickWindow& window_;
  std::function<void(int)> frames_;
  std::function<bool()> still_;
};

}  // namespace zv::test

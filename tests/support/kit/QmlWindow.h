#pragma once
// A window made from a QML text with the interface kit installed and the given objects set as its
// properties, as a screen's view is handed its states. Screen tests make one, wait for its first frame,
// then press and look. A text whose root is a plain item (no window) makes just the item.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <initializer_list>
#include <memory>
#include <utility>

#include "Pump.h"
#include "ui/kit/Kit.h"

namespace zv::test {

class QmlWindow {
 public:
  using Property = std::pair<const char*, QObject*>;

  // `name` only labels the text in Qt's messages; `install` registers the modules of the screens'
  // layers (InstallShell, ...) after the kit. Check Ready() before using the window.
  QmlWindow(const char* qml, std::initializer_list<Property> properties, const char* name = "Test.qml",
            void (*install)(QQmlEngine&) = nullptr) {
    InstallKit(engine_);
    if (install) install(engine_);
    QQmlComponent component(&engine_);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/") + QString::fromLatin1(name)));
    QVariantMap initial;
    for (const auto& [key, object] : properties) initial.insert(QString::fromLatin1(key), QVariant::fromValue(object));
    if (component.isReady()) root_.reset(component.createWithInitialProperties(initial));
    if (!root_) {
      error_ = component.errorString().toStdString();
      return;
    }
    window_ = qobject_cast<QQuickWindow*>(root_.get());
    if (window_) QObject::connect(window_, &QQuickWindow::afterRendering, [this] { ++frames_; });
  }

  // Made, and a window drawn at least once within the wait.
  ::testing::AssertionResult Ready() {
    if (!root_) return ::testing::AssertionFailure() << "the view does not load: " << error_;
    if (window_ && !PumpUntil([this] { return frames_ > 0; }))
      return ::testing::AssertionFailure() << "the view never drew";
    return ::testing::AssertionSuccess();
  }

  QQuickWindow* Window() const { return window_; }
  // A press and release of the left button at a point of the window, as the player's tap.
  void Tap(QPointF at) const {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      const bool down = type == QEvent::MouseButtonPress;
      QMouseEvent event(type, at, window_->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                        Qt::NoModifier);
      QCoreApplication::sendEvent(window_, &event);
    }
  }
  // The player's finger pressed at `from` and moved to `to` in small steps a frame apart, then lifted
  // unless `release` is false.
  void Drag(QPointF from, QPointF to, bool release = true) {
    constexpr int kSteps = 12;
    auto send = [this](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
      const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      QMouseEvent event(type, at, window_->mapToGlobal(at), button, buttons, Qt::NoModifier);
      event.setTimestamp(stamp_ += 16);
      QCoreApplication::sendEvent(window_, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= kSteps; ++i) send(QEvent::MouseMove, from + (to - from) * i / kSteps, Qt::LeftButton);
    if (release) send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  QObject* Root() const { return root_.get(); }
  int Frames() const { return frames_; }
  QQmlEngine& Engine() { return engine_; }

 private:
  QQmlEngine engine_;
  std::unique_ptr<QObject> root_;
  QQuickWindow* window_ = nullptr;
  std::string error_;
  int frames_ = 0;
  ulong stamp_ = 1000;
};

}  // namespace zv::test

#pragma once
// What every screen tour shares: the real main scene in a real window, at the phone size and at a tall
// phone's, walked through the game's own operations. Each stop opens a screen and writes its picture to
// artifacts/screens/<name>.png; a QML warning, a logged error, a picture that cannot be taken or
// written, or a widget that an active screen declares and no view takes fails the tour.
//
// A module's tour derives its own suite from ScreenTour, builds its stops and hands them to Walk:
//
//   class OptionsTour : public ScreenTour {};
//   TEST_P(OptionsTour, OpensTheOptions) { ASSERT_TRUE(OpenWindow()); Walk({...}); }
//   ZV_TOUR_HEIGHTS(OptionsTour);
#include <gtest/gtest.h>

#include <QImage>
#include <QMetaProperty>
#include <QQuickWindow>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "../scene/GameWindow.h"
#include "Artifacts.h"
#include "Pump.h"
#include "QmlWindow.h"
#include "ui/kit/Widgets.h"

namespace zv::test {

// Which declared widgets views take, by screen class and widget name ("zv::UIItemIcon.border"). A
// declaration counts as taken once a view has taken it on any one node of the class: lists build views
// only for the rows in sight, so a node without a view is not yet a fault. At the end of the tour every
// widget that an active node declared at some stop and no view of its class took is listed, with the
// stop where it was first declared.
struct WidgetAudit {
  std::set<std::string> taken;
  std::map<std::string, std::string> declaredAt;

  void Walk(Node& node, const std::string& stop) {
    const QMetaObject* meta = node.metaObject();
    const Widget::QuietReads quiet;
    for (int i = 0; i < meta->propertyCount(); ++i) {
      const QMetaProperty property = meta->property(i);
      const QMetaObject* type = property.metaType().metaObject();
      if (!type || !type->inherits(&Widget::staticMetaObject)) continue;
      const auto* widget = qobject_cast<const Widget*>(property.read(&node).value<QObject*>());
      if (!widget) continue;
      const std::string key = std::string(meta->className()) + "." + property.name();
      if (widget->takenByView()) taken.insert(key);
      if (node.activeInHierarchy()) declaredAt.emplace(key, stop);
    }
    for (Node* child : node.Children()) Walk(*child, stop);
  }

  // Every declaration no view took, with the stop that first showed it.
  std::map<std::string, std::string> Untaken() const {
    std::map<std::string, std::string> untaken;
    for (const auto& [key, stop] : declaredAt)
      if (!taken.contains(key)) untaken.emplace(key, stop);
    return untaken;
  }
};

struct Stop {
  std::string name;
  std::function<void(UIManager&)> open;
};

// The parameter is the window's height.
class ScreenTour : public GameScene, public ::testing::WithParamInterface<int> {
 protected:
  // Starts the game and shows the main scene in a window of the tour's size.
  ::testing::AssertionResult OpenWindow() {
    if (!StartGame()) return ::testing::AssertionFailure() << "the game did not start";
    window_ = std::make_unique<QmlWindow>(kGameWindow, std::initializer_list<QmlWindow::Property>{{"ui", &Ui()}},
                                          "Tour.qml", &InstallGameScreens);
    if (auto ready = window_->Ready(); !ready) return ready;
    window_->Window()->resize(405, GetParam());
    return ::testing::AssertionSuccess();
  }
  QmlWindow& Window() { return *window_; }
  // The pictures of the tall window carry this after their name.
  std::string Suffix() const { return GetParam() == 720 ? "" : "-tall"; }

  // One picture of the window as it stands, after the scene has run a few frames.
  ::testing::AssertionResult Picture(const std::string& name) {
    for (int i = 0; i < 20; ++i) {
      Frames(1);
      PumpFor(5);
    }
    const QImage picture = window_->Window()->grabWindow();
    if (picture.isNull()) return ::testing::AssertionFailure() << name << ": no picture could be taken";
    const std::string file = ArtifactPath("screens/" + name + ".png").string();
    if (!picture.save(QString::fromStdString(file))) return ::testing::AssertionFailure() << name << ": not written";
    return ::testing::AssertionSuccess();
  }

  // Opens each stop in turn and takes its picture; then no widget that an active screen declared may
  // have gone untaken by every view.
  void Walk(const std::vector<Stop>& stops) {
    WidgetAudit audit;
    for (const Stop& stop : stops) {
      stop.open(Ui());
      if (HasFatalFailure()) return;
      EXPECT_TRUE(Picture(stop.name + Suffix()));
      audit.Walk(scene.Root(), stop.name);
    }
    for (const auto& [widget, stop] : audit.Untaken())
      ADD_FAILURE() << stop << ": " << widget << " is declared and no view takes it";
  }

 private:
  std::unique_ptr<QmlWindow> window_;
};

}  // namespace zv::test

// The tour runs at the phone's height and at a tall phone's.
#define ZV_TOUR_HEIGHTS(Suite)                     \
  INSTANTIATE_TEST_SUITE_P(                        \
      Heights, Suite, ::testing::Values(720, 900), \
      [](const ::testing::TestParamInfo<int>& info) { return "Height" + std::to_string(info.param); })

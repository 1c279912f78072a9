#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>
#include "Pump.h"

#include "ui/kit/FrameLoop.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {
namespace {

// A node whose per-frame work sets a label, changing it only when asked.
class Counter : public Node {
 public:
  Counter() : Node(QStringLiteral("counter")) {}
  Label label;
  int value = 0;

 protected:
  void Update(float) override { label.SetText(QString::number(value)); }
};

TEST(FrameLoop, AStillSceneDrawsNoFrames) {
  Scene scene;
  auto& counter = scene.Root().Make<Counter>();
  double now = 0;
  FrameLoop loop(scene, [&] { return now; });

  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property LabelState label
      width: 200; height: 100; visible: true
      Caption { label: win.label; anchors.centerIn: parent }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Still.qml")));
  ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(
      component.createWithInitialProperties({{QStringLiteral("label"), QVariant::fromValue(&counter.label)}}));
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  loop.Watch(window);
  ASSERT_TRUE(test::PumpUntil([&] { return loop.FramesDrawn() > 0; }, 5000));

  // A hundred frames of work that changes nothing: the window draws none of them.
  auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) {
      now += 1.0 / 60;
      loop.Step();
      QCoreApplication::processEvents();
    }
  };
  frames(1);
  test::PumpFor(100);
  const long long settled = loop.FramesDrawn();
  frames(100);
  test::PumpFor(100);
  EXPECT_EQ(loop.FramesDrawn(), settled);
  EXPECT_EQ(loop.FramesTicked(), 101);

  // A change draws.
  counter.value = 7;
  frames(1);
  ASSERT_TRUE(test::PumpUntil([&] { return loop.FramesDrawn() > settled; }, 5000));
}

TEST(FrameLoop, FrameTimesComeFromTheInjectedClock) {
  Scene scene;
  double now = 10;
  FrameLoop loop(scene, [&] { return now; });
  loop.SetTargetFrameRate(30);
  EXPECT_EQ(loop.TargetFrameRate(), 30);
  loop.Step();  // the first frame counts one frame's time
  EXPECT_FLOAT_EQ(scene.DeltaTime(), 1.0f / 30);
  now += 0.05;
  loop.Step();
  EXPECT_NEAR(scene.DeltaTime(), 0.05f, 1e-6);
  now += 30;  // a stall counts as a short frame
  loop.Step();
  EXPECT_FLOAT_EQ(scene.DeltaTime(), FrameLoop::kMaxDeltaTime);
  loop.Start();  // after a pause, the pause itself is not a frame
  now += 120;
  loop.Step();
  EXPECT_FLOAT_EQ(scene.DeltaTime(), 1.0f / 30);
  loop.Stop();
}

}  // namespace
}  // namespace zv

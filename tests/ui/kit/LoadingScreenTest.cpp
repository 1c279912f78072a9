#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdlib>
#include <memory>

#include "Artifacts.h"
#include "Pump.h"
#include "core/Log.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"

namespace zv {
namespace {

// Draws the loading screen on the portrait canvas at a window size and returns the picture. With
// `warmedUp`, the start-up steps are done and the picture is of a frame drawn after the outlined text
// under the sky is drawn too.
QImage DrawLoadingScreen(QSize size, ParticleEmitter* embers, bool warmedUp = false) {
  QQmlEngine engine;
  InstallKit(engine);
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQuick
    import Zv.Kit
    Window {
      id: win
      property ParticleEmitter embers
      property real progress
      color: Theme.bar
      visible: true
      Stage {
        anchors.fill: parent
        LoadingScreen { progress: win.progress; status: "Loading Resources"; embers: win.embers; moving: false }
      }
    })",
                    QUrl(QStringLiteral("qrc:/tests/Loading.qml")));
  EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
  std::unique_ptr<QObject> root(component.createWithInitialProperties(
      {{QStringLiteral("embers"), QVariant::fromValue(embers)}, {QStringLiteral("progress"), warmedUp ? 1.0 : 0.65}}));
  auto* window = qobject_cast<QQuickWindow*>(root.get());
  if (!window) return {};
  window->resize(size);
  int rendered = 0;
  int renderedWarm = 0;
  auto* warmUp = window->findChild<QQuickItem*>(QStringLiteral("outlineWarmUp"));
  EXPECT_TRUE(warmUp);
  QObject::connect(window, &QQuickWindow::afterRendering, [&] {
    ++rendered;
    if (warmUp && warmUp->isVisible()) ++renderedWarm;
  });
  // A few frames, each asked for once the one before is on screen.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [window] { window->update(); }, Qt::QueuedConnection);
  EXPECT_TRUE(test::PumpUntil([&] { return warmedUp ? renderedWarm > 0 : rendered >= 3; }));
  // While the start-up steps run it is not drawn: the frame that compiles its shader waits for the
  // loading scene's wait.
  if (!warmedUp) {
    EXPECT_EQ(renderedWarm, 0);
  }
  return window->grabWindow();
}

TEST(LoadingScreen, IsDrawnAtBothPortraitHeights) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    if (e.level != LogLevel::Plain) errors.push_back(e.message);
  });
  Scene scene;
  EmitterSettings s;
  s.rate = 7;
  s.lifeMin = 3.5f;
  s.lifeMax = 6;
  s.speedMin = 14;
  s.speedMax = 30;
  s.spread = 40;
  s.sizeMin = 2;
  s.sizeMax = 4.5f;
  s.width = 360;
  s.height = 40;
  auto& embers = scene.Root().Make<ParticleEmitter>(QStringLiteral("Embers"), s, 7);
  embers.SetLook(QColor(0xF0, 0xAE, 0x3C));
  scene.Start();
  embers.Simulate(4);

  for (const QSize size : {QSize(405, 720), QSize(405, 900)}) {
    const QImage picture = DrawLoadingScreen(size, &embers);
    ASSERT_EQ(picture.size(), size);
    const std::string name = size.height() == 720 ? "loading.png" : "loading-tall.png";
    EXPECT_TRUE(picture.save(QString::fromStdString(test::ArtifactPath("screens/" + name).string())));

    // The title's gold sits at the same height on both: a taller window adds sky, it stretches nothing.
    int goldRows = 0;
    for (int y = 0; y < size.height(); ++y) {
      const QColor c = picture.pixelColor(size.width() / 2 - 60, y);
      if (c.red() > 200 && c.green() > 160 && c.blue() < 170) ++goldRows;
    }
    EXPECT_GT(goldRows, 0) << "the title is drawn";
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// The outlined text drawn to have its shader ready before a screen needs it lies under the sky: once it
// is drawn, the top of the sky, where it lies, is still plain night.
TEST(LoadingScreen, DrawsItsOutlinedTextUnderTheSky) {
  const QImage picture = DrawLoadingScreen(QSize(405, 720), nullptr, true);
  ASSERT_FALSE(picture.isNull());
  const QColor night(0x1B, 0x16, 0x30);
  int off = 0;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 80; ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (std::abs(c.red() - night.red()) > 12 || std::abs(c.green() - night.green()) > 12 ||
          std::abs(c.blue() - night.blue()) > 12) {
        ++off;
      }
    }
  }
  EXPECT_EQ(off, 0) << "pixels of the text show through the sky";
}

}  // namespace
}  // namespace zv

#include <gtest/gtest.h>

#include <QQuickWindow>
#include <QSGTexture>
#include <algorithm>
#include <memory>

#include "Artifacts.h"
#include "QmlWindow.h"
#include "core/Log.h"
#include "ui/kit/Icons.h"

namespace zv {
namespace {

// The colour of the picture's pixel that is most opaque in a row band, to compare tints.
QColor Opaque(const QImage& image, int fromRow, int toRow) {
  // Starts fully clear, so a band with no drawn pixel returns alpha 0. The strict comparison keeps
  // the first of equally opaque pixels, the one nearest the top.
  QColor best(0, 0, 0, 0);
  for (int y = fromRow; y < toRow; ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() > best.alpha()) best = c;
    }
  return best;
}

TEST(Icons, RendersAKnownIconTintedFromTopToBottom) {
  const IconSet& set = IconSet::Embedded();
  ASSERT_TRUE(set.Contains(QStringLiteral("padlock")));
  IconStyle gold{QColor(0xF0, 0xAE, 0x3C), QColor(0xB8, 0x6E, 0x12), false, false};
  const QImage image = set.Render(QStringLiteral("padlock"), gold, 96);
  ASSERT_EQ(image.size(), QSize(96, 96));
  const QColor top = Opaque(image, 0, 40);
  const QColor bottom = Opaque(image, 70, 96);
  EXPECT_EQ(top.alpha(), 255);
  EXPECT_GT(top.red(), bottom.red()) << "the gradient runs from the light colour at the top";
  // The sample may come from as high as row 70, where the gradient is not yet at its end colour.
  // If it runs evenly over 96 rows, red there is about 199 against 184 and green about 127 against
  // 110, so 24 leaves room for that.
  EXPECT_NEAR(bottom.red(), 0xB8, 24);
  EXPECT_NEAR(bottom.green(), 0x6E, 24);

  IconStyle grey = gold;
  grey.grey = true;
  const QColor greyed = Opaque(set.Render(QStringLiteral("padlock"), grey, 96), 0, 96);
  // Equal channels mean no hue is left; how light the grey is does not matter here.
  EXPECT_EQ(greyed.red(), greyed.green());
  EXPECT_EQ(greyed.green(), greyed.blue());
}

TEST(Icons, ATileShadowFallsUnderThePicture) {
  IconStyle plain{QColor(Qt::white), QColor(Qt::white), false, false};
  IconStyle shadowed = plain;
  shadowed.shadow = true;
  const QImage flat = IconSet::Embedded().Render(QStringLiteral("padlock"), plain, 128);
  const QImage soft = IconSet::Embedded().Render(QStringLiteral("padlock"), shadowed, 128);
  // Counts dark pixels in the bottom 28 rows. The alpha test is needed because a clear pixel can
  // read as black and would count as dark. Both tints are white, so the icon itself adds none.
  auto darkBelow = [](const QImage& image) {
    int dark = 0;
    for (int y = 100; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() > 20 && c.lightness() < 60) ++dark;
      }
    return dark;
  };
  EXPECT_EQ(darkBelow(flat), 0);
  EXPECT_GT(darkBelow(soft), 50);
}

TEST(Icons, AnUnknownIconFailsLoudly) {
  std::vector<std::string> errors;
  ScopedLogListener listener([&](const LogEntry& e) {
    // Keeps everything above plain level, so the size check below also catches an extra warning or
    // a repeated error.
    if (e.level != LogLevel::Plain) errors.push_back(e.message);
  });
  const QImage image = IconSet::Embedded().Render(QStringLiteral("no-such-icon"), IconStyle{}, 32);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Unknown icon: no-such-icon");
  EXPECT_EQ(image.pixelColor(0, 16), QColor(255, 0, 255)) << "a loud stand-in shows on screen";
}

TEST(Icons, TheProviderReadsTheSourcesPicturesWrite) {
  const QString source =
      IconSource(QStringLiteral("two-coins"), QColor(0xF3, 0xC2, 0x4F), QColor(0xB8, 0x6E, 0x12, 0x80), true, true);
  ASSERT_TRUE(source.startsWith(QStringLiteral("image://icon/")));
  const auto [name, style] = IconProvider::ParseId(source.mid(13));
  EXPECT_EQ(name, QStringLiteral("two-coins"));
  EXPECT_EQ(style.top, QColor(0xF3, 0xC2, 0x4F));
  // The half-clear alpha 0x80 has to survive the trip through the string, not just the three
  // colour channels.
  EXPECT_EQ(style.bottom, QColor(0xB8, 0x6E, 0x12, 0x80));
  EXPECT_TRUE(style.grey);
  EXPECT_TRUE(style.shadow);

  IconProvider provider;
  QSize size;
  // The caller owns the returned factory, hence the unique_ptr.
  const std::unique_ptr<QQuickTextureFactory> picture(provider.requestTexture(source.mid(13), &size, QSize(40, 40)));
  EXPECT_EQ(size, QSize(40, 40));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->image(), IconSet::Embedded().Render(name, style, 40));
}

TEST(Icons, APictureOnScreenIsHeldByItsTextureAloneAndRendersAgainWhenAskedFor) {
  test::QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    Window {
      width: 120; height: 120; visible: true; color: "black"
      Icon { x: 10; y: 10; width: 48; height: 48; name: "padlock"; topColor: "#f0ae3c"; bottomColor: "#b86e12" }
    })",
                       {});
  ASSERT_TRUE(view.Ready());
  // The picture the window's image loaded is drawn.
  const QImage shown = view.Window()->grabWindow();
  int gold = 0;
  for (int y = 10; y < 58; ++y)
    for (int x = 10; x < 58; ++x) {
      const QColor c = shown.pixelColor(x, y);
      // Both ends of the gradient pass: blue is 0x3C at the top and 0x12 at the bottom, both under
      // 0x40, with red above 0xA0. The black background fails on red.
      if (c.red() > 0xA0 && c.blue() < 0x40) ++gold;
    }
  EXPECT_GT(gold, 200);

  const IconStyle style{QColor(0xF0, 0xAE, 0x3C), QColor(0xB8, 0x6E, 0x12), false, false};
  const QImage rendered = IconSet::Embedded().Render(QStringLiteral("padlock"), style, 48);
  IconTextureFactory picture(QStringLiteral("padlock"), style, 48);
  EXPECT_TRUE(picture.HoldsPicture());
  EXPECT_EQ(picture.textureSize(), QSize(48, 48));
  // The second round starts with the picture already given up, so the factory has to render it
  // again to make another texture.
  for (int made = 0; made < 2; ++made) {
    const std::unique_ptr<QSGTexture> texture(picture.createTexture(view.Window()));
    ASSERT_TRUE(texture) << "texture " << made;
    EXPECT_EQ(texture->textureSize(), QSize(48, 48));
    EXPECT_FALSE(picture.HoldsPicture()) << "once the texture has the picture, it is not kept beside it";
  }
  EXPECT_EQ(picture.image(), rendered) << "asked for again, the same picture";
}

TEST(Icons, AStagesPicturesAreRenderedForThePixelsTheyCover) {
  // A 48-unit picture on the canvas, in windows that draw a unit as 1, 1.5 and 2 pixels (and 1.8, as the
  // window on a screen 1440 high).
  const struct {
    // The side is 48 times the scale, rounded up: 1296 / 720 = 1.8 gives 86.4, so 87. At 608 x
    // 1080 the height sets the scale, 1.5 and exactly 72; the width's 608 / 405 is slightly more
    // and would round up to 73.
    int width, height, side;
  } cases[] = {{405, 720, 48}, {608, 1080, 72}, {729, 1296, 87}, {810, 1440, 96}};
  for (const auto& c : cases) {
    const QByteArray qml = QStringLiteral(R"(
      import QtQuick
      import Zv.Kit
      Window {
        width: %1; height: %2; visible: true
        Stage { anchors.fill: parent; Icon { objectName: "picture"; width: 48; height: 48; name: "padlock" } }
      })")
                               .arg(c.width)
                               .arg(c.height)
                               .toUtf8();
    test::QmlWindow view(qml.constData(), {});
    ASSERT_TRUE(view.Ready());
    const QObject* picture = view.Root()->findChild<QObject*>(QStringLiteral("picture"));
    ASSERT_TRUE(picture);
    // The match is on the end of the source, so the size must stay the last part of the id.
    EXPECT_TRUE(picture->property("source").toUrl().toString().endsWith(QStringLiteral("&size=%1").arg(c.side)))
        << c.width << " x " << c.height << ": " << picture->property("source").toUrl().toString().toStdString();
  }
}

TEST(Icons, TheGamesEmblemIsTheKeepInAGoldRingOnADarkDisc) {
  const QImage emblem = GameEmblem(256);
  ASSERT_EQ(emblem.size(), QSize(256, 256));
  emblem.save(QString::fromStdString(test::ArtifactPath("screens/game-icon.png").string()));
  EXPECT_EQ(emblem.pixelColor(2, 2).alpha(), 0) << "round, with clear corners";
  // Top centre, two pixels in from the edge: the ring has to reach almost to the border, and be
  // fully opaque there.
  const QColor ring = emblem.pixelColor(128, 2);
  EXPECT_EQ(ring.alpha(), 255);
  EXPECT_GT(ring.red(), 0xC0) << "gold";
  const QColor ground = emblem.pixelColor(128, 24);
  EXPECT_LT(ground.red(), 0x40) << "dark inside the ring";
  // The keep in the middle is lit gold.
  int brightest = 0;
  // Searches the middle half of the picture for its reddest pixel, so the check does not depend on
  // where exactly the keep's lit parts lie.
  for (int y = 64; y < 192; ++y)
    for (int x = 64; x < 192; ++x) brightest = std::max(brightest, emblem.pixelColor(x, y).red());
  EXPECT_GT(brightest, 0xC0);
}

}  // namespace
}  // namespace zv

#pragma once
// Pictures from the icon set. The build embeds the bodies of the icons named in data/icons.txt; each
// is an SVG body on a 512 x 512 view box, drawn in one colour. The image provider renders a body
// tinted with a gradient of two colours, or greyed, with a soft shadow under tiles, and keeps each
// picture only until its texture has it.
//
// Image sources look like "image://icon/<name>?top=RRGGBBAA&bottom=RRGGBBAA[&grey=1][&shadow=1][&size=N]",
// N the side in pixels when the image asks for no size of its own.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <mutex>

namespace zv {

struct IconStyle {
  QColor top{0xEF, 0xE6, 0xD2};
  QColor bottom{0xEF, 0xE6, 0xD2};
  bool grey = false;
  bool shadow = false;
  int size = 0;  // pixels; 0 for the size the image asks for
};

class IconSet {
 public:
  // The icons the build embedded.
  static const IconSet& Embedded();

  bool Contains(const QString& name) const { return bodies_.contains(name); }
  qsizetype Count() const { return bodies_.size(); }
  // The picture at `size` pixels square. An unknown icon logs an error and gives a loud stand-in
  // (a crossed magenta square), so a missing name is seen in tests and on screen.
  QImage Render(const QString& name, const IconStyle& style, int size) const;

  // Parses the embedded set's format: {"name": "<svg body>", ...}.
  static IconSet FromJson(const QByteArray& json);

 private:
  QHash<QString, QByteArray> bodies_;
};

// The game's own icon, as the loading screen's emblem draws it: the guild keep in a gold ring on a dark
// disc, `size` pixels square with a transparent corner. The window and the desktop's notifications show it.
QImage GameEmblem(int size);

// The image source of an icon for QML.
QString IconSource(const QString& name, const QColor& top, const QColor& bottom, bool grey, bool shadow = false);

// A picture for the scene graph that is held once: rendered when the image asks for it, handed over to
// its texture when the picture first shows and not kept beside it. Asked for again (a new texture once
// the scene graph is made anew, or the image itself), it renders the picture again from its name and
// style. The texture may be made on the render thread while the interface asks for the image.
class IconTextureFactory final : public QQuickTextureFactory {
 public:
  IconTextureFactory(QString name, const IconStyle& style, int side);
  QSGTexture* createTexture(QQuickWindow* window) const override;
  QSize textureSize() const override { return {side_, side_}; }
  int textureByteCount() const override { return side_ * side_ * 4; }
  QImage image() const override;
  // Whether the picture rendered for the image is still waiting for its texture.
  bool HoldsPicture() const;

 private:
  QImage Render() const;

  QString name_;
  IconStyle style_;
  int side_;
  mutable std::mutex mutex_;
  mutable QImage picture_;
};

class IconProvider final : public QQuickImageProvider {
 public:
  IconProvider() : QQuickImageProvider(QQuickImageProvider::Texture) {}
  QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override;
  // Parses the part of a source after "image://icon/".
  static std::pair<QString, IconStyle> ParseId(const QString& id);
};

}  // namespace zv

#pragma once
// Pictures from the icon set. The build embeds the bodies of the icons named in data/icons.txt; each
// is an SVG body on a 512 x 512 view box, drawn in one colour. The image provider renders a body
// tinted with a gradient of two colours, or greyed, with a soft shadow under tiles.
//
// Image sources look like "image://icon/<name>?top=RRGGBBAA&bottom=RRGGBBAA[&grey=1][&shadow=1][&size=N]",
// N the side in pixels when the image asks for no size of its own.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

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

class IconProvider final : public QQuickImageProvider {
 public:
  IconProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
  // Parses the part of a source after "image://icon/".
  static std::pair<QString, IconStyle> ParseId(const QString& id);
};

}  // namespace zv

/*
 * Draws named vector icons as tinted square images and serves them to Qt Quick. IconSource packs a
 * name and style into an image address, ParseId unpacks it, and requestTexture hands the result to
 * an IconTextureFactory, which renders through the embedded IconSet. Rendering uses the shape as
 * an alpha mask, fills it with a vertical gradient and can add a blurred shadow; a name that is
 * unknown or does not draw yields a magenta placeholder. GameEmblem uses the same renderer to put
 * an icon on a painted disc.
 */
#include "ui/kit/Icons.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/Log.h"

namespace zv {

namespace {

// Two digits per channel with alpha last, the order FromHex reads back; QColor's own eight-digit
// names put alpha first.
QString Hex(const QColor& c) {
  return QStringLiteral("%1%2%3%4")
      .arg(c.red(), 2, 16, QLatin1Char('0'))
      .arg(c.green(), 2, 16, QLatin1Char('0'))
      .arg(c.blue(), 2, 16, QLatin1Char('0'))
      .arg(c.alpha(), 2, 16, QLatin1Char('0'));
}

QColor FromHex(const QString& hex, const QColor& fallback) {
  bool ok = false;
  const uint v = hex.toUInt(&ok, 16);
  // The length is checked as well, since a short text such as "fff" parses as a number but does
  // not say which channels it holds.
  if (!ok || (hex.size() != 6 && hex.size() != 8)) return fallback;
  const auto byte = [v](int shift) { return static_cast<int>((v >> shift) & 0xFFu); };
  if (hex.size() == 6) return QColor(byte(16), byte(8), byte(0));
  return QColor(byte(24), byte(16), byte(8), byte(0));
}

QColor Greyed(const QColor& c) {
  // Darker and without hue, so a greyed picture reads as "not available" next to tinted ones.
  const int l = static_cast<int>(std::lround(0.3 * c.red() + 0.59 * c.green() + 0.11 * c.blue()));
  // Squeezes the brightness into 30 to 183: black becomes 30, and white 255 * 6 / 10 + 30 = 183.
  const int g = std::clamp(l * 6 / 10 + 30, 0, 255);
  return QColor(g, g, g, c.alpha());
}

// One pass of a box blur over the alpha of a premultiplied image, along rows (or columns).
void BoxBlurAlpha(QImage& image, int radius, bool rows) {
  const int w = image.width();
  const int h = image.height();
  const int outer = rows ? h : w;
  const int inner = rows ? w : h;
  // The pixels as 32-bit words, taken once (one detach), then walked along a line by `step`.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): a 32-bit image's pixels
  QRgb* const pixels = reinterpret_cast<QRgb*>(image.bits());
  // Counted in pixels from the real line length, which may differ from the width.
  const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const qsizetype step = rows ? 1 : stride;
  const qsizetype next = rows ? stride : 1;
  std::vector<int> line(static_cast<std::size_t>(inner));
  for (int o = 0; o < outer; ++o) {
    QRgb* const start = pixels + o * next;
    const auto px = [&](int i) -> QRgb& { return start[i * step]; };
    // The line is copied first, because the loop below overwrites pixels whose old alpha the
    // window still has to subtract.
    for (int i = 0; i < inner; ++i) line[static_cast<std::size_t>(i)] = qAlpha(px(i));
    int sum = 0;
    const int span = 2 * radius + 1;
    // Fills the window around pixel 0, repeating the edge pixels beyond the ends. With radius 1
    // over 0, 255, 0 the sum is 0 + 0 + 255, so the first alpha is 85.
    for (int i = -radius; i <= radius; ++i) sum += line[static_cast<std::size_t>(std::clamp(i, 0, inner - 1))];
    for (int i = 0; i < inner; ++i) {
      const int a = sum / span;
      // Black with any alpha is a valid premultiplied pixel, so the colour needs no scaling.
      px(i) = qRgba(0, 0, 0, a);
      // Slides the window one pixel on, adding the one that enters and dropping the one that
      // leaves, so the cost per pixel does not grow with the radius.
      sum += line[static_cast<std::size_t>(std::min(i + radius + 1, inner - 1))];
      sum -= line[static_cast<std::size_t>(std::max(i - radius, 0))];
    }
  }
}

QImage MissingIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(255, 0, 255));
  QPainter p(&image);
  p.setPen(QPen(Qt::black, std::max(2, size / 16)));
  p.drawLine(0, 0, size, size);
  p.drawLine(size, 0, 0, size);
  return image;
}

}  // namespace

IconSet IconSet::FromJson(const QByteArray& json) {
  IconSet set;
  // Text that is not a JSON object gives an empty set, for which Render draws placeholders.
  const QJsonObject object = QJsonDocument::fromJson(json).object();
  for (auto it = object.begin(); it != object.end(); ++it) set.bodies_.insert(it.key(), it.value().toString().toUtf8());
  return set;
}

const IconSet& IconSet::Embedded() {
  // Built once on first use and kept; if the resource cannot be opened, the empty set stays for
  // the rest of the run.
  static const IconSet set = [] {
    QFile file(QStringLiteral(":/zv/icons/icons.json"));
    if (!file.open(QIODevice::ReadOnly)) {
      Log::Error("The embedded icon set is missing");
      return IconSet();
    }
    return FromJson(file.readAll());
  }();
  return set;
}

QImage IconSet::Render(const QString& name, const IconStyle& style, int size) const {
  size = std::clamp(size, 1, 2048);
  auto body = bodies_.constFind(name);
  if (body == bodies_.constEnd()) {
    Log::Error("Unknown icon: " + name.toStdString());
    return MissingIcon(size);
  }

  // The shape as a mask: drawn in white whatever colours the body names.
  QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" color="#ffffff">)";
  svg += *body;
  svg += "</svg>";
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    Log::Error("Icon " + name.toStdString() + " does not draw");
    return MissingIcon(size);
  }

  // With a shadow the shape is drawn a little smaller, leaving room for the blur below it.
  const int margin = style.shadow ? std::max(2, size / 14) : 0;
  // At size 128 the margin is 9, so the shape is 110 wide and starts at 5.4 from the top, leaving
  // 12.6 below it for the shadow.
  const QRectF box(margin, margin * 0.6, size - 2 * margin, size - 2 * margin);
  QImage shape(size, size, QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  {
    // The painter's scope ends before the image is returned or copied, so the drawing is finished
    // by then.
    QPainter p(&shape);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, box);
    // SourceIn keeps the gradient only where the shape has alpha, including its soft edges, and
    // replaces the shape's own colours.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    QLinearGradient gradient(0, box.top(), 0, box.bottom());
    gradient.setColorAt(0, style.grey ? Greyed(style.top) : style.top);
    gradient.setColorAt(1, style.grey ? Greyed(style.bottom) : style.bottom);
    p.fillRect(shape.rect(), gradient);
  }
  if (!style.shadow) return shape;

  QImage shadow = shape.copy();
  const int radius = std::max(1, size / 40);
  // A second pass over rows and columns softens the boxy look a single box blur leaves.
  for (int pass = 0; pass < 2; ++pass) {
    BoxBlurAlpha(shadow, radius, true);
    BoxBlurAlpha(shadow, radius, false);
  }
  QImage result(size, size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter p(&result);
  p.setOpacity(0.55);
  // The blurred copy goes in first and a little lower, 6.3 at size 128, so the shape covers its
  // upper part.
  p.drawImage(QPointF(0, margin * 0.7), shadow);
  p.setOpacity(1);
  p.drawImage(0, 0, shape);
  return result;
}

QString IconSource(const QString& name, const QColor& top, const QColor& bottom, bool grey, bool shadow) {
  // The name is percent-encoded so that a question mark in it is not taken for the start of the
  // style; ParseId decodes it.
  QString source = QStringLiteral("image://icon/") + QString::fromLatin1(QUrl::toPercentEncoding(name)) +
                   QStringLiteral("?top=") + Hex(top) + QStringLiteral("&bottom=") + Hex(bottom);
  if (grey) source += QStringLiteral("&grey=1");
  if (shadow) source += QStringLiteral("&shadow=1");
  return source;
}

std::pair<QString, IconStyle> IconProvider::ParseId(const QString& id) {
  const qsizetype q = id.indexOf(u'?');
  // Without a question mark q is -1, for which left returns the whole id, and the style keeps its
  // defaults.
  const QString name = QUrl::fromPercentEncoding(id.left(q).toUtf8());
  IconStyle style;
  if (q >= 0) {
    const QUrlQuery query(id.mid(q + 1));
    style.top = FromHex(query.queryItemValue(QStringLiteral("top")), style.top);
    // Falls back to the top colour read just before, so an id that names only top gives a flat
    // tint; the order of these two lines matters.
    style.bottom = FromHex(query.queryItemValue(QStringLiteral("bottom")), style.top);
    style.grey = query.queryItemValue(QStringLiteral("grey")) == QLatin1String("1");
    style.shadow = query.queryItemValue(QStringLiteral("shadow")) == QLatin1String("1");
    // An absent or unreadable size becomes 0, which requestTexture takes as not stated.
    style.size = std::clamp(query.queryItemValue(QStringLiteral("size")).toInt(), 0, 2048);
  }
  return {name, style};
}

IconTextureFactory::IconTextureFactory(QString name, const IconStyle& style, int side)
    : name_(std::move(name)), style_(style), side_(std::clamp(side, 1, 2048)) {
  // Rendered now, on the interface's thread, while the image is made, as the texture is made during a
  // frame's synchronisation, when the interface waits for it.
  picture_ = Render();
}

QImage IconTextureFactory::Render() const { return IconSet::Embedded().Render(name_, style_, side_); }

QSGTexture* IconTextureFactory::createTexture(QQuickWindow* window) const {
  QImage picture;
  {
    const std::lock_guard lock(mutex_);
    // Takes the picture out under the lock, so the factory stops holding its pixels once a texture
    // is made. A later call finds it null and renders again, outside the lock.
    picture.swap(picture_);
  }
  if (picture.isNull()) picture = Render();
  return window->createTextureFromImage(picture, QQuickWindow::TextureCanUseAtlas);
}

QImage IconTextureFactory::image() const {
  {
    const std::lock_guard lock(mutex_);
    if (!picture_.isNull()) return picture_;
  }
  // The fresh picture is returned without being stored, so asking for the image does not make the
  // factory hold one again.
  return Render();
}

bool IconTextureFactory::HoldsPicture() const {
  const std::lock_guard lock(mutex_);
  return !picture_.isNull();
}

QQuickTextureFactory* IconProvider::requestTexture(const QString& id, QSize* size, const QSize& requestedSize) {
  const auto [name, style] = ParseId(id);
  int side = std::max(requestedSize.width(), requestedSize.height());
  // The size asked for by the caller wins, then the one in the id, then 128. The longer side is
  // used because icons are square.
  if (side <= 0) side = style.size > 0 ? style.size : 128;
  // Qt Quick takes ownership of the returned factory.
  auto* factory = new IconTextureFactory(name, style, side);
  if (size) *size = factory->textureSize();
  return factory;
}

QImage GameEmblem(int size) {
  size = std::clamp(size, 16, 1024);
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The loading screen's emblem is 176 wide: its ring and inner line scale with the size.
  const qreal unit = size / 176.0;
  const qreal ring = 3 * unit;
  // A pen is centred on its path, so the disc is inset by half the ring's width to keep the ring
  // inside the image.
  const QRectF disc(ring / 2, ring / 2, size - ring, size - ring);
  QLinearGradient ground(0, 0, 0, size);
  ground.setColorAt(0, QColor(0x2B, 0x24, 0x35));
  ground.setColorAt(1, QColor(0x1C, 0x18, 0x24));
  p.setBrush(ground);
  p.setPen(QPen(QColor(0xF0, 0xAE, 0x3C), ring));
  p.drawEllipse(disc);
  p.setBrush(Qt::NoBrush);
  // The inner line never gets thinner than one pixel, however small the emblem.
  p.setPen(QPen(QColor(0xB8, 0x6E, 0x12), std::max<qreal>(1, unit)));
  p.drawEllipse(disc.adjusted(7 * unit, 7 * unit, -7 * unit, -7 * unit));
  IconStyle gold;
  gold.top = QColor(0xFF, 0xD2, 0x7A);
  gold.bottom = QColor(0xB8, 0x6E, 0x12);
  gold.shadow = true;
  const int keep = static_cast<int>(std::lround(118 * unit));
  const QImage gate = IconSet::Embedded().Render(QStringLiteral("medieval-gate"), gold, keep);
  // Centred, then raised a little: at 176 the icon is 118 wide and lands at 29 across and 25 down.
  p.drawImage(QPointF((size - keep) / 2.0, (size - keep) / 2.0 - 4 * unit), gate);
  return image;
}

}  // namespace zv

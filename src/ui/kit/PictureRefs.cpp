/*
 * Turns a picture reference into one Picture::Show call, so icon, colours and grey reach the
 * widget together. The text form is parsed first, and colours that don't parse fall back before
 * the call.
 */
#include "ui/kit/PictureRefs.h"

#include <QColor>

namespace zv {

namespace {

// "#RRGGBB" or "#RRGGBBAA"; anything else is no colour.
QColor ParseColour(const std::string& text) {
  const QString hex = QString::fromStdString(text);
  if (!hex.startsWith(u'#')) return {};
  // Qt reads eight digits as #AARRGGBB.
  if (hex.size() == 9) return QColor::fromString(QStringLiteral("#") + hex.mid(7, 2) + hex.mid(1, 6));
  // Non-hex digits give an invalid colour, which ShowPicture treats like an unset one.
  if (hex.size() == 7) return QColor::fromString(hex);
  return {};
}

}  // namespace

void ShowPicture(Picture& picture, const PictureRef& ref) { ShowPicture(picture, ref, picture.grey()); }

void ShowPicture(Picture& picture, const PictureRef& ref, bool grey) {
  const QColor primary = ParseColour(ref.primary);
  const QColor secondary = ParseColour(ref.secondary);
  const QColor top = primary.isValid() ? primary : picture.top();
  const QColor bottom = secondary.isValid() ? secondary : primary.isValid() ? primary : picture.bottom();
  picture.Show(QString::fromStdString(ref.icon), top, bottom, grey);
}

void ShowPicture(Picture& picture, std::string_view text) {
  const PictureRef ref = PictureRef::Parse(text);
  picture.SetShown(ref.IsSet());
  // An unset reference only hides the widget; its last icon and colours stay.
  if (ref.IsSet()) ShowPicture(picture, ref);
}

}  // namespace zv

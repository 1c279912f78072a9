/*
 * Turns authored picture text into an icon and two colours on a widget, treating unreadable
 * colours as unset.
 */
#include "ui/map/MapPictures.h"

namespace zv {

namespace {

// "#RRGGBB" or "#RRGGBBAA"; anything else is no colour.
QColor ParseColour(const std::string& text) {
  const QString hex = QString::fromStdString(text);
  // Moves the alpha to the front: "#11223344" becomes "#44112233".
  if (hex.size() == 9 && hex.startsWith(u'#')) {
    // Qt reads eight digits as #AARRGGBB.
    return QColor::fromString(QStringLiteral("#") + hex.mid(7, 2) + hex.mid(1, 6));
  }
  if (hex.size() == 7 && hex.startsWith(u'#')) return QColor::fromString(hex);
  // An invalid QColor, which ShowPicture tests for with isValid.
  return {};
}

}  // namespace

void ShowPicture(Picture& picture, const PictureRef& ref) {
  picture.SetIcon(QString::fromStdString(ref.icon));
  const QColor top = ParseColour(ref.primary);
  const QColor bottom = ParseColour(ref.secondary);
  if (top.isValid()) picture.SetTop(top);
  if (bottom.isValid()) {
    picture.SetBottom(bottom);
  } else if (top.isValid()) {
    // A primary alone colours both ends, replacing any bottom left from an earlier picture.
    picture.SetBottom(top);
  }
}

void ShowPicture(Picture& picture, std::string_view text) {
  const PictureRef ref = PictureRef::Parse(text);
  picture.SetShown(ref.IsSet());
  // When unset, the hidden widget keeps its old icon and colours.
  if (ref.IsSet()) ShowPicture(picture, ref);
}

}  // namespace zv

#include "ui/roster/StatPictures.h"

#include <QColor>

namespace zv {

namespace {

// "#RRGGBB" or "#RRGGBBAA"; anything else is no colour.
QColor ParseColour(const std::string& text) {
  const QString hex = QString::fromStdString(text);
  if (!hex.startsWith(u'#')) return {};
  // Qt reads eight digits as #AARRGGBB.
  if (hex.size() == 9) return QColor::fromString(QStringLiteral("#") + hex.mid(7, 2) + hex.mid(1, 6));
  if (hex.size() == 7) return QColor::fromString(hex);
  return {};
}

}  // namespace

void ShowStatPicture(Picture& picture, const std::optional<PictureRef>& ref) {
  if (!ref || !ref->IsSet()) {
    picture.SetIcon(QString());
    return;
  }
  picture.SetIcon(QString::fromStdString(ref->icon));
  const QColor top = ParseColour(ref->primary);
  const QColor bottom = ParseColour(ref->secondary);
  if (top.isValid()) picture.SetTop(top);
  if (bottom.isValid() || top.isValid()) picture.SetBottom(bottom.isValid() ? bottom : top);
}

}  // namespace zv

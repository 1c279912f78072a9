#pragma once
// Authored pictures (core/PictureRef.h) onto the picture widgets that show them.
#include <string_view>

#include "core/PictureRef.h"
#include "ui/kit/Widgets.h"

namespace zv {

// The icon and its two colours; an unset colour keeps the widget's, a lone first colour paints both.
void ShowPicture(Picture& picture, const PictureRef& ref);
// The same, greyed or not in the one change.
void ShowPicture(Picture& picture, const PictureRef& ref, bool grey);
// A picture in the one-text form the records keep ("icon" or "icon|primary|secondary"), shown exactly
// when it names an icon.
void ShowPicture(Picture& picture, std::string_view text);

}  // namespace zv

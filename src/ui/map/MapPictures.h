#pragma once
// Authored pictures onto the widgets that show them.
#include <string_view>

#include "core/PictureRef.h"
#include "ui/kit/Widgets.h"

namespace zv {

// The icon and its two colours; an unset colour keeps the widget's.
void ShowPicture(Picture& picture, const PictureRef& ref);
// A picture in the one-text form the records keep ("icon" or "icon|primary|secondary"), shown exactly
// when it names an icon.
void ShowPicture(Picture& picture, std::string_view text);

}  // namespace zv

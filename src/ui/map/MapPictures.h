#pragma once
// Authored pictures onto the widgets that show them.
#include "core/PictureRef.h"
#include "ui/kit/Widgets.h"

namespace zv {

// The icon and its two colours; an unset colour keeps the widget's.
void ShowPicture(Picture& picture, const PictureRef& ref);

}  // namespace zv

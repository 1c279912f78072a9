#pragma once
// Puts an authored picture (icon and colours) into a picture widget.
#include <string_view>

#include "core/PictureRef.h"
#include "ui/kit/Widgets.h"

namespace zv {

void SetPicture(Picture& picture, const PictureRef& ref);

}  // namespace zv

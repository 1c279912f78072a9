#pragma once
// A stat's authored icon onto the picture that shows it.
#include <optional>

#include "core/PictureRef.h"
#include "ui/kit/Widgets.h"

namespace zv {

// The icon and its colours; no picture empties the icon. An unset colour keeps the widget's.
void ShowStatPicture(Picture& picture, const std::optional<PictureRef>& ref);

}  // namespace zv

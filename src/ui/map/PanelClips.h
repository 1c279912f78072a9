#pragma once
// The map's popups open and close with the same short clips: a fade with a slight swell.
#include "ui/kit/Clips.h"
#include "ui/kit/Widgets.h"

namespace zv {

// Adds the "Enable" and "Disable" clips over the panel's alpha and pose.
void AddPopupClips(ClipPlayer& clips, Group& group, Pose& pose);

}  // namespace zv

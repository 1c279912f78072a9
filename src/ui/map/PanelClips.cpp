/*
 * Builds the two clips over the same alpha and scale: opening grows from 0.92 to full size in 0.22
 * seconds, closing shrinks to 0.95 in 0.16, so a popup leaves faster than it came.
 */
#include "ui/map/PanelClips.h"

#include "ui/shell/UIBackableObject.h"

namespace zv {

void AddPopupClips(ClipPlayer& clips, Group& group, Pose& pose) {
  Clip open;
  open.name = UIBackableObject::kEnableClip;
  open.length = 0.22f;
  open.tracks.push_back(track::Alpha(group, {{0, 0}, {0.22f, 1}}, Ease::Out));
  open.tracks.push_back(track::Scale(pose, {{0, 0.92f}, {0.22f, 1}}, Ease::Out));
  clips.AddClip(std::move(open));
  Clip close;
  close.name = UIBackableObject::kDisableClip;
  close.length = 0.16f;
  close.tracks.push_back(track::Alpha(group, {{0, 1}, {0.16f, 0}}, Ease::InOut));
  close.tracks.push_back(track::Scale(pose, {{0, 1}, {0.16f, 0.95f}}, Ease::InOut));
  clips.AddClip(std::move(close));
}

}  // namespace zv

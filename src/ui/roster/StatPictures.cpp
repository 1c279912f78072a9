/*
 * Hands a set picture to ShowPicture and empties the icon for a missing one.
 */
#include "ui/roster/StatPictures.h"

#include "ui/kit/PictureRefs.h"

namespace zv {

void ShowStatPicture(Picture& picture, const std::optional<PictureRef>& ref) {
  if (!ref || !ref->IsSet()) {
    picture.SetIcon(QString());
    return;
  }
  ShowPicture(picture, *ref);
}

}  // namespace zv

#pragma once
#include "platform/Share.h"

namespace zv {

// A desktop has no share sheet: the written file opens with the program the desktop keeps for its
// kind (an image viewer for a picture, a text editor for a log), from which the player sends it on.
// The subject and the text have no place there and go to the log. Only a file that exists is opened.
class DesktopShareSheet final : public IShareSheet {
 public:
  bool ShareFile(const std::string& path, const std::string& subject, const std::string& text) override;
};

}  // namespace zv

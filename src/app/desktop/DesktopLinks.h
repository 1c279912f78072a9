#pragma once
#include "platform/Share.h"

namespace zv {

// Opens mail and web links with the desktop's handler. Any other kind of link (a local file, a
// program's own scheme) is refused: the game opens only links it wrote itself.
class DesktopLinks final : public ILinks {
 public:
  void OpenUrl(const std::string& url) override;
};

}  // namespace zv

#pragma once
// The notice that tells the player where a shared picture or log was written, and whether a program
// took it. The main scene makes one; while it lives, Tell shows it over every tab. Without one (a test
// of a single screen) Tell only logs the line.
#include <string>
#include <string_view>

#include "ui/shell/AutoFade.h"

namespace zv {

class ShareNotice final : public AutoFade {
 public:
  ShareNotice();
  ~ShareNotice() override;
  ShareNotice(const ShareNotice&) = delete;
  ShareNotice& operator=(const ShareNotice&) = delete;

  static ShareNotice* Current();
  static void Tell(const std::string& path, bool opened);
  // "Saved to ~/Pictures/Cave.png": the home folder is written as "~". One that no program opened says
  // so, for the player to find it by hand.
  static std::string Text(std::string_view path, bool opened, std::string_view home);
};

}  // namespace zv

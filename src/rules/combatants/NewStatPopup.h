#pragma once
// The popup that announces an attribute the first time the player meets it. Building a skill text
// passes every attribute that the skill buffs or debuffs; the screens implement the popup and install
// it. Because of this side effect, skill texts are built from code, never from a view binding.
#include "core/Enums.h"

namespace zv {

class NewStatPopup {
 public:
  virtual ~NewStatPopup() = default;
  virtual void AddStat(AttributeType stat) = 0;

  // The installed popup, or none.
  static NewStatPopup* Instance();
  // Installs a popup (none to uninstall); the caller keeps it alive while installed.
  static void Install(NewStatPopup* popup);
};

}  // namespace zv

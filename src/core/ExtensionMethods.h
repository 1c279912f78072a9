#pragma once
// Display texts of enumeration members, and the rune slot tests.
#include <string>

#include "core/Enums.h"

namespace zv {

class ExtensionMethods {
 public:
  // The member's display text; the empty text when the value is not exactly one member (a combination
  // of flags, a number outside the enumeration) or the member has no text.
  static std::string GetDescription(GameMode value);
  static std::string GetDescription(InventoryFilter value);
  static std::string GetDescription(TipCategory value);
  static std::string GetDescription(AutoTutorials value);

  static bool IsActiveRune(EquipmentSlot value);
  static bool IsPassiveRune(EquipmentSlot value);
};

}  // namespace zv

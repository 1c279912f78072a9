#pragma once
// What both halves of the scripted player share: the slots it dresses, the areas it walks, and its
// two ways with a screen (the panel behind a screen component, and closing a screen that is open).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "ui/shell/UIBackableObject.h"

namespace zv::test {

constexpr double kDay = 86400;
constexpr int kAreas = 9;
constexpr float kFrame = 1.0f;  // seconds of one frame while the player is in the game
constexpr EquipmentSlot kGearSlots[] = {EquipmentSlot::Weapon, EquipmentSlot::Offhand, EquipmentSlot::Head,
                                        EquipmentSlot::Chest,  EquipmentSlot::Hands,   EquipmentSlot::Feet,
                                        EquipmentSlot::Aura};
constexpr EquipmentSlot kRuneSlots[] = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                        EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                        EquipmentSlot::ActiveRune5};

template <typename T>
T* PanelOf(UIBackableObject* screen) {
  return screen ? dynamic_cast<T*>(&screen->Panel()) : nullptr;
}

inline void Shut(UIBackableObject* screen) {
  if (screen && screen->Panel().active()) screen->Disable(false, true, true, false);
}

// The area (1 to 9) of an ordinary arena; 0 for the reflections.
inline int AreaOf(const Arena& arena) {
  const int zone = arena.ZoneID();
  return zone >= 1 && zone <= kAreas ? zone : 0;
}

inline std::string Names(const std::vector<Adventurer*>& team) {
  std::string text;
  for (const Adventurer* hero : team) text += (text.empty() ? "" : ", ") + hero->GetName();
  return text;
}

}  // namespace zv::test

#pragma once
// The standing choice of targets on each side: a melee target, a front pair and a back pair. They
// change only when the chosen combatants die.
#include <array>

namespace zv {

class Entity;

struct CurrentTargets {
  Entity* leftMeleeTarget = nullptr;
  Entity* rightMeleeTarget = nullptr;
  std::array<Entity*, 2> leftFrontTargets{};
  std::array<Entity*, 2> rightFrontTargets{};
  std::array<Entity*, 2> leftBackTargets{};
  std::array<Entity*, 2> rightBackTargets{};
};

}  // namespace zv

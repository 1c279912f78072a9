#pragma once
// What a fight needs of the arena it is fought in and of the map button that runs it. The run-time
// arena and the button live in higher layers and implement these.
#include <array>

#include "core/Enums.h"

namespace zv {

class FightArena {
 public:
  virtual ~FightArena() = default;
  // Enemies keep the health they lost from one fight to the next.
  virtual bool Eternal() const = 0;
  // Decides how hard the heroes are wounded.
  virtual ItemRarity Rarity() const = 0;
  // Read by the zone manager for the fight's timing and luck.
  virtual int ArenaLevel() const = 0;
  virtual bool Void() const = 0;
  virtual float RoundDuration() const = 0;
  virtual int MinimumTime() const = 0;
  // The health ratio of each present enemy when the fight began, packed from index 0.
  virtual void SetEnemyHealthRatioAtStart(const std::array<float, 4>& ratios) = 0;
};

class FightArenaIcon {
 public:
  virtual ~FightArenaIcon() = default;
  // The arena looked up by the button's arena identifier, which is that of its first stage.
  virtual FightArena* ArenaOfFirstStage() = 0;
  // The arena of the stage the button is at now; null when there is none.
  virtual FightArena* CurrentArena() = 0;
};

}  // namespace zv

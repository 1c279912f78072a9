#pragma once
// What the screens before a fight need of an arena's map button, beyond what the game manager needs
// of it: the stage it is at, the team it holds between two stages, and the start of a fight.
#include <vector>

#include "flow/GameScreens.h"

namespace zv {

class Entity;
struct FightResults;

class SetupArenaIcon : public ArenaButton {
 public:
  // The button waits for the second stage of its arena.
  virtual bool IsSecondStage() const = 0;
  // The heroes of the run: the first stage's team while the second stage is set up.
  virtual std::vector<Entity*> CurrentFightingEntities() const = 0;
  // The fight is about to be computed: the arena becomes Fighting.
  virtual void Lock() = 0;
  // Draws the button again from its arena's state (after a start that failed).
  virtual void Refresh() = 0;
  // The computed fight: the button starts its timer.
  virtual void OnFightEnded(FightResults results) = 0;
  // The button the fight is fought for (what the fight and its heroes keep).
  virtual FightArenaIcon* FightIcon() { return this; }
};

}  // namespace zv

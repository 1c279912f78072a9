#pragma once
#include <vector>

namespace zv {

class Arena;

// The unlocked arenas of the current save slot, as a fresh list (the game manager's run-time table).
class UnlockedArenaList {
 public:
  virtual ~UnlockedArenaList() = default;
  virtual std::vector<Arena*> GetUnlockedArenas() = 0;
};

}  // namespace zv

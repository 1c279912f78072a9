#pragma once
// Pictures the meta screens take from the game's records.
#include <string>

namespace zv {

class Arena;

// The portrait of the enemy that stands for the arena: one of its own enemies of that name, or the
// authored enemy of that name; empty when the arena names none.
std::string ArenaPortrait(const Arena& arena);

}  // namespace zv

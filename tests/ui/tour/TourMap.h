#pragma once
// The map as the tours reach it: the map screens, and a first fight won on the first arena without the
// team setup's screens.
#include "ui/map/MapScreens.h"
#include "ui/shell/UIManager.h"

namespace zv::test {

inline MapScreens& MapOf(UIManager& ui) { return dynamic_cast<MapScreens&>(*ui.mapScreens); }

// A fight of the first hero, at the combat position it holds, on the first arena, computed as the team
// setup computes one and collected on its button without its replay.
void CollectFirstArena(UIManager& ui);

}  // namespace zv::test

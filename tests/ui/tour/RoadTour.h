#pragma once
// The tour of the road a new player takes, in three stretches that the one test walks in turn, each
// starting where the one before left the game: the guild hall, the roster, the map and its fights
// (RoadTourTest.cpp); the items and the workshop (RoadTourWorkshop.cpp); the hero pages, the team
// setup, the daily reflections, the roster, the rewards and the store (RoadTourHeroes.cpp).
#include <vector>

#include "TourFixture.h"
#include "TourMap.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/shell/UIManager.h"

namespace zv::test {

template <typename Panel>
Panel& PanelOf(UIBackableObject* screen) {
  return dynamic_cast<Panel&>(screen->Panel());
}

class RoadTour : public ScreenTour {
 protected:
  // The first stretch; `guildLevel` keeps the guild's level while the recent fights' stops raise it.
  std::vector<Stop> HallAndMapStops(int& guildLevel);
  // The second; `slot` is the hero's slot widget that the equipment selection fills.
  std::vector<Stop> ItemAndWorkshopStops(UIItemIcon& slot);
  std::vector<Stop> HeroAndStoreStops();
};

}  // namespace zv::test

#pragma once
// What the map's buttons ask of screens that live elsewhere: the arena information, the replay and
// the post-fight panel, the harvest reward, the map tab's badge, the tabs, the map portal and the
// new-hero popup. The interface root installs one; until it does (and in tests that install none)
// every call is skipped.
#include "ui/map/UIArenaIcon.h"

namespace zv {

class Adventurer;
class Arena;
class InventoryItem;
struct FightResults;

class MapLinks {
 public:
  virtual ~MapLinks() = default;
  // The arena information before a fight, for this arena and button.
  virtual void OpenArenaInformation(Arena& arena, UIArenaIcon& button) = 0;
  // A collected fight: the replay first when `replay`, then the post-fight panel, which gives the
  // rewards and hands the fight back with UIArenaIcon::OnPostFight.
  virtual void ShowFightResults(UIArenaIcon& button, FightResults& results, bool replay) = 0;
  // A collected harvest: grants and shows its reward.
  virtual void OpenHarvestReward(Arena& arena) = 0;
  // The map tab's badge count moves by `delta`.
  virtual void ChangeMapBadge(int delta) = 0;
  // The tab buttons follow the current tab.
  virtual void RefreshTabs() = 0;
  virtual void ShowMapPortal(bool shown) = 0;
  // Queues a hero on the new-hero popup.
  virtual void OfferNewHero(Adventurer& hero) = 0;
  // The card of an item, as a popup: the infusion card for an infusion, the plain card otherwise.
  virtual void ShowItemCard(const InventoryItem& item) = 0;
  // After a harvest: the new-recipe popup and the post-fight quest card look again.
  virtual void RefreshAfterHarvest() = 0;

  // The links in use, or null.
  static MapLinks* Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(MapLinks* links);
};

}  // namespace zv

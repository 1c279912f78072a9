#pragma once
// What the roster's screens ask of screens that live elsewhere: the tabs and the roster tab's badge,
// the recruitment screen, the hero page, the fight a hero is in on the map, the rest advert and the
// item cards. The
// interface root installs one; until it does (and in tests that install none) every call is skipped
// and every question has the quiet answer.
#include <functional>
#include <string>

#include "core/Enums.h"

namespace zv {

class Adventurer;
class FightArenaIcon;
class InventoryItem;

class RosterLinks {
 public:
  virtual ~RosterLinks() = default;
  virtual Tabs CurrentTab() const = 0;
  // The roster tab's badge count goes up by one.
  virtual void RaiseRosterBadge() = 0;
  virtual void OpenRecruitment() = 0;
  // The hero page of the hero; `closed` runs once when the page reports its closing.
  virtual void OpenHeroPage(Adventurer& hero, std::function<void()> closed) = 0;
  // The fight a hero is held by: whether its countdown ended, and the text its timer shows then
  // ("Done", the time left, or "Busy").
  virtual bool FightTimerEnded(FightArenaIcon& arena) const = 0;
  virtual std::string FightTimerText(FightArenaIcon& arena) const = 0;
  // Goes to the map for the fight: collects it when its countdown ended, else shows its area.
  virtual void GoToFight(FightArenaIcon& arena) = 0;
  // The rewarded advert that rests the hero of GameManager::CurrentRosterIconAd.
  virtual void ShowRestAdvert() = 0;
  // The card of an item the player does not hold, such as a recipe shown for a hero to recruit.
  virtual void ShowItemCard(const InventoryItem& item) = 0;

  // The links in use, or null.
  static RosterLinks* Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(RosterLinks* links);
};

}  // namespace zv

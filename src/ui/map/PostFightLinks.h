#pragma once
// What the post-fight panel asks of screens that live elsewhere: the setup screen, the roster's rests,
// the recent fights, the item cards, the replay and the fight log, the calculating panel, the tutorials
// and the quest card. The interface root installs one; a call it does not take is skipped.
#include <vector>

#include "core/Enums.h"

namespace zv {

class Arena;
class Entity;
class InventoryItem;
class UIArenaIcon;
struct FightResults;

class PostFightLinks {
 public:
  virtual ~PostFightLinks() = default;
  // Selects the map tab when another is shown.
  virtual void ShowMapTab() {}
  // The team setup for `arena` with these heroes.
  virtual void OpenFightSetup(Arena& arena, UIArenaIcon& button, int empowerLevel, const std::vector<Entity*>& heroes,
                              bool forceAnimation, bool practice, bool invincible) {
    (void)arena, (void)button, (void)empowerLevel, (void)heroes, (void)forceAnimation, (void)practice, (void)invincible;
  }
  // Keeps the fight in the recent-fight list. `heroPlaces`: where the results' heroes stood, in order.
  virtual void AddRecentFight(const FightResults& results, UIArenaIcon* button, Arena& arena,
                              const std::vector<CombatPosition>& heroPlaces) {
    (void)results, (void)button, (void)arena, (void)heroPlaces;
  }
  // The hero's roster tile starts its rest (no save request).
  virtual void StartRest(Entity& hero) { (void)hero; }
  // An instant rest through the roster page: `cost` 0 when paid already, -1 for a rest ticket.
  virtual void UseHealingPotion(Entity& hero, int cost) { (void)hero, (void)cost; }
  virtual void ShowItemCard(const InventoryItem& item) { (void)item; }
  // The new-recipe popup opens when recipes wait to be announced.
  virtual void RefreshNewRecipes() {}
  virtual void OfferTutorial(AutoTutorials tutorial) { (void)tutorial; }
  // The post-fight quest card offers the first completed quest.
  virtual void InitQuestCard() {}
  virtual void RefreshRandomArena(DailyArenaType type) { (void)type; }
  // The calculating panel, which swallows input while it shows.
  virtual void SetCalculatingShown(bool shown) { (void)shown; }
  // Whether the replay, the fight log and sharing are there to be opened: the panel hides the buttons
  // of what is not.
  virtual bool OffersReplay() const { return false; }
  virtual bool OffersLog() const { return false; }
  virtual bool OffersShare() const { return false; }
  // The replay of the fight, without opening this panel again at its end. `heroPlaces`, when given:
  // where the heroes stood in that fight (an old fight's heroes may stand elsewhere now).
  virtual void ShowReplay(UIArenaIcon& button, const FightResults& results, Arena& arena,
                          const std::vector<CombatPosition>* heroPlaces) {
    (void)button, (void)results, (void)arena, (void)heroPlaces;
  }
  virtual void OpenLog(Arena& arena, const FightResults& results) { (void)arena, (void)results; }
  virtual void ShareFight(const FightResults& results, Arena& arena, bool victory) {
    (void)results, (void)arena, (void)victory;
  }
  // A won fight has paid out: the achievements hear of it.
  virtual void ReportEnemyDefeated(Arena& arena) { (void)arena; }

  // The links in use, or null.
  static PostFightLinks* Current();
  // The caller keeps the links alive while they are installed; null removes them.
  static void Install(PostFightLinks* links);
};

}  // namespace zv

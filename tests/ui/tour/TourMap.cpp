/*
 * Sends one fight through the rules engine and hands its outcome to the arena's button, which
 * needs the steps in this order: lock, compute, deliver, run down the timer, click.
 */
#include "TourMap.h"

#include <utility>
#include <vector>

#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveLoad.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"

namespace zv::test {

void CollectFirstArena(UIManager& ui) {
  GameManager& game = *GameManager::Instance();
  // Stays set in the saved state after the return, so later stops of a tour run with it too.
  game.SavedState().CurrentReplayOptions = ReplayOptions::AlwaysHide;
  UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
  Entity& hero = *game.RecruitedAdventurers().front();
  // Button and game are both locked before the fight is computed; only the game's lock is released
  // here, ahead of OnFightEnded.
  first.Lock();
  game.SetLocked(true);
  std::vector<Entity*> enemies;
  for (const auto& enemy : first.GetArena()->Enemies()) enemies.push_back(enemy.get());
  Fight fight({&hero}, enemies, &first, 0, false);
  FightResults results = game.ZoneManagerValue().StartFight(fight, false);
  game.SetLocked(false);
  first.OnFightEnded(std::move(results));
  first.ReduceTimer(1'000'000);
  game.SaveService().WaitForWriter();
  first.OnClicked();
}

}  // namespace zv::test

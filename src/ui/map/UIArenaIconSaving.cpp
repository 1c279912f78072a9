// Storing a running fight or harvest in the slot's arena records, and rebuilding it at load. The
// stored fight is its heroes, empower level, practice flag, stage and time left; the load computes the
// fight again from them and lets the reveal end when the stored one would have.
#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Log.h"
#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/UIArenaIcon.h"

namespace zv {

namespace {

GameManager& Game() { return *GameManager::Instance(); }

// Heroes are stored by their identifier; anything else in the list has none.
std::optional<int> HeroID(const Entity* entity) {
  const auto* hero = dynamic_cast<const Adventurer*>(entity);
  return hero ? std::optional<int>(hero->AdventurerID()) : std::nullopt;
}

int RoundedSeconds(float seconds) { return static_cast<int>(RoundToEven(seconds)); }

}  // namespace

void UIArenaIcon::SaveOngoingArena() {
  Arena* arena = GetArena();
  if (!arena) return;
  auto& records = Game().SavedState().Arenas();
  const auto found =
      std::find_if(records.begin(), records.end(), [&](const SerializedArena& r) { return r.ID == arena->ID(); });
  if (found == records.end()) return;
  SerializedArena& record = *found;
  record.CurrentFight = currentArenaIndex_;
  if (currentArenaIndex_ > 0 && arena->State() != ArenaState::Fighting) {
    // Waiting for the second stage: only the heroes kept for it.
    SerializedResults kept;
    for (Entity* hero : currentFightingEntities_) {
      if (auto id = HeroID(hero)) kept.Adventurers.push_back(*id);
    }
    record.FightResults = std::move(kept);
  }
  if (arena->State() == ArenaState::Fighting && currentResults_) {
    SerializedResults running;
    for (Entity* hero : currentResults_->leftEntities) {
      if (auto id = HeroID(hero)) running.Adventurers.push_back(*id);
    }
    running.Luck = currentResults_->luck;
    running.EmpowerLevel = currentResults_->empowerLevel;
    running.PracticeFight = currentResults_->practiceFight;
    record.FightResults = std::move(running);
    record.TimeRemaining = RoundedSeconds(timer_.TimeRemainingf());
  } else if (arena->State() == ArenaState::Harvesting) {
    record.TimeRemaining = RoundedSeconds(timer_.TimeRemainingf());
  }
}

void UIArenaIcon::LoadArenaIconFromData() {
  ListenToZones();
  FillArenas();
  const auto& records = Game().SavedState().Arenas();
  const bool twoStages = arenas_.size() >= 2;
  auto ours = [&](const SerializedArena& r) {
    if (r.CurrentFight > 0) return twoStages && r.ID == arenas_[1]->ID();
    return r.ID == arenaID_;
  };
  // A run of the second stage is kept on the second arena's record, while the first arena always has
  // a record of its own: the second stage's run is preferred wherever it stands in the list.
  std::vector<const SerializedArena*> candidates;
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (ours(*it) && it->CurrentFight > 0) candidates.push_back(&*it);
  }
  for (auto it = records.rbegin(); it != records.rend(); ++it) {
    if (ours(*it) && it->CurrentFight <= 0) candidates.push_back(&*it);
  }
  for (const SerializedArena* record : candidates) {
    try {
      RestoreRecord(*record);
      break;
    } catch (const std::exception& e) {
      Log::Error(e.what());
      Log::Error(std::string("while restoring the arena ") + record->ID);
      // Whatever the failed record already held is let go, so the next record starts clean.
      ReleaseHeroes();
      currentArenaIndex_ = 0;
    }
  }
  if (Arena* arena = GetArena(); arena && arena->State() == ArenaState::Hidden && arena->ArenaRequiredID().empty()) {
    arena->SetState(arena->DefaultState());
  }
  Refresh({}, true);
}

void UIArenaIcon::RestoreRecord(const SerializedArena& record) {
  currentArenaIndex_ = record.CurrentFight;
  Arena* arena = GetArena();
  if (!arena) throw std::runtime_error("the stored stage " + std::to_string(record.CurrentFight) + " has no arena");
  if (record.CurrentFight > 0 && record.State != ArenaState::Fighting) {
    // Waiting for the second stage: the heroes are held here again, with no fight to reveal.
    std::vector<Entity*> heroes = GatherHeroes(record.FightResults.value_or(SerializedResults{}));
    for (Entity* hero : heroes) {
      hero->InitSetInCombat();
      hero->SetStuckInCombat(true);
    }
    FightResults kept;
    kept.leftEntities = heroes;
    currentResults_ = std::move(kept);
    currentFightingEntities_ = std::move(heroes);
  }
  switch (record.State) {
    case ArenaState::ReadyFight:
      arena->SetState(arena->DefaultState());
      break;
    case ArenaState::Fighting: {
      if (!record.FightResults) {
        arena->SetState(arena->DefaultState());
        break;
      }
      const SerializedResults& stored = *record.FightResults;
      std::vector<Entity*> heroes = GatherHeroes(stored);
      std::stable_sort(heroes.begin(), heroes.end(), [](const Entity* a, const Entity* b) {
        return ToInt(a->CurrentCombatPosition) < ToInt(b->CurrentCombatPosition);
      });
      for (Entity* hero : heroes) {
        // The stored wounds already hold this fight's; it is computed again from those before it.
        if (!stored.PracticeFight) hero->SetWounds(hero->LastKnownWounds());
        hero->SetIsInCombat(true);
      }
      currentFightingEntities_ = heroes;
      std::vector<Entity*> enemies;
      for (const auto& enemy : arena->Enemies()) enemies.push_back(enemy.get());
      Fight fight(heroes, enemies, this, stored.EmpowerLevel, stored.PracticeFight);
      RunFight(fight, record.TimeRemaining);
      break;
    }
    case ArenaState::Harvesting:
      StartHarvest(record.TimeRemaining);
      break;
    case ArenaState::Hidden:
    case ArenaState::ReadyHarvest:
      break;
  }
}

std::vector<Entity*> UIArenaIcon::GatherHeroes(const SerializedResults& stored) {
  std::vector<Entity*> heroes;
  for (const auto& hero : Game().RecruitedAdventurers()) {
    if (std::find(stored.Adventurers.begin(), stored.Adventurers.end(), hero->AdventurerID()) ==
        stored.Adventurers.end()) {
      continue;
    }
    hero->SetCurrentArenaIcon(this);
    hero->SetFainted(false);
    heroes.push_back(hero.get());
  }
  return heroes;
}

std::optional<FightResults> UIArenaIcon::RunFight(Fight& fight, int duration) {
  GameManager& game = Game();
  game.SetLocked(true);
  std::optional<FightResults> results;
  Arena* arena = GetArena();
  try {
    if (arena && !arena->Eternal()) arena->RefreshEnemies(fight.Empower());
    OnFightEnded(game.ZoneManagerValue().StartFight(fight, false));
    timer_.SetTimeRemaining(duration);
    results = *currentResults_;
  } catch (const std::exception& e) {
    Log::Error(e.what());
    Log::Error(std::string("while computing the restored fight of ") + arenaID_);
    ReleaseHeroes();
    if (arena) arena->SetState(arena->DefaultState());
  }
  game.SetLocked(false);
  return results;
}

}  // namespace zv

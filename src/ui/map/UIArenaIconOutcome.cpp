// What a collected fight leaves behind at its arena button, once the post-fight panel hands it back:
// the heroes freed or held for the second stage, the fight count, the next area and the heroes a win
// opens, the aspects and reflections beaten, the stages' kill counts and whether a harvest is ready.
// The heroes also leave without a result when a fight is abandoned.
#include <string>
#include <vector>

#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/MapLinks.h"
#include "ui/map/UIArenaIcon.h"

namespace zv {

namespace {

GameManager& Game() { return *GameManager::Instance(); }
SaveData_New& Data() { return Game().SavedState(); }

// The aspect a win over one of the four aspect arenas records.
Aspects AspectOf(const std::string& arenaID) {
  if (arenaID == "area_09_fight_01") return Aspects::A1;
  if (arenaID == "area_09_fight_02") return Aspects::A2;
  if (arenaID == "area_09_fight_03") return Aspects::A3;
  if (arenaID == "area_09_fight_04") return Aspects::A4;
  return Aspects::None;
}

}  // namespace

// Collects the outcome in a fixed order: heroes first, then what a win opens, then the next stage
// and state. The stage, its arena and the result's values are read up front because
// currentArenaIndex_ moves further down and currentResults_ is reset at the end, after which r
// must not be read. Without a result the call does nothing.
void UIArenaIcon::OnPostFight() {
  if (!currentResults_) return;
  const FightResults& r = *currentResults_;
  SaveData_New& data = Data();
  const bool won = r.winningSide == LeftRight::Left;
  const bool practice = r.practiceFight;
  const int empower = r.empowerLevel;
  const bool twoStages = Arenas().size() >= 2;
  const bool firstStage = IsFirstStage();
  Arena* arena = GetArena();

  // Losses count as well as wins, practice fights do not. This runs before a win can raise
  // UnlockedAreas, so the win that takes it from 9 to 10 is still counted.
  if (!practice && data.UnlockedAreas() <= 9) data.FightCount() += 1;

  // In a chain the heroes stay held after a first-stage win or a second-stage loss, since the
  // second stage is then still to be beaten. A first-stage loss, a second-stage win or a practice
  // fight frees them.
  const bool keepHeroes = twoStages && !practice && ((firstStage && won) || (!firstStage && !won));
  int runes = 0;
  for (Entity* hero : currentFightingEntities_) {
    if (!hero) continue;
    if (keepHeroes) {
      hero->SetStuckInCombat(true);
    } else {
      hero->SetIsInCombat(false);
    }
    // Counts the ability slots with a cost, whether or not they were used in the fight. Three
    // heroes with two such abilities each give 6, which CompleteFight receives after a win.
    for (int i = 0; i < 4; ++i) {
      if (Ability* ability = hero->GetAbility(i); ability && ability->Cost() > 0) ++runes;
    }
  }

  // The next attempt meets restored enemies after a loss or a practice fight. An Eternal arena is
  // left out, so its enemies keep their state from one attempt to the next.
  if ((!won || practice) && arena && !arena->Eternal()) {
    for (const auto& enemy : arena->Enemies()) enemy->ResetHealthAndWounds();
  }

  if (won && !practice && arena) {
    // Must run before currentArenaIndex_ moves, because it reads the beaten arena through
    // GetArena().
    RecordAspectProgress();
    MapLinks* links = MapLinks::Current();
    // Matches just the boss of the newest open area: with UnlockedAreas at 3, the zone 3 boss
    // raises it to 4, and beating that boss again opens nothing.
    if (arena->ZoneID() == data.UnlockedAreas() && arena->IsBoss()) {
      data.UnlockedAreas() += 1;
      if (links) links->ShowMapPortal(data.UnlockedAreas() > 4);
      if (data.CurrentGameMode() == GameMode::Speedrun && data.UnlockedAreas() >= 10) {
        data.CurrentGameMode() = GameMode::PostSpeedrun;
      }
      // Needs the raised UnlockedAreas, which OfferNewHeroes compares with the hero's condition.
      OfferNewHeroes(true, arena->ID());
    } else if (arena->KillCount() == 0) {
      // A count of 0 marks the first win here, so this test has to come before the kill counts are
      // raised below.
      OfferNewHeroes(false, arena->ID());
    }
    Game().ZoneManagerValue().CompleteFight(arena->ZoneID(), arena->ID(), runes, empower);
    if (!firstStage) {
      // A win of the first stage raises no count; winning the second raises both arenas together.
      for (Arena* stage : Arenas()) {
        stage->SetKillCount(SaturateToInt(SaturatingAdd(stage->KillCount(), 1)));
        stage->RefreshEnemies(empower);
      }
    }
    currentArenaIndex_ += 1;
    // With two arenas, a first win moves the index from 0 to 1 and a second from 1 to 2, which
    // wraps to 0. With one arena a win wraps at once, so GetArena() below is the first arena
    // again.
    if (currentArenaIndex_ >= static_cast<int>(Arenas().size())) {
      currentArenaIndex_ = 0;
      Arena* first = GetArena();
      if (first && first->Veviz()) {
        if (data.CurrentGameMode() == GameMode::Hard) {
          data.DefeatedHardVeviz = true;
        } else {
          data.DefeatedVeviz = true;
        }
      }
    }
  }

  Arena* current = GetArena();
  ArenaState next = ArenaState::ReadyFight;
  // Index 0 after a real win means the run is complete. With a frequency of 3, the harvest is
  // ready at kill counts 3, 6 and 9; a frequency of 0 gives none and must not reach the modulo.
  if (current && currentArenaIndex_ == 0 && current->KillCount() > 0 && won && !practice) {
    const int frequency = current->HarvestFrequency();
    if (frequency > 0 && current->KillCount() % frequency == 0) next = ArenaState::ReadyHarvest;
  }
  for (Arena* stage : Arenas()) stage->SetState(next);
  Refresh();
  // At index 1 the heroes and results stay, because SaveOngoingArena stores the held heroes from
  // this list while the second stage waits.
  if (currentArenaIndex_ == 0) {
    currentResults_.reset();
    currentFightingEntities_.clear();
  }
}

void UIArenaIcon::RecordAspectProgress() {
  Arena* arena = GetArena();
  if (!arena) return;
  SaveData_New& data = Data();
  switch (arena->ZoneID()) {
    case 11:
      data.ReflectionDefeated() = true;
      break;
    case 12:
      data.VoidReflectionDefeated() = true;
      break;
    case 13:
      data.VevizReflectionDefeated() = true;
      break;
    default:
      break;
  }
  // The zone flags above are set before this return, so they do not depend on the arena being
  // Eternal.
  if (!arena->Eternal()) return;
  if (arena->Void()) {
    data.VoidEnemyDefeated() = true;
  } else {
    data.AspectDefeated() = true;
  }
  // The beaten aspects gather as bits, so beating one again changes nothing.
  data.AspectsDefeated() |= ToInt(AspectOf(arena->ID()));
}

void UIArenaIcon::OfferNewHeroes(bool byAreaCount, const std::string& arenaID) {
  MapLinks* links = MapLinks::Current();
  if (!links) return;
  const int unlocked = Data().UnlockedAreas();
  for (const auto& hero : Game().AvailableAdventurers()) {
    const RecruitCondition condition = hero->RecruitCondition();
    const int number = ToInt(condition);
    bool matches = false;
    if (byAreaCount) {
      // A condition numbered 3 matches when UnlockedAreas is 4, that is, just after the third
      // area's boss has fallen.
      matches = number >= ToInt(RecruitCondition::ClearFirstArea) &&
                number <= ToInt(RecruitCondition::ClearNinthArea) && unlocked == number + 1;
    } else {
      matches = (condition == RecruitCondition::Void3 && arenaID == "area_10_fight_03") ||
                (condition == RecruitCondition::Void5 && arenaID == "area_10_fight_05");
    }
    if (matches) links->OfferNewHero(*hero);
  }
}

// Leaves the stage index and the arena states alone; the callers set those themselves. The flags
// are cleared before the list, which is what tells which heroes are held here.
void UIArenaIcon::ReleaseHeroes() {
  for (Entity* hero : currentFightingEntities_) {
    if (hero) hero->SetIsInCombat(false);
  }
  currentFightingEntities_.clear();
  currentResults_.reset();
}

// Gives the run up without counting a fight or a kill, and a chain starts again from its first
// arena. A stage that is not Fighting keeps its state.
void UIArenaIcon::AbandonFight() {
  ReleaseHeroes();
  currentArenaIndex_ = 0;
  for (Arena* stage : Arenas()) {
    if (stage->State() == ArenaState::Fighting) stage->SetState(ArenaState::ReadyFight);
  }
  Refresh();
}

}  // namespace zv

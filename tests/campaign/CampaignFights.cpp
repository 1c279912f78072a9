// The scripted player's fights: the results it collects, the teams it picks, the arenas it goes to
// next or farms, and the setups it opens, starts and gives up.
#include "CampaignPlayer.h"

#include <algorithm>
#include <set>

#include "CampaignScreens.h"
#include "rules/combatants/Adventurer.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Recipe.h"
#include "rules/world/Arena.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIEntityIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIHeroFightSelectionPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIPreFightPanel.h"

namespace zv::test {

void CampaignPlayer::CollectFights() {
  UIManager& ui = world_->Ui();
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area) {
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (!button->TimerEnded() || arena->State() != ArenaState::Fighting || !button->CurrentResults()) continue;
      const bool won = button->CurrentResults()->winningSide == LeftRight::Left;
      const bool secondStage = button->IsSecondStage();
      const std::string run = button->Arenas().empty() ? arena->ID() : button->Arenas().front()->ID();
      std::vector<Adventurer*> team;
      for (Entity* entity : button->CurrentFightingEntities())
        if (auto* hero = dynamic_cast<Adventurer*>(entity)) team.push_back(hero);
      Idle();
      ui.ChangeTab(Tabs::Map);
      button->button()->click();
      world_->Frames(4, 0.5f);
      auto* results = PanelOf<UIPostFightPanel>(ui.PostFightPanel);
      if (!results || !results->active()) {
        std::string open;
        for (auto [name, screen] : {std::pair{"post-fight", ui.PostFightPanel},
                                    {"setup", ui.FightSetupPanel},
                                    {"information", ui.PreFightPanel},
                                    {"new hero", ui.NewHeroPanel},
                                    {"replay", ui.ReplayPanel},
                                    {"quest", ui.QuestCompletedPanel}})
          if (screen && screen->Panel().active()) open += std::string(" ") + name;
        Note("a finished fight at " + arena->Name() + " did not open its results; locked " +
             std::to_string(world_->Game().Locked()) + ", open:" + open + ", state " +
             std::to_string(static_cast<int>(arena->State())) + " ended " + std::to_string(button->TimerEnded()));
        continue;
      }
      ClosePopups();
      results->closeButton()->click();
      world_->Frames(2, 0.5f);
      Idle();
      ++totalFights_;
      // An area's count runs until its guardian falls.
      AreaLog& log = areas_[static_cast<std::size_t>(std::max(AreaOf(*arena), 1) - 1)];
      const bool counting = log.clearedAt < 0;
      if (counting) ++log.fights;
      double strength = 0;
      for (const Adventurer* hero : team) strength += Strength(*hero);
      if (won) {
        OnVictory(*arena, team);
        lostAtStrength_.erase(arena->ID());
        if (secondStage) secondStageLosses_.erase(run);
        const auto weakest = wonAtStrength_.find(arena->ID());
        if (weakest == wonAtStrength_.end() || strength < weakest->second) wonAtStrength_[arena->ID()] = strength;
      } else {
        if (counting) ++log.losses;
        ++lossesAt_[arena->ID()];
        lostAtStrength_[arena->ID()] = strength;
        lostAt_[arena->ID()] = Elapsed();
        farmLostAt_[arena->ID()] = std::max(farmLostAt_[arena->ID()], strength);
        if (secondStage) ++secondStageLosses_[run];
        if (arena->Eternal()) {
          // Its foes keep what they lost: a fight that wore them down is worth another.
          double health = 0;
          for (const auto& foe : arena->Enemies()) health += foe->CurrentHealthRatio();
          const auto before = eternalHealth_.find(arena->ID());
          if (before == eternalHealth_.end() || health < before->second - 0.02) lostAtStrength_.erase(arena->ID());
          eternalHealth_[arena->ID()] = health;
        }
      }
    }
  }
}

void CampaignPlayer::OnVictory(Arena& arena, const std::vector<Adventurer*>& team) {
  if (!firstVictoryPlay_) {
    firstVictoryPlay_ = playSeconds_;
    Note("first victory, at " + arena.Name());
  }
  if (arena.Void()) voidCleared_ = true;
  if (arena.IsReflection()) reflectionCleared_ = true;
  if (arena.Veviz() && arena.IsBoss() && !vevizAt_) {
    vevizAt_ = Elapsed();
    Note("Veviz falls");
  }
  const int area = AreaOf(arena);
  if (area == 0 || !arena.IsBoss()) return;
  AreaLog& log = areas_[static_cast<std::size_t>(area - 1)];
  if (log.clearedAt >= 0) return;
  log.clearedAt = Elapsed();
  log.playAtClear = playSeconds_;
  log.guildLevel = world_->Game().GuildLevel();
  std::vector<Adventurer*> all;
  for (const auto& hero : world_->Game().RecruitedAdventurers()) all.push_back(hero.get());
  std::sort(all.begin(), all.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (all.size() > 4) all.resize(4);
  log.team = Names(all);
  if (area == 1) firstBossAt_ = log.clearedAt;
  Note("the guardian of area " + std::to_string(area) + " falls: " + arena.Name() + ", to " + Names(team));
  {
    // Where the area held the guild up.
    std::string held;
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "area_%02d_", area);
    for (const auto& [id, count] : lossesAt_)
      if (id.rfind(prefix, 0) == 0) held += " " + id.substr(5) + " x" + std::to_string(count);
    if (!held.empty()) Note("  losses in the area so far:" + held);
  }
  if (area >= 2 && !team.empty()) {
    log.keptGearWinRate = GuardianWinRate(arena, team, &log);
    log.ownGearWinRate = GuardianWinRate(arena, team, nullptr);
  }
}

// ---- Fights ---------------------------------------------------------------------------------------

double CampaignPlayer::Strength(const Adventurer& hero) const {
  const auto value = [&](AttributeType type) { return static_cast<double>(hero.GetAttributeValue(type, false)); };
  return value(AttributeType::Health) / 10.0 + 2.0 * value(AttributeType::Power) + value(AttributeType::Defense) +
         value(AttributeType::Accuracy) + value(AttributeType::Evasion) + 5.0 * hero.UsedAttunement();
}

// The recruited heroes, strongest first; the first `most` of them.
std::vector<Adventurer*> CampaignPlayer::StrongestHeroes(std::size_t most) const {
  std::vector<Adventurer*> heroes;
  for (const auto& hero : world_->Game().RecruitedAdventurers()) heroes.push_back(hero.get());
  std::sort(heroes.begin(), heroes.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  if (heroes.size() > most) heroes.resize(most);
  return heroes;
}

std::vector<Adventurer*> CampaignPlayer::FreeHeroes() {
  std::vector<Adventurer*> free;
  for (const auto& hero : world_->Game().RecruitedAdventurers())
    if (hero->IsAvailable() && hero->CurrentWounds() < 0.6f) free.push_back(hero.get());
  std::sort(free.begin(), free.end(), [&](auto* a, auto* b) { return Strength(*a) > Strength(*b); });
  return free;
}

std::vector<Adventurer*> CampaignPlayer::PickTeam(std::vector<Adventurer*>& free, const Arena& arena) {
  int places = 0;
  for (bool open : {arena.TopFrontEnabled(), arena.BotFrontEnabled(), arena.TopBackEnabled(), arena.BotBackEnabled()})
    places += open ? 1 : 0;
  std::vector<Adventurer*> team(free.begin(), free.begin() + std::min<std::ptrdiff_t>(places, std::ssize(free)));
  free.erase(free.begin(), free.begin() + static_cast<std::ptrdiff_t>(team.size()));
  return team;
}

// The arenas not yet won, along the roads in order: the areas' own, the aspects, the void portals, and
// today's reflections last.
std::vector<UIArenaIcon*> CampaignPlayer::Frontiers() {
  std::vector<UIArenaIcon*> open;
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area)
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() != ArenaState::ReadyFight || button->IsSecondStage()) continue;
      // A reflection is shown only until it is beaten that day.
      if (arena->KillCount() == 0 || arena->IsReflection()) open.push_back(button);
    }
  std::stable_partition(open.begin(), open.end(), [](UIArenaIcon* b) { return !b->GetArena()->IsReflection(); });
  return open;
}

// The materials the workshop waits for: those short for the best piece each of the four strongest
// heroes could have made for each slot, where the recipe is known.
std::set<int> CampaignPlayer::WantedMaterials() {
  GameManager& game = world_->Game();
  std::set<int> wanted;
  std::vector<Adventurer*> heroes = StrongestHeroes(4);
  for (Adventurer* hero : heroes)
    for (EquipmentSlot slot : kGearSlots)
      for (const EquippableItem* piece : Upgrades(*hero, slot)) {
        const Recipe* recipe = game.GetRecipeByResultID(piece->ItemID());
        if (!recipe || !recipe->RecipeDiscovered()) continue;
        for (const auto& line : recipe->RecipeItems())
          if (line && game.GetPlayerInventoryQuantity(line->itemID) < line->AdjustedQuantity())
            wanted.insert(line->itemID);
        break;
      }
  return wanted;
}

// A won arena to fight again: the one that gives most of the materials the workshop waits for (as the
// arenas' drop lists and the materials' location lines tell), else of the newest area; the lowest level
// among equals.
UIArenaIcon* CampaignPlayer::FarmingGround(const std::vector<UIArenaIcon*>& taken, const std::set<int>& wanted,
                                           const std::vector<Adventurer*>& free) {
  UIArenaIcon* best = nullptr;
  int bestScore = -1;
  int bestArea = 0;
  for (int area = world_->Data().PaidAreas(); area >= 1; --area) {
    for (UIArenaIcon* button : Buttons(area)) {
      Arena* arena = button->GetArena();
      if (arena->State() != ArenaState::ReadyFight || arena->KillCount() == 0 || arena->IsReflection()) continue;
      if (button->IsSecondStage() || arena->Eternal()) continue;
      if (std::find(taken.begin(), taken.end(), button) != taken.end()) continue;
      // Only where a team as strong has won, and no team as strong has lost in the last day: a loss
      // keeps the farming teams away for a day, not for good, or a guild whose strength no longer
      // grows (at the last level, in the last gear it could make) would never farm there again.
      {
        std::vector<Adventurer*> probe = free;
        double strength = 0;
        for (Adventurer* hero : PickTeam(probe, *arena)) strength += Strength(*hero);
        const auto won = wonAtStrength_.find(arena->ID());
        if (won == wonAtStrength_.end() || strength < won->second * 0.98) continue;
        const auto lost = farmLostAt_.find(arena->ID());
        const auto when = lostAt_.find(arena->ID());
        if (lost != farmLostAt_.end() && strength <= lost->second * 1.05 && when != lostAt_.end() &&
            Elapsed() - when->second < kDay)
          continue;
      }
      std::set<int> gives{arena->HarvestedItem(), arena->HarvestedItem2()};
      for (const RewardItem& reward : arena->Rewards()) gives.insert(reward.Item);
      int score = 0;
      for (int item : gives)
        if (wanted.contains(item)) ++score;
      const bool better = score > bestScore || (score == bestScore && area == bestArea &&
                                                arena->ArenaLevel() < best->GetArena()->ArenaLevel());
      if (better) {
        best = button;
        bestScore = score;
        bestArea = area;
      }
    }
  }
  return best;
}

void CampaignPlayer::StartFights() {
  // The heroes who won a first stage go on to the second, as the setup offers only them.
  for (int area = 1; area <= world_->Data().PaidAreas(); ++area)
    for (UIArenaIcon* button : Buttons(area)) {
      if (!button->IsSecondStage() || button->GetArena()->State() != ArenaState::ReadyFight) continue;
      std::vector<Adventurer*> held;
      for (Entity* entity : button->CurrentFightingEntities())
        if (auto* hero = dynamic_cast<Adventurer*>(entity)) held.push_back(hero);
      if (held.empty()) continue;
      // Held heroes are not rested: a second stage lost twice, or with its heroes worn out, is given
      // up, and the first stage waits for a stronger team.
      const std::string run = button->Arenas().front()->ID();
      double wounds = 0;
      double strength = 0;
      for (const Adventurer* hero : held) {
        wounds += hero->CurrentWounds();
        strength += Strength(*hero);
      }
      const int lost = secondStageLosses_.contains(run) ? secondStageLosses_[run] : 0;
      if (lost >= 2 || (lost >= 1 && wounds / static_cast<double>(held.size()) >= 0.5)) {
        if (GiveUp(*button)) {
          secondStageLosses_.erase(run);
          lostAtStrength_[run] = std::max(lostAtStrength_[run], strength);
          // A given-up run counts as a lost first stage: a day later it is tried again, grown or not,
          // or a guild whose gear no longer grows would never go back.
          lostAt_[run] = Elapsed();
          ++runsGivenUp_;
          Note("gives up the run at " + button->GetArena()->Name() + " after " + std::to_string(lost) +
               " lost second stages");
        }
        continue;
      }
      StartFight(*button, held);
    }
  std::vector<Adventurer*> free = FreeHeroes();
  std::vector<UIArenaIcon*> taken;
  const std::vector<UIArenaIcon*> frontiers = Frontiers();
  const std::set<int> wanted = WantedMaterials();
  int lineup = -1;  // the one of the strongest five left out of a new line-up
  for (int team = 0; team < 6 && !free.empty(); ++team) {
    UIArenaIcon* target = nullptr;
    // The strongest team goes for the first arena not yet won where it did not lose, or lost and has
    // grown since (or, at an aspect, wore it down).
    if (team == 0)
      for (UIArenaIcon* frontier : frontiers) {
        const Arena& arena = *frontier->GetArena();
        std::vector<Adventurer*> probe = free;
        double strength = 0;
        for (Adventurer* hero : PickTeam(probe, arena)) strength += Strength(*hero);
        const auto lost = lostAtStrength_.find(arena.ID());
        if (lost == lostAtStrength_.end() || strength > lost->second * 1.02) {
          target = frontier;
          break;
        }
        // Lost twice with the strongest: another line-up, each leaving out one of the strongest five;
        // and a day after the last loss, another try whether the team has grown or not.
        const int losses = lossesAt_[arena.ID()];
        const bool nextDay = lostAt_.contains(arena.ID()) && Elapsed() - lostAt_[arena.ID()] >= kDay;
        if (losses >= 2 && std::ssize(free) >= 5) {
          const int out = losses % 5;
          if (triedLineups_[arena.ID()].insert(out).second || nextDay) {
            target = frontier;
            lineup = out;
            break;
          }
        }
        if (nextDay) {
          target = frontier;
          break;
        }
      }
    if (!target) target = FarmingGround(taken, wanted, free);
    // Nothing to farm: the first arena not yet won, tried again anyway.
    if (!target && team == 0 && !frontiers.empty()) target = frontiers.front();
    if (!target) return;
    if (lineup >= 0) {
      Adventurer* left = free[static_cast<std::size_t>(lineup)];
      free.erase(free.begin() + lineup);
      free.push_back(left);
      lineup = -1;
    }
    std::vector<Adventurer*> heroes = PickTeam(free, *target->GetArena());
    if (heroes.empty()) return;
    taken.push_back(target);
    if (!StartFight(*target, heroes)) return;
  }
}

// The second stage's setup holds a hold-to-abandon button: held, it gives the run up and frees its heroes.
bool CampaignPlayer::GiveUp(UIArenaIcon& button) {
  UIManager& ui = world_->Ui();
  if (UIFightSetupPanel* setup = OpenSetup(button, false)) {
    setup->abandonButton()->OnPointerDown();
    for (int i = 0; i < 40 && button.IsSecondStage(); ++i) world_->Frames(1, 0.1f);
    setup->abandonButton()->OnPointerUp();
  }
  Idle();
  Shut(ui.FightSetupPanel);
  Shut(ui.PreFightPanel);
  ClosePopups();
  return !button.IsSecondStage();
}

// The arena's setup, opened as a player opens it: the arena's button on the map, then the fight button
// of the information panel that comes up. With `throughInformation` false, a setup that came up without
// that panel is taken too. Null when the setup did not open.
UIFightSetupPanel* CampaignPlayer::OpenSetup(UIArenaIcon& button, bool throughInformation) {
  UIManager& ui = world_->Ui();
  auto* information = PanelOf<UIPreFightPanel>(ui.PreFightPanel);
  auto* setup = PanelOf<UIFightSetupPanel>(ui.FightSetupPanel);
  if (!information || !setup) return nullptr;
  Idle();
  ui.ChangeTab(Tabs::Map);
  button.button()->click();
  world_->Frames(1, 0.1f);
  if (information->active()) {
    information->fightButton()->click();
    world_->Frames(1, 0.1f);
  } else if (throughInformation) {
    return nullptr;
  }
  ClosePopups();
  return setup->active() ? setup : nullptr;
}

// The sturdiest in front, the others behind, in the places the arena leaves open: where the player
// puts a team, in its fights and in the guardian's seeded ones alike.
std::vector<std::pair<Adventurer*, CombatPosition>> CampaignPlayer::Placed(const std::vector<Adventurer*>& team,
                                                                           const Arena& arena) {
  std::vector<Adventurer*> order = team;
  std::sort(order.begin(), order.end(), [](auto* a, auto* b) {
    const auto sturdy = [](const Adventurer& hero) {
      return static_cast<double>(hero.GetAttributeValue(AttributeType::Health, false)) +
             20.0 * static_cast<double>(hero.GetAttributeValue(AttributeType::Defense, false));
    };
    return sturdy(*a) > sturdy(*b);
  });
  constexpr CombatPosition kPlaces[] = {CombatPosition::TopFront, CombatPosition::BotFront, CombatPosition::TopBack,
                                        CombatPosition::BotBack};
  const bool openPlace[] = {arena.TopFrontEnabled(), arena.BotFrontEnabled(), arena.TopBackEnabled(),
                            arena.BotBackEnabled()};
  std::vector<std::pair<Adventurer*, CombatPosition>> placed;
  std::size_t next = 0;
  for (int p = 0; p < 4 && next < order.size(); ++p)
    if (openPlace[p]) placed.emplace_back(order[next++], kPlaces[p]);
  return placed;
}

bool CampaignPlayer::StartFight(UIArenaIcon& button, const std::vector<Adventurer*>& team) {
  UIManager& ui = world_->Ui();
  UIFightSetupPanel* setup = OpenSetup(button, true);
  if (!setup) return false;

  // Whoever the setup placed by itself steps out first.
  for (int i = 0; i < 4; ++i) {
    UIEntityIcon& icon = setup->LeftIcon(i);
    if (!icon.GetEntity()) continue;
    icon.button()->click();
    setup->removeHeroButton()->click();
  }
  for (const auto& [hero, place] : Placed(team, *button.GetArena())) {
    UIEntityIcon* icon = nullptr;
    for (int i = 0; i < 4; ++i)
      if (setup->LeftIcon(i).Position() == place) icon = &setup->LeftIcon(i);
    if (!icon) continue;
    icon->button()->click();
    world_->Frames(1, 0.05f);
    UIHeroFightSelectionPanel* picker = setup->picker();
    if (icon->GetEntity() != hero && picker && picker->active()) {
      for (int k = 0; k < picker->ShownCount() + 8; ++k) {
        UIEntityIcon& entry = picker->Entry(k);
        if (entry.active() && entry.GetEntity() == hero) {
          entry.button()->click();
          break;
        }
      }
      world_->Frames(1, 0.05f);
    }
    if (picker && picker->active()) picker->Hide(false);
  }
  if (setup->AdventurerCount() == 0) {
    Shut(ui.FightSetupPanel);
    Shut(ui.PreFightPanel);
    return false;
  }
  setup->StartFight();
  for (int i = 0; i < 10 && button.GetArena()->State() != ArenaState::Fighting; ++i) world_->Frames(1, 0.25f);
  Idle();
  ClosePopups();
  if (button.GetArena()->State() != ArenaState::Fighting) {
    Shut(ui.FightSetupPanel);
    Shut(ui.PreFightPanel);
    return false;
  }
  return true;
}

}  // namespace zv::test

#pragma once
// The screens before a fight, made together for the main scene: the arena information with its
// practice panel, enemy description, purify and empower popups, the team setup with its hero picker
// and cards, and the calculating panel. An arena button that is ready to fight opens the information
// through OpenArenaInformation.
#include <map>
#include <memory>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/map/CalculatingFightPanel.h"
#include "ui/map/PreFightGame.h"
#include "ui/map/SetupArenaIcon.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPreFightPanel.h"

namespace zv {

class GameManager;

// An arena button of the map as the screens before a fight use it.
class ArenaIconForSetup final : public SetupArenaIcon {
 public:
  explicit ArenaIconForSetup(UIArenaIcon& button) : button_(button) {}
  const std::string& ArenaID() const override { return button_.ArenaID(); }
  Arena* StageArena() override { return button_.StageArena(); }
  int TimeRemainingInt() const override { return button_.TimeRemainingInt(); }
  void AbandonFight() override { button_.AbandonFight(); }
  void ReduceTimer(int seconds) override { button_.ReduceTimer(seconds); }
  void RefreshLevelText() override { button_.RefreshLevelText(); }
  void LoadArenaIconFromData() override { button_.LoadArenaIconFromData(); }
  void SaveOngoingArena() override { button_.SaveOngoingArena(); }
  FightArena* ArenaOfFirstStage() override { return button_.ArenaOfFirstStage(); }
  FightArena* CurrentArena() override { return button_.CurrentArena(); }
  bool IsSecondStage() const override { return button_.IsSecondStage(); }
  std::vector<Entity*> CurrentFightingEntities() const override { return button_.CurrentFightingEntities(); }
  void Lock() override { button_.Lock(); }
  void Refresh() override { button_.Refresh(); }
  void OnFightEnded(FightResults results) override { button_.OnFightEnded(std::move(results)); }
  FightArenaIcon* FightIcon() override { return &button_; }

 private:
  UIArenaIcon& button_;
};

struct FightScreens {
  explicit FightScreens(GameManager& manager) : game(manager) {}
  // Over the running scene's game manager.
  FightScreens() = default;
  FightScreens(const FightScreens&) = delete;
  FightScreens& operator=(const FightScreens&) = delete;

  // Places the map's screens under `map` and the calculating panel under `popups` (over every tab).
  void Adopt(Node& map, Node& popups) {
    map.Adopt(information);
    map.Adopt(setup);
    popups.Adopt(calculating);
  }
  // The arena information for a button that is ready to fight (MapLinks::OpenArenaInformation).
  void OpenArenaInformation(Arena& arena, UIArenaIcon& button) { information.Activate(&arena, &IconFor(button)); }
  // The team setup for a button's arena with a team to preset: the post-fight panel's setup, practice
  // and second stage (PostFightLinks::OpenFightSetup).
  void OpenFightSetup(Arena& arena, UIArenaIcon& button, int empowerLevel, std::vector<Entity*> heroes,
                      bool forceAnimation, bool practice, bool invincible) {
    setup.Activate(&arena, &IconFor(button), empowerLevel, std::move(heroes), forceAnimation, practice, invincible);
  }

  GamePreFight game;
  CalculatingFightPanel calculating;
  UIFightSetupPanel setup{game, &calculating};
  UIPreFightPanel information{game, setup};

 private:
  // One adapter per button, made on first use and kept as long as the screens.
  SetupArenaIcon& IconFor(UIArenaIcon& button) {
    auto& icon = icons_[&button];
    if (!icon) icon = std::make_unique<ArenaIconForSetup>(button);
    return *icon;
  }

  std::map<UIArenaIcon*, std::unique_ptr<ArenaIconForSetup>> icons_;
};

class MapScreens;
class UIManager;

// The scene's screens before a fight: under the map tab and the popups, registered with the interface
// root, opened by the arena buttons, their views added.
FightScreens& BuildFightScreens(UIManager& ui, MapScreens& map);

}  // namespace zv

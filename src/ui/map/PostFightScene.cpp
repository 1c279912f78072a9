/*
 * Puts the post-fight panel on the map tab and installs the links through which that panel reaches
 * the rest of the interface. Most calls go on to a hook of the map or the interface manager. Each
 * hook is tested when the call comes, so one that is set after this scene is built still works.
 * The links hold plain references to the manager and the map, so both must outlive them.
 */
#include "ui/map/PostFightScene.h"

#include <QVariant>

#include "flow/GameManager.h"
#include "flow/GameScreens.h"
#include "rules/combatants/Adventurer.h"
#include "ui/map/MapScreens.h"
#include "ui/map/PostFightLinks.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv {

namespace {

// What the root holds for the panel; the screens of later steps add the rest. It lives in the tree,
// so it goes with the scene, and takes itself off when it does.
class ScenePostFightLinks final : public Node, public PostFightLinks {
 public:
  ScenePostFightLinks(UIManager& ui, MapScreens& map) : Node(QStringLiteral("PostFightLinks")), ui_(ui), map_(map) {
    PostFightLinks::Install(this);
  }
  ~ScenePostFightLinks() override {
    // Another set of links may have been installed since; that one stays in place, and only this
    // object's own entry is cleared.
    if (PostFightLinks::Current() == this) PostFightLinks::Install(nullptr);
  }

  void ShowMapTab() override {
    if (ui_.CurrentTab() != Tabs::Map) ui_.TryChangeTab(Tabs::Map);
  }
  void OpenFightSetup(Arena& arena, UIArenaIcon& button, int empowerLevel, const std::vector<Entity*>& heroes,
                      bool forceAnimation, bool practice, bool invincible) override {
    if (map_.hooks.openFightSetup)
      map_.hooks.openFightSetup(arena, button, empowerLevel, heroes, forceAnimation, practice, invincible);
  }
  void StartRest(Entity& hero) override {
    // The tiles are asked for on each call instead of being kept. Each tile that shows this very
    // hero, compared by address, starts its rest; null entries are passed over.
    if (!ui_.hooks.rosterTiles) return;
    for (RosterTile* tile : ui_.hooks.rosterTiles()) {
      if (tile && tile->CurrentAdventurer() == &hero) tile->StartRest(-1);
    }
  }
  void UseHealingPotion(Entity& hero, int cost) override {
    if (ui_.hooks.useHealingPotion) ui_.hooks.useHealingPotion(hero, cost);
  }
  void ShowItemCard(const InventoryItem& item) override {
    // The map has three card hooks; this one picks the equipment card for equipment, where the
    // other two would show another card for it.
    if (map_.hooks.showEquipmentCard) map_.hooks.showEquipmentCard(item);
  }
  void RefreshNewRecipes() override {
    if (map_.hooks.refreshNewRecipes) map_.hooks.refreshNewRecipes();
  }
  void RefreshRandomArena(DailyArenaType type) override { ui_.RefreshRandomArena(type); }
  void InitQuestCard() override {
    if (ui_.hooks.initQuestCard) ui_.hooks.initQuestCard();
  }
  void SetCalculatingShown(bool shown) override {
    UIBackableObject* panel = ui_.CalculatingFightPanel;
    if (!panel) return;
    if (shown) {
      panel->Enable(false, true, false);
    } else if (panel->Panel().active()) {
      panel->Disable(false, true, true, false);
    }
  }
  void OfferTutorial(AutoTutorials tutorial) override {
    if (ui_.TutorialPanel) ui_.TutorialPanel->Activate(tutorial);
  }
  // The answer follows the hook as it stands now: false until the replay's builder has set it,
  // true afterwards. The log and share answers below work the same way.
  bool OffersReplay() const override { return static_cast<bool>(map_.hooks.showReplay); }
  bool OffersLog() const override { return static_cast<bool>(map_.hooks.openLog); }
  void ShowReplay(UIArenaIcon& button, const FightResults& results, Arena& arena,
                  const std::vector<CombatPosition>* heroPlaces) override {
    if (map_.hooks.showReplay) map_.hooks.showReplay(button, results, arena, heroPlaces);
  }
  void AddRecentFight(const FightResults& results, UIArenaIcon* button, Arena& arena,
                      const std::vector<CombatPosition>& heroPlaces) override {
    if (map_.hooks.addRecentFight) map_.hooks.addRecentFight(results, button, arena, heroPlaces);
  }
  bool OffersShare() const override { return static_cast<bool>(map_.hooks.shareFight); }
  void ShareFight(const FightResults& results, Arena& arena, bool victory) override {
    // The first flag asks for the result to be shown on the picture, the second says whether it
    // was a victory. The total rounds go in as the fight's length.
    if (map_.hooks.shareFight)
      map_.hooks.shareFight(results.leftEntities, arena, true, victory, results.totalRounds, results.empowerLevel);
  }
  void OpenLog(Arena& arena, const FightResults& results) override {
    if (map_.hooks.openLog) map_.hooks.openLog(arena, results);
  }
  void ReportEnemyDefeated(Arena& arena) override {
    GameManager* game = GameManager::Instance();
    // With no game manager or no achievements the report is dropped.
    if (GameAchievements* achievements = game ? game->Hooks().achievements : nullptr)
      achievements->OnEnemyDefeated(arena);
  }

 private:
  UIManager& ui_;
  MapScreens& map_;
};

}  // namespace

UIPostFightPanel& BuildPostFightScreens(UIManager& ui, MapScreens& map) {
  auto& panel = ui.MapTab().Make<UIPostFightPanel>();
  // The returned reference is not needed: the constructor installs the links and the map tab's
  // tree owns them.
  ui.MapTab().Make<ScenePostFightLinks>(ui, map);
  ui.PostFightPanel = panel.screen();
  ui.TagDisableOnStart(*panel.screen());
  // Until the replay exists, a collected fight opens the panel at once.
  map.hooks.showFightResults = [&panel](UIArenaIcon& button, FightResults& results, bool) {
    // The replay flag is ignored here. The hook keeps a reference to the panel, so it must not be
    // called once the map tab's tree is gone.
    panel.Activate(&button, results, true, nullptr);
  };
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/UIPostFightPanel.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&panel)}});
  return panel;
}

}  // namespace zv

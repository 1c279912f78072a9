#include <QVariant>

#include "rules/combatants/AdventurerServices.h"
#include "ui/map/FightScreens.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIEntityStatsPanel.h"
#include "ui/roster/RosterLinks.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

bool Open(const UIBackableObject* screen) { return screen && screen->Panel().activeInHierarchy(); }

// What equipping a hero tells the player: the notices of the interface root, the unequip-in-combat
// tutorial and, while the team setup shows a hero, that hero's skills and stats again.
class HeroNotices final : public AdventurerNotices {
 public:
  HeroNotices(UIManager& ui, UIFightSetupPanel& setup) : ui_(ui), setup_(setup) {}

  void OpenNoTitanNotice() override {
    if (ui_.NoTitanPanel) ui_.NoTitanPanel->Enable(false, true, false);
  }
  void OpenLowFocusNotice() override {
    if (ui_.LowFocusPanel) ui_.LowFocusPanel->Enable(false, true, false);
  }
  void RefreshFightSetupHeroDescription() override {
    if (Open(setup_.screen())) setup_.ShowHeroDescription();
  }
  void ShowUnequipInCombatTutorial() override { ui_.ShowTutorial(AutoTutorials::UnequipInCombat); }

 private:
  UIManager& ui_;
  UIFightSetupPanel& setup_;
};

// Holds the screens in the tree, so they go with the scene, and tells the heroes' rules of them.
class FightScreensOwner final : public Node {
 public:
  explicit FightScreensOwner(UIManager& ui) : Node(QStringLiteral("FightScreens")), notices_(ui, screens.setup) {
    AdventurerNotices::Install(&notices_);
  }
  ~FightScreensOwner() override {
    if (AdventurerNotices::Instance() == &notices_) AdventurerNotices::Install(nullptr);
  }
  FightScreens screens;

 private:
  HeroNotices notices_;
};

void Close(UIBackableObject* screen) {
  if (Open(screen)) screen->Disable(false, true, true, false);
}

// What the setup reaches of the interface root and of the roster's hero page.
FightSetupLinks SetupLinks(UIManager& ui) {
  FightSetupLinks links;
  links.abilityPanelOpen = [&ui] { return Open(ui.AbilityPanel); };
  links.hideAbilityPanel = [&ui] { Close(ui.AbilityPanel); };
  links.equipmentSelectionOpen = [&ui] { return Open(ui.EquipmentSelectionPanel); };
  links.closeEquipmentSelection = [&ui] { Close(ui.EquipmentSelectionPanel); };
  links.openHeroPage = [](Adventurer& hero, std::function<void()> closed) {
    if (RosterLinks* roster = RosterLinks::Current()) roster->OpenHeroPage(hero, std::move(closed));
  };
  // The guided fight overlay ends with the setup: its blocker would otherwise keep the back key dead.
  links.combatTutorialBlocking = [&ui] { return ui.CombatTutorialRaycastBlocker.shown(); };
  links.hideCombatTutorial = [&ui] {
    for (UIBackableObject* overlay : {ui.CombatTutorial, ui.CombatTutorialStep9}) Close(overlay);
    // Down unless another overlay (the hero's paths) still runs.
    ui.CombatGuide->LowerBlocker();
  };
  links.useHealingPotion = [&ui](Entity& hero, int cost) {
    if (ui.hooks.useHealingPotion) ui.hooks.useHealingPotion(hero, cost);
  };
  return links;
}

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

FightScreens& BuildFightScreens(UIManager& ui, MapScreens& map) {
  FightScreens& s = ui.MapTab().Make<FightScreensOwner>(ui).screens;
  s.Adopt(ui.MapTab(), ui.Popups());
  ui.PreFightPanel = s.information.screen();
  ui.FightSetupPanel = s.setup.screen();
  ui.CalculatingFightPanel = s.calculating.screen();
  for (UIBackableObject* screen : {s.information.screen(), s.setup.screen(), s.calculating.screen()})
    ui.TagDisableOnStart(*screen);
  map.hooks.openArenaInformation = [&s](Arena& arena, UIArenaIcon& button) { s.OpenArenaInformation(arena, button); };
  map.hooks.openFightSetup = [&s](Arena& arena, UIArenaIcon& button, int empower, const std::vector<Entity*>& heroes,
                                  bool forceAnimation, bool practice, bool invincible) {
    s.OpenFightSetup(arena, button, empower, heroes, forceAnimation, practice, invincible);
  };
  s.information.showItem = [&map](const InventoryItem& item) {
    if (map.hooks.showPlainItemCard) map.hooks.showPlainItemCard(item);
  };
  FightSetupLinks links = SetupLinks(ui);
  // A team's picture before its fight, when sharing is there to take it.
  if (map.hooks.shareFight) {
    links.shareFight = [&map](const std::vector<Entity*>& heroes, Arena& arena) {
      map.hooks.shareFight(heroes, arena, false, false, 0, 0);
    };
  }
  s.setup.SetLinks(std::move(links));
  // The stats description card: a popup over every tab that names the stats a hero, an item or an
  // ability has; the hero page, the item cards and the ability popup open it.
  auto& stats = ui.Popups().Make<UIEntityStatsPanel>(QStringLiteral("StatsDescriptionPanel"), true,
                                                     ScreenSettings{.tab = Tabs::Global});
  stats.showTutorial = [&ui](AutoTutorials tutorial) { ui.ShowTutorial(tutorial); };
  ui.StatsDescriptionPanel = stats.screen();
  ui.TagDisableOnStart(*stats.screen());
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/PreFight.qml"), One("info", &s.information));
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/FightSetup.qml"), One("setup", &s.setup));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/CalculatingFight.qml"),
             One("calculating", &s.calculating));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/StatsDescription.qml"), One("card", &stats));
  return s;
}

}  // namespace zv

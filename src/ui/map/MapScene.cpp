// The map tab in the main scene: built under the interface root, with the links through which its
// buttons reach the other screens.
#include <QVariant>

#include "flow/GameManager.h"
#include "rules/world/Arena.h"
#include "ui/map/Map.h"
#include "ui/map/MapLinks.h"
#include "ui/map/MapScreens.h"
#include "ui/roster/UIAdventurerRecruitementPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITabButton.h"

namespace zv {

namespace {

// What the root and the map hold themselves; the rest goes to the hooks of the other modules.
class SceneMapLinks final : public MapLinks {
 public:
  SceneMapLinks(UIManager& ui, MapScreens& map) : ui_(ui), map_(map) {}

  void OpenArenaInformation(Arena& arena, UIArenaIcon& button) override {
    if (map_.hooks.openArenaInformation) map_.hooks.openArenaInformation(arena, button);
  }
  void ShowFightResults(UIArenaIcon& button, FightResults& results, bool replay) override {
    if (map_.hooks.showFightResults) {
      map_.hooks.showFightResults(button, results, replay);
    } else {
      button.OnPostFight();
    }
  }
  void OpenHarvestReward(Arena& arena) override { map_.purification()->Activate(arena); }
  void ChangeMapBadge(int delta) override {
    if (ui_.MapTabButton) ui_.MapTabButton->AddNotification(delta);
  }
  void RefreshTabs() override { ui_.RefreshTabs(ui_.CurrentTab()); }
  void ShowMapPortal(bool shown) override { ui_.mapPortal()->SetShown(shown); }
  void OfferNewHero(Adventurer& hero) override {
    if (map_.hooks.offerNewHero) map_.hooks.offerNewHero(hero);
  }
  void ShowItemCard(const InventoryItem& item) override {
    if (map_.hooks.showItemCard) map_.hooks.showItemCard(item);
  }
  void RefreshAfterHarvest() override {
    if (map_.hooks.refreshAfterHarvest) map_.hooks.refreshAfterHarvest();
    if (ui_.hooks.initQuestCard) ui_.hooks.initQuestCard();
  }

 private:
  UIManager& ui_;
  MapScreens& map_;
};

QVariantMap One(const char* name, QObject* object) {
  return {{QString::fromLatin1(name), QVariant::fromValue(object)}};
}

}  // namespace

MapScreens& BuildMapScreens(Scene&, UIManager& ui, const std::vector<std::shared_ptr<Arena>>& arenas) {
  auto& map = ui.MapTab().Make<MapScreens>(arenas);
  map.PlacePopups(ui.Popups());
  ui.MapTabScreen().SetTabChild(map.worldMap());
  ui.WorldMap = map.worldMap();
  for (int i = 0; i < map.MapAreaCount(); ++i) ui.MapAreas.push_back(map.Area(i).screen());
  ui.UnlockAreaPanel = &map.unlockArea()->Backable();
  ui.Purification = map.purification()->screen();
  for (UIBackableObject* screen : map.StartHidden()) ui.TagDisableOnStart(*screen);
  for (ArenaButton* button : map.ArenaButtons()) ui.AddArenaButton(*button);
  ui.mapScreens = &map;
  ui.hooks.arenaTimerEnded = [](ArenaButton& button) {
    auto* icon = dynamic_cast<UIArenaIcon*>(&button);
    return icon && icon->TimerEnded();
  };
  ui.hooks.collectArena = [](ArenaButton& button) {
    if (auto* icon = dynamic_cast<UIArenaIcon*>(&button)) icon->OnClicked();
  };
  ui.hooks.hideArenaParticles = [&map] {
    for (ArenaButton* button : map.ArenaButtons()) {
      if (auto* icon = dynamic_cast<UIArenaIcon*>(button)) icon->particles()->Stop(true);
    }
  };
  // A hero who has become recruitable is announced, and the recruit buttons look again.
  map.hooks.offerNewHero = [&ui](Adventurer& hero) {
    auto* popup = ui.NewHeroPanel ? dynamic_cast<UINewAdventurerPanel*>(&ui.NewHeroPanel->Panel()) : nullptr;
    if (popup) popup->AddAdventurer(hero);
    ui.RefreshRecruitButtons();
  };
  // The area's name and the boost block are the root's: the zones write the name, the root shows the
  // block and binds what it offers; the map's bar draws them.
  map.topBar()->UseRootParts(*ui.mapTopBarAreaName(), *ui.mapTopBarSpeedBoostObject(), *ui.mapTopBarAdButton(),
                             *ui.mapTopBarTimerText());
  ui.Bind(map.topBar()->worldMap()->Clicked, [&ui, &map] {
    map.ShowWorldMap();
    ui.ResetMapTab();
  });
  // The daily reflection slots: the root switches them; the buy marker opens the kind's dialog, whose
  // get-gems button opens the gem adverts; a purchase lets the next kind's marker show.
  for (UIRandomArenaIconHolder* holder : map.RandomArenas()) {
    ui.RandomArenas.push_back(holder);
    UIReflectionBuyPanel& dialog = *holder->unlockPanel();
    ui.Bind(holder->unlockIcon()->Clicked, [holder, &dialog] {
      holder->RefreshSlot();
      dialog.screen()->Enable(false, true, false);
    });
    ui.Bind(dialog.getGemsButton()->button()->Clicked, [&ui] {
      if (ui.GemAd) ui.GemAd->Open();
    });
    // Gems that arrive while the dialog is open (the get-gems button's adverts) bring back the buy button.
    ui.Bind(ui.GemsGained, [holder, &dialog] {
      if (dialog.activeInHierarchy()) holder->RefreshSlot();
    });
    ui.Bind(dialog.buyButton()->Clicked, [&map] {
      for (UIRandomArenaIconHolder* each : map.RandomArenas()) each->RefreshSlot();
    });
    ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/ReflectionBuyDialog.qml"), One("dialog", &dialog));
  }
  map.KeepLinks(std::make_unique<SceneMapLinks>(ui, map));
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/MapView.qml"), One("map", &map));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/UnlockAreaDialog.qml"),
             One("dialog", map.unlockArea()));
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/HarvestReward.qml"),
             One("reward", map.purification()));
  return map;
}

}  // namespace zv

#pragma once
// The map tab's screens: the world map page with the nine zone buttons, the nine area pages with their
// arena buttons, the map's top bar (area name, arrows, fight boost and its timer), the area unlock
// dialog and the harvest reward. It sits under the map tab's root, and its two popups under the popup
// layer (PlacePopups). The game manager's zones show and hide the area pages through it
// (MapAreaScreens); start-up lists its arena buttons.
//
// Built from the authored arenas before the game manager starts: each area page gets the arenas
// whose zone is its number, in the content's order; the arenas of zones 11, 12 and 13 are the variants of
// the three daily reflection kinds, whose slots stand on the last area's page.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "flow/ZoneManager.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIPurificationPanel.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/map/UIUnlockAreaPanel.h"
#include "ui/map/UIZoneIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Adventurer;
class Arena;
class Entity;
class InventoryItem;
class MapLinks;

// The bar over an area page. Its arrows and its way back are the map's own; the area's name and the
// fight boost are the interface root's, drawn here: the name that the zones write, and the boost
// block, shown from the second area, with its advert button while fights run at normal speed and its
// time left while they are boosted.
class UIMapTopBar : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(MapTopBarState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Button, previous)
  ZV_WIDGET(zv::Button, next)
  ZV_WIDGET(zv::Button, worldMap)  // back to the world map page
  ZV_WIDGET_REF(zv::Label, areaName)
  ZV_WIDGET_REF(zv::Widget, boostBlock)
  ZV_WIDGET_REF(zv::Button, boost)
  ZV_WIDGET_REF(zv::Label, boostTimer)

 public:
  UIMapTopBar();
  // Called once while the scene is built, before the views are made.
  void UseRootParts(Label& name, Widget& block, Button& advert, Label& timer) {
    areaName_ = &name;
    boostBlock_ = &block;
    boost_ = &advert;
    boostTimer_ = &timer;
  }

 protected:
  void OnCreate() override;

 private:
  Connection previousTapped_;
  Connection nextTapped_;
};

// What the map's buttons reach in the screens of other modules, set by their build functions; an empty
// one is skipped, except that a collected fight with no post-fight panel to show it is applied at once.
struct MapHooks {
  std::function<void(Arena&, UIArenaIcon&)> openArenaInformation;
  // The team setup with a preset team (arena, button, empower level, heroes, forced intro, practice,
  // invincible).
  std::function<void(Arena&, UIArenaIcon&, int, const std::vector<Entity*>&, bool, bool, bool)> openFightSetup;
  std::function<void(UIArenaIcon&, FightResults&, bool replay)> showFightResults;
  // The post-fight panel's replay, which does not open that panel again, and its fight log.
  std::function<void(UIArenaIcon&, const FightResults&, Arena&, const std::vector<CombatPosition>*)> showReplay;
  std::function<void(Arena&, const FightResults&)> openLog;
  // The recent-fight list keeps a collected fight (results, button, arena, the heroes' places); the
  // share picture of a fight (heroes, arena, result shown, victory, rounds, empower level).
  std::function<void(const FightResults&, UIArenaIcon*, Arena&, const std::vector<CombatPosition>&)> addRecentFight;
  std::function<void(const std::vector<Entity*>&, Arena&, bool, bool, int, int)> shareFight;
  std::function<void(Adventurer&)> offerNewHero;
  // A tapped reward: the infusion card for an infusion, else the plain card (the harvest reward); the
  // plain card whatever the item (the arena information); the equipment card for equipment, else the
  // plain card (the post-fight panel).
  std::function<void(const InventoryItem&)> showItemCard;
  std::function<void(const InventoryItem&)> showPlainItemCard;
  std::function<void(const InventoryItem&)> showEquipmentCard;
  std::function<void()> refreshAfterHarvest;
  // The new-recipe popup shows the recipes found since it last closed.
  std::function<void()> refreshNewRecipes;
};

class MapScreens : public zv::Node, public MapAreaScreens {
  Q_OBJECT
  QML_NAMED_ELEMENT(MapScreensState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* worldMap READ worldMap CONSTANT)
  Q_PROPERTY(QVariantList zones READ zones CONSTANT)
  Q_PROPERTY(QVariantList areas READ areas CONSTANT)
  Q_PROPERTY(zv::UIMapTopBar* topBar READ topBar CONSTANT)
  Q_PROPERTY(zv::UIUnlockAreaPanel* unlockArea READ unlockArea CONSTANT)
  Q_PROPERTY(zv::UIPurificationPanel* purification READ purification CONSTANT)

 public:
  static constexpr int kAreas = 9;

  // The buttons of area `zone`'s page, in road order: its own arenas, then the aspects and the void
  // portal that the area opens, and Veviz's two stages as one button.
  static std::vector<UIAreaPage::ButtonSpec> PageButtons(const std::vector<std::shared_ptr<Arena>>& authored, int zone);

  explicit MapScreens(const std::vector<std::shared_ptr<Arena>>& authoredArenas);
  ~MapScreens() override;

  UIBackableObject* worldMap() { return &worldMap_; }
  Node& WorldMapPage() { return worldMapPage_; }
  QVariantList zones() const;
  QVariantList areas() const;
  UIMapTopBar* topBar() { return &topBar_; }
  UIUnlockAreaPanel* unlockArea() { return &unlockArea_; }
  UIPurificationPanel* purification() { return &purification_; }
  UIAreaPage& Area(int index) { return *areas_[static_cast<std::size_t>(index)]; }
  const std::vector<UIZoneIcon*>& ZoneButtons() const { return zones_; }
  // The daily reflection slots, one per kind that has variants, on the last area's page.
  const std::vector<UIRandomArenaIconHolder*>& RandomArenas() const { return randomArenas_; }

  // Every arena button, page by page, in road order.
  std::vector<ArenaButton*> ArenaButtons() const;
  // Every panel that starts hidden: start-up registers and hides them.
  std::vector<UIBackableObject*> StartHidden();
  // The unlock dialog, the harvest reward and the reflections' buying dialogs go under `popups` (until
  // then they are this node's).
  void PlacePopups(Node& popups);
  // Keeps and installs the links of the scene for the map's life.
  void KeepLinks(std::unique_ptr<MapLinks> links);
  MapHooks hooks;

  // MapAreaScreens
  int MapAreaCount() const override { return static_cast<int>(areas_.size()); }
  void DisableArea(int area, bool fade) override;
  void EnableArea(int area, bool fade) override;
  void SetMapTopBarAreaName(const std::string& name) override;

 protected:
  // The zone buttons follow the loaded and the bought areas while the map shows: from the moment it
  // is shown (so a tab's first showing sets them in the tap that chose the tab, not in the next
  // frame's logic), then every frame.
  void OnEnable() override;
  void Update(float dt) override;

 public:
  // Back to the world map from an area page (the map tab's reset). The world map stays under the area
  // pages, so closing one shows it again.
  void ShowWorldMap();

 private:
  void RefreshZones();
  Node worldMapPage_;
  UIBackableObject worldMap_;
  UIMapTopBar topBar_;
  UIUnlockAreaPanel unlockArea_;
  UIPurificationPanel purification_;
  std::vector<UIZoneIcon*> zones_;
  std::vector<UIAreaPage*> areas_;
  std::vector<UIRandomArenaIconHolder*> randomArenas_;
  std::unique_ptr<MapLinks> links_;
};

}  // namespace zv

#include "ui/map/MapScreens.h"

#include <algorithm>

#include "core/settings/Settings.h"
#include "flow/GameManager.h"
#include "rules/world/Arena.h"
#include "ui/map/MapLinks.h"

namespace zv {

namespace {

// The variants of the aspect kind are authored in zone 11, the void kind's in 12, the Veviz kind's in 13.
constexpr int kFirstReflectionZone = 11;

// The area page an arena stands on: an aspect and a void portal on the page of the area that opens
// them (the n-th portal opens with area n + 4's harvests), every other arena on its own zone's page.
int PageOf(const Arena& arena) {
  if (arena.Void()) {
    const std::string& id = arena.ID();
    const char last = id.empty() ? '0' : id.back();
    return last >= '1' && last <= '5' ? last - '0' + 4 : 0;
  }
  return arena.GetZoneIDSafeForAspects() + 1;
}

// Along a page's road: its own arenas first, then the aspects, the void portal, and Veviz last.
int RoadRank(const Arena& arena) {
  if (arena.Veviz()) return 3;
  if (arena.Void()) return 2;
  return arena.Eternal() ? 1 : 0;
}

}  // namespace

// An arena a button each, but Veviz's two stages share one (the first one authored is the first stage).
std::vector<UIAreaPage::ButtonSpec> MapScreens::PageButtons(const std::vector<std::shared_ptr<Arena>>& authored,
                                                            int zone) {
  std::vector<const Arena*> arenas;
  for (const auto& arena : authored)
    if (arena && !arena->IsReflection() && PageOf(*arena) == zone) arenas.push_back(arena.get());
  std::stable_sort(arenas.begin(), arenas.end(),
                   [](const Arena* a, const Arena* b) { return RoadRank(*a) < RoadRank(*b); });
  std::vector<UIAreaPage::ButtonSpec> buttons;
  constexpr auto kNone = static_cast<std::size_t>(-1);
  std::size_t firstStage = kNone;  // the Veviz button still waiting for its second stage
  for (const Arena* arena : arenas) {
    if (arena->Veviz() && firstStage != kNone) {
      buttons[firstStage].secondArenaID = arena->ID();
      firstStage = kNone;
      continue;
    }
    buttons.push_back({.arenaID = arena->ID(), .voidPortal = arena->Void()});
    if (arena->Veviz()) firstStage = buttons.size() - 1;
  }
  return buttons;
}

UIMapTopBar::UIMapTopBar() : Node(QStringLiteral("MapTopBar")) {}

void UIMapTopBar::OnCreate() {
  previousTapped_ = previous_.Clicked.Subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->PreviousArea();
  });
  nextTapped_ = next_.Clicked.Subscribe([] {
    if (GameManager* game = GameManager::Instance()) game->NextArea();
  });
}

MapScreens::MapScreens(const std::vector<std::shared_ptr<Arena>>& authoredArenas)
    : Node(QStringLiteral("MapScreens")),
      worldMapPage_(QStringLiteral("WorldMap")),
      worldMap_(worldMapPage_, {.tab = Tabs::Map, .tipCategory = TipCategory::WorldMap}) {
  Adopt(worldMapPage_);
  for (int zone = 1; zone <= kAreas; ++zone) {
    zones_.push_back(&worldMapPage_.Make<UIZoneIcon>(zone, unlockArea_));
    std::string backdrop;
    for (const auto& arena : authoredArenas) {
      if (arena && arena->ZoneID() == zone && !arena->Eternal() && backdrop.empty())
        backdrop = arena->BackgroundSprite();
    }
    areas_.push_back(&Make<UIAreaPage>(zone, PageButtons(authoredArenas, zone), backdrop));
  }
  for (const DailyArenaType type :
       {DailyArenaType::AspectReflection, DailyArenaType::VoidReflection, DailyArenaType::VevizReflection}) {
    const int zone = kFirstReflectionZone + static_cast<int>(type);
    std::vector<std::string> ids;
    for (const auto& arena : authoredArenas) {
      if (arena && arena->ZoneID() == zone) ids.push_back(arena->ID());
    }
    if (ids.empty()) continue;
    UIAreaPage& page = *areas_.back();
    randomArenas_.push_back(&page.Make<UIRandomArenaIconHolder>(type, ids));
    page.AddReflectionSlot(*randomArenas_.back());
  }
  Adopt(topBar_);
  PlacePopups(*this);
}

void MapScreens::PlacePopups(Node& popups) {
  std::vector<Node*> list{&unlockArea_, &purification_};
  for (UIRandomArenaIconHolder* holder : randomArenas_) list.push_back(holder->unlockPanel());
  for (Node* popup : list) {
    if (popup->Parent()) popup->Parent()->Remove(*popup);
    popups.Adopt(*popup);
  }
}

MapScreens::~MapScreens() {
  if (links_ && MapLinks::Current() == links_.get()) MapLinks::Install(nullptr);
}

void MapScreens::KeepLinks(std::unique_ptr<MapLinks> links) {
  if (links_ && MapLinks::Current() == links_.get()) MapLinks::Install(nullptr);
  links_ = std::move(links);
  MapLinks::Install(links_.get());
}

QVariantList MapScreens::zones() const {
  QVariantList list;
  for (UIZoneIcon* zone : zones_) list.push_back(QVariant::fromValue<QObject*>(zone));
  return list;
}

QVariantList MapScreens::areas() const {
  QVariantList list;
  for (UIAreaPage* area : areas_) list.push_back(QVariant::fromValue<QObject*>(area));
  return list;
}

std::vector<ArenaButton*> MapScreens::ArenaButtons() const {
  std::vector<ArenaButton*> list;
  for (const UIAreaPage* area : areas_) {
    for (UIArenaIcon* button : area->ArenaButtons()) list.push_back(button);
  }
  for (const UIRandomArenaIconHolder* holder : randomArenas_) {
    for (UIArenaIcon* button : holder->Variants()) list.push_back(button);
  }
  return list;
}

std::vector<UIBackableObject*> MapScreens::StartHidden() {
  // The world map is the tab's page, shown with the tab: it is not among them.
  std::vector<UIBackableObject*> list = {&unlockArea_.Backable(), purification_.screen()};
  for (UIAreaPage* area : areas_) list.push_back(area->screen());
  for (UIRandomArenaIconHolder* holder : randomArenas_) list.push_back(holder->unlockPanel()->screen());
  return list;
}

void MapScreens::DisableArea(int area, bool fade) {
  if (area < 0 || area >= MapAreaCount()) return;
  areas_[static_cast<std::size_t>(area)]->screen()->Disable(fade, true, false, false);
}

void MapScreens::EnableArea(int area, bool fade) {
  if (area < 0 || area >= MapAreaCount()) return;
  areas_[static_cast<std::size_t>(area)]->screen()->Enable(fade, true, false);
}

void MapScreens::OnEnable() { RefreshZones(); }

void MapScreens::Update(float) { RefreshZones(); }

void MapScreens::RefreshZones() {
  for (UIZoneIcon* zone : zones_) zone->RefreshIcon();
}

void MapScreens::SetMapTopBarAreaName(const std::string& name) {
  if (Label* label = topBar_.areaName()) label->SetText(name);
}

void MapScreens::ShowWorldMap() {
  GameManager* game = GameManager::Instance();
  if (game) {
    ZoneManager& zones = game->ZoneManagerValue();
    if (zones.CurrentArea() >= 0) DisableArea(zones.CurrentArea(), false);
    zones.SetCurrentArea(-1);
  }
}

}  // namespace zv

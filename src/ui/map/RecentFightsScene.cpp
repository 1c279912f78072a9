/*
 * Makes the recent-fight list, the share layout, the capture step and the share notice, then
 * connects them to the map through two hooks. A finished fight reaches the list through one hook,
 * and a share request reaches the capture step through the other. The hooks and views hold
 * references to these nodes, which the scene's tree owns.
 */
#include "ui/map/RecentFightsScene.h"

#include <QVariant>

#include "ui/map/MapScreens.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIRecentFightsPanel.h"
#include "ui/map/UIShareFightPanel.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/ViewKeeping.h"

namespace zv {

void BuildRecentFightScreens(UIManager& ui, MapScreens& map) {
  auto& recent = ui.MapTab().Make<UIRecentFightsPanel>();
  // Looked up on each call because the post-fight panel is built after this list. The result is
  // null while no panel is set, or when the one set is of another type, so the list must allow for
  // null.
  recent.postFightPanel = [&ui]() -> UIPostFightPanel* {
    return ui.PostFightPanel ? dynamic_cast<UIPostFightPanel*>(&ui.PostFightPanel->Panel()) : nullptr;
  };
  auto& layout = ui.Popups().Make<UIShareFightPanel>();
  // Under the root itself, so that a tab change in the middle of a capture cannot end it.
  auto& share = ui.Make<ScreenshotShare>(layout);
  ui.Screenshots = &share;
  // Where a shared picture or log went.
  auto& notice = ui.Popups().Make<ShareNotice>();
  ui.TagDisableOnStart(*recent.screen());
  ui.TagDisableOnStart(*layout.screen());
  ui.RecentFightsPanel = recent.screen();
  ui.ShowRecentFightsButton = recent.opener();
  ui.ShareFightPanel = layout.screen();

  map.hooks.addRecentFight = [&recent](const FightResults& results, UIArenaIcon* button, Arena& arena,
                                       const std::vector<CombatPosition>& heroPlaces) {
    recent.AddFightResult(results, button, arena, heroPlaces);
  };
  // The fight's rounds arrive here as the duration.
  map.hooks.shareFight = [&share](const std::vector<Entity*>& heroes, Arena& arena, bool showVictory, bool victory,
                                  int duration, int empower) {
    share.OnShareFightButtonClick(heroes, arena, showVictory, victory, duration, empower);
  };

  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/RecentFights.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&recent)},
              {QStringLiteral("map"), QVariant::fromValue(static_cast<QObject*>(&map))}});
  // Shared from the recent fights and a fight's results, both on the map.
  KeepViewWithTab(layout, Tabs::Map);
  ui.AddView(ViewLayer::Popup, QStringLiteral("qrc:/qt/qml/Zv/Map/ShareFight.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&layout)}});
  // The notice is handed over as its AutoFade base, so the view sees it under that type.
  ui.AddView(ViewLayer::Overlay, QStringLiteral("qrc:/qt/qml/Zv/Shell/ShareNotice.qml"),
             {{QStringLiteral("notice"), QVariant::fromValue(static_cast<AutoFade*>(&notice))}});
}

}  // namespace zv

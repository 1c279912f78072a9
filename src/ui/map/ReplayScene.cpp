/*
 * Makes the replay and log panels and sets the map hooks that open them. It must run after the
 * post-fight scene: it needs that panel, and it replaces the showFightResults hook set there with
 * one that heeds the replay flag.
 */
#include "ui/map/ReplayScene.h"

#include <QVariant>

#include "rules/world/Arena.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UICombatLog.h"
#include "ui/map/UIFightReplayPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/shell/UIManager.h"

namespace zv {

void BuildReplayScreens(UIManager& ui, MapScreens& map, UIPostFightPanel& postFight) {
  auto& replay = ui.MapTab().Make<UIFightReplayPanel>(&postFight);
  auto& log = ui.MapTab().Make<UICombatLog>();
  ui.TagDisableOnStart(*replay.screen());
  ui.TagDisableOnStart(*log.screen());

  map.hooks.showFightResults = [&replay, &postFight](UIArenaIcon& button, FightResults& results, bool play) {
    if (play) {
      // The true makes the post-fight panel follow when the replay closes.
      replay.StartReplay(&button, results, true, nullptr);
    } else {
      postFight.Activate(&button, results, true, nullptr);
    }
  };
  map.hooks.showReplay = [&replay](UIArenaIcon& button, const FightResults& results, Arena& arena,
                                   const std::vector<CombatPosition>* heroPlaces) {
    // Started from the post-fight panel itself, so false keeps the replay from opening that panel
    // again at its end.
    replay.StartReplay(&button, results, false, &arena, heroPlaces);
  };
  map.hooks.openLog = [&log](Arena& arena, const FightResults& results) {
    log.Activate(arena.Name(), results.newCombatLog);
  };

  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/FightReplay.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&replay)}});
  ui.AddView(ViewLayer::Tab, QStringLiteral("qrc:/qt/qml/Zv/Map/CombatLogView.qml"),
             {{QStringLiteral("panel"), QVariant::fromValue(&log)}});
}

}  // namespace zv

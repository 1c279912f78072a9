// The map tab in a real window: the world map, an area page with arenas in every state, the unlock
// dialog and the harvest reward, pressed with real pointer events. Pictures go to the artifacts.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "Artifacts.h"
#include "MapFixture.h"
#include "QmlWindow.h"
#include "core/settings/Settings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/map/Map.h"
#include "ui/map/MapScreens.h"

namespace zv::test {
namespace {

// Builds on MapSettings. The area lists hold nine entries each and run in parallel, so index 0 is
// the first area in every one of them and a new area needs an entry in each.
SettingsSet ViewSettings() {
  SettingsSet settings = MapSettings();
  settings.global.AreaCosts = {50, 1200, 7500, 30000, 90000, 220000, 480000, 950000, 1800000};
  settings.ui.AreaNames = {"Mosswood Vale", "Raiders' Ford", "Dunes",  "Peaks", "Caves",
                           "Ruins",         "Spires",        "Depths", "Throne"};
  settings.ui.AreaDescriptions = std::vector<std::string>(9, "Bandits hold the ford. Drive them out to cross.");
  settings.ui.AreaUnlockBackgrounds = std::vector<PictureRef>(9, PictureRef{"swamp", "#7FA35A", "#3C5A2A"});
  settings.ui.fightInProgressIconCommon = {"crossed-swords", "#EFE6D2", ""};
  settings.ui.purifyInProgressIconCommon = {"sparkles", "#B8F5A0", ""};
  settings.ui.arenaRarityBorderCommon = {"plain-square", "", "#9A96A3"};
  return settings;
}

class MapView : public ::testing::Test {
 protected:
  // One paid area out of two unlocked gives both cases at once: the first zone opens its page, the
  // second opens the sale dialog. The 5000 gold covers the second cost, 1200, but not the third,
  // 7500. The state changes after the scene has started, so the zone icons are refreshed by hand.
  MapView() {
    GameManager& game = map.StartScene();
    game.SavedState().UnlockedAreas() = 2;
    game.SavedState().PaidAreas() = 1;
    game.SetPlayerGold(5000);
    for (UIZoneIcon* zone : map.mapScreens->ZoneButtons()) zone->RefreshIcon();
  }

  // The window takes its map as a property set from outside, and only the height varies between
  // tests. HEIGHT occurs once in the text, so the replacement touches nothing else.
  static QByteArray Qml(int height) {
    return QByteArray(R"(
      import QtQuick
      import Zv.Kit
      import Zv.Map
      Window {
        id: win
        property MapScreensState map
        width: 405; height: HEIGHT; visible: true
        color: Theme.bar
        Stage {
          anchors.fill: parent
          Rectangle { anchors.fill: parent; color: Theme.ground }
          MapView { map: win.map }
          UnlockAreaDialog { dialog: win.map.unlockArea }
          HarvestReward { reward: win.map.purification }
        }
      })")
        .replace("HEIGHT", QByteArray::number(height));
  }

  // Repeaters' items are found through the visual tree only.
  static QQuickItem* Find(QQuickItem* item, const QString& name) {
    // Depth first, so the first visible match wins. A hidden item of the same name is passed over
    // and the search goes on.
    if (item->objectName() == name && item->isVisible()) return item;
    for (QQuickItem* child : item->childItems()) {
      if (QQuickItem* found = Find(child, name)) return found;
    }
    return nullptr;
  }

  // The centre of the named item, in the window; `top` puts it that far below the item's top instead.
  static QPointF Centre(const QmlWindow& view, const QString& name, qreal top = -1) {
    // A missing item records a failure without stopping the test; the caller then gets the point
    // (0, 0).
    QQuickItem* item = Find(view.Window()->contentItem(), name);
    if (!item) {
      ADD_FAILURE() << "no item " << name.toStdString();
      return {};
    }
    // Any negative `top` means the middle. With 38 the point is half the width across and 38 below
    // the item's upper edge, in scene coordinates.
    return item->mapToScene(QPointF(item->width() / 2, top < 0 ? item->height() / 2 : top));
  }

  // Moves the scene on in steps of 0.05 s, about twelve for 0.6 s, then lets the window catch up.
  void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) map.scene->Tick(0.05f);
    PumpFor(50);
  }

  // Only the writing of the file is checked; the picture is not compared with another one.
  void Save(const QmlWindow& view, const std::string& file) {
    PumpFor(50);
    const QImage picture = view.Window()->grabWindow();
    EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath(file).string())));
  }

  // Declared before `map`, so the settings are in place when the world is built and stay until it
  // is gone.
  ScopedSettings settings{ViewSettings()};
  MapWorld map{true};
};

TEST_F(MapView, TheWorldMapOpensAnAreaWhoseArenasShowTheirStates) {
  UIArenaIcon& first = *map.buttons[0];
  UIArenaIcon& boss = *map.buttons[1];
  UIArenaIcon& third = *map.buttons[2];
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& other = map.Recruit(2, CombatPosition::TopFront);
  map.Fight(first, {&hero});
  map.Collect(first);
  hero.ResetHealthAndWounds();
  map.Fight(first, {&hero});
  // The second fight ends its countdown but is not collected, which leaves the button waiting with
  // its "Done" for the taps below.
  first.ReduceTimer(1'000'000);
  boss.GetArena()->SetState(ArenaState::ReadyFight);
  map.Fight(boss, {&other});
  third.GetArena()->SetState(ArenaState::ReadyHarvest);
  // The state was set on the arena itself, so the button is told to show it.
  third.Refresh();

  for (auto [height, suffix] : {std::pair{720, ""}, std::pair{900, "-tall"}}) {
    SCOPED_TRACE(height);
    // The first pass leaves an area page open; the second has to start from the world map again.
    map.mapScreens->ShowWorldMap();
    // A named array keeps the text alive as long as the window built from its pointer.
    const QByteArray qml = Qml(height);
    QmlWindow view(qml.constData(), {{"map", map.mapScreens}}, "Map.qml", &InstallMap);
    ASSERT_TRUE(view.Ready());
    Save(view, std::string("screens/map-world") + suffix + ".png");

    // The zone names count from one and the area indices from zero: "zone1" leads to Area(0).
    view.Tap(Centre(view, QStringLiteral("zone1")));
    Frames(0.6f);
    ASSERT_TRUE(map.mapScreens->Area(0).active());
    EXPECT_EQ(map.mapScreens->topBar()->areaName()->text(), "Mosswood Vale");
    Save(view, std::string("screens/map-area") + suffix + ".png");
  }

  // The gold "Done" collects with a real tap, once.
  QmlWindow view(Qml(720).constData(), {{"map", map.mapScreens}}, "Map.qml", &InstallMap);
  ASSERT_TRUE(view.Ready());
  map.Settle();
  // The point is taken once, before the first tap, so the second tap lands on the same spot even
  // if the button has changed by then.
  const QPointF done = Centre(view, first.name(), 38);
  const std::size_t shown = map.links.resultsShown.size();
  view.Tap(done);
  view.Tap(done);
  EXPECT_EQ(map.links.resultsShown.size(), shown + 1);
  // The harvest starts with a tap.
  view.Tap(Centre(view, third.name(), 38));
  EXPECT_EQ(third.GetArena()->State(), ArenaState::Harvesting);
}

TEST_F(MapView, AnUnpaidAreaIsSoldByItsDialog) {
  QmlWindow view(Qml(720).constData(), {{"map", map.mapScreens}}, "Map.qml", &InstallMap);
  ASSERT_TRUE(view.Ready());
  view.Tap(Centre(view, QStringLiteral("zone2")));
  Frames(0.5f);
  ASSERT_TRUE(map.mapScreens->unlockArea()->active());
  Save(view, "screens/map-unlock.png");
  // As with "Done", both taps go to one fixed point. The quick second tap must not buy again, so
  // the paid areas go from 1 to 2.
  const QPointF unlock = Centre(view, QStringLiteral("unlockButton"));
  view.Tap(unlock);
  view.Tap(unlock);
  Frames(0.5f);
  EXPECT_EQ(map.Game().SavedState().PaidAreas(), 2);
  EXPECT_FALSE(map.mapScreens->unlockArea()->active());
  EXPECT_TRUE(map.mapScreens->Area(1).active());
}

TEST_F(MapView, TheHarvestRewardShowsItsItemsAndThenItsIngredients) {
  Arena& arena = map.ArenaOf("area_01_fight_01");
  // A second harvested item gives the reward more than one item to show.
  arena.Record().harvestedItem2 = kSecondMaterial;
  arena.SetKillCount(30);
  QmlWindow view(Qml(720).constData(), {{"map", map.mapScreens}}, "Map.qml", &InstallMap);
  ASSERT_TRUE(view.Ready());
  map.mapScreens->purification()->Activate(arena);
  Frames(0.5f);
  Save(view, "screens/map-harvest.png");
  const QPointF main = Centre(view, QStringLiteral("harvestButton"));
  view.Tap(main);
  Frames(0.3f);
  EXPECT_TRUE(map.mapScreens->purification()->ShowIngredients());
  Save(view, "screens/map-harvest-ingredients.png");
  // The same button serves both pages: the first tap turns to the ingredients, this one closes the
  // reward. It is looked up again because the new page may place it elsewhere.
  view.Tap(Centre(view, QStringLiteral("harvestButton")));
  Frames(0.5f);
  EXPECT_FALSE(map.mapScreens->purification()->active());
}

}  // namespace
}  // namespace zv::test

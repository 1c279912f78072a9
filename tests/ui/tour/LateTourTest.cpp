// The tour of a late guild: the one the scripted campaign player leaves at the end of its road (every
// area it cleared, a full roster, a grown workshop), opened the morning after its last visit. It shows
// what the guild comes back to, the hall with its quests and codex, the roster and a hero's page, the
// world map and the guild's last area, a finished fight collected, a team set-up, the workshop and its tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QQuickItem>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../../campaign/CampaignPlayer.h"
#include "TourFixture.h"
#include "TourMap.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIAreaPage.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIZoneIcon.h"
#include "ui/meta/UICodexPage.h"
#include "ui/meta/UIQuestPage.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/roster/UINewStatPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv::test {
namespace {

// The campaign player's last save, and how long its campaign ran on the clock.
struct LateGuild {
  Bytes save;
  double seconds = 0;
};

LateGuild& Late() {
  static LateGuild guild;
  return guild;
}

// Steps through the stats the screens introduce on the way, as a player taps Continue.
void ContinuePastNewStats(UIManager& ui) {
  auto& stats = dynamic_cast<UINewStatPanel&>(ui.NewStatPanel->Panel());
  for (int i = 0; i < 12 && stats.activeInHierarchy(); ++i) stats.next()->click();
}

// Closes the popups over every tab, as a player taps each one away, and the tip of a screen shown for
// the first time.
void ClosePopups(UIManager& ui) {
  ContinuePastNewStats(ui);
  const auto screens = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
  for (UIBackableObject* screen : screens)
    if (!screen->MainScreen()) screen->Disable(false, true, true, false);
  ui.TutorialPanel->Close();
}

// The visible item of that object name, if any.
QQuickItem* FindShown(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = FindShown(child, name)) return found;
  return nullptr;
}

class LateTour : public ScreenTour {
 protected:
  // The first arena button that answers `wanted`, on the last area bought or else the nearest before it.
  UIArenaIcon* LastButton(UIManager& ui, const std::function<bool(UIArenaIcon&)>& wanted) {
    for (int area = Data().PaidAreas() - 1; area >= 0; --area)
      for (UIArenaIcon* button : MapOf(ui).Area(area).ArenaButtons())
        if (wanted(*button)) return button;
    return nullptr;
  }
  // Where the named item is drawn in the window; empty when none is shown.
  QRectF DrawnRect(const QString& name) {
    QQuickItem* item = FindShown(Window().Window()->contentItem(), name);
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
  }

  // The campaign plays once for the test, before the tour's own game is made.
  static void SetUpTestSuite() {
    if (!Late().save.empty()) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zv-late-tour-" + std::to_string(static_cast<long>(::getpid())));
    CampaignOptions options;
    options.savesFolder = folder.string();
    {
      CampaignPlayer campaign(options);
      campaign.Play();
      Late().seconds = campaign.WallSeconds();
    }
    std::ifstream in(folder / "end.dqx", std::ios::binary);
    Late().save.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
  }

  // The late guild is the data folder's save, and the clock stands at nine on the morning after its
  // last visit (the campaign starts on 2 March 2026, between seven and ten in the morning).
  ::testing::AssertionResult OpenLateWindow() {
    if (Late().save.empty()) return ::testing::AssertionFailure() << "the campaign left no end save";
    files.Put(SaveLoad::kSaveFileName, Late().save);
    constexpr double kDay = 86400;
    const double lastVisitDay = std::floor((10 * 3600 + Late().seconds) / kDay);
    platform.clock.utc =
        DateTime::FromCivil(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc).AddSeconds((lastVisitDay + 1) * kDay);
    return OpenWindow();
  }
};

TEST_P(LateTour, ShowsAGuildAtTheEndOfItsRoad) {
  ASSERT_TRUE(OpenLateWindow());
  ASSERT_GE(Data().PaidAreas(), 4) << "the campaign's guild is not a late one";
  ASSERT_GE(Game().RecruitedAdventurers().size(), 8u);

  const std::vector<Stop> stops{
      // Whatever the guild comes back to: the day's rewards and quests, over the hall.
      {"late-return", [](UIManager&) {}},
      {"late-hall",
       [](UIManager& ui) {
         ClosePopups(ui);
         ui.GuildTabButton->button()->click();
       }},
      // The quest board's page and the codex's heroes, from the hall's board and book.
      {"late-quests", [](UIManager& ui) { dynamic_cast<UIQuestPage&>(ui.QuestPage->Panel()).Open(); }},
      {"late-codex",
       [](UIManager& ui) {
         ui.QuestPage->Disable(false, true, true, false);
         dynamic_cast<UICodexPage&>(ui.Codex->Panel()).Open();
       }},
      // The roster as the guild comes back to it, its heroes still in their fights, and a hero's page.
      {"late-roster",
       [](UIManager& ui) {
         ui.Codex->Disable(false, true, true, false);
         ClosePopups(ui);
         ui.RosterTabButton->button()->click();
         ClosePopups(ui);
       }},
      {"late-hero",
       [](UIManager& ui) {
         dynamic_cast<UIAdventurerRosterIcon*>(ui.RosterTiles().front())->portraitButton()->click();
         ui.TutorialPanel->Close();
         ContinuePastNewStats(ui);
       }},
      {"late-world-map",
       [](UIManager& ui) {
         ClosePopups(ui);  // the hero page first: a tab's press over it would only close it
         ui.MapTabButton->button()->click();
         ClosePopups(ui);
         MapOf(ui).ShowWorldMap();
       }},
      // The last area the guild bought, with its arenas won, running and done.
      {"late-area",
       [this](UIManager& ui) {
         MapOf(ui).ZoneButtons().at(static_cast<std::size_t>(Data().PaidAreas() - 1))->button()->click();
         ClosePopups(ui);
       }},
      // A finished fight collected from its "Done": the heroes' rows of a late team.
      {"late-post-fight",
       [this](UIManager& ui) {
         Data().CurrentReplayOptions = ReplayOptions::AlwaysHide;
         // A finished fight, not a finished harvest: a late guild's last areas often hold only harvests.
         UIArenaIcon* done = LastButton(ui, [](UIArenaIcon& button) {
           return button.TimerEnded() && button.GetArena() && button.GetArena()->State() == ArenaState::Fighting;
         });
         ASSERT_NE(done, nullptr) << "no fight of the guild is done";
         done->OnClicked();
         ClosePopups(ui);
         ASSERT_TRUE(ui.PostFightPanel->Panel().activeInHierarchy());
       }},
      {"late-setup",
       [this](UIManager& ui) {
         ui.PostFightPanel->Disable(false, true, true, false);
         UIArenaIcon* free = LastButton(ui, [](UIArenaIcon& button) {
           return button.GetArena() && button.GetArena()->State() == ArenaState::ReadyFight;
         });
         ASSERT_NE(free, nullptr) << "no arena waits for a fight";
         free->OnClicked();
         dynamic_cast<UIPreFightPanel&>(ui.PreFightPanel->Panel()).fightButton()->click();
         ui.TutorialPanel->Close();
         Frames(90);  // the set-up's opening clips
         // The heroes not held by a fight stand in the team, and the first one's card is open.
         std::vector<Entity*> team;
         for (const auto& hero : Game().RecruitedAdventurers())
           if (team.size() < 4 && !hero->IsInCombat()) team.push_back(hero.get());
         ASSERT_FALSE(team.empty()) << "every hero of the late guild is in a fight";
         ui.FightSetupPanel->Disable(false, true, true, false);
         MapOf(ui).hooks.openFightSetup(*free->GetArena(), *free, 0, team, false, false, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         for (int i = 0; i < 4; ++i) {
           if (setup.LeftIcon(i).GetEntity()) {
             setup.OnLeftIconClicked(setup.LeftIcon(i));
             break;
           }
         }
         ui.TutorialPanel->Close();
         Frames(90);
         PumpFor(20);
         // A late hero's card, however many lines it has, ends above the start button.
         const QRectF card = DrawnRect(QStringLiteral("setupHeroCard"));
         const QRectF start = DrawnRect(QStringLiteral("setupStart"));
         ASSERT_FALSE(card.isEmpty());
         ASSERT_FALSE(start.isEmpty());
         EXPECT_LE(card.bottom(), start.top()) << "the hero's card runs under the start button";
       }},
      // Back from the set-up and the arena's information, then to the workshop.
      {"late-workshop",
       [](UIManager& ui) {
         const auto screens = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Map);
         for (UIBackableObject* screen : screens)
           if (!screen->MainScreen()) screen->Disable(false, true, true, false);
         ClosePopups(ui);
         ui.WorkshopTabButton->button()->click();
         ClosePopups(ui);
       }},
      {"late-workshop-tree",
       [](UIManager& ui) {
         UIWorkshopPanel::Instance()->workshopPathButton()->click();
         ui.TutorialPanel->Close();
         ContinuePastNewStats(ui);
       }},
  };
  Walk(stops);
}

ZV_TOUR_HEIGHTS(LateTour);

}  // namespace
}  // namespace zv::test

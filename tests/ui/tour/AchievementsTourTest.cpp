// The tour of the achievement list: a new guild's list, and the list once a few achievements are
// earned and the tiers above them revealed, scrolled to its end.
#include <string>
#include <vector>

#include "TourFixture.h"
#include "core/settings/AchievementSettings.h"
#include "ui/meta/UIAchievementsPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

class AchievementsTour : public ScreenTour {};

UIAchievementsPanel& List(UIManager& ui) {
  return *dynamic_cast<UIAchievementsPanel*>(ui.Popups().Find(QStringLiteral("AchievementsPanel")));
}

TEST_P(AchievementsTour, ShowsTheList) {
  ASSERT_TRUE(OpenWindow());
  platform.gamesService.SignIn(true, nullptr);
  platform.Pump();
  FakeGamesService& service = platform.gamesService;
  Walk({
      {"achievements-new",
       [&](UIManager& ui) {
         ui.Introduction->Close();
         GameManager::Instance()->ShowAchievements();
         platform.Pump();
       }},
      {"achievements-earned",
       [&](UIManager& ui) {
         const GamesServiceIds& ids = GamesServiceIds::Instance();
         GameManager::Instance()->AddGuildExp(3000);  // a few guild levels
         ui.TutorialPanel->Close();
         service.completed.insert(ids.achievement_basement_cleanup);
         service.completed.insert(ids.achievement_apprentice_harvester);
         service.SetAchievementSteps(ids.achievement_gold_collector_i, 37, {});
         List(ui).Close();
         GameManager::Instance()->ShowAchievements();
         platform.Pump();
       }},
      {"achievements-end",
       [&](UIManager& ui) {
         UIAchievementsPanel& list = List(ui);
         list.scroll()->SetContentY(std::max(0.0, list.scroll()->contentHeight() - list.scroll()->viewportHeight()));
       }},
  });
}

ZV_TOUR_HEIGHTS(AchievementsTour);

}  // namespace
}  // namespace zv::test

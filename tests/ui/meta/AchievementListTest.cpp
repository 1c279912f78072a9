// The achievement list over the real main scene: earning achievements through the game's own
// operations, the games service handing the list its progress, and how each row reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/GameSceneFixture.h"
#include "core/settings/AchievementSettings.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/meta/UIAchievementsPanel.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

// Each test starts a game in the real scene, closes the introduction and works on the one panel
// found among the popups by its name. Progress reaches that panel in two ways: through the games
// service, whose answers arrive when the platform is pumped, or by a direct call to
// ShowAchievementList with hand-made progress. Rows are looked up by achievement field, while the
// service files its records under the id this helper gets for that field. Checks on the service
// therefore go through Id, and checks on rows use the bare field.
std::string Id(const std::string& field) { return GamesServiceIds::Instance().IdOf(field); }

class AchievementList : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartGame());
    Ui().Introduction->Close();
    // The cast gives null both when no popup has this name and when it is of another type, so the
    // one assertion below covers both. A fatal failure in SetUp keeps gtest from running the test
    // body, so the tests can use the pointer unchecked.
    list = dynamic_cast<UIAchievementsPanel*>(Ui().Popups().Find(QStringLiteral("AchievementsPanel")));
    ASSERT_NE(list, nullptr);
  }
  void SignIn() {
    platform.gamesService.SignIn(true, nullptr);
    // The pump delivers the answer to the sign-in, so that the caller goes on with a signed-in
    // player.
    platform.Pump();
  }
  // The row of an achievement, by its field.
  AchievementRow& Row(const std::string& field) {
    for (const auto& row : list->Rows())
      if (row->Achievement() == field) return *row;
    // A reference can't say "not found", so a wrong field throws, and gtest reports the exception
    // as a failure of the running test.
    throw std::runtime_error("no row for " + field);
  }
  // The achievements in the order the list shows them.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& row : list->Rows()) shown.push_back(row->Achievement());
    return shown;
  }
  static std::string Text(Label* label) { return label->text().toStdString(); }

  // Points into the scene, so it is not to be dereferenced once a test has reset the scenes.
  UIAchievementsPanel* list = nullptr;
};

TEST_F(AchievementList, TheListIsTheGamesServicesForAsLongAsTheSceneLives) {
  EXPECT_EQ(platform.gamesService.listView, list);
  // One row stands for each authored achievement before any progress has come in and while the
  // list is still hidden.
  EXPECT_EQ(list->Rows().size(), AchievementSettings::Instance().achievements.size());
  EXPECT_FALSE(list->activeInHierarchy());
  // The service outlives the scene here, so the panel's end has to clear the service's pointer to
  // it. From this line on only that pointer is looked at, not the panel.
  scenes.reset();
  EXPECT_EQ(platform.gamesService.listView, nullptr);
}

TEST_F(AchievementList, AHarvestAndARecruitAreEarnedInPlayAndShownOnTheList) {
  SignIn();
  GameManager::Instance()->RecruitAdventurer(1, true);
  // The first arena's harvest, collected as the map does it.
  auto& map = dynamic_cast<MapScreens&>(*Ui().mapScreens);
  UIArenaIcon& first = *map.Area(0).ArenaButtons().front();
  // Setting the state skips the fights that would lead to a harvest. The order after it matters: a
  // click, the timer run down, then the second click, which is the one that brings up the
  // purification panel.
  first.GetArena()->SetState(ArenaState::ReadyHarvest);
  first.OnClicked();
  first.ReduceTimer(1'000'000);
  Game().SaveService().WaitForWriter();
  first.OnClicked();
  // Fatal, because without this panel the harvest was not collected and the checks on the service
  // below would only fail as a consequence.
  ASSERT_TRUE(Ui().Purification->Panel().activeInHierarchy());
  EXPECT_TRUE(platform.gamesService.completed.contains(Id("achievement_apprentice_harvester")));
  EXPECT_EQ(platform.gamesService.steps[Id("achievement_guild_manager")], 1);

  // The player asks for the list; the service answers on a later frame.
  Game().ShowAchievements();
  EXPECT_FALSE(list->activeInHierarchy());
  platform.Pump();
  Frames(2);
  EXPECT_TRUE(list->activeInHierarchy());
  EXPECT_TRUE(Row("achievement_apprentice_harvester").unlocked());
  EXPECT_EQ(Text(Row("achievement_apprentice_harvester").progress()), "Unlocked");
  // One recruit is one step of the four needed, so a started achievement reads as steps done over
  // steps needed.
  EXPECT_EQ(Text(Row("achievement_guild_manager").progress()), "1 / 4");
  // The total comes from the settings, so authoring another achievement doesn't break this text.
  // Only the harvest counts as unlocked; the recruit's achievement is merely begun.
  EXPECT_EQ(Text(list->summary()),
            "1 of " + std::to_string(AchievementSettings::Instance().achievements.size()) + " unlocked");

  // Scrolled down and closed, the list opens again at its top.
  list->scroll()->SetContentY(600);
  list->closeButton()->click();
  Frames(2);
  EXPECT_FALSE(list->activeInHierarchy());
  EXPECT_EQ(list->scroll()->contentY(), 0) << "put back as it closes";
  Game().ShowAchievements();
  platform.Pump();
  Frames(2);
  ASSERT_TRUE(list->activeInHierarchy());
  // Checked again after opening, since showing the list fills it anew and could move the content
  // as well.
  EXPECT_EQ(list->scroll()->contentY(), 0);
}

TEST_F(AchievementList, EachRowReadsAsThePlayerStandsWithIt) {
  auto progress = [](const std::string& field, bool revealed, bool unlocked, int steps) {
    return AchievementProgress{Id(field), revealed, unlocked, steps};
  };
  // Only five achievements are reported. The others have to read as having no progress at all,
  // which the cases below check with a secret, a counted and a plain one.
  list->ShowAchievementList({
      progress("achievement_guild_level_10", false, false, 10),  // its steps reached: unlocked
      progress("achievement_guild_level_30", true, false, 12),
      progress("achievement_guild_level_40", false, true, 0),  // unlocked before it was ever revealed
      progress("achievement_gold_collector_v", true, false, 12000),
      progress("achievement_clean_slate", false, true, 0),
  });
  // A fraction of -1 marks a row without a progress bar: a secret, or an achievement without
  // steps, even once it is unlocked.
  struct Case {
    const char* field;
    const char* progress;
    bool unlocked;
    bool secret;
    double fraction;
  };
  // Either the service's flag or enough steps unlocks a row. Level 40 has the flag with 0 steps
  // and still shows a full bar, while collector v has no flag but 12000 steps, and its bar stops
  // at 1.0. Level 30 has 12 of 30 steps, hence 0.4.
  const Case cases[] = {
      {"achievement_guild_level_10", "Unlocked", true, false, 1.0},
      {"achievement_guild_level_20", "Secret", false, true, -1.0},  // hidden, never revealed
      {"achievement_guild_level_30", "12 / 30", false, false, 0.4},
      {"achievement_guild_level_40", "Unlocked", true, false, 1.0},
      {"achievement_gold_collector_v", "Unlocked", true, false, 1.0},
      {"achievement_gold_collector_i", "0 / 100", false, false, 0.0},
      {"achievement_basement_cleanup", "Locked", false, false, -1.0},
      {"achievement_clean_slate", "Unlocked", true, false, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    AchievementRow& row = Row(c.field);
    EXPECT_EQ(Text(row.progress()), c.progress);
    EXPECT_EQ(row.unlocked(), c.unlocked);
    EXPECT_EQ(row.secret(), c.secret);
    EXPECT_DOUBLE_EQ(row.fraction(), c.fraction);
    const AchievementEntry& entry = *AchievementSettings::Instance().Find(c.field);
    if (c.secret) {
      EXPECT_NE(Text(row.name()), entry.name) << "a secret keeps its name to itself";
      EXPECT_NE(Text(row.description()), entry.description);
    } else {
      EXPECT_EQ(Text(row.name()), entry.name);
      EXPECT_EQ(Text(row.description()), entry.description);
      EXPECT_EQ(row.icon()->grey(), !c.unlocked);
    }
  }
  // Two of the four carry the service's flag, level 40 and the clean slate; level 10 and collector
  // v count because of their steps alone.
  EXPECT_EQ(list->UnlockedCount(), 4);
  EXPECT_TRUE(list->activeInHierarchy());
  // The unlocked ones first, then those to earn, the secrets last, each in the authored order.
  const std::vector<std::string> shown = Shown();
  // The call above names collector v before the clean slate, yet the list shows them the other way
  // round: the order of the service's answer has no influence. Four unlocked rows come first, and
  // level 30 leads those still to earn.
  EXPECT_EQ(
      std::vector<std::string>(shown.begin(), shown.begin() + 5),
      (std::vector<std::string>{"achievement_guild_level_10", "achievement_guild_level_40", "achievement_clean_slate",
                                "achievement_gold_collector_v", "achievement_guild_level_30"}));
  EXPECT_TRUE(list->Rows().back()->secret());
}

}  // namespace
}  // namespace zv::test

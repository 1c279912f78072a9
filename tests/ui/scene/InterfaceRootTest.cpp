// The interface root over the real main scene: the first start, tab changes against popups, the trip
// back to the guild hall, and the per-frame counts of the top bars.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "GameSceneFixture.h"
#include "clock/TimerManager.h"
#include "ui/map/MapScreens.h"
#include "ui/map/UIZoneIcon.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIErrorPanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

using InterfaceRoot = GameScene;

bool Shown(const UIBackableObject* screen) { return screen && screen->Panel().activeInHierarchy(); }

TEST_F(InterfaceRoot, ANewGuildStartsInTheGuildHallWithTheIntroduction) {
  ASSERT_TRUE(StartGame());
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
  EXPECT_TRUE(Shown(Ui().IntroductionPanel));
  EXPECT_TRUE(Ui().GuildTab().activeInHierarchy());
  EXPECT_FALSE(Ui().MapTab().activeInHierarchy());
  EXPECT_EQ(Ui().GuildTabButton->State(), UITabButtonState::Selected);
  EXPECT_EQ(Ui().RosterTabButton->State(), UITabButtonState::Enabled);
  // Locked until a hero is recruited and a recipe found.
  EXPECT_EQ(Ui().MapTabButton->State(), UITabButtonState::Disabled);
  EXPECT_EQ(Ui().WorkshopTabButton->State(), UITabButtonState::Disabled);
  EXPECT_FALSE(Ui().mapPortal()->shown());
}

// The views of a new main scene are made when it is shown: by then its first frame has run, so they are
// made from the interface it sets up (the tabs, the counters, the introduction), not changed in the
// middle of the next frame.
TEST_F(InterfaceRoot, TheMainSceneIsShownWithItsFirstFrameDone) {
  struct AtShowing {
    bool initialised = false;
    bool guildTabSelected = false;
    bool introduction = false;
    QString gold;
    double time = -1;
  };
  std::optional<AtShowing> seen;
  const QObject listening;  // the fixture's teardown, which tells of the scene's end, comes after it
  QObject::connect(scenes.get(), &GameScenes::mainSceneChanged, &listening, [&] {
    UIManager* ui = scenes->ui();
    if (!ui || seen) return;
    seen = AtShowing{ui->Initialised(), ui->GuildTabButton->State() == UITabButtonState::Selected,
                     Shown(ui->IntroductionPanel), ui->GoldMeter->panelTextValue()->text(), scene.Time()};
  });
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->initialised);
  EXPECT_TRUE(seen->guildTabSelected);
  EXPECT_TRUE(seen->introduction);
  EXPECT_EQ(seen->gold, Ui().GoldMeter->panelTextValue()->text());
  EXPECT_FALSE(seen->gold.isEmpty());
  // That frame let no time pass: the next one, with the views made, is the scene's first to do so.
  EXPECT_DOUBLE_EQ(seen->time, scene.Time());
}

TEST_F(InterfaceRoot, RewardsFlyFromWhereTheyAreWonToTheirCounters) {
  ASSERT_TRUE(StartGame());
  const RewardOrigin from{202, 318};
  Game().AddGold(500, from, 0, ItemRarity::Common);
  Game().AddGems(5, from, 0);
  Frames(1);
  for (ParticleEmitter* particles : {Ui().goldParticles(), Ui().gemParticles()})
    ASSERT_FALSE(particles->Particles().empty());
  // Each burst is thrown every way first, then drawn in within the coins' shortest life.
  Frames(46);
  const std::pair<ParticleEmitter*, QPointF> flights[] = {
      {Ui().goldParticles(), UIManager::kGoldCounter - Ui().goldOrigin()},
      {Ui().gemParticles(), UIManager::kGemCounter - Ui().gemOrigin()}};
  for (const auto& [particles, counter] : flights) {
    ASSERT_FALSE(particles->Particles().empty());
    for (const Particle& p : particles->Particles())
      EXPECT_LE(std::hypot(p.x - counter.x(), p.y - counter.y()), 4.01) << particles->objectName().toStdString();
  }
}

TEST_F(InterfaceRoot, TheIntroductionLeadsToTheGuildTipAndStaysAwayOnceATipWasSeen) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->confirm()->click();
  Frames(2);
  EXPECT_FALSE(Shown(Ui().IntroductionPanel));
  EXPECT_NE(Data().TipsSeen & ToInt(TipCategory::Guild), 0);
  EXPECT_EQ(Ui().TutorialPanel->titleText()->text(), QStringLiteral("Guild Hall"));
}

TEST_F(InterfaceRoot, APopupOnTopTakesTheFirstTabPressAndTheSecondSwitches) {
  ASSERT_TRUE(StartGame());
  ASSERT_TRUE(Shown(Ui().IntroductionPanel));
  Ui().RosterTabButton->button()->click();
  EXPECT_FALSE(Shown(Ui().IntroductionPanel));
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
  Ui().RosterTabButton->button()->click();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Roster);
  EXPECT_TRUE(Ui().RosterTab().activeInHierarchy());
  EXPECT_FALSE(Ui().GuildTab().activeInHierarchy());
  EXPECT_EQ(Ui().RosterTabButton->State(), UITabButtonState::Selected);
  EXPECT_EQ(Ui().GuildTabButton->State(), UITabButtonState::Enabled);
}

TEST_F(InterfaceRoot, GoingToTheGuildHallClosesUpToElevenPopups) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Store));
  // Three popups: three refusals close them, the fourth try switches.
  for (SimplePanel* panel : {Ui().PatchNotesPanel, Ui().LowFocus, Ui().NoTitan}) panel->Open();
  Ui().GoToGuildTab();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
  EXPECT_TRUE(BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global).empty());

  // Twelve popups: eleven tries close eleven and the tab stays.
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Store));
  for (SimplePanel* panel : {Ui().ExitGame, Ui().Introduction, Ui().PatchNotesPanel, Ui().DailyRewards, Ui().RateUs,
                             Ui().LowFocus, Ui().NoTitan, Ui().PreGoldAd, Ui().PreTimerAd, Ui().GoldAd, Ui().GemAd})
    panel->Open();
  Ui().ErrorReport->ActivateFeedback();
  ASSERT_EQ(BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global).size(), 12u);
  Ui().GoToGuildTab();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Store);
  EXPECT_EQ(BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global).size(), 1u);
}

TEST_F(InterfaceRoot, TheBackKeyOnTheEmptyGuildHallAsksWhetherToQuit) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  EXPECT_TRUE(Shown(Ui().ExitGamePanelScreen));
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  EXPECT_FALSE(Shown(Ui().ExitGamePanelScreen));
}

TEST_F(InterfaceRoot, QuitOnTheExitPanelEndsTheProgram) {
  bool quit = false;
  scenes->quit = [&] { quit = true; };
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  BackButtonManager::Instance()->PressBack();
  Frames(2);
  ASSERT_TRUE(Shown(Ui().ExitGamePanelScreen));
  Ui().ExitGame->confirm()->click();
  EXPECT_TRUE(quit);
}

TEST_F(InterfaceRoot, TheDaysRewardsTakeThePlaceOfTheNewQuestsOfTheSameMorning) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  Data().GuildLevel() = 5;
  // Both the slot and the whole save last looked at the clock two days ago.
  TimerManager& clock = Game().TimerManagerValue();
  clock.savedNetworkDateTime = clock.savedNetworkDateTime.AddDays(-2);
  clock.savedGlobalDateTime = clock.savedGlobalDateTime.AddDays(-2);
  Game().RefreshNetworkTimers();
  Frames(2);
  EXPECT_FALSE(Game().QuestManagerValue().ActiveQuests().empty());
  EXPECT_FALSE(Shown(Ui().NewQuestsPanel));
  EXPECT_TRUE(Shown(Ui().DailyRewardsPanel));
}

TEST_F(InterfaceRoot, CountsTheFightsOnlyInSpeedRunsAndTicketsGrouped) {
  ASSERT_TRUE(StartGame());
  Data().InstantRestTickets = 2;
  Data().InstantAdTicket = 1250;
  Data().FightCount() = 12;
  Frames(1);
  EXPECT_EQ(Ui().restTicketCount()->text(), QStringLiteral("x2"));
  EXPECT_EQ(Ui().adTicketCount()->text(), QStringLiteral("x1,250"));
  EXPECT_EQ(Ui().fightCounter()->text(), QStringLiteral("Fights: 12"));
  EXPECT_FALSE(Ui().fightCounter()->shown());
  Data().CurrentGameMode() = GameMode::Speedrun;
  Frames(1);
  EXPECT_TRUE(Ui().fightCounter()->shown());
}

TEST_F(InterfaceRoot, TheFightBoostBlockShowsFromTheSecondAreaWithItsTimer) {
  ASSERT_TRUE(StartGame());
  Frames(1);
  EXPECT_FALSE(Ui().mapTopBarSpeedBoostObject()->shown());
  Data().UnlockedAreas() = 2;
  Frames(1);
  EXPECT_TRUE(Ui().mapTopBarSpeedBoostObject()->shown());
  EXPECT_TRUE(Ui().mapTopBarAdButton()->shown());
  Game().SetFightBoostTimer(125);
  Frames(1);
  EXPECT_FALSE(Ui().mapTopBarAdButton()->shown());
  EXPECT_EQ(Ui().mapTopBarTimerText()->text(), QStringLiteral("2:05"));
}

TEST_F(InterfaceRoot, TheInputBlockerStaysUpTwoFramesAfterATransitionAsks) {
  ASSERT_TRUE(StartGame());
  Frames(3);
  ASSERT_FALSE(Ui().blocking());
  Ui().SetIsFading();
  Frames(1);
  EXPECT_TRUE(Ui().blocking());
  Frames(1);
  EXPECT_TRUE(Ui().blocking());
  Frames(1);
  EXPECT_FALSE(Ui().blocking());
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// A module's own root for a tab takes the plain root's place in the tab changes and at start-up.
TEST(InterfaceRootAssembly, AModuleCanHandOverItsOwnTabRoot) {
  ScopedSettings settings;
  Scene scene;
  BackButtonManager back;
  auto& ui = scene.Root().Make<UIManager>(back);
  Node& mapRoot = ui.Make<Node>(QStringLiteral("MapScreens"), false);
  UIBackableObject screen(mapRoot, {.tab = Tabs::Map, .mainScreen = true});
  Node& plain = ui.MapTab();
  ui.UseTabRoot(Tabs::Map, screen);
  EXPECT_EQ(&ui.TabRoot(Tabs::Map), &mapRoot);
  scene.Start();
  ui.DisableTaggedObjects();
  EXPECT_EQ(back.GetCurrentScreens(Tabs::Map).front(), &screen);

  ui.MapTabButton->SetState(UITabButtonState::Enabled);
  ASSERT_TRUE(ui.ChangeTab(Tabs::Map));
  EXPECT_TRUE(mapRoot.activeInHierarchy());
  EXPECT_FALSE(plain.activeInHierarchy());
  ASSERT_TRUE(ui.ChangeTab(Tabs::Guild));
  EXPECT_FALSE(mapRoot.activeInHierarchy());
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

TEST_F(InterfaceRoot, TheBoardShowsOnePaperForEachQuestUpToItsFive) {
  ASSERT_TRUE(StartGame());
  const auto shownPapers = [&] {
    int shown = 0;
    for (Picture& paper : Ui().QuestPapers) shown += paper.shown() ? 1 : 0;
    return shown;
  };
  Data().GuildLevel() = 5;
  QuestManager& quests = Game().QuestManagerValue();
  quests.AddDailyQuests(1, false);
  const int active = static_cast<int>(quests.ActiveQuests().size());
  ASSERT_GT(active, 0);
  Ui().RefreshQuestPapers();
  EXPECT_EQ(shownPapers(), std::min(active, UIManager::kQuestPapers));
  quests.ClearQuests();
  Ui().RefreshQuestPapers();
  EXPECT_EQ(shownPapers(), 0);
}

// The world map's zone buttons are set as the map tab is chosen, before the next frame runs.
TEST_F(InterfaceRoot, TheMapTabSetsItsZoneButtonsAsItIsChosen) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  Data().UnlockedAreas() = 2;
  Data().PaidAreas() = 1;
  const auto& zones = dynamic_cast<MapScreens&>(*Ui().mapScreens).ZoneButtons();
  ASSERT_GE(zones.size(), 3U);
  EXPECT_FALSE(zones[1]->active());
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Map));
  EXPECT_TRUE(zones[0]->active());
  EXPECT_TRUE(zones[1]->active());
  EXPECT_TRUE(zones[1]->locked());
  EXPECT_FALSE(zones[2]->active());
}

// The gem counter's panel draws the next advert's gems only while an advert can be watched: off a phone
// always, on a phone with an advert ticket, and otherwise only when a network has one ready.
TEST_F(InterfaceRoot, TheAdvertCountersDrawTheRewardOnlyWhileAnAdvertCanBeWatched) {
  platform.device.mobile = true;
  ASSERT_TRUE(StartGame());
  Data().GemCharges = 3;
  Data().InstantAdTicket = 0;
  UIFontText& reward = *Ui().GemMeter->panelAdValue();
  Frames(2);
  EXPECT_FALSE(reward.active());
  Data().InstantAdTicket = 1;
  Frames(2);
  EXPECT_TRUE(reward.active());
  Data().InstantAdTicket = 0;
  platform.device.mobile = false;
  Frames(2);
  EXPECT_TRUE(reward.active());
}

}  // namespace
}  // namespace zv::test

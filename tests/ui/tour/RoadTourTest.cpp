// The tour of the road a new player takes, walked in one test over its three stretches (RoadTour.h),
// and the first of them: the guild hall and its popups, the roster and store tabs, the map, the first
// harvest and the first fight with its replay, its log, the recent fights and the share picture.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "RoadTour.h"
#include "TourMap.h"
#include "clock/TimerManager.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/NewStatPopup.h"
#include "rules/fight/Fight.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "save/SaveLoad.h"
#include "ui/kit/Clips.h"
#include "ui/map/ScreenshotShare.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UICombatLog.h"
#include "ui/map/UIFightReplayPanel.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/map/UIPreFightPanel.h"
#include "ui/map/UIRecentFightsPanel.h"
#include "ui/map/UIShareFightPanel.h"
#include "ui/roster/UIStatDescriptionPanel.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/GuidedTutorial.h"
#include "ui/shell/ShareNotice.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"
#include "ui/workshop/UINewRecipePanel.h"

namespace zv::test {

std::vector<Stop> RoadTour::HallAndMapStops(int& guildLevel) {
  const auto tickets = std::make_shared<std::pair<int, int>>();  // advert and rest tickets held
  return {
      {"introduction", [](UIManager&) {}},
      {"guild-hall",
       [](UIManager& ui) {
         ui.Introduction->confirm()->click();
         ui.TutorialPanel->Close();
       }},
      {"tip", [](UIManager& ui) { ui.help(); }},
      {"exit",
       [](UIManager& ui) {
         ui.TutorialPanel->Close();
         BackButtonManager::Instance()->PressBack();
       }},
      {"gold-adverts",
       [](UIManager& ui) {
         ui.ExitGame->close()->click();
         ui.GoldMeter->openPanel()->click();
       }},
      {"gem-adverts",
       [](UIManager& ui) {
         ui.GoldAd->close()->click();
         ui.GemMeter->openPanel()->click();
       }},
      // A new day's rewards, as the day clock grants them; the road goes on with the tickets it had.
      {"daily-rewards",
       [tickets](UIManager& ui) {
         ui.GemAd->close()->click();
         GameManager& game = *GameManager::Instance();
         *tickets = {game.SavedState().InstantAdTicket, game.SavedState().InstantRestTickets};
         game.TimerManagerValue().NewDayGlobal();
       }},
      {"patch-notes",
       [tickets](UIManager& ui) {
         ui.DailyRewards->confirm()->click();
         SaveData_New& data = GameManager::Instance()->SavedState();
         data.InstantAdTicket = tickets->first;
         data.InstantRestTickets = tickets->second;
         ui.OpenPatchNotes();
       }},
      {"roster-tab",
       [](UIManager& ui) {
         ui.PatchNotesPanel->close()->click();
         ui.RosterTabButton->button()->click();
       }},
      {"store-tab", [](UIManager& ui) { ui.StoreTabButton->button()->click(); }},
      {"world-map",
       [](UIManager& ui) {
         GameManager::Instance()->RecruitAdventurer(1, false);
         ui.InitTabButtons();
         ui.MapTabButton->button()->click();
       }},
      {"unlock-area", [](UIManager& ui) { MapOf(ui).ZoneButtons().front()->button()->click(); }},
      {"area-map",
       [](UIManager& ui) {
         GameManager::Instance()->SetPlayerGold(1000);
         MapOf(ui).unlockArea()->unlockButton()->click();
       }},
      {"harvest-reward",
       [](UIManager& ui) {
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         first.GetArena()->SetState(ArenaState::ReadyHarvest);
         first.OnClicked();
         first.ReduceTimer(1'000'000);
         GameManager::Instance()->SaveService().WaitForWriter();
         first.OnClicked();
         // The gold it brought suggests a recruit and its items show new recipes: both are read first.
         ui.TutorialPanel->Close();
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
       }},
      {"area-map-after-harvest", [](UIManager& ui) { MapOf(ui).purification()->mainButton()->click(); }},
      // The first arena's information, its team setup and the guided first fight over it.
      {"arena-information",
       [](UIManager& ui) {
         MapOf(ui).purification()->mainButton()->click();
         ui.TutorialPanel->Close();
         // The recipes the harvest found are announced over the map: Continue, as a player would.
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
         MapOf(ui).Area(0).ArenaButtons().front()->OnClicked();
       }},
      // The set-up as its opening clips leave it: the title dropped in, the heroes and the foes in place.
      {"fight-setup",
       [this](UIManager& ui) {
         dynamic_cast<UIPreFightPanel&>(ui.PreFightPanel->Panel()).fightButton()->click();
         ClipPlayer& clips = PanelOf<UIFightSetupPanel>(ui.FightSetupPanel).Animations();
         for (int i = 0; i < 600 && clips.IsPlaying(UIFightSetupPanel::kIntroClip); ++i) Frames(1);
         ASSERT_FALSE(clips.IsPlaying(UIFightSetupPanel::kIntroClip)) << "the set-up's opening never ended";
       }},
      // The overlay comes once the opening has ended, and fades in.
      {"fight-guide",
       [this](UIManager& ui) {
         Frames(90);
         // The first fight's set-up announces the recipes it unlocked: Continue, as a player would.
         auto& recipes = dynamic_cast<UINewRecipePanel&>(ui.NewRecipePanel->Panel());
         if (recipes.activeInHierarchy()) recipes.closeButton()->click();
       }},
      {"fight-guide-start",
       [](UIManager& ui) {
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         setup.OnLeftIconClicked(setup.LeftIcon(0));
         if (setup.picker()->activeInHierarchy()) setup.picker()->OnIconClicked(setup.picker()->Entry(0));
         if (!setup.SelectedAdventurer()) setup.OnLeftIconClicked(setup.LeftIcon(0));
         setup.OnRightIconClicked(setup.RightIcon(0));
       }},
      // A fight started as the team setup starts one, then collected on its button.
      {"post-fight",
       [](UIManager& ui) {
         ui.CombatGuide->skip()->click();
         for (UIBackableObject* screen : {ui.FightSetupPanel, ui.PreFightPanel})
           if (screen->Panel().activeInHierarchy()) screen->Disable(false, true, true, true);
         MapOf(ui).purification()->mainButton()->click();
         ui.TutorialPanel->Close();
         // Collected without its replay, which has stops of its own below.
         GameManager::Instance()->RecruitedAdventurers().front()->CurrentCombatPosition = CombatPosition::TopFront;
         CollectFirstArena(ui);
       }},
      {"post-fight-details",
       [](UIManager& ui) {
         // The recipes the fight unlocked were announced over the panel: they close first.
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).detailsToggle()->SetIsOn(true);
       }},
      // The panel's replay over it, half-way (the window's own frames run too, so its end is drawn by the
      // replay's tests); then the fight's log, its list of falls and its first page; then the panel again.
      {"fight-replay",
       [this](UIManager& ui) {
         // The popups the fight opened over every tab (a new recipe) close first.
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).replayButton()->click();
         Frames(40);
       }},
      {"fight-log",
       [this](UIManager& ui) {
         auto& replay = dynamic_cast<UIFightReplayPanel&>(*ui.MapTab().Find(QStringLiteral("FightReplayPanel")));
         replay.tapArea()->click();
         Frames(60);
         ASSERT_FALSE(replay.activeInHierarchy());
         ASSERT_TRUE(ui.PostFightPanel->Panel().activeInHierarchy());
         dynamic_cast<UIPostFightPanel&>(ui.PostFightPanel->Panel()).logButton()->click();
       }},
      {"fight-log-page",
       [](UIManager& ui) {
         dynamic_cast<UICombatLog&>(*ui.MapTab().Find(QStringLiteral("CombatLog"))).combatStartsButton()->click();
       }},
      {"post-fight-after-log",
       [](UIManager& ui) {
         dynamic_cast<UICombatLog&>(*ui.MapTab().Find(QStringLiteral("CombatLog"))).closeButton()->click();
         ASSERT_TRUE(ui.PostFightPanel->Panel().activeInHierarchy());
       }},
      // Another tab over the collected fight shows only that tab; back on the map the panel waits.
      {"roster-over-post-fight", [](UIManager& ui) { ui.RosterTabButton->button()->click(); }},
      {"post-fight-kept", [](UIManager& ui) { ui.MapTabButton->button()->click(); }},
      // A guild that keeps its recent fights: the opener on the area map, the list, a fight shown again.
      {"area-map-recent-opener",
       [&guildLevel](UIManager& ui) {
         SaveData_New& data = GameManager::Instance()->SavedState();
         guildLevel = data.GuildLevel();
         data.GuildLevel() = UIRecentFightsPanel::kFirstSlotGuildLevel;
         data.RecentFights = 5;
         PanelOf<UIPostFightPanel>(ui.PostFightPanel).closeButton()->click();
         CollectFirstArena(ui);
         CollectFirstArena(ui);
         PanelOf<UIPostFightPanel>(ui.PostFightPanel).closeButton()->click();
         // The popups the fights opened over every tab (new recipes) close first.
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         ASSERT_TRUE(ui.ShowRecentFightsButton->shown());
       }},
      {"recent-fights", [](UIManager& ui) { ui.ShowRecentFightsButton->click(); }},
      {"post-fight-recent",
       [](UIManager& ui) {
         auto& recent = PanelOf<UIRecentFightsPanel>(ui.RecentFightsPanel);
         ASSERT_EQ(recent.Fights().size(), 2u);
         recent.FightButton(1).button()->click();
         ASSERT_TRUE(PanelOf<UIPostFightPanel>(ui.PostFightPanel).IsRecentFight());
       }},
      // The share picture of a fight of four, as the share step fills it (three heroes not recruited
      // stand in, so the guild stays as it is).
      {"share-fight",
       [](UIManager& ui) {
         GameManager& game = *GameManager::Instance();
         std::vector<Entity*> team{game.RecruitedAdventurers().front().get()};
         for (const auto& hero : game.AvailableAdventurers())
           if (team.size() < 4) team.push_back(hero.get());
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         PanelOf<UIShareFightPanel>(ui.ShareFightPanel).Activate(team, *first.GetArena(), true, true, 11, 2);
       }},
      // The share step itself, over the real window: the layout shows for one frame and its part of the
      // window is written and handed to the share sheet.
      {"post-fight-after-share",
       [this, &guildLevel](UIManager& ui) {
         PanelOf<UIShareFightPanel>(ui.ShareFightPanel).Close();
         ScreenshotShare::InstallScreenGrab([this] { return Window().Window()->grabWindow(); });
         Adventurer& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         Arena& arena = *MapOf(ui).Area(0).ArenaButtons().front()->GetArena();
         MapOf(ui).hooks.shareFight({&hero}, arena, true, true, 11, 2);
         Frames(2);
         ScreenshotShare::InstallScreenGrab(nullptr);
         ASSERT_EQ(platform.share.posts.size(), 1u);
         const std::string name = ScreenshotShare::ScreenshotName(arena.NameNoPlus());
         const std::optional<Bytes> file = platform.files.Read(Folder::Cache, name);
         ASSERT_TRUE(file);
         QImage picture;
         ASSERT_TRUE(picture.loadFromData(file->data(), static_cast<int>(file->size()), "PNG"));
         EXPECT_EQ(picture.width(), UIShareFightPanel::kLayoutWidth);
         EXPECT_TRUE(picture.save(QString::fromStdString(ArtifactPath("screens/share-capture.png").string())));
         GameManager::Instance()->SavedState().GuildLevel() = guildLevel;
       }},
      // The notice of the shared picture lasts its few seconds on the screen it was made from; the
      // tour moves on faster than that, so it closes it before the next screens.
      {"stat-new",
       [](UIManager&) {
         if (ShareNotice* notice = ShareNotice::Current()) notice->screen()->Disable(false, true, false, false);
         NewStatPopup::Instance()->AddStat(AttributeType::Luck);
       }},
      {"stat-description",
       [](UIManager& ui) {
         // The back key is read on the next frame, so the new-stat popup is closed here.
         ui.NewStatPanel->Disable(false, true, true, false);
         UIStatDescriptionPanel::Current()->Activate(AttributeType::CriticalDamage);
       }},
      // Home from an area page: the map's views must give way to the guild hall.
      {"guild-hall-after-map",
       [](UIManager& ui) {
         // The first press closes the popup on top, the second goes home.
         ui.GuildTabButton->button()->click();
         ui.GuildTabButton->button()->click();
       }},
      {"guild-hall-grown",
       [](UIManager& ui) {
         ui.GuildTabButton->button()->click();
         GameManager::Instance()->SavedState().GuildLevel() = 12;
         GameManager::Instance()->SavedState().UnlockedAreas() = 5;
         GameManager::Instance()->QuestManagerValue().AddDailyQuests(1, false);
         ui.Clear();
         ui.RefreshQuestPapers();
       }},
  };
}

namespace {

TEST_P(RoadTour, OpensEveryScreenOfTheRoad) {
  ASSERT_TRUE(OpenWindow());

  UIItemIcon slot(QStringLiteral("TourSlot"));  // a hero's slot widget, filled by the selection
  int guildLevel = 0;                           // the guild's level before the recent fights' stops
  std::vector<Stop> stops = HallAndMapStops(guildLevel);
  const std::vector<Stop> workshop = ItemAndWorkshopStops(slot);
  const std::vector<Stop> heroes = HeroAndStoreStops();
  stops.insert(stops.end(), workshop.begin(), workshop.end());
  stops.insert(stops.end(), heroes.begin(), heroes.end());
  Walk(stops);
}

ZV_TOUR_HEIGHTS(RoadTour);

}  // namespace
}  // namespace zv::test

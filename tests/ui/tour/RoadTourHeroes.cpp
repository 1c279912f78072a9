// The road's third stretch: the hero page with its guide, paths and popups, the team setup's hero
// card, targeting preview and saved team, the daily reflections, the roster of four, the reward
// dialog in each of its states and the store.
#include <vector>

#include "RoadTour.h"
#include "rules/combatants/Adventurer.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/hero/UIAbilityDescriptionPanel.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/hero/UIAdventurerPage.h"
#include "ui/hero/UILevelUpPanel.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIFightSetupPanel.h"
#include "ui/map/UIRandomArenaIconHolder.h"
#include "ui/meta/UIStorePanel.h"
#include "ui/roster/UIAdventurerRosterIcon.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/Counters.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UIPostAdScreen.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

UIAdventurerPage& HeroPage(UIManager& ui) { return dynamic_cast<UIAdventurerPage&>(ui.AdventurerPage->Panel()); }

UILevelUpPanel& PathScreen(UIManager& ui) {
  return *dynamic_cast<UILevelUpPanel*>(HeroPage(ui).Parent()->Find(QStringLiteral("LevelUpPanel")));
}

std::vector<UIAdventurerRosterIcon*> RosterTiles(UIManager& ui) {
  std::vector<UIAdventurerRosterIcon*> tiles;
  for (RosterTile* tile : ui.RosterTiles()) tiles.push_back(dynamic_cast<UIAdventurerRosterIcon*>(tile));
  return tiles;
}

}  // namespace

std::vector<Stop> RoadTour::HeroAndStoreStops() {
  return {
      // The hero page from the hero's roster tile, its guide, its paths, a node's description and the
      // ability popup.
      {"hero-page",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.RosterTabButton->button()->click();
         ui.InitRosterPage();
         RosterTiles(ui).front()->portraitButton()->click();
       }},
      {"hero-guide", [](UIManager& ui) { HeroPage(ui).characterGuideButton()->click(); }},
      {"hero-paths",
       [](UIManager& ui) {
         HeroPage(ui).guidePanel()->close()->click();
         HeroPage(ui).pathButton()->click();
       }},
      {"hero-path-node",
       [](UIManager& ui) {
         UILevelUpButton& node = PathScreen(ui).Node(0, 0);
         for (int tap = 0; tap < 2; ++tap) {
           node.pointer()->down();
           node.pointer()->up();
         }
       }},
      // The paths' reset and a path's guide.
      {"hero-path-reset",
       [](UIManager& ui) {
         // Points earned, one placed and confirmed; then the reset asks first.
         PathScreen(ui).DeselectIcon();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         HeroPage(ui).CurrentAdventurer()->PathPoints = 3;
         HeroPage(ui).pathButton()->click();
         UILevelUpPanel& paths = PathScreen(ui);
         UILevelUpButton& node = paths.Node(0, 0);
         for (int tap = 0; tap < 2; ++tap) {
           node.pointer()->down();
           node.pointer()->up();
         }
         paths.DeselectIcon();
         paths.confirmButton()->click();
         paths.resetButton()->click();
         ASSERT_TRUE(paths.resetPanel()->active());
       }},
      {"hero-path-guide",
       [](UIManager& ui) {
         // A hero who does not follow the recommendations shows each path's guide button.
         PathScreen(ui).resetPanel()->Close();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         HeroPage(ui).useRecommendationsToggle()->SetIsOn(false);
         HeroPage(ui).pathButton()->click();
         PathScreen(ui).Path(0).guideButton()->click();
         ASSERT_TRUE(PathScreen(ui).guidePanel()->active());
       }},
      {"ability",
       [](UIManager& ui) {
         PathScreen(ui).guidePanel()->Close();
         PathScreen(ui).DeselectIcon();
         PathScreen(ui).screen()->Disable(false, true, true, false);
         Adventurer* hero = HeroPage(ui).CurrentAdventurer();
         ASSERT_NE(hero, nullptr);
         UIAbilityDescriptionPanel::Current()->Show(hero->DefaultRuneAbility(), nullptr);
       }},
      // The hero page's stats description popup.
      {"stats-card",
       [](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         HeroPage(ui).skillDescriptionButton()->click();
       }},
      // A look the player does not own, with the question before it is bought.
      {"hero-look-confirmation",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           if (popup != ui.AdventurerPage) popup->Disable(false, true, true, false);
         GameManager::Instance()->SavedState().Gems = 1000;
         UIAdventurerPage& page = HeroPage(ui);
         page.SkinThumb(1).button()->click();
         page.buySkinButton()->click();
         ASSERT_TRUE(page.confirmBuySkinPanel()->active());
       }},
      // The team setup's hero card with the hero's runes; a first tap on one describes its ability.
      {"setup-hero-runes",
       [](UIManager& ui) {
         // The ability popup and the hero page are Global: they close first.
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.MapTabButton->button()->click();
         Adventurer& hero = *HeroPage(ui).CurrentAdventurer();
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         MapOf(ui).hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         for (int i = 0; i < 4; ++i) {
           if (setup.LeftIcon(i).GetEntity()) {
             setup.OnLeftIconClicked(setup.LeftIcon(i));
             break;
           }
         }
         auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
         ASSERT_NE(slots, nullptr);
         slots->SlotIcon(EquipmentSlot::ActiveRune1)->button()->click();
       }},
      // The targeting preview: an enemy's skill is described, the places it would hit blink red on the
      // portraits and the skills within its lasting effect pulse.
      {"setup-targeting",
       [this](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         setup.OnRightIconClicked(setup.RightIcon(0));
         const auto& skills = setup.enemy5Skills()->active() ? setup.EnemySkills2() : setup.EnemySkills();
         skills.front()->button()->click();
         ASSERT_TRUE(setup.Preview().Running());
         ui.TutorialPanel->Close();  // the setup's own tip waits
         Frames(40);                 // the first step is marked
       }},
      // Over the hero's card the enemy's card carries the hero's runes under the enemy's skills: a rune
      // described there previews with both rows in view.
      {"setup-targeting-rune",
       [this](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         ASSERT_TRUE(setup.enemyCard()->active());
         auto* slots = qobject_cast<HeroEquipmentSlots*>(setup.heroCard()->equipmentSlots());
         ASSERT_NE(slots, nullptr);
         slots->SlotIcon(EquipmentSlot::ActiveRune1)->button()->click();
         ASSERT_TRUE(setup.Preview().Running());
         ASSERT_EQ(setup.Preview().CurrentAbilitySide(), LeftRight::Left);
         Frames(40);
       }},
      // The hero page opened from the setup's hero card covers the setup down to the bottom edge.
      {"setup-hero-page",
       [](UIManager& ui) {
         ui.AbilityPanel->Disable(false, true, true, false);
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         ASSERT_NE(setup.SelectedAdventurer(), nullptr);
         setup.heroPageButton()->click();
         ASSERT_TRUE(HeroPage(ui).activeInHierarchy());
       }},
      // From the third area on the setup saves its team: the notice says so.
      {"setup-saved",
       [this](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         game.SavedState().UnlockedAreas() = 3;
         ui.TutorialPanel->Close();
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         UIArenaIcon& first = *MapOf(ui).Area(0).ArenaButtons().front();
         Entity& hero = *game.RecruitedAdventurers().front();
         setup.screen()->Disable(false, true, true, false);
         MapOf(ui).hooks.openFightSetup(*first.GetArena(), first, 0, {&hero}, false, false, false);
         ui.TutorialPanel->Close();
         Frames(2);
         setup.saveButton()->click();
       }},
      // The saved hero went to rest: loading offers to rest the team first.
      {"setup-rest-and-load",
       [this](UIManager& ui) {
         auto& setup = dynamic_cast<UIFightSetupPanel&>(ui.FightSetupPanel->Panel());
         Entity& hero = *GameManager::Instance()->RecruitedAdventurers().front();
         hero.SetWounds(0.6f);
         for (UIAdventurerRosterIcon* tile : RosterTiles(ui))
           if (tile->CurrentAdventurer() == &hero) tile->StartRest(false);
         Frames(2);
         setup.loadButton()->click();
       }},
      // Ten areas open: the last area's page with the daily reflections' slots, the aspect kind's buying
      // dialog from its marker, and today's aspect variant once it is bought.
      {"reflection-buy",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         ui.FightSetupPanel->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         game.SavedState().UnlockedAreas() = 10;
         game.SavedState().Gems = 2000;
         ui.ResetMapTab();
         MapOf(ui).ShowWorldMap();
         game.ZoneManagerValue().SelectArea(8, false);
         MapOf(ui).RandomArenas().front()->unlockIcon()->click();
       }},
      {"reflections",
       [](UIManager& ui) {
         UIRandomArenaIconHolder& aspect = *MapOf(ui).RandomArenas().front();
         aspect.unlockPanel()->buyButton()->click();
         ASSERT_TRUE(aspect.ReflectionsPurchased());
       }},
      // A roster of four with the first hero resting, being reordered; then that hero's instant rest.
      {"roster-moving",
       [](UIManager& ui) {
         const auto popups = BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global);
         for (UIBackableObject* popup : popups) popup->Disable(false, true, true, false);
         GameManager& game = *GameManager::Instance();
         for (int i = 0; i < 3 && !game.AvailableAdventurers().empty(); ++i)
           game.RecruitAdventurer(game.AvailableAdventurers().front()->AdventurerID(), false);
         ui.RosterTabButton->button()->click();
         ui.TutorialPanel->Close();
         ui.InitRosterPage();
         RosterTiles(ui)[1]->moveButton()->click();
       }},
      {"roster-instant-rest",
       [](UIManager& ui) {
         RosterTiles(ui)[1]->moveButton()->click();
         UIAdventurerRosterIcon& first = *RosterTiles(ui).front();
         if (!first.timerButton()->shown()) first.StartRest(false);
         first.timerButton()->click();
       }},
      // The reward dialog in each of its states: the rewards of the counters' and the map's adverts as the
      // game grants them off a phone, no advert left, a redeemed code's gems, and what only a phone's
      // networks answer.
      {"reward-gold",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, true);
         GameManager::Instance()->SavedState().GoldAdCharges() = 3;
         ui.GoldMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Gold);
       }},
      {"reward-gems",
       [](UIManager& ui) {
         GameManager::Instance()->SavedState().GemCharges = 3;
         ui.PostAdDialog->closeButton()->click();
         ui.GemMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Gems);
       }},
      {"reward-gems-last",
       [](UIManager& ui) {
         GameManager::Instance()->SavedState().GemCharges = 1;
         ui.PostAdDialog->watchAgainButton()->click();
         ASSERT_FALSE(ui.PostAdDialog->watchAgainButton()->interactable());
       }},
      {"reward-none",
       [](UIManager& ui) {
         ui.PostAdDialog->closeButton()->click();
         ui.GemMeter->adsButton()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Nothing);
       }},
      {"reward-timers",
       [](UIManager& ui) {
         ui.PostAdDialog->closeButton()->click();
         ui.PreTimerAd->confirm()->click();
         ASSERT_EQ(ui.PostAdDialog->Mode(), PostAdMode::Timers);
       }},
      {"reward-code", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::Gems, 300, false); }},
      {"reward-not-ready", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::NotReady, 0, true); }},
      {"reward-failed", [](UIManager& ui) { ui.PostAdDialog->Activate(PostAdMode::Failed, 0, true); }},
      // The store with a level of each kind: quest speed waiting for a guild level, empower at its cap,
      // rest on its way; then a purchase's confirmation.
      {"store-page",
       [](UIManager& ui) {
         for (UIBackableObject* popup : BackButtonManager::Instance()->GetCurrentScreens(Tabs::Global))
           popup->Disable(false, true, true, false);
         SaveData_New& data = GameManager::Instance()->SavedState();
         data.BonusSpeedCount = 1;
         data.BonusMultiQuestCount = 5;
         data.BonusRestingCount = 2;
         // A popup on top takes a tab press of its own.
         for (int tries = 0; tries < 3 && !ui.ChangeTab(Tabs::Store); ++tries) {
         }
         ASSERT_EQ(ui.CurrentTab(), Tabs::Store);
       }},
      {"store-confirm",
       [](UIManager& ui) { dynamic_cast<UIStorePanel&>(ui.StorePage->Panel()).rest()->buyButton()->click(); }},
  };
}

}  // namespace zv::test

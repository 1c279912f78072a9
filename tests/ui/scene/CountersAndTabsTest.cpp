// The tab buttons and their badges, the top bar's counters and advert panels, the experience bars,
// the health and stamina bars, numbers drawn with digit pictures, and the tips and automatic tutorials.
#include <gtest/gtest.h>

#include <functional>

#include "GameSceneFixture.h"
#include "clock/Timer.h"
#include "core/Constants.h"
#include "core/settings/IAPSettings.h"
#include "rules/combatants/Adventurer.h"
#include "ui/shell/Counters.h"
#include "ui/shell/SimplePanel.h"
#include "ui/shell/UITabButton.h"
#include "ui/shell/UITutorialPanel.h"

namespace zv::test {
namespace {

using ShellWidgets = GameScene;

// Runs the badge through both of its edges. A count below zero is stored as 0 and hides the icon,
// while a count past nine is stored in full: 250 reads back as 250 although the text is "...".
// Code that needs the real number must read NotificationCount(), not the text.
TEST_F(ShellWidgets, TheBadgeShowsOneToNineAndDotsFromTen) {
  ASSERT_TRUE(StartGame());
  UITabButton& map = *Ui().MapTabButton;
  struct Case {
    int count;
    int stored;
    bool shown;
    const char* text;
  };
  // Zero and minus three cover the hidden badge, and 9 and 10 stand on the two sides of the change
  // from digit to dots.
  for (const Case& c : {Case{0, 0, false, ""}, Case{-3, 0, false, ""}, Case{9, 9, true, "9"}, Case{10, 10, true, "..."},
                        Case{250, 250, true, "..."}}) {
    map.SetNotificationCount(c.count);
    EXPECT_EQ(map.NotificationCount(), c.stored) << c.count;
    EXPECT_EQ(map.notificationIcon()->shown(), c.shown) << c.count;
    EXPECT_EQ(map.notificationText()->text(), QString::fromLatin1(c.text)) << c.count;
  }
}

// Both badges are set before either tab is opened, so the difference comes from the tab alone: the
// roster's 2 drops to 0 on its press, and the map's 3 is still there once the map is the current
// tab.
TEST_F(ShellWidgets, SelectingTheRosterClearsItsBadgeAndTheMapKeepsItsOwn) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  // The map button is disabled at the start of a game and would ignore the later click, leaving
  // CurrentTab() where it was.
  Ui().MapTabButton->SetState(UITabButtonState::Enabled);
  Ui().RosterTabButton->SetNotificationCount(2);
  Ui().MapTabButton->SetNotificationCount(3);
  Ui().RosterTabButton->button()->click();
  EXPECT_EQ(Ui().RosterTabButton->NotificationCount(), 0);
  Ui().MapTabButton->button()->click();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Map);
  EXPECT_EQ(Ui().MapTabButton->NotificationCount(), 3);
}

TEST_F(ShellWidgets, ALockedMapButtonIgnoresPressesAndPulsesOnceWhenAHeroArrives) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  UITabButton& map = *Ui().MapTabButton;
  // The premise of the test: a new game starts with the map locked. If that changed, the click
  // below would open the map and the first checks would fail for another reason.
  ASSERT_EQ(map.State(), UITabButtonState::Disabled);
  map.button()->click();
  EXPECT_EQ(Ui().CurrentTab(), Tabs::Guild);
  EXPECT_FALSE(map.Animation().IsPlaying());
  // The step from Disabled to Enabled is what starts the pulse. WasDisabled() is false straight
  // after it, so a later refresh has no reason to play the pulse again.
  map.SetState(UITabButtonState::Enabled);
  EXPECT_TRUE(map.Animation().IsPlaying());
  EXPECT_FALSE(map.WasDisabled());
  // 120 frames are two seconds. The pulse has to be over before RefreshTabs, or a pulse still
  // running could not be told from a second one.
  Frames(120);
  ASSERT_FALSE(map.Animation().IsPlaying());
  Ui().RefreshTabs(Tabs::Roster);
  EXPECT_FALSE(map.Animation().IsPlaying());
}

// Follows the counter by frame counts at 60 frames a second. A rise holds the old number, then
// counts up; a fall starts moving at once.
TEST_F(ShellWidgets, TheGoldCounterWaitsBeforeARiseAndCountsAFallAtOnce) {
  ASSERT_TRUE(StartGame());
  TopBarMeter& gold = *Ui().GoldMeter;
  gold.SetValue(100);
  gold.AddValue(100, 1100, 0.5f);
  Frames(88);  // nearly the 1.5 seconds of waiting
  EXPECT_EQ(gold.currentValue()->text(), QStringLiteral("100"));
  // 88 + 62 + 60 frames make 2.5 seconds: the 1.5 seconds of waiting and one second of counting.
  Frames(62 + 60);
  EXPECT_EQ(gold.currentValue()->text(), QStringLiteral("1,100"));
  gold.AddValue(1100, 600, 0);
  // Half a second into the one-second count the text is halfway: 1100 - 500 / 2 = 850. The 40
  // frames after it run past the end, so the last text is exactly 600.
  Frames(30);
  EXPECT_EQ(gold.currentValue()->text(), QStringLiteral("850"));
  Frames(40);
  EXPECT_EQ(gold.currentValue()->text(), QStringLiteral("600"));
  // The abbreviated count, for a crowded bar, follows the full one.
  EXPECT_EQ(gold.shortValue()->text(), QStringLiteral("600"));
  // SetValue needs no frame: both texts are right as soon as it returns.
  gold.SetValue(147063);
  EXPECT_EQ(gold.currentValue()->text(), QStringLiteral("147,063"));
  EXPECT_EQ(gold.shortValue()->text(), QStringLiteral("147K"));
}

// Checks that refreshing the panel sets the sparkle's size and speed, the text and the button from
// the charges left, here three with five bonuses listed.
TEST_F(ShellWidgets, TheGemPanelSparklesByTheAdvertsLeft) {
  ASSERT_TRUE(StartGame());
  IAPSettings iap = IAPSettings::Instance();
  iap.AdsGemsBonuses = {5, 5, 10, 10, 20};
  // The whole current set is copied and one part replaced, so the other settings stay as the game
  // loaded them. The scoped set is a local and therefore goes before the fixture's own
  // ScopedSettings, which it is nested in.
  SettingsSet set = Settings::Current();
  set.iap = iap;
  ScopedSettings scoped(set);
  Data().GemCharges = 3;
  TopBarMeter& gems = *Ui().GemMeter;
  gems.particles()->Stop();
  gems.RefreshGemPanel();
  EXPECT_FLOAT_EQ(gems.particles()->Settings().sizeMin, 0.64f);
  EXPECT_FLOAT_EQ(gems.particles()->Settings().speedMin, 1.28f);
  EXPECT_EQ(gems.panelTextValue()->text(), QStringLiteral("Gem Ads: 3"));
  EXPECT_TRUE(gems.adsButton()->interactable());
}

// Two adverts are left in both halves, so the number of paid areas is what decides between the
// request to unlock and the offer.
TEST_F(ShellWidgets, TheGoldPanelAsksForTheFirstAreaBeforeOfferingAdverts) {
  ASSERT_TRUE(StartGame());
  TopBarMeter& gold = *Ui().GoldMeter;
  Data().GoldAdCharges() = 2;
  Data().PaidAreas() = 0;
  gold.RefreshGoldPanel();
  EXPECT_EQ(gold.panelTextValue()->text(), QStringLiteral("Unlock area 1 to enable gold ads."));
  Data().PaidAreas() = 1;
  gold.RefreshGoldPanel();
  EXPECT_EQ(gold.panelTextValue()->text(), QStringLiteral("Gold Ads remaining: 2"));
  EXPECT_TRUE(gold.glowImage()->shown());
}

// The counters' pictures are the authored ones, each in its state: the currency on the counter, the
// fancy coin or gem on the panel (grey while no advert can be had) and the small icon of the tag.
TEST_F(ShellWidgets, TheCountersShowTheAuthoredPicturesOfEachState) {
  // The pictures are swapped before StartGame, unlike the gem advert list above, because the
  // currency pictures are checked right after the start with no refresh in between. Every name is
  // different, so a picture used in the wrong place shows up.
  SettingsSet set = Settings::Current();
  set.ui.goldSprite.icon = "test-gold";
  set.ui.gemSprite.icon = "test-gem";
  set.ui.goldSpriteCircleFancy.icon = "test-gold-fancy";
  set.ui.goldSpriteCircleFancyGray.icon = "test-gold-fancy-grey";
  set.ui.gemSpriteFancy.icon = "test-gem-fancy";
  set.ui.gemSpriteFancyGray.icon = "test-gem-fancy-grey";
  set.ui.plusIcon.icon = "test-plus";
  set.ui.waitingIcon.icon = "test-waiting";
  set.ui.noNetworkIcon.icon = "test-no-network";
  ScopedSettings scoped(set);
  ASSERT_TRUE(StartGame());
  TopBarMeter& gold = *Ui().GoldMeter;
  TopBarMeter& gems = *Ui().GemMeter;
  EXPECT_EQ(gold.currencyImage()->icon(), QStringLiteral("test-gold"));
  EXPECT_EQ(gems.currencyImage()->icon(), QStringLiteral("test-gem"));

  struct Case {
    const char* name;
    std::function<void()> state;
    TopBarMeter* meter;
    const char* panel;
    bool grey;
    const char* smallIcon;  // null: the tag keeps what it showed
  };
  Timer& gemsTimer = Game().GemsTimer();
  // The order of the cases matters, since each state starts from what the last one left. The
  // second sets just PaidAreas and relies on the two gold charges of the first; the last sets just
  // the timer and relies on GemCharges being 0 already.
  const Case cases[] = {
      {"gold before the first area",
       [this] {
         Data().GoldAdCharges() = 2;
         Data().PaidAreas() = 0;
       },
       &gold, "test-gold-fancy-grey", true, nullptr},
      {"gold adverts left", [this] { Data().PaidAreas() = 1; }, &gold, "test-gold-fancy", false, "test-plus"},
      {"gem adverts left", [this] { Data().GemCharges = 2; }, &gems, "test-gem-fancy", false, "test-plus"},
      {"gem adverts coming back",
       [this, &gemsTimer] {
         // With no charges left the timer decides the look: 60 seconds to go keeps the coloured
         // gem with the waiting icon, and 0 turns it grey with the no-network icon.
         Data().GemCharges = 0;
         gemsTimer.SetTimeRemaining(60);
       },
       &gems, "test-gem-fancy", false, "test-waiting"},
      {"gem adverts with no wait", [&gemsTimer] { gemsTimer.SetTimeRemaining(0); }, &gems, "test-gem-fancy-grey", true,
       "test-no-network"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.state();
    if (c.meter == &gold) {
      gold.RefreshGoldPanel();
    } else {
      gems.RefreshGemPanel();
    }
    EXPECT_EQ(c.meter->gemPanelImage()->icon(), QString::fromUtf8(c.panel));
    EXPECT_EQ(c.meter->gemPanelImage()->grey(), c.grey);
    if (c.smallIcon) {
      EXPECT_EQ(c.meter->smallIconImage()->icon(), QString::fromUtf8(c.smallIcon));
    }
  }
}

// Follows one award of two level-ups through the whole animation. The slider climbs from 0.4 to
// full, drops, fills and drops once more, then climbs to the share that remains.
TEST_F(ShellWidgets, AnExperienceBarFillsOncePerLevelUpAndEndsAtTheFinalShare) {
  ASSERT_TRUE(StartGame());
  UIExpBar& bar = *Ui().GuildExp;
  bar.slider()->SetValue(0.4f);
  const int full = Game().GuildLevelUpExp();
  // The first number is the experience left over after the level-ups, not the total gained: full /
  // 4 leaves the bar at a quarter.
  bar.AddExp(full / 4, 2);
  Frames(61);  // one second: the first fill is full
  EXPECT_NEAR(bar.slider()->value(), 1.0f, 1e-4);
  Frames(30);  // past 1.5 seconds: dropped and filling again
  EXPECT_EQ(bar.LevelUpsOwed(), 1);
  // 61 + 30 + 95 = 186 frames, or 3.1 seconds, just past two rounds of 1.5 seconds, so no level-up
  // is owed any more.
  Frames(95);
  EXPECT_EQ(bar.LevelUpsOwed(), 0);
  // Another 1.5 seconds, enough for the last climb. The tolerance of 0.01 leaves room for the
  // whole-number division in full / 4.
  Frames(90);
  EXPECT_NEAR(bar.slider()->value(), 0.25f, 0.01f);
}

// Uses level 50 twice, first in the mode the game starts in and then in Endless, to show that the
// mode as well as the level picks the text. The bar writes its text during a frame, so each change
// is followed by one.
TEST_F(ShellWidgets, GuildBarsSayMaxLevelFromFiftyOutsideEndless) {
  ASSERT_TRUE(StartGame());
  UIExpBar& big = *Ui().GuildExpBig;
  Frames(1);
  EXPECT_EQ(big.expText()->text(), QStringLiteral("0 / ") + QString::number(Game().GuildLevelUpExp()));
  Data().GuildLevel() = 50;
  Frames(1);
  EXPECT_EQ(big.expText()->text(), QStringLiteral("Max Level"));
  EXPECT_EQ(big.expText2()->text(), QStringLiteral("Max Level"));
  Data().CurrentGameMode() = GameMode::Endless;
  Frames(1);
  EXPECT_NE(big.expText()->text(), QStringLiteral("Max Level"));
}

TEST_F(ShellWidgets, AGuildBarAtTheTopLevelStandsFullUnderMaxLevel) {
  ASSERT_TRUE(StartGame());
  UIExpBar& small = *Ui().GuildExp;
  UIExpBar& big = *Ui().GuildExpBig;
  // Reaching the top level with a tenth of a level left over, then a load of that save: both end full.
  Data().GuildLevel() = 50;
  const int share = Game().GuildLevelUpExp() / 10;
  // The small bar gets one level-up, as on reaching the top level; the big one gets none, as on
  // loading a save. Without the top-level rule both would stop at 0.1 instead of 1.
  small.AddExp(share, 1);
  big.AddExp(share, 0);
  // 200 frames are over 3.3 seconds: one level-up round of 1.5 seconds and the closing climb, with
  // time to spare.
  Frames(200);
  EXPECT_EQ(small.LevelUpsOwed(), 0);
  EXPECT_NEAR(small.slider()->value(), 1.0f, 1e-4);
  EXPECT_NEAR(big.slider()->value(), 1.0f, 1e-4);
  EXPECT_EQ(big.expText()->text(), QStringLiteral("Max Level"));
  // Endless goes on past it: the bar shows the share of the level again.
  Data().CurrentGameMode() = GameMode::Endless;
  big.AddExp(share, 0);
  Frames(100);
  EXPECT_NEAR(big.slider()->value(), 0.1f, 0.01f);
}

// Checks three combinations: one below the highest level, the highest in Endless, and the highest
// in Classic. The last is the one that hides the fill.
TEST_F(ShellWidgets, TheWorkshopBarHidesItsFillAtTheHighestLevelOutsideEndless) {
  ASSERT_TRUE(StartGame());
  UIExpBar& bar = *Ui().WorkshopExp;
  Ui().Introduction->Close();
  ASSERT_TRUE(Ui().ChangeTab(Tabs::Workshop));  // the bar runs while its tab shows
  ASSERT_TRUE(bar.activeInHierarchy());
  Data().WorkshopLevel() = Constants::MAXWORKSHOPLEVEL() - 1;
  Frames(1);
  EXPECT_TRUE(bar.hideWhenMaxed()->shown());
  Data().CurrentGameMode() = GameMode::Endless;
  Data().WorkshopLevel() = Constants::MAXWORKSHOPLEVEL();
  Frames(1);
  EXPECT_TRUE(bar.hideWhenMaxed()->shown()) << "Endless goes on past it";
  Data().CurrentGameMode() = GameMode::Classic;
  Data().WorkshopLevel() = Constants::MAXWORKSHOPLEVEL();
  Frames(1);
  EXPECT_FALSE(bar.hideWhenMaxed()->shown());
  EXPECT_TRUE(Ui().GuildExpBig->hideWhenMaxed()->shown()) << "guild bars have no such level";
}

TEST_F(ShellWidgets, StaminaAndHealthBarsReadTheirCombatant) {
  ASSERT_TRUE(StartGame());
  // A clone takes the wounds, so the game's own hero stays as it was. The bars are given a raw
  // pointer to it, so the clone is declared before them and is destroyed after them.
  std::unique_ptr<Entity> hero = Game().AllAdventurers().front()->Clone();
  hero->SetWounds(0.25f);
  UISlidingBar stamina(QStringLiteral("Stamina"), {.isHealthBar = false});
  stamina.Init(hero.get(), false, false);
  stamina.Refresh(true);
  // Stamina is what the wounds leave: 1 - 0.25 = 0.75, written as 75 out of 100.
  EXPECT_EQ(stamina.text()->text(), QStringLiteral("75/100"));
  EXPECT_FLOAT_EQ(stamina.SliderValue(), 0.75f);

  UISlidingBar health(QStringLiteral("Health"), {});
  health.Init(hero.get(), false, false);
  health.SetSliderValueOverTime(0.5f, 0.0005f);
  // No frame has run since the call. The bar's own value is already at its target, while the
  // trailing value still stands at 0.
  EXPECT_FLOAT_EQ(health.SliderValue(), 0.5f);
  EXPECT_FLOAT_EQ(health.trailing(), 0.0f);
}

// Needs no started game, because the text works alone. One picture slot is used per character, and
// the comma keeps its slot with an empty name.
TEST_F(ShellWidgets, DigitPicturesLeaveTheSeparatorEmptyAndHideWhatIsPastTheText) {
  UIFontText text;
  text.Initialize(QStringLiteral("1,250"));
  EXPECT_EQ(text.glyphs(), (QStringList{"1", "", "2", "5", "0"}));
  text.Initialize(QStringLiteral("+$5"));
  // The shorter text fills three slots and empties the other two. The pool stays at five instead
  // of shrinking, so the old "5" and "0" must be cleared or they would still be drawn.
  EXPECT_EQ(text.glyphs(), (QStringList{"+", "$", "5", "", ""}));
  EXPECT_EQ(text.PoolSize(), 5);
}

TEST_F(ShellWidgets, AnAutomaticTutorialShowsOnceAndKeepsItsOwnBitsApartFromTips) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  UITutorialPanel& tips = *Ui().TutorialPanel;
  // Marks the tip of the same name as seen first. If tips and automatic tutorials shared their
  // bits, the tutorial below would stay closed.
  Data().TipsSeen |= ToInt(TipCategory::Purification);
  tips.Activate(AutoTutorials::Purification);
  EXPECT_TRUE(tips.activeInHierarchy());
  EXPECT_EQ(tips.titleText()->text(), QStringLiteral("Purification"));
  tips.Close();
  tips.Activate(AutoTutorials::Purification);
  EXPECT_FALSE(tips.activeInHierarchy());

  // This tutorial opens no tips panel, yet its bit is recorded as seen all the same.
  tips.Activate(AutoTutorials::CombatSetup2);
  EXPECT_FALSE(tips.activeInHierarchy());
  EXPECT_NE(Data().AutoTutorialsSeen & ToInt(AutoTutorials::CombatSetup2), 0);
}

// CombatSetup goes through the same Activate call as the others but opens the separate fight
// overlay, which also reports itself as blocking.
TEST_F(ShellWidgets, TheCombatTutorialOpensItsOverlayAndKeepsTheBackKeyDead) {
  ASSERT_TRUE(StartGame());
  Ui().TutorialPanel->Activate(AutoTutorials::CombatSetup);
  EXPECT_TRUE(Ui().CombatTutorial->Panel().activeInHierarchy());
  EXPECT_TRUE(Ui().CombatTutorialBlocking());
}

// Levels 4 and 5 are the two sides of the change of guild tip. The level is raised while the panel
// is closed, and the next opening picks the new text.
TEST_F(ShellWidgets, TheHelpButtonTogglesTheTipAndTheGuildTipFollowsTheLevel) {
  ASSERT_TRUE(StartGame());
  Ui().Introduction->Close();
  Frames(2);
  UITutorialPanel& tips = *Ui().TutorialPanel;
  Data().GuildLevel() = 4;
  Ui().help();
  ASSERT_TRUE(tips.activeInHierarchy());
  EXPECT_EQ(tips.tutorialText()->text(), QString::fromStdString(TutorialSettings::Instance().guildTips));
  Ui().help();
  EXPECT_FALSE(tips.activeInHierarchy());
  Frames(2);
  Data().GuildLevel() = 5;
  Ui().help();
  EXPECT_EQ(tips.tutorialText()->text(), QString::fromStdString(TutorialSettings::Instance().guildTips2));
}

TEST_F(ShellWidgets, TheCraftingGiftComesOnceInTheWholeSave) {
  ASSERT_TRUE(StartGame());
  const std::int64_t gold = Game().PlayerGold();
  Ui().TutorialPanel->Activate(AutoTutorials::CraftingTutorial);
  Ui().TutorialPanel->Activate(AutoTutorials::CraftingTutorial);
  // Two activations add 40 in total. A gift paid on each would make it 80.
  EXPECT_EQ(Game().PlayerGold(), gold + 40);
}

}  // namespace
}  // namespace zv::test

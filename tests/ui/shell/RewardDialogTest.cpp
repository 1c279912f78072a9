// The reward dialog: what each mode shows, when another advert is offered, the gems event, and that
// watching again closes the dialog off the stack before asking, so a reward that comes at once stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "ShellFixture.h"
#include "core/GameContext.h"
#include "save/SaveLoad.h"
#include "ui/shell/UIPostAdScreen.h"

namespace zv::test {
namespace {

// The boost lasts 900 seconds, which the timers line must show as 15 minutes.
SettingsSet RewardSettings() {
  SettingsSet set;
  set.ui.fadeTime = 0;
  // With three gem charges the dialog shows the first entry, 5; with none it shows 0.
  set.iap.AdsGemsBonuses = {5, 10, 20};
  set.iap.FightBoostTimerFactor = 5;
  set.iap.VIPFightBoostDuration = 900;
  return set;
}

// Puts the dialog into the shell's scene with its advert request replaced by a recorder. A test
// sets the charges, calls Activate and reads the result at once, since texts, pictures and buttons
// are set by the time Activate returns.
class RewardDialog : public Shell {
 protected:
  RewardDialog() {
    scene.Root().Adopt(dialog);
    dialog.Screen().Init();
    // Starts closed, so that Activate is what opens it in every test.
    dialog.SetActive(false);
    // With instantReward set, the reward arrives inside the request itself: Activate runs while
    // WatchAgain has not returned yet.
    dialog.requestAdvert = [this](AdType type) {
      requests.push_back(type);
      if (instantReward) dialog.Activate(PostAdMode::Gold, 0, true);
    };
    gemsShown = dialog.OnGemsPurchased.Subscribe([this] { ++gemEvents; });
  }
  // The gem count is held both in the save and in the game context, so the two are set together;
  // the gold count is set in the save alone.
  void Charges(int gems, int gold) {
    save.Data().GemCharges = gems;
    save.Data().GoldAdCharges() = gold;
    context.gemCharges = gems;
  }
  // Which of the four pictures show, in the order gold, gems, timer, workshop.
  std::string Pictures() {
    // One string checks the hidden pictures along with the shown one: "0100" means gems and
    // nothing else.
    std::string shown;
    for (Picture* picture : {dialog.goldImage(), dialog.potionImage(), dialog.timerImage(), dialog.workshopImage()})
      shown += picture->shown() ? '1' : '0';
    return shown;
  }
  bool OnStack() {
    const auto& global = Stack(Tabs::Global);
    return std::find(global.begin(), global.end(), dialog.screen()) != global.end();
  }

  // Members are built in this order and destroyed in reverse, so the settings, context, platform
  // and save are in place before the dialog is built and outlast it.
  ScopedSettings scoped{RewardSettings()};
  FixedGameContext context;
  ScopedGameContext scopedContext{context};
  FakePlatform platform;
  SaveLoad save;
  UIPostAdScreen dialog;
  std::vector<AdType> requests;
  bool instantReward = false;
  int gemEvents = 0;
  Connection gemsShown;
};

// The rows run on one dialog that is not closed in between, so each also proves that the texts,
// digits and picture of the row before are cleared.
TEST_F(RewardDialog, EachModeShowsItsTextsDigitsAndPicture) {
  struct Case {
    PostAdMode mode;
    int gems;
    const char* title;
    const char* description;
    const char* gold;
    const char* gemDigits;
    const char* pictures;
  };
  // Gems shows 3 - 1 = 2 adverts left, because its charge is still counted; Gold shows its 2
  // unchanged. An explicit amount such as 300 replaces the bonus and drops the line about adverts
  // left.
  Charges(3, 2);
  const Case cases[] = {
      {PostAdMode::Gems, 0, "Thank You!", "Ads left: 2", "", "5", "0100"},
      {PostAdMode::Gems, 300, "Thank You!", "", "", "300", "0100"},
      {PostAdMode::Gold, 0, "Thank You!", "Ads left: 2", "100", "", "1000"},
      {PostAdMode::Nothing, 0, "Come Back Later!", "No ads remaining.", "", "", "1000"},
      {PostAdMode::NotReady, 0, "Ad Loading", "Try again later!", "", "", "0000"},
      {PostAdMode::Timers, 0, "Thank You!", "Timers are now 5x faster for 15 minutes.", "", "", "0010"},
      {PostAdMode::Failed, 0, "Ad Failed or skipped", "Try again later!", "", "", "0000"},
      {PostAdMode::Workshop, 0, "Thank You!", "The item is now boosted!", "", "", "0001"},
      // After the workshop's picture, the gold advert's hides it again.
      {PostAdMode::Gold, 0, "Thank You!", "Ads left: 2", "100", "", "1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToInt(c.mode));
    dialog.Activate(c.mode, c.gems, true);
    EXPECT_TRUE(dialog.activeInHierarchy());
    EXPECT_EQ(dialog.Mode(), c.mode);
    EXPECT_EQ(dialog.title()->text().toStdString(), c.title);
    EXPECT_EQ(dialog.description()->text().toStdString(), c.description);
    EXPECT_EQ(dialog.goldText()->CurrentText().toStdString(), c.gold);
    EXPECT_EQ(dialog.gemsText()->CurrentText().toStdString(), c.gemDigits);
    EXPECT_EQ(Pictures(), c.pictures);
  }
  EXPECT_EQ(gemEvents, 2) << "raised for each showing of gems";
}

// Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Minutes are whole ones: 930
// / 60 = 15.5 gives 15, and 59 seconds give 0.
TEST_F(RewardDialog, TheTimersLineRoundsTheFactorAndCutsTheMinutes) {
  struct Case {
    float factor;
    int seconds;
    const char* line;
  };
  for (const Case& c : {Case{5, 930, "Timers are now 5x faster for 15 minutes."},
                        Case{2.5f, 900, "Timers are now 2x faster for 15 minutes."},
                        Case{3.5f, 59, "Timers are now 4x faster for 0 minutes."}}) {
    SettingsSet tuned = RewardSettings();
    tuned.iap.FightBoostTimerFactor = c.factor;
    tuned.iap.VIPFightBoostDuration = c.seconds;
    // Installed for one pass only, and before Activate, which builds the line from the settings
    // then in force.
    ScopedSettings installed(tuned);
    dialog.Activate(PostAdMode::Timers, 0, false);
    EXPECT_EQ(dialog.description()->text().toStdString(), c.line);
  }
}

// Two separate answers are checked: canWatchAgain or the mode can hide the button, while a lack of
// charges leaves it visible but not pressable. Timers depends on no charge and stays pressable at
// 0.
TEST_F(RewardDialog, AnotherAdvertIsOfferedOnlyWhileOneIsLeftAfterThisOne) {
  struct Case {
    PostAdMode mode;
    int gems;
    int gemCharges;
    int goldCharges;
    bool canWatchAgain;
    bool shown;
    bool interactable;
  };
  const Case cases[] = {
      // The gem charge of the advert just rewarded is still counted: the last one leaves none.
      {PostAdMode::Gems, 0, 1, 0, true, true, false},
      {PostAdMode::Gems, 0, 2, 0, true, true, true},
      {PostAdMode::Gems, 0, 2, 0, false, false, false},
      {PostAdMode::Gems, 300, 3, 0, false, false, false},  // a redeemed code
      // The gold charge is already taken.
      {PostAdMode::Gold, 0, 0, 0, true, true, false},
      {PostAdMode::Gold, 0, 0, 1, true, true, true},
      {PostAdMode::Timers, 0, 0, 0, false, false, false},
      {PostAdMode::Timers, 0, 0, 0, true, true, true},
      {PostAdMode::Nothing, 0, 3, 3, true, false, false},
      {PostAdMode::NotReady, 0, 3, 3, true, false, false},
      {PostAdMode::Failed, 0, 3, 3, true, false, false},
      {PostAdMode::Workshop, 0, 3, 3, true, false, false},
  };
  for (const Case& c : cases) {
    // The mode alone would not identify a failing row, as several rows share one.
    SCOPED_TRACE(std::to_string(ToInt(c.mode)) + " with " + std::to_string(c.gemCharges) + " gem and " +
                 std::to_string(c.goldCharges) + " gold charges");
    Charges(c.gemCharges, c.goldCharges);
    dialog.Activate(c.mode, c.gems, c.canWatchAgain);
    EXPECT_EQ(dialog.watchAgainButton()->shown(), c.shown);
    EXPECT_EQ(dialog.watchAgainButton()->interactable(), c.interactable);
  }
}

// The count is 0 - 1 = -1 and is not clamped, while the bonus for zero charges is 0.
TEST_F(RewardDialog, ANegativeCountOfAdvertsLeftKeepsItsSign) {
  Charges(0, 0);
  dialog.Activate(PostAdMode::Gems, 0, true);
  EXPECT_EQ(dialog.description()->text().toStdString(), "Ads left: -1");
  EXPECT_EQ(dialog.gemsText()->CurrentText().toStdString(), "0") << "no bonus for a charge not counted";
}

TEST_F(RewardDialog, WatchingAgainAsksForTheModesKindAndClosesOffTheStack) {
  Charges(3, 3);
  struct Case {
    PostAdMode mode;
    std::vector<AdType> asked;
  };
  const Case cases[] = {
      {PostAdMode::Gems, {AdType::Gems}}, {PostAdMode::Gold, {AdType::Gold}}, {PostAdMode::Timers, {AdType::Timers}},
      {PostAdMode::Nothing, {}},          {PostAdMode::NotReady, {}},         {PostAdMode::Failed, {}},
      {PostAdMode::Workshop, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToInt(c.mode));
    requests.clear();
    dialog.Activate(c.mode, 0, true);
    // Without this check, the one after closing would also pass for a dialog that was never
    // stacked.
    ASSERT_TRUE(OnStack());
    // Called directly because modes such as Nothing hide the button; they still close, but ask for
    // no advert.
    dialog.WatchAgain();
    EXPECT_EQ(requests, c.asked);
    EXPECT_FALSE(dialog.activeInHierarchy());
    EXPECT_FALSE(OnStack()) << "a closed dialog left on the stack would swallow the next back press";
  }
}

// Covers the order inside WatchAgain. The reward reopens the dialog during the request, so any
// closing step done after the request, or still running then, would take the new reward off the
// screen.
TEST_F(RewardDialog, ARewardThatComesWhileAskingStaysShown) {
  Charges(3, 3);
  instantReward = true;
  dialog.Activate(PostAdMode::Gold, 0, true);
  Frames(30);
  dialog.watchAgainButton()->click();
  ASSERT_EQ(requests, std::vector<AdType>{AdType::Gold});
  // A full second, enough for a leftover closing animation to show itself in the checks on
  // activity, stack and alpha.
  Frames(60);
  EXPECT_TRUE(dialog.activeInHierarchy());
  EXPECT_TRUE(OnStack());
  EXPECT_FLOAT_EQ(dialog.screen()->Alpha(), 1.0f);
  // And it still closes as usual.
  manager.PressBack();
  manager.Update();
  Frames(60);
  EXPECT_FALSE(dialog.activeInHierarchy());
  EXPECT_FALSE(OnStack());
}

// The fade time is 0 in this fixture, so the dialog outliving the click comes from the clip; half
// a second of frames is enough to finish it.
TEST_F(RewardDialog, TheCloseButtonPlaysTheClosingClip) {
  dialog.Activate(PostAdMode::Failed, 0, true);
  Frames(30);
  dialog.closeButton()->click();
  EXPECT_TRUE(dialog.activeInHierarchy()) << "shrinking away";
  Frames(30);
  EXPECT_FALSE(dialog.activeInHierarchy());
  EXPECT_FALSE(OnStack());
}

}  // namespace
}  // namespace zv::test

/*
 * Takes screens through opening and closing at once, by fade and by clip, and checks their alpha,
 * activity and place on the tab's stack. The stack changes as soon as an opening or closing
 * starts, while a closing panel stays active until its fade or clip ends. Screens under a
 * full-screen panel are hidden at once by an instant opening, at the end by a fade, and not by the
 * start of a clip. Most stacked cases begin with a tab's main screen and page, and interruptions
 * are made by calling Enable or Disable between ticks.
 */
#include "ui/shell/UIBackableObject.h"

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "ShellFixture.h"
#include "save/SaveLoad.h"

namespace zv::test {
namespace {

using ScreenComponent = Shell;

// A power of two, so four steps add up to exactly 0.25 with no rounding that could shift the last
// frame.
constexpr float kFrame = 0.0625f;  // four frames to a fade of 0.25 seconds

// Hidden screens keep their place on the stack, which is how closing the full-screen panel can
// show the page and the panel under it again.
TEST_F(ScreenComponent, OpensAndClosesAtOnceOnItsTabsStack) {
  root.tab = Tabs::Roster;
  auto [main, page] = MakeTab(Tabs::Roster);
  Panel& under = Make("Under", {.tab = Tabs::Roster});
  Panel& full = Make("Full", {.tab = Tabs::Roster, .fullScreen = true});
  under.screen.Enable(false, true, false);

  full.screen.Enable(false, true, false);
  EXPECT_TRUE(full.active());
  EXPECT_EQ(full.screen.Alpha(), 1);
  EXPECT_EQ(Stack(Tabs::Roster), Screens({main, page, &under, &full}));
  // Shown at once, so the screens under it go at once; the main screen stays.
  EXPECT_TRUE(main->active());
  EXPECT_FALSE(page->active());
  EXPECT_FALSE(under.active());

  full.screen.Disable(false, true, true, false);
  EXPECT_FALSE(full.active());
  EXPECT_EQ(Stack(Tabs::Roster), Screens({main, page, &under}));
  EXPECT_TRUE(page->active());
  EXPECT_TRUE(under.active());
}

// Alpha follows the time before each frame: 0 / 0.25 = 0 in the first, 0.125 / 0.25 = 0.5 in the
// third. The fourth completes the fade and sets 1 directly.
TEST_F(ScreenComponent, FadesInRaisingTheBlockerAndHidesLowerScreensOnlyAtTheEnd) {
  root.tab = Tabs::Map;
  auto [main, page] = MakeTab(Tabs::Map);
  Panel& full = Make("Full", {.tab = Tabs::Map, .fullScreen = true, .tipCategory = TipCategory::AreaMap});

  full.screen.Enable(true);
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page, &full}));
  std::vector<float> alphas;
  for (int i = 0; i < 4; ++i) {
    // Checked before each tick, the fourth included, so the page can only have been hidden by the
    // frame that ends the fade.
    EXPECT_TRUE(page->active()) << "frame " << i;
    scene.Tick(kFrame);
    alphas.push_back(full.screen.Alpha());
  }
  EXPECT_FLOAT_EQ(alphas[0], 0);
  EXPECT_FLOAT_EQ(alphas[2], 0.5f);
  EXPECT_FLOAT_EQ(alphas[3], 1);
  EXPECT_EQ(root.fadingCalls, 4);
  EXPECT_FALSE(page->active());
  EXPECT_TRUE(main->active());
  // The area-map tip has not been seen: the help particles point at the help button.
  EXPECT_TRUE(root.help.IsPlaying());
  // Frames after the end must not raise the blocker again, or input would stay blocked.
  Frames(3, kFrame);
  EXPECT_EQ(root.fadingCalls, 4);
}

TEST_F(ScreenComponent, TheEndOfAFadeStopsTheHelpParticlesForASeenTopicOrWhenAsked) {
  FakePlatform platform;
  SaveLoad save;
  // Seen topics are bits in one number; Character is left out, so it counts as unseen.
  save.Data().TipsSeen = ToInt(TipCategory::Roster) | ToInt(TipCategory::Crafting);
  root.tab = Tabs::Roster;
  MakeTab(Tabs::Roster);
  Panel& seen = Make("Seen", {.tab = Tabs::Roster, .tipCategory = TipCategory::Roster});
  Panel& unseen = Make("Unseen", {.tab = Tabs::Roster, .tipCategory = TipCategory::Character});
  // Has the same unseen topic as the panel before it, so the particles can stop only because of
  // hideHelpParticles.
  Panel& hides = Make("Hides", {.tab = Tabs::Roster, .hideHelpParticles = true, .tipCategory = TipCategory::Character});
  Panel& aside = Make("Aside", {.enableBackButton = false});

  root.help.Play();
  seen.screen.Enable(true);
  Frames(4, kFrame);
  EXPECT_FALSE(root.help.IsPlaying());
  unseen.screen.Enable(true);
  Frames(4, kFrame);
  EXPECT_TRUE(root.help.IsPlaying());
  // A panel on no stack leaves them as they are.
  aside.screen.Enable(true);
  Frames(4, kFrame);
  EXPECT_TRUE(root.help.IsPlaying());
  hides.screen.Enable(true);
  Frames(4, kFrame);
  EXPECT_FALSE(root.help.IsPlaying());
}

// Opening at once cuts the fade short and makes the panel opaque, but skips the work done at a
// fade's end: lower screens stay active and the help particles are untouched, even for a
// full-screen panel with an unseen topic.
TEST_F(ScreenComponent, OpeningDuringItsOwnFadeInFinishesItWithoutTheEndOfFade) {
  root.tab = Tabs::Map;
  auto [main, page] = MakeTab(Tabs::Map);
  Panel& full = Make("Full", {.tab = Tabs::Map, .fullScreen = true, .tipCategory = TipCategory::AreaMap});
  full.screen.Enable(true);
  scene.Tick(kFrame);
  scene.Tick(kFrame);

  full.screen.Enable(false, true, false);
  EXPECT_EQ(full.screen.Alpha(), 1);
  EXPECT_FALSE(full.screen.Fading());
  Frames(4, kFrame);
  EXPECT_TRUE(page->active()) << "the lower screens stay";
  EXPECT_FALSE(root.help.IsPlaying()) << "the help particles are not switched";
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page, &full}));
}

TEST_F(ScreenComponent, FadesOutOffItsStackAndIgnoresASecondClose) {
  root.tab = Tabs::Map;
  auto [main, page] = MakeTab(Tabs::Map);
  Panel& popup = Make("Popup", {.tab = Tabs::Map});
  popup.screen.Enable(false, true, false);

  // Leaves the stack before the first frame, so the panel is visible for a while without being on
  // it.
  popup.screen.Disable(true);
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page}));
  scene.Tick(kFrame);
  EXPECT_FLOAT_EQ(popup.screen.Alpha(), 1);
  // Neither kind of second close may cut the running fade short; it still ends on its fourth
  // frame.
  popup.screen.Disable(true);
  popup.screen.Disable(false, true, true, false);
  EXPECT_TRUE(popup.active()) << "a second close during the fade-out changes nothing";
  Frames(3, kFrame);
  EXPECT_FALSE(popup.active());
  EXPECT_EQ(popup.screen.Alpha(), 0);
}

// The close had already taken the panel off the stack, so opening must both stop the fade and push
// the panel again.
TEST_F(ScreenComponent, OpeningAtOnceEndsARunningFadeOut) {
  root.tab = Tabs::Map;
  auto [main, page] = MakeTab(Tabs::Map);
  Panel& a = Make("A", {.tab = Tabs::Map});
  a.screen.Enable(false, true, false);
  a.screen.Disable(true);
  scene.Tick(kFrame);

  a.screen.Enable(false, true, false);
  // The old fade had three frames left; ten would let it close the panel if it were still running.
  Frames(10, kFrame);
  EXPECT_TRUE(a.active()) << "the panel stays open";
  EXPECT_EQ(a.screen.Alpha(), 1);
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page, &a}));
  // And it closes like any open panel, so the stack can be reset.
  manager.ResetTab(Tabs::Map, false);
  EXPECT_FALSE(a.active());
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page}));
}

// The new fade does not continue from the current alpha: its first frame shows 0, and the fourth
// reaches 1.
TEST_F(ScreenComponent, OpeningWithAFadeDuringAFadeOutFadesInFromNothing) {
  Panel& a = Make("A", {});
  a.screen.Enable(false, true, false);
  a.screen.Disable(true);
  scene.Tick(kFrame);
  a.screen.Enable(true);
  scene.Tick(kFrame);
  EXPECT_EQ(a.screen.Alpha(), 0);
  Frames(4, kFrame);
  EXPECT_TRUE(a.active());
  EXPECT_EQ(a.screen.Alpha(), 1);
}

// The clip's time after each frame is compared with 0.7: 0.125 to 0.625 lie below it and 0.75 does
// not, which makes five frames.
TEST_F(ScreenComponent, ClipsBlockInputForTheirFirstSeventyPercent) {
  struct Case {
    bool blocker;
    int expected;  // frames of 1/8 second of a 1-second clip that raise the blocker
  };
  for (const Case& c : {Case{true, 5}, Case{false, 0}}) {
    // Both cases share one root, so the count starts over.
    root.fadingCalls = 0;
    Panel& p = Make("Clip", {.useRaycastBlocker = c.blocker});
    p.AddClips(1.0f, 1.0f);
    p.screen.Enable(false, true, false);
    Frames(10, 0.125f);
    EXPECT_EQ(root.fadingCalls, c.expected) << "blocker " << c.blocker;
  }
}

TEST_F(ScreenComponent, ClosingByClipWaitsForItsEndThenRewindsAndLeavesLowerScreensHidden) {
  root.tab = Tabs::Workshop;
  auto [main, page] = MakeTab(Tabs::Workshop);
  Panel& full = Make("Full", {.tab = Tabs::Workshop, .fullScreen = true});
  full.AddClips(0.5f, 0.5f);
  full.screen.Enable(false, true, false);
  EXPECT_TRUE(page->active()) << "opening by clip hides nothing";
  EXPECT_TRUE(full.clips.IsPlaying(UIBackableObject::kEnableClip));
  // 0.6 seconds, past the end of the 0.5 second opening clip, so the close starts from a fully
  // open panel.
  Frames(6, 0.1f);

  full.screen.Disable(false, true, true, false);
  EXPECT_EQ(Stack(Tabs::Workshop), Screens({main, page})) << "off the stack as the clip starts";
  // 0.3 of the 0.5 seconds: partly transparent and still active. Three more frames pass the end.
  Frames(3, 0.1f);
  EXPECT_TRUE(full.active());
  EXPECT_LT(full.screen.Alpha(), 1);
  Frames(3, 0.1f);
  EXPECT_FALSE(full.active());
  // The closing clip starts at alpha 1, so rewinding it leaves the inactive panel opaque.
  EXPECT_EQ(full.screen.Alpha(), 1) << "rewound to the first frame of the clip";
}

TEST_F(ScreenComponent, AClosingScreenTakesNoPressesUntilItOpensAgain) {
  for (const bool clip : {true, false}) {
    // The blocker is off, so refusing presses has to come from the panel's own group.
    Panel& p = Make(clip ? "Clip" : "Fade", {.useRaycastBlocker = false});
    if (clip) p.AddClips(0.5f, 0.5f);
    p.screen.Enable(false, true, false);
    Frames(8, 0.1f);
    ASSERT_TRUE(p.screen.group()->interactable());
    p.screen.Disable(true, true, true, false);
    // One frame of 0.1 seconds is shorter than both the 0.25 second fade and the 0.5 second clip.
    Frames(1, 0.1f);
    ASSERT_TRUE(p.active()) << "still closing";
    EXPECT_FALSE(p.screen.group()->interactable()) << (clip ? "clip" : "fade");
    p.screen.Enable(false, true, false);
    EXPECT_TRUE(p.screen.group()->interactable()) << (clip ? "clip" : "fade");
  }
}

// Halfway through its clip the panel is opened again: the clip returns to time 0, but the panel
// keeps its single stack entry.
TEST_F(ScreenComponent, OpeningAnOpenPanelRunsTheOpeningAgainWithoutPushingTwice) {
  root.tab = Tabs::Roster;
  auto [main, page] = MakeTab(Tabs::Roster);
  Panel& p = Make("P", {.tab = Tabs::Roster});
  p.AddClips(1.0f, 0);
  p.screen.Enable(false, true, false);
  Frames(5, 0.1f);
  p.screen.Enable(false, true, false);
  EXPECT_FLOAT_EQ(p.clips.Time(), 0) << "the clip starts again";
  EXPECT_EQ(Stack(Tabs::Roster), Screens({main, page, &p}));
}

TEST_F(ScreenComponent, ClosingAClosedPanelStillOnItsStackRemovesItAndShowsTheScreensUnderTheNewTop) {
  root.tab = Tabs::Roster;
  auto [main, page] = MakeTab(Tabs::Roster);
  Panel& a = Make("A", {.tab = Tabs::Roster, .fullScreen = true});
  Panel& b = Make("B", {.tab = Tabs::Roster, .fullScreen = true});
  a.screen.Enable(false, true, false);
  b.screen.Enable(false, true, false);
  // Hidden by the second full-screen panel but still stacked, which is the state the close has to
  // handle.
  ASSERT_FALSE(a.active());

  a.screen.Disable(false, true, true, false);
  EXPECT_EQ(Stack(Tabs::Roster), Screens({main, page, &b}));
  EXPECT_TRUE(page->active());
}

// Closing a main screen hides it but keeps its entry, so opening it again must not add a second
// one.
TEST_F(ScreenComponent, MainScreensAreRegisteredOnceAndNeverLeaveTheirStack) {
  root.tab = Tabs::Store;
  auto [main, page] = MakeTab(Tabs::Store);
  EXPECT_EQ(Stack(Tabs::Store), Screens({main, page}));
  EXPECT_TRUE(page->active()) << "start-up shows the tab page";

  main->SetActive(true);
  main->screen.Disable(false, true, true, false);
  EXPECT_FALSE(main->active());
  main->screen.Enable(false, true, false);
  EXPECT_TRUE(main->active());
  EXPECT_EQ(Stack(Tabs::Store), Screens({main, page}));
}

// An unregistered main screen is not pushed when opened; it opens its page, and the page alone is
// stacked.
TEST_F(ScreenComponent, ATabRootOpensItsPageOnlyWhenThePageIsNotStackedYet) {
  root.tab = Tabs::Roster;
  auto [main, page] = MakeTab(Tabs::Roster, false);
  main->screen.Enable(false, true, false);
  EXPECT_TRUE(page->active());
  EXPECT_EQ(Stack(Tabs::Roster), Screens({page}));

  // The page stays stacked, so the next opening of the main screen only restores its alpha to 1.
  page->screen.Hide();
  main->screen.Disable(false, true, true, false);
  main->screen.Enable(false, true, false);
  EXPECT_EQ(page->screen.Alpha(), 1) << "already stacked: only made opaque";
}

TEST_F(ScreenComponent, AWorldMapPanelClearsTheSelectedAreaWhenShown) {
  // Selects an area first, so that the -1 afterwards is the result of opening the panel.
  zones.SetCurrentArea(3);
  Panel& map = Make("WorldMapPage", {.tab = Tabs::Map});
  map.screen.Enable(false, true, false);
  EXPECT_EQ(zones.CurrentArea(), -1);
}

// No tick is made: with a length of 0, a requested fade must finish inside Enable or Disable.
// Default screen settings put the panel on the global stack.
TEST_F(ScreenComponent, AFadeOfNoLengthOpensAndClosesAtOnce) {
  SettingsSet set;
  set.ui.fadeTime = 0;
  ScopedSettings instant(std::move(set));
  Panel& p = Make("P", {});
  p.screen.Enable(true);
  EXPECT_EQ(p.screen.Alpha(), 1);
  EXPECT_EQ(Stack(Tabs::Global), Screens({&p}));
  p.screen.Disable(true);
  EXPECT_FALSE(p.active());
  EXPECT_TRUE(Stack(Tabs::Global).empty());
}

}  // namespace
}  // namespace zv::test

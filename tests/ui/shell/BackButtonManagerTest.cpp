/*
 * Checks which screen the back button closes, and what opening and closing screens does to the
 * stacks, bars, particles and help topic. Panels are made with settings that name their tab; those
 * without one land on the Global stack, where popups live. Enabling a panel pushes it, disabling
 * it takes it off, and the manager consults the Global stack before that of the current tab. A tab
 * made by MakeTab starts with two entries, its main screen and its page, which back navigation
 * leaves in place.
 */
#include "ui/shell/BackButtonManager.h"

#include <gtest/gtest.h>

#include "ShellFixture.h"

namespace zv::test {
namespace {

using BackNavigation = Shell;

TEST_F(BackNavigation, BackFollowsTheCurrentTabsStack) {
  Panel& exit = Make("Exit", {});
  root.exitPanel = &exit.screen;
  auto [main, page] = MakeTab(Tabs::Map);

  // The guild hall with nothing open offers to quit.
  manager.Back();
  EXPECT_TRUE(exit.active());
  exit.screen.Disable(false, true, true, false);

  root.tab = Tabs::Map;
  Panel& area = Make("Area", {.tab = Tabs::Map});
  area.screen.Enable(false, true, false);
  page->screen.Hide();
  // Three entries are on the stack: main, page and the area. Back closes the top one and uncovers
  // the page, whose alpha was lowered by hand just before.
  manager.Back();
  EXPECT_FALSE(area.active());
  EXPECT_EQ(page->screen.Alpha(), 1) << "the tab page is made opaque again";
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page}));

  // With just the main screen and the page left there is nothing to close, so Back asks for the
  // guild hall instead. The request is recorded in root.changes, and the next Back still works on
  // the map's stack.
  manager.Back();
  EXPECT_EQ(root.changes, std::vector<Tabs>{Tabs::Guild});

  Panel& a = Make("A", {.tab = Tabs::Map});
  Panel& b = Make("B", {.tab = Tabs::Map});
  a.screen.Enable(false, true, false);
  b.screen.Enable(false, true, false);
  manager.Back();
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page, &a})) << "with four entries only the top one closes";
}

TEST_F(BackNavigation, APopupIsClosedFirstWhateverTheTab) {
  root.tab = Tabs::Roster;
  auto [main, page] = MakeTab(Tabs::Roster);
  Panel& screen = Make("Screen", {.tab = Tabs::Roster});
  Panel& popup = Make("Popup", {});
  screen.screen.Enable(false, true, false);
  popup.screen.Enable(false, true, false);
  EXPECT_EQ(manager.GetCurrentScreen(), &popup.screen);

  manager.Back();
  EXPECT_FALSE(popup.active());
  EXPECT_TRUE(screen.active()) << "the tab's rules wait until no popup is open";
  EXPECT_EQ(Stack(Tabs::Roster), Screens({main, page, &screen}));
}

TEST_F(BackNavigation, ABlockingScreenOrTheFightTutorialMakesBackDoNothing) {
  root.tab = Tabs::Roster;
  MakeTab(Tabs::Roster);
  Panel& guide = Make("Guide", {.tab = Tabs::Roster, .blockBackButton = true});
  guide.screen.Enable(false, true, false);
  manager.Back();
  EXPECT_TRUE(guide.active());

  guide.screen.Disable(false, true, true, false);
  // With the guide gone, two entries remain, and Back would normally ask for the guild hall. The
  // empty list of changes shows that the tutorial stopped it.
  root.tutorialBlocking = true;
  manager.Back();
  EXPECT_TRUE(root.changes.empty());
}

TEST_F(BackNavigation, ThePollActsOnceOnAPressedBackKey) {
  Panel& popup = Make("Popup", {});
  Panel& other = Make("Other", {});
  // Opened first so that it lies under the popup: if the key press were used twice, this panel
  // would close too.
  other.screen.Enable(false, true, false);
  popup.screen.Enable(false, true, false);
  manager.Update();
  EXPECT_TRUE(popup.active());
  manager.PressBack();
  manager.Update();
  manager.Update();
  EXPECT_FALSE(popup.active());
  EXPECT_TRUE(other.active());
}

TEST_F(BackNavigation, TheMostRecentScreenIsNeverATabsMainScreen) {
  root.tab = Tabs::Roster;
  Panel& main = Make("Main", {.tab = Tabs::Roster, .mainScreen = true});
  main.screen.Init();
  main.SetActive(true);
  // The main screen is the lone entry of its tab, so there is nothing that may be closed and the
  // result is null. The guild tab below, with nothing open, gives the same.
  EXPECT_EQ(manager.CloseMostRecentScreen(), nullptr);
  EXPECT_TRUE(main.active());
  root.tab = Tabs::Guild;
  EXPECT_EQ(manager.CloseMostRecentScreen(), nullptr);
}

TEST_F(BackNavigation, ResettingATabClosesEverythingAboveItsPageAndClearsTheArea) {
  root.tab = Tabs::Map;
  auto [main, page] = MakeTab(Tabs::Map);
  Panel& a = Make("A", {.tab = Tabs::Map});
  Panel& b = Make("B", {.tab = Tabs::Map});
  a.screen.Enable(false, true, false);
  b.screen.Enable(false, true, false);
  zones.SetCurrentArea(2);

  manager.ResetTab(Tabs::Map, true);
  // The stack is cut down at once, while the two screens that left it are still fading out.
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page}));
  EXPECT_TRUE(a.screen.FadingOut());
  EXPECT_TRUE(b.screen.FadingOut());
  EXPECT_EQ(zones.CurrentArea(), -1);

  zones.SetCurrentArea(1);
  // Nothing is left to close this time, yet the selected area is still reset to -1.
  manager.ResetTab(Tabs::Map, false);
  EXPECT_EQ(Stack(Tabs::Map), Screens({main, page}));
  EXPECT_EQ(zones.CurrentArea(), -1);
}

TEST_F(BackNavigation, ResettingStopsAtAScreenThatDoesNotLeaveItsStack) {
  root.tab = Tabs::Roster;
  MakeTab(Tabs::Roster);
  // A page that takes no part in back navigation, pushed by start-up registration all the same.
  Panel& root2 = Make("Root2", {.tab = Tabs::Roster, .mainScreen = true});
  Panel& sticky = Make("Sticky", {.tab = Tabs::Roster, .enableBackButton = false});
  // The two entries from MakeTab plus this main screen and its child make four. The child stays on
  // the stack when it is closed, so a reset that simply repeated until two entries were left would
  // never end; it has to give up when the stack does not shrink.
  root2.screen.SetTabChild(&sticky.screen);
  root2.screen.Init();
  ASSERT_EQ(Stack(Tabs::Roster).size(), 4u);
  manager.ResetTab(Tabs::Roster, false);
  EXPECT_EQ(Stack(Tabs::Roster).size(), 4u);
}

TEST_F(BackNavigation, PushingTwiceNeitherMovesAScreenNorHidesTheParticlesAgain) {
  Panel& a = Make("A", {});
  Panel& b = Make("B", {});
  a.screen.Enable(false, true, false);
  b.screen.Enable(false, true, false);
  const int hidden = root.particlesHidden;
  // The panel is already on the stack, under the other one. A second push must neither raise it to
  // the top nor count as another opening.
  manager.AddActiveScreen(a.screen);
  EXPECT_EQ(Stack(Tabs::Global), Screens({&a, &b}));
  EXPECT_EQ(root.particlesHidden, hidden);
  // The guild hall's particles come back once nothing is open over it.
  a.screen.Disable(false, true, true, false);
  b.screen.Disable(false, true, true, false);
  // Closing the first panel brought nothing back, because the second was still open; the count of
  // one comes from the last close.
  EXPECT_EQ(root.particlesShown, 1);
}

TEST_F(BackNavigation, FullScreenPanelsHideWhatIsUnderThemDownToTheNextFullScreenOne) {
  root.tab = Tabs::Workshop;
  auto [main, page] = MakeTab(Tabs::Workshop);
  Panel& a = Make("A", {.tab = Tabs::Workshop, .fullScreen = true});
  Panel& aChild = Make("AChild", {.tab = Tabs::Workshop});
  a.screen.SetTabChild(&aChild.screen);
  Panel& b = Make("B", {.tab = Tabs::Workshop, .fullScreen = true});
  a.screen.Enable(false, true, false);
  // Switched off by hand, so that finding it active after the other panel closes proves that
  // uncovering a panel also wakes its tab child.
  aChild.SetActive(false);
  b.screen.Enable(false, true, false);
  // The tab's main screen stays active under full-screen panels; its page and the lower
  // full-screen panel are what get hidden.
  EXPECT_TRUE(main->active());
  EXPECT_FALSE(page->active());
  EXPECT_FALSE(a.active());

  b.screen.Disable(false, true, true, false);
  EXPECT_TRUE(a.active());
  EXPECT_TRUE(aChild.active());
  EXPECT_FALSE(page->active()) << "the walk stops at the full-screen panel";
}

TEST_F(BackNavigation, TheHelpTopicIsTheNewestTaggedScreenAboveEntryZero) {
  MakeTab(Tabs::Roster);
  EXPECT_EQ(manager.GetCurrentTipCategory(), TipCategory::Guild) << "the guild hall";
  root.tab = Tabs::Store;
  // No screens were made for the store, so there is no tagged one to find.
  EXPECT_EQ(manager.GetCurrentTipCategory(), TipCategory::None);

  root.tab = Tabs::Roster;
  Panel& rosterPage = Make("Tagged", {.tab = Tabs::Roster, .tipCategory = TipCategory::Roster});
  rosterPage.screen.Enable(false, true, false);
  Panel& popup = Make("Popup", {.tipCategory = TipCategory::Crafting});
  popup.screen.Enable(false, true, false);
  // A lone popup is entry 0 of the Global stack, which gives no topic.
  EXPECT_EQ(manager.GetCurrentTipCategory(), TipCategory::Roster);
  // Now entry 1 of the Global stack, so its topic is used and goes before the roster's.
  Panel& second = Make("Second", {.tipCategory = TipCategory::Infusions});
  second.screen.Enable(false, true, false);
  EXPECT_EQ(manager.GetCurrentTipCategory(), TipCategory::Infusions);
}

TEST_F(BackNavigation, AnyScreenOfTheCurrentTabHidesTheBarsItAsksToButNoPopup) {
  root.tab = Tabs::Roster;
  MakeTab(Tabs::Roster);
  Panel& low = Make("Low", {.tab = Tabs::Roster, .hideBotBar = true});
  Panel& top = Make("Top", {.tab = Tabs::Roster});
  Panel& popup = Make("Popup", {.hideTopBar = true});
  low.screen.Enable(false, true, false);
  top.screen.Enable(false, true, false);
  popup.screen.Enable(false, true, false);
  // The screen that asked for this is covered by another one, and its wish still counts. The
  // popup's wish to hide the top bar does not, as it is on the Global stack.
  EXPECT_FALSE(root.botBar.active());
  EXPECT_TRUE(root.topBar.active());

  low.screen.Disable(false, true, true, false);
  EXPECT_TRUE(root.botBar.active());
}

TEST_F(BackNavigation, TheScreenUnderAClosedOneHearsItIsCurrentAgain) {
  Panel& page = Make("HeroPage", {});
  Panel& popup = Make("Popup", {});
  page.screen.Enable(false, true, false);
  popup.screen.Enable(false, true, false);
  int uncovered = 0;
  // Subscribed after both panels are open, so the count covers nothing but the close below.
  Connection c = page.screen.Uncovered.Subscribe([&] { ++uncovered; });
  popup.screen.Disable(false, true, true, false);
  EXPECT_EQ(uncovered, 1);
}

TEST_F(BackNavigation, APanelThatGoesAwayLeavesItsStack) {
  // Built here rather than with Make, so that the test owns the panel and can destroy it while it
  // is still on the stack. The manager must then hold no pointer to it.
  auto gone = std::make_unique<Panel>(scene.Root(), QStringLiteral("Gone"), ScreenSettings{});
  gone->screen.Enable(false, true, false);
  ASSERT_EQ(Stack(Tabs::Global).size(), 1u);
  gone.reset();
  EXPECT_TRUE(Stack(Tabs::Global).empty());
  EXPECT_EQ(manager.GetCurrentScreen(), nullptr);
}

}  // namespace
}  // namespace zv::test

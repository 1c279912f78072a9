/*
 * Plays recorded fights through the replay panel on a hand-ticked scene and checks timing, bars,
 * slots, taps and closing. The fixture wins and collects a fight, clones its results and swaps in
 * made-up snapshots, so each test knows the step length and the life ratios to expect. StartReplay
 * takes those results, and ticks then carry the panel from snapshot to snapshot, to the result and
 * to its close. Its third argument decides whether the post-fight panel opens afterwards. The last
 * test shows the same panel in a real QML window.
 */
#include "ui/map/UIFightReplayPanel.h"

#include <gtest/gtest.h>

#include <QQuickItem>

#include "Artifacts.h"
#include "MapFixture.h"
#include "QmlWindow.h"
#include "rules/world/Arena.h"
#include "ui/map/Map.h"
#include "ui/map/PostFightLinks.h"
#include "ui/map/UIPostFightPanel.h"
#include "ui/roster/Roster.h"
#include "ui/shell/Shell.h"

namespace zv::test {
namespace {

// The scene moves only when Tick is called, so times in the tests are sums of tick lengths, not
// wall-clock time.
class Replay : public ::testing::Test {
 protected:
  // The scene has to be started before panels can be made under its root, and the post-fight panel
  // comes first because the replay panel is constructed with a pointer to it.
  Replay() {
    map.StartScene();
    postFight = &map.scene->Root().Make<UIPostFightPanel>();
    replay = &map.scene->Root().Make<UIFightReplayPanel>(postFight);
  }

  // A fight of the hero, collected as the player does, with the button still holding it.
  FightResults Collect(UIArenaIcon& button, const std::vector<Entity*>& heroes) {
    map.Fight(button, heroes);
    // The countdown has to run out before the click, otherwise the fight would not be ready to
    // collect.
    button.ReduceTimer(1'000'000);
    map.Settle();
    button.OnClicked();
    EXPECT_NE(button.CurrentResults(), nullptr);
    // The clone belongs to the test and stays usable after the button has given up its own
    // results.
    return button.CurrentResults()->Clone();
  }
  // The fight's results with `count` snapshots in place of its own, every place at `ratio`.
  static FightResults WithSnapshots(const FightResults& results, int count, float ratio = 0.5f) {
    // Works on a clone, so one collected fight can feed several replays with different snapshots.
    // A count of 0 leaves the list empty, which is the case of a fight without snapshots.
    FightResults out = results.Clone();
    FightReplayDataEntry entry;
    for (int i = 0; i < 8; ++i) entry.Ratio(i) = ratio;
    out.replayDataEntries.assign(static_cast<std::size_t>(count), entry);
    return out;
  }
  void Tick(float dt) { map.scene->Tick(dt); }
  // Ticks of 0.01 s until `done`; the seconds it took.
  template <typename Done>
  float Until(Done done) {
    // The condition is checked before each tick, so one that already holds returns 0. The cap of
    // 10'000 ticks, 100 s of scene time, ends the loop when the condition never comes true, and
    // the caller's time check then fails instead of hanging.
    int frames = 0;
    for (; !done() && frames < 10'000; ++frames) Tick(0.01f);
    return static_cast<float>(frames) * 0.01f;
  }
  // The default step of 1/64 is exact in binary, so the sum of steps does not drift: 1 s is
  // exactly 64 ticks.
  void Frames(float seconds, float dt = 1.0f / 64) {
    for (float t = 0; t < seconds; t += dt) Tick(dt);
  }

  MapWorld map;
  // Plain pointers to panels made in the scene of `map`; the fixture does not delete them.
  UIPostFightPanel* postFight = nullptr;
  UIFightReplayPanel* replay = nullptr;
};

TEST(ReplayTiming, TheReplayLastsLongerWithMoreSnapshots) {
  struct Case {
    int entries;
    float perSnapshot;
  };
  // The whole replay lasts 1.5 s plus 8.5 s per hundred snapshots, shared evenly between them. For
  // 20 that is 1.5 + 1.7 = 3.2 s, or 0.16 s each; a single snapshot gets the full 1.585 s.
  for (const Case& c : {Case{20, 0.16f}, Case{100, 0.1f}, Case{200, 0.0925f}, Case{1, 1.585f}}) {
    const float step = UIFightReplayPanel::SecondsPerSnapshot(c.entries);
    EXPECT_NEAR(step, c.perSnapshot, 1e-5f) << c.entries;
    EXPECT_NEAR(step * static_cast<float>(c.entries), 1.5f + 8.5f * static_cast<float>(c.entries) / 100, 1e-4f);
  }
}

TEST_F(Replay, ACollectedFightPlaysToItsEndThenOpensThePostFightPanel) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::BotFront);
  const FightResults results = WithSnapshots(Collect(button, {&hero}), 20, 0.25f);

  replay->StartReplay(&button, results, true, nullptr);
  ASSERT_TRUE(replay->active());
  EXPECT_TRUE(replay->Running());
  EXPECT_FALSE(replay->ResultShown());
  // Despite its name this is the seconds per step, not a rate.
  EXPECT_NEAR(replay->RoundsFrequency(), 0.16f, 1e-6f);
  // The hero stands on the bottom front slot; its other slots stay hidden.
  EXPECT_EQ(replay->LeftIcon(1).GetEntity(), &hero);
  for (int i : {0, 2, 3}) EXPECT_FALSE(replay->LeftIcon(i).active()) << i;
  EXPECT_TRUE(replay->RightIcon(0).active()) << "the foe";
  EXPECT_EQ(hero.CurrentCombatPosition, CombatPosition::BotFront);

  // The first snapshot is applied on the first frame; the bar then slides to it over one step of
  // 0.16 s, and the fill it left trails behind it.
  UISlidingBar& bar = *replay->LeftIcon(1).healthBar();
  // Read before the first tick, because that tick already applies a snapshot and starts the slide.
  const float before = bar.SliderValue();
  ASSERT_GT(before, 0.5f);
  Tick(0.01f);
  EXPECT_EQ(replay->CurrentTurn(), 1);
  EXPECT_EQ(replay->turnCounter()->text(), "Turn: 1");
  // With the tick above this makes 8 ticks, 0.08 s of the 0.16 s step. A bar that began at 1.0
  // would now stand at 0.625.
  for (int i = 0; i < 7; ++i) Tick(0.01f);
  EXPECT_NEAR(bar.SliderValue(), (before + 0.25f) / 2, 0.01f) << "half way after half the step";
  EXPECT_FLOAT_EQ(bar.trailing(), before);
  // Now at 0.30 s, inside the second step. That step began at 0.16 s with the bar already at 0.25,
  // so the trail no longer starts from the old fill.
  for (int i = 0; i < 22; ++i) Tick(0.01f);
  EXPECT_NEAR(bar.SliderValue(), 0.25f, 0.01f);
  EXPECT_LT(bar.trailing(), (before + 0.25f) / 2) << "each step trails from where the bar stood at its start";

  // 20 steps of 0.16 s: the last snapshot at 3.04 s, the result one step later, the close 1.5 s after.
  float elapsed = 0.31f;
  // Until returns only the time of its own ticks, so the time already played is added.
  const float shownAt = elapsed + Until([&] { return replay->ResultShown(); });
  EXPECT_NEAR(shownAt, 3.2f, 0.02f);
  EXPECT_EQ(replay->CurrentTurn(), 20);
  EXPECT_FALSE(replay->Running());
  // Both sides' bars end at 0.25, so the ratios alone name no winner.
  EXPECT_EQ(replay->text()->text(), "<color=#7BC56CFF>Victory</color>");
  EXPECT_FALSE(postFight->active());
  EXPECT_NEAR(Until([&] { return postFight->active(); }), 1.5f, 0.02f);
  EXPECT_TRUE(replay->Closing());
  EXPECT_TRUE(postFight->active());
  EXPECT_FALSE(hero.IsInCombat()) << "the post-fight panel paid the fight and handed it back";
  Frames(1.0f);
  EXPECT_FALSE(replay->active());
}

TEST_F(Replay, ATapSkipsToTheLastSnapshotAndASecondTapCloses) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = WithSnapshots(Collect(button, {&hero}), 100);

  // Skipped: the last snapshot comes next, and the panel closes 0.5 s after the tap.
  replay->StartReplay(&button, results, false, button.GetArena());
  Frames(0.5f);
  replay->tapArea()->click();
  EXPECT_FALSE(replay->Running());
  // The tap stops one short of the end, so the next tick still applies snapshot 100 and the bars
  // get their final values.
  EXPECT_EQ(replay->CurrentTurn(), 99);
  Tick(0.1f);
  EXPECT_EQ(replay->CurrentTurn(), 100);
  // Three ticks of 0.1 s bring the time since the tap to 0.4 s, short of the 0.5 s close; the next
  // three pass it.
  Frames(0.3f, 0.1f);
  EXPECT_FALSE(replay->Closing());
  Frames(0.3f, 0.1f);
  EXPECT_TRUE(replay->Closing());
  EXPECT_FALSE(postFight->active()) << "the post-fight panel's own replay does not open it again";

  // Played to the end: a tap then closes at once.
  replay->StartReplay(&button, WithSnapshots(results, 2), false, button.GetArena());
  EXPECT_FALSE(replay->Closing());
  // Two snapshots last 1.67 s, so at 2 s the result is up, while the close by itself would come
  // only at about 3.17 s. The tap falls in between.
  Frames(2.0f);
  ASSERT_TRUE(replay->ResultShown());
  ASSERT_FALSE(replay->Closing());
  replay->tapArea()->click();
  EXPECT_TRUE(replay->Closing());
}

TEST_F(Replay, AFightWithoutSnapshotsGoesStraightToThePostFightPanelOnlyWhenCollected) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = WithSnapshots(Collect(button, {&hero}), 0);

  replay->StartReplay(&button, results, false, button.GetArena());
  EXPECT_FALSE(replay->active());
  EXPECT_FALSE(postFight->active());

  // Same empty list, but now as a collected fight: the post-fight panel must still open, since it
  // is what pays the fight and hands the heroes back.
  replay->StartReplay(&button, results, true, nullptr);
  EXPECT_FALSE(replay->active());
  EXPECT_TRUE(postFight->active());
}

TEST_F(Replay, TheFallenGreyOutOnceTheirBarIsEmpty) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotFront);
  FightResults results = WithSnapshots(Collect(button, {&first, &second}), 4, 0.6f);
  // The zero is repeated in the last snapshot, so the hero stays down instead of rising to 0.6
  // again.
  results.replayDataEntries[2].leftTopFrontLifeRatio = 0;
  results.replayDataEntries[3].leftTopFrontLifeRatio = 0;

  replay->StartReplay(&button, results, false, button.GetArena());
  const float step = replay->RoundsFrequency();
  // Four snapshots give steps of 0.46 s. The third is applied at 0.92 s and its slide ends at 1.38
  // s, so 1.15 s catches the bar half way to empty.
  Frames(step * 2.5f, 0.01f);
  EXPECT_FALSE(replay->LeftIcon(0).deadImage()->shown()) << "still on its way down";
  // Four steps in all, one full step after the bar reached zero.
  Frames(step * 1.5f, 0.01f);
  EXPECT_TRUE(replay->LeftIcon(0).deadImage()->shown());
  EXPECT_FALSE(replay->LeftIcon(1).deadImage()->shown());

  // A new replay starts with nobody fallen.
  replay->StartReplay(&button, WithSnapshots(results, 4, 0.6f), false, button.GetArena());
  EXPECT_FALSE(replay->LeftIcon(0).deadImage()->shown());
}

TEST_F(Replay, KeptPlacesShowAnOldFightAsItWasAndMoveNobody) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& hero = map.Recruit(1, CombatPosition::TopFront);
  const FightResults results = WithSnapshots(Collect(button, {&hero}), 10);
  hero.CurrentCombatPosition = CombatPosition::BotBack;  // moved since

  const std::vector<CombatPosition> kept{CombatPosition::TopFront};
  // The kept place puts the hero in slot 0, top front, although the hero now stands bottom back,
  // which is slot 3.
  replay->StartReplay(&button, results, false, button.GetArena(), &kept);
  EXPECT_EQ(replay->LeftIcon(0).GetEntity(), &hero);
  EXPECT_FALSE(replay->LeftIcon(3).active());
  EXPECT_EQ(hero.CurrentCombatPosition, CombatPosition::BotBack) << "the replay writes no place";

  // Without kept places, the hero's place now.
  replay->StartReplay(&button, results, false, button.GetArena());
  EXPECT_EQ(replay->LeftIcon(3).GetEntity(), &hero);
  EXPECT_FALSE(replay->LeftIcon(0).active());
}

void InstallViews(QQmlEngine& engine) {
  InstallShell(engine);
  InstallRoster(engine);
  InstallMap(engine);
}

// The replay's end over the whole window, drawn to artifacts/screens/fight-replay-result.png: a fallen
// hero greyed out, the survivors' bars, the result; a tap on the real view closes it.
TEST_F(Replay, TheViewShowsTheFallenAndTheEndAndATapCloses) {
  UIArenaIcon& button = map.Button(0);
  Adventurer& first = map.Recruit(1, CombatPosition::TopFront);
  Adventurer& second = map.Recruit(2, CombatPosition::BotBack);
  FightResults results = WithSnapshots(Collect(button, {&first, &second}), 3, 0.7f);
  results.replayDataEntries[2].leftTopFrontLifeRatio = 0;
  results.replayDataEntries[2].rightTopFrontLifeRatio = 0.4f;
  replay->StartReplay(&button, results, false, button.GetArena());
  // Three snapshots last 1.755 s. The last one is applied at 1.17 s, so the fallen hero's bar is
  // empty just as the result appears.
  Until([&] { return replay->ResultShown(); });
  // Leaves the panel open for the view: 0.5 s is well inside the 1.5 s before it closes by itself.
  Tick(0.5f);
  ASSERT_TRUE(replay->LeftIcon(0).deadImage()->shown());
  ASSERT_FALSE(replay->Closing());

  QmlWindow view(R"(
    import QtQuick
    import Zv.Kit
    import Zv.Map
    Window {
      id: win
      property FightReplayState panel
      width: 405; height: 720; visible: true
      Stage { anchors.fill: parent; FightReplay { panel: win.panel } }
    })",
                 {{"panel", replay}}, "Replay.qml", &InstallViews);
  ASSERT_TRUE(view.Ready());
  PumpFor(50);
  EXPECT_TRUE(view.Window()->grabWindow().save(
      QString::fromStdString(ArtifactPath("screens/fight-replay-result.png").string())));
  // Found by its QML objectName; a null here means the view has no such item.
  auto* result = view.Window()->findChild<QQuickItem*>(QStringLiteral("result"));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isVisible());

  // Goes through the window's own input instead of calling click() on the tap area, so it also
  // checks that the view passes taps on to the panel.
  view.Tap(QPointF(200, 200));
  EXPECT_TRUE(replay->Closing());
}

}  // namespace
}  // namespace zv::test

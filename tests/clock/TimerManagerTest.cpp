/*
 * Calls TickTimers directly on a TimerManager without services, so that each call is exactly one
 * tick and no wall clock or game plays a part. Timers register with the installed clock when
 * started; a tick visits them in that order, adds the tick and any credit, and drops those that
 * have stopped or finished. The tests concentrate on changes to that list during a tick, by
 * callbacks, destruction or exceptions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "clock/Timer.h"
#include "clock/TimerManager.h"

namespace zv {
namespace {

class TimerManagerTest : public ::testing::Test {
 protected:
  TimerManagerTest() { TimerManager::Install(&clock); }
  TimerManager clock;
};

TEST_F(TimerManagerTest, TickAdvancesStartedTimersAndDropsFinishedOnes) {
  Timer a;
  Timer b;
  Timer stopped;
  a.StartTimer(2, false);
  b.StartTimer(10, false);
  stopped.StartTimer(10, false);
  stopped.StopTimer();
  clock.TickTimers();
  EXPECT_FLOAT_EQ(a.ElapsedDuration(), 1);
  EXPECT_FALSE(clock.IsRegistered(stopped));
  clock.TickTimers();
  EXPECT_TRUE(a.Elapsed());
  EXPECT_FALSE(clock.IsRegistered(a));
  EXPECT_TRUE(clock.IsRegistered(b));
  EXPECT_FLOAT_EQ(b.ElapsedDuration(), 2);
}

// The restart must not enter the timer a second time: an elapsed time of 1, not 2, shows that the
// tick visited it once.
TEST_F(TimerManagerTest, StoppedAndRestartedWithinATickStaysRegistered) {
  Timer t;
  t.StartTimer(10, false);
  t.StopTimer();
  t.StartTimer(10, false);
  clock.TickTimers();
  EXPECT_TRUE(clock.IsRegistered(t));
  EXPECT_FLOAT_EQ(t.ElapsedDuration(), 1);
}

// Each kind of timer takes its own credit: the boosted one 4 + 100, the plain one 1 + 100, the
// networked one 1 + 30. The second tick uses the normal speed and finds both credits spent.
TEST_F(TimerManagerTest, BoostAndCreditsAddUpAndTheCreditsAreSpentOnce) {
  Timer fight;
  Timer rest;
  Timer midnight;
  fight.StartTimer(1000, false, {}, {}, {}, false, true);
  rest.StartTimer(1000, false);
  midnight.StartTimer(1000, false, {}, {}, {}, true, false);
  clock.secondsSinceSave = 100;
  clock.networkSecondsSinceSave = 30;
  clock.TickTimers(4);
  EXPECT_FLOAT_EQ(fight.ElapsedDuration(), 104);  // 4 + 100, not 400
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 101);
  EXPECT_FLOAT_EQ(midnight.ElapsedDuration(), 31);
  clock.TickTimers();
  EXPECT_FLOAT_EQ(fight.ElapsedDuration(), 105);
  EXPECT_FLOAT_EQ(midnight.ElapsedDuration(), 32);
}

TEST_F(TimerManagerTest, CallbacksMayStartAndStopOtherTimers) {
  Timer first;
  Timer second;
  Timer started;
  first.StartTimer(1, false, [&] {
    second.StopTimer();
    started.StartTimer(5, false);
  });
  second.StartTimer(10, false);
  clock.TickTimers();
  EXPECT_FALSE(clock.IsRegistered(second));  // stopped before its turn: not advanced, dropped
  EXPECT_FLOAT_EQ(second.ElapsedDuration(), 0);
  EXPECT_TRUE(clock.IsRegistered(started));  // registered during the tick: first advanced by the next one
  EXPECT_FLOAT_EQ(started.ElapsedDuration(), 0);
  clock.TickTimers();
  EXPECT_FLOAT_EQ(started.ElapsedDuration(), 1);
}

TEST_F(TimerManagerTest, ATimerDestroyedWhileRegisteredLeavesTheClock) {
  auto doomed = std::make_unique<Timer>();
  doomed->StartTimer(10, false);
  Timer killer;
  // The killer comes first and destroys a timer that the same tick has still to visit.
  killer.StartTimer(1, false, [&] { doomed.reset(); });
  auto later = std::make_unique<Timer>();
  later->StartTimer(10, false);
  Timer killer2;
  killer2.StartTimer(1, false, [&] { later.reset(); });
  clock.TickTimers();
  clock.TickTimers();
  // Two timers were destroyed and both killers finished in the first tick, so nothing is left for
  // the second to visit.
  EXPECT_EQ(clock.RegisteredCount(), 0);

  auto idle = std::make_unique<Timer>();
  idle->StartTimer(10, false);
  idle.reset();
  // Destruction takes the timer off the list at once, without waiting for a tick.
  EXPECT_EQ(clock.RegisteredCount(), 0);
  clock.TickTimers();
}

// Credits are cleared only by a tick that completes. The 5 seconds are therefore still there for
// `after`, which gets 5 + 1 from the second tick.
TEST_F(TimerManagerTest, AnExceptionEndsTheTickAndKeepsTheCredits) {
  Timer bad;
  Timer after;
  bad.StartTimer(1, false, [] { throw std::runtime_error("boom"); });
  after.StartTimer(10, false);
  clock.secondsSinceSave = 5;
  EXPECT_THROW(clock.TickTimers(), std::runtime_error);
  EXPECT_FLOAT_EQ(after.ElapsedDuration(), 0);  // not reached in that tick
  EXPECT_TRUE(clock.IsRegistered(bad));         // dropped by the next tick that completes
  EXPECT_FLOAT_EQ(clock.secondsSinceSave, 5);
  clock.TickTimers();
  EXPECT_FALSE(clock.IsRegistered(bad));
  EXPECT_FLOAT_EQ(after.ElapsedDuration(), 6);
}

TEST(TimerManagerLifetime, TimersOutlivingTheirClockAndClocksUninstall) {
  auto timer = std::make_unique<Timer>();
  {
    TimerManager clock;
    TimerManager::Install(&clock);
    timer->StartTimer(10, false);
    EXPECT_TRUE(clock.IsRegistered(*timer));
  }
  // The destroyed clock has withdrawn itself as the installed one, so a timer that is still
  // registered can tell that there is no clock left to leave.
  EXPECT_EQ(TimerManager::Instance(), nullptr);
  timer.reset();  // must not reach the destroyed clock
}

}  // namespace
}  // namespace zv

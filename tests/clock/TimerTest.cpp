/*
 * Drives timers by hand with Update and checks when they elapse, which callbacks run and which
 * flags are left, then checks the text given for a remaining time. In the fixture tests a
 * TimerManager is installed before each body, and starting a timer registers it there. One Update
 * runs the frame callback, then the elapsed one, then the excess one. The timer's state must be
 * settled before the elapsed callback, because that callback may throw, restart the timer or
 * destroy it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "clock/Timer.h"
#include "clock/TimerManager.h"

namespace zv {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  ClockTest() { TimerManager::Install(&clock); }
  // Outlives the timers that are locals of the test bodies, as fixture members are destroyed after
  // the body ends.
  TimerManager clock;
};

using TimerTest = ClockTest;

TEST_F(TimerTest, StartsForAtLeastOneSecondAndRegistersOnce) {
  Timer t;
  t.StartTimer(0.3f, false);
  EXPECT_EQ(t.Duration(), 1.0f);
  EXPECT_TRUE(t.Started());
  EXPECT_TRUE(t.Running());
  t.StartTimer(5, false);
  EXPECT_EQ(clock.RegisteredCount(), 1);
  EXPECT_TRUE(clock.IsRegistered(t));
}

TEST_F(TimerTest, ElapsesOnceLessThanHalfASecondIsLeft) {
  struct Case {
    float advance;
    bool elapses;
  };
  // The time left is rounded to a whole second with halves going to even: 9.5 leaves 0.5, which
  // becomes 0 and elapses, while 8.5 leaves 1.5, which becomes 2.
  for (Case c : {Case{9.5f, true}, Case{9.4f, false}, Case{8.5f, false}, Case{10.0f, true}}) {
    Timer t;
    int calls = 0;
    t.StartTimer(10, false, [&] { ++calls; });
    t.Update(c.advance);
    EXPECT_EQ(calls, c.elapses ? 1 : 0) << c.advance;
    EXPECT_EQ(t.Elapsed(), c.elapses) << c.advance;
    EXPECT_EQ(t.Started(), !c.elapses) << c.advance;
    EXPECT_EQ(t.WaitingForUnregister, c.elapses) << c.advance;
  }
}

TEST_F(TimerTest, OneAdvanceElapsesOnceAndReportsTheOvershoot) {
  Timer t;
  std::vector<std::string> calls;
  t.StartTimer(
      60, false, [&] { calls.emplace_back("elapsed"); },
      [&](float dt) { calls.push_back("frame " + std::to_string(int(dt))); },
      [&](float excess) { calls.push_back("excess " + std::to_string(int(excess))); });
  t.Update(50);
  // 150 seconds have now passed out of 60, so the excess is 90 and TimeRemainingf is -90; the
  // frame callback gets each advance whole.
  t.Update(100);
  EXPECT_EQ(calls, (std::vector<std::string>{"frame 50", "frame 100", "elapsed", "excess 90"}));
  t.Update(5);  // no longer started: nothing more
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_FLOAT_EQ(t.TimeRemainingf(), -90);
}

TEST_F(TimerTest, LoopingTimerStartsOverAndStaysStarted) {
  Timer t;
  std::vector<float> excess;
  t.StartTimer(10, true, {}, {}, [&](float e) { excess.push_back(e); });
  t.Update(13);
  EXPECT_TRUE(t.Started());
  EXPECT_FALSE(t.Elapsed());
  EXPECT_FALSE(t.WaitingForUnregister);
  EXPECT_FLOAT_EQ(t.ElapsedDuration(), 3);
  // The restart comes before the excess is taken: 13 - 10 leaves 3 seconds in the new round, and 3
  // - 10 is -7, seven still to go.
  EXPECT_EQ(excess, (std::vector<float>{-7}));
}

TEST_F(TimerTest, RestartWithoutCallbacksKeepsTheEarlierOnes) {
  Timer t;
  int elapsed = 0;
  t.StartTimer(5, false, [&] { ++elapsed; });
  t.Update(2);
  t.StartTimer(5, false);
  EXPECT_FLOAT_EQ(t.ElapsedDuration(), 0);
  t.Update(5);
  EXPECT_EQ(elapsed, 1);
}

TEST_F(TimerTest, StopCallsNothingAndKeepsTheElapsedFlag) {
  Timer t;
  int elapsed = 0;
  t.StartTimer(2, false, [&] { ++elapsed; });
  t.Update(2);
  t.StopTimer();
  EXPECT_TRUE(t.Elapsed());
  EXPECT_TRUE(t.WaitingForUnregister);
  Timer idle;
  idle.StopTimer();
  EXPECT_TRUE(idle.WaitingForUnregister);
  EXPECT_FALSE(idle.Started());
  EXPECT_EQ(elapsed, 1);
}

TEST_F(TimerTest, SetTimeRemainingMayExceedTheDuration) {
  Timer t;
  t.StartTimer(100, false);
  t.SetTimeRemaining(250);
  EXPECT_FLOAT_EQ(t.TimeRemainingf(), 250);
  // Elapsed time is the duration less the time left, 100 - 250, so it can go below zero.
  EXPECT_FLOAT_EQ(t.ElapsedDuration(), -150);
  EXPECT_EQ(t.TimeRemaining(), "4:10");
}

TEST_F(TimerTest, ACallbackExceptionLeavesTheTimerElapsed) {
  Timer t;
  bool excessCalled = false;
  t.StartTimer(
      1, false, [] { throw std::runtime_error("boom"); }, {}, [&](float) { excessCalled = true; });
  // The exception passes out of Update and skips the excess callback, yet the flags are already
  // set.
  EXPECT_THROW(t.Update(1), std::runtime_error);
  EXPECT_TRUE(t.Elapsed());
  EXPECT_FALSE(t.Started());
  EXPECT_FALSE(excessCalled);
}

TEST_F(TimerTest, ACallbackMayRestartItsOwnTimerWithNewCallbacks) {
  Timer t;
  int first = 0;
  int second = 0;
  t.StartTimer(2, false, [&] {
    ++first;
    t.StartTimer(3, false, [&] { ++second; });
  });
  t.Update(2);
  // Update must not write its flags after the callback, or it would undo this restart.
  EXPECT_TRUE(t.Started());
  EXPECT_FALSE(t.WaitingForUnregister);
  t.Update(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(TimerTest, AnOwnerDestroyedByItsOwnTimerIsNotTouchedAgain) {
  struct Owner {
    Timer timer;
    int excess = 0;
  };
  auto owner = std::make_unique<Owner>();
  Owner* raw = owner.get();
  // The callback frees the timer in the middle of its own Update; going on to the excess callback
  // would write through raw into freed memory.
  raw->timer.StartTimer(
      1, false, [&] { owner.reset(); }, {}, [raw](float) { ++raw->excess; });
  raw->timer.Update(1);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(clock.RegisteredCount(), 0);
}

TEST(TimerText, Table) {
  struct Case {
    int seconds;
    bool showSeconds;
    const char* text;
  };
  // Hours take over at 5400 seconds, 90 minutes, and are cut to whole ones, so 7199 is still 1hr.
  const Case cases[] = {
      {0, true, "Done"},    {-5, false, "Done"},   {59, true, "0:59"},     {59, false, "0min"},   {65, true, "1:05"},
      {725, true, "12:05"}, {4530, true, "75:30"}, {4530, false, "75min"}, {5399, true, "89:59"}, {5400, true, "1hr"},
      {7199, false, "1hr"}, {7200, true, "2hrs"},  {86399, true, "23hrs"},
  };
  for (const Case& c : cases) EXPECT_EQ(Timer::GetTimeRemaining(c.seconds, c.showSeconds), c.text) << c.seconds;
}

TEST(TimerText, RemainingSecondsRoundHalfToEven) {
  Timer t;  // no clock installed: the timer runs unregistered
  t.StartTimer(100, false);
  t.Update(99.5f);  // 0.5 left rounds to 0: elapsed
  EXPECT_EQ(t.GetTimeRemaining(true), "Done");
  t.StartTimer(100, false);
  t.Update(98.5f);  // 1.5 rounds to 2
  EXPECT_EQ(t.GetTimeRemaining(true), "0:02");
  EXPECT_EQ(t.GetTimeRemaining(false), "0min");
}

}  // namespace
}  // namespace zv

/*
 * Moves a fake wall clock and frame times by hand to check what a TimerManager gives timers,
 * heroes and the daily grants. One `Game` stands behind four of the clock's services, so its
 * single `events` list shows the order of calls across them. Update gathers frame times into
 * one-second ticks; time away is measured on the wall clock and reaches timers as a credit, with a
 * tick or through CreditPendingTime, while heroes heal at the resume itself. A refresh of the day
 * clock compares saved dates with today's and grants at most one new day, whether a test, a resume
 * or the midnight timer caused it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FakePlatform.h"
#include "clock/ClockServices.h"
#include "clock/Timer.h"
#include "clock/TimerManager.h"
#include "core/Log.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildContext.h"
#include "save/SaveData_New.h"

namespace zv {
namespace {

// Fixes year, month and UTC, so a test's change of date can be read from the day number alone.
DateTime At(int day, int hour, int minute = 0, int second = 0) {
  return DateTime::FromCivil(2026, 3, day, hour, minute, second, DateTimeKind::Utc);
}

// Small, differing numbers let each expected result be traced to its setting: a boosted tick is
// worth 4 seconds, 1 ad ticket becomes 1 + 5 = 6, and three heroes bring 3 * 2 = 6 rest tickets.
SettingsSet Tuning() {
  SettingsSet set;
  set.iap.AdsGemsBonuses = {50, 30, 20};
  set.iap.FightBoostTimerFactor = 4;
  set.iap.AdTicketsPerDay = 5;
  set.iap.RestTicketsPerHeroPerDay = 2;
  return set;
}

// The game around the clock. `events` records, in order, what the clock asked of it.
struct Game final : ClockGame, DailyBackup, DailyQuestBoard, ClockScreens {
  SaveData_New data;
  bool initialized = true;
  bool boosted = false;
  bool recovered = false;
  std::vector<std::unique_ptr<Entity>> heroes;
  std::vector<std::string> events;
  // Starts as a text the clock is not expected to write, so the empty text that ends a connection
  // status can be told from no call at all.
  std::string serverText = "unset";
  std::vector<std::pair<std::string, std::string>> rewards;
  // Runs inside the clock's request to save, which lets a test look at the dates exactly as that
  // save finds them.
  std::function<void()> onForceSave;
  // Runs after the event is recorded, so a hook that throws still leaves its "add" entry behind;
  // clear `events` before counting again.
  std::function<void()> onAddQuests;

  SaveData_New& SavedState() override { return data; }
  bool Initialized() const override { return initialized; }
  bool FightsBoosted() const override { return boosted; }
  std::vector<Entity*> RecruitedHeroes() override {
    std::vector<Entity*> list;
    for (auto& hero : heroes) list.push_back(hero.get());
    return list;
  }
  void ForceSaveOrQueue() override {
    events.emplace_back("save");
    if (onForceSave) onForceSave();
  }
  bool RecoveredThisRun() const override { return recovered; }
  void Backup() override { events.emplace_back("backup"); }
  void ClearQuests() override { events.emplace_back("clear quests"); }
  void AddDailyQuests(int count, bool show) override {
    events.push_back("add " + std::to_string(count) + (show ? " shown" : ""));
    if (onAddQuests) onAddQuests();
  }
  void SetServerText(const std::string& text) override { serverText = text; }
  void RefreshRandomArenas() override { events.emplace_back("reflections"); }
  void RefreshQuestPage() override { events.emplace_back("quest page"); }
  void ShowDailyRewards(const std::string& adTickets, const std::string& restTickets) override {
    events.emplace_back("daily rewards");
    rewards.emplace_back(adTickets, restTickets);
  }
  int Count(const std::string& event) const {
    int n = 0;
    for (const std::string& e : events) n += e == event;
    return n;
  }
};

class GameClock : public ::testing::Test {
 protected:
  // The body runs once all members exist, so the clock installed here is complete before a test
  // starts its first timer. Tests that install a clock of their own replace it for the timers they
  // start afterwards.
  GameClock() {
    TimerManager::Install(&clock);
    // Slot() indexes this vector, so it must be filled first. The second slot lets tests tell the
    // current slot's data from another's.
    game.data.Slots.resize(2);
    game.data.CurrentSaveSlot = 0;
    // Noon on the 14th: the 13th is yesterday and the 15th tomorrow throughout the day clock
    // tests, unless a test moves the time.
    wall.utc = At(14, 12);
  }
  // A frame of dt seconds on both the wall clock and the frame clock.
  void Frame(float dt) {
    // The wall clock moves before Update reads it, so both clocks agree on the frame's length.
    // Moving the wall clock alone, without a pause, is how a test stages a sleeping machine.
    wall.Advance(dt);
    clock.Update(dt);
  }
  void Frames(int count, float dt = 1.0f) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  // Away for `seconds`: a pause, the wall clock moving on, a resume.
  void Away(double seconds) {
    // No frame runs in here: on return the timers' credit is still pending, whereas the heroes
    // have already been healed.
    clock.OnApplicationPaused(true);
    wall.Advance(seconds);
    clock.OnApplicationPaused(false);
  }
  // Each hero lives in its own heap object, so the returned reference survives further calls that
  // grow the vector. It dangles after `heroes.clear()`.
  Entity& Hero(float wounds) {
    auto hero = std::make_unique<Entity>();
    hero->SetWounds(wounds);
    hero->SetLastKnownWounds(wounds);
    game.heroes.push_back(std::move(hero));
    return *game.heroes.back();
  }
  SavedSlot& Slot() { return game.data.Slots[0]; }

  ScopedSettings settings{Tuning()};
  test::FakeClock wall;
  Game game;
  // Declared last and therefore destroyed first, while the wall clock and the game its services
  // point to still exist.
  TimerManager clock{ClockServices{&wall, &game, &game, &game, &game}};
};

TEST_F(GameClock, FrameTimesGiveAtMostOneTickPerFrame) {
  struct Case {
    const char* name;
    std::vector<float> frames;
    std::vector<float> elapsedAfter;  // of a long timer, after each frame
    float leftGathered;
  };
  const Case cases[] = {
      {"quarter seconds", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {0, 0, 0, 1, 1, 1, 1, 2}, 0},
      {"a long frame spreads over the next frames", {3.5f, 0.01f, 0.01f, 0.01f, 0.01f}, {1, 2, 3, 3, 3}, 0.54f},
      {"a frame of exactly a second", {1.0f, 0.5f}, {1, 1}, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built without services: gathering frame times and ticking need neither a wall clock nor a
    // game.
    TimerManager frames;
    TimerManager::Install(&frames);
    Timer timer;
    timer.StartTimer(1000, false);
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      frames.Update(c.frames[i]);
      EXPECT_FLOAT_EQ(timer.ElapsedDuration(), c.elapsedAfter[i]) << "after frame " << i;
    }
    EXPECT_NEAR(frames.CurrentDT(), c.leftGathered, 1e-4);
  }
}

// The boost factor applies to the tick alone. With 100 seconds of credit the boosted timer gets 1
// * 4 + 100 = 104, where multiplying the credit too would give 404; the other timer gets 101. Once
// the boost is off, a tick is worth 1 again.
TEST_F(GameClock, BoostedFightsRunFasterAndTheCreditIsAddedNotMultiplied) {
  Timer fight;
  Timer rest;
  // The last two arguments make a timer networked and boostable, in that order; `rest` leaves both
  // out and so ignores the boost.
  fight.StartTimer(1000, false, {}, {}, {}, false, true);
  rest.StartTimer(1000, false);
  game.boosted = true;
  clock.secondsSinceSave = 100;
  Frame(1);
  EXPECT_FLOAT_EQ(fight.ElapsedDuration(), 104);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 101);
  game.boosted = false;
  Frame(1);
  EXPECT_FLOAT_EQ(fight.ElapsedDuration(), 105);
}

TEST_F(GameClock, EachSpanAwayReachesEachTimerOnce) {
  using Script = std::function<void(TimerManager&, test::FakeClock&)>;
  auto away = [](TimerManager& c, test::FakeClock& w, double seconds) {
    c.OnApplicationPaused(true);
    w.Advance(seconds);
    c.OnApplicationPaused(false);
  };
  struct Case {
    const char* name;
    Script script;
    float elapsed;  // of a long timer after the script and one tick
  };
  const Case cases[] = {
      {"one pause", [&](TimerManager& c, test::FakeClock& w) { away(c, w, 3600); }, 3601},
      {"two resumes before a tick",
       [&](TimerManager& c, test::FakeClock& w) {
         away(c, w, 3600);
         away(c, w, 1800);
       },
       5401},
      {"a resume without a pause",
       [&](TimerManager& c, test::FakeClock& w) {
         away(c, w, 3600);
         w.Advance(600);
         c.OnApplicationPaused(false);
       },
       3601},
      {"a pause under the lock after a load",
       [&](TimerManager& c, test::FakeClock& w) {
         c.savedDateTime = w.utc.AddSeconds(-5 * 3600);  // the stored time of quitting
         c.lockDateTime = true;
         c.OnApplicationPaused(false);  // the end of the load
         w.Advance(1);
         c.Update(1);
         away(c, w, 3600);  // the sign-in pauses the app
       },
       5 * 3600 + 1 + 3600 + 1},
      {"two pauses under the lock keep the first time of leaving",
       [&](TimerManager& c, test::FakeClock& w) {
         c.lockDateTime = true;
         c.OnApplicationPaused(true);
         w.Advance(600);
         c.OnApplicationPaused(true);
         w.Advance(600);
         c.OnApplicationPaused(false);
       },
       1201},
      {"a device clock set back", [&](TimerManager& c, test::FakeClock& w) { away(c, w, -600); }, -599},
      {"a pause the game did not report",
       [&](TimerManager& c, test::FakeClock& w) {
         w.Advance(0.5);
         c.Update(0.5f);
         w.Advance(3600);  // no frames meanwhile
         c.OnApplicationPaused(false);
       },
       3601},
  };
  game.initialized = false;  // no day clock here
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new clock for each case keeps gathered fractions and pending credits from leaking into the
    // next. The wall clock is shared and runs on, so the scripts may rely only on differences in
    // time, not on a fixed hour.
    TimerManager fresh{ClockServices{&wall, &game, &game, &game, &game}};
    TimerManager::Install(&fresh);
    Timer timer;
    timer.StartTimer(100000, false);
    c.script(fresh, wall);
    wall.Advance(1);
    fresh.Update(1);
    // One tick has passed since the script. In the unreported pause the frame of 0.5 is still
    // gathered, so 0.5 + 1 makes one tick and leaves 0.5: 3600 + 1 in all. The next second must
    // then add exactly 1.
    EXPECT_FLOAT_EQ(timer.ElapsedDuration(), c.elapsed);
    wall.Advance(1);
    fresh.Update(1);
    EXPECT_FLOAT_EQ(timer.ElapsedDuration(), c.elapsed + 1) << "credited again";
  }
}

TEST_F(GameClock, ACreditHandedOutBeforeATickIsNotGivenAgain) {
  Timer rest;
  Timer other;
  rest.StartTimer(100000, false);
  game.initialized = false;
  Away(600);
  // Hands the 600 seconds to the timers at once, without a tick; the following frame may add only
  // its own second.
  clock.CreditPendingTime();  // the save before the first tick
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 600);
  Frame(1);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 601);

  // A save made by a callback in the middle of a tick, and a tick broken by an exception.
  Timer saver;
  Timer thrower;
  // The timers are visited in the order they were started: rest, saver, other. The callback asks
  // for the credit when rest already has it and other does not, yet both must end up with 300 + 1.
  saver.StartTimer(1, false, [&] { clock.CreditPendingTime(); });
  other.StartTimer(100000, false);
  Away(300);
  Frame(1);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 601 + 301);
  EXPECT_FLOAT_EQ(other.ElapsedDuration(), 301);

  thrower.StartTimer(1, false, [] { throw std::runtime_error("broken"); });
  Away(200);
  EXPECT_THROW(Frame(1), std::runtime_error);  // rest and other come before the thrower
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 902 + 201);
  // The broken tick had already given rest and other their 200 seconds. Only the new second may
  // follow, or the exception would have paid the time away twice.
  Frame(1);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 1103 + 1);
  EXPECT_FLOAT_EQ(other.ElapsedDuration(), 301 + 201 + 1);
}

TEST_F(GameClock, HealingForTimeAwayStartsAboveTenPoints) {
  struct Case {
    double secondsAway;
    float maxStamina;
    float woundsAfter;  // from 0.5
  };
  const Case cases[] = {
      {7200, 100, 0.5f},              // 8.33 points
      {8640, 100, 0.5f},              // exactly 10 points
      {8641, 100, 0.5f - 0.100012f},  // just above
      {10800, 100, 0.375f},           // 12.5 points
      {10800, 120, 0.5f - 12.5f / 120},
      {48 * 3600.0, 100, 0.0f},  // clamped at no wounds
      {-10800, 100, 0.5f},       // a clock set back heals nobody
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    FixedGuildContext guild;
    guild.maxStamina = c.maxStamina;
    ScopedGuildContext installed(guild);
    game.heroes.clear();
    // Keeps the resume from refreshing the day clock, so that healing is all that happens to the
    // heroes here.
    game.initialized = false;
    Entity& a = Hero(0.5f);
    Entity& b = Hero(0.5f);
    // The last known wounds fall by the same amount as the current ones but have their own floor:
    // 0.05 less 0.125 must stop at 0, not go negative.
    b.SetLastKnownWounds(0.05f);
    Away(c.secondsAway);
    EXPECT_NEAR(a.CurrentWounds(), c.woundsAfter, 1e-5);
    EXPECT_NEAR(a.LastKnownWounds(), c.woundsAfter, 1e-5);
    EXPECT_NEAR(b.CurrentWounds(), c.woundsAfter, 1e-5);
    EXPECT_FLOAT_EQ(b.LastKnownWounds(), c.woundsAfter < 0.5f ? 0.0f : 0.05f);  // clamped at 0
  }
}

TEST_F(GameClock, AMachineAsleepWhileTheGameRanIsTimeAway) {
  Timer rest;
  rest.StartTimer(100000, false);
  Entity& hero = Hero(0.5f);
  Frames(3);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 3);
  // The frame clock stopped during the sleep: the next frame is short, the wall clock moved 3 hours.
  wall.Advance(3 * 3600);
  // Half a second gives no tick, so the sleep noticed in this frame has to wait for the next one.
  // That tick then carries 1 + 10800 seconds on top of the 3 before.
  Frame(0.5f);
  Frame(0.5f);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 4 + 3 * 3600);
  EXPECT_FLOAT_EQ(hero.CurrentWounds(), 0.375f);
  // The window reports the sleep as a pause and a resume as well; nothing is credited twice.
  clock.OnApplicationPaused(true);
  clock.OnApplicationPaused(false);
  Frames(1);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 5 + 3 * 3600);
  EXPECT_FLOAT_EQ(hero.CurrentWounds(), 0.375f);
  // Frame times that match the wall clock, and a slow frame, are no time away.
  Frames(2, 0.3f);
  wall.Advance(4.5);
  Frame(0.3f);
  // The wall clock ran 4.5 seconds ahead of a frame of 0.3, which still counts as a slow frame.
  // The three frames of 0.3 gather only 0.9, so no tick has run that could have spent a credit and
  // hidden it from this check.
  EXPECT_NEAR(clock.secondsSinceSave, 0, 1e-6);
}

// Day clock --------------------------------------------------------------------------------------------

TEST_F(GameClock, OneNewDayHoweverManyDaysPassed) {
  const DateTime unset;
  struct Case {
    const char* name{};
    DateTime slot, global;
    int slotNewDays{}, globalNewDays{};
    bool setBack{};
  };
  const Case cases[] = {
      {"slot yesterday, whole save today", At(13, 23), At(14, 1), 1, 0, false},
      {"both three days ago", At(11, 8), At(11, 8), 1, 1, false},
      {"both earlier today", At(14, 0, 0, 1), At(14, 11), 0, 0, false},
      {"a fresh slot", unset, At(14, 9), 0, 0, false},
      {"a fresh save", unset, unset, 0, 0, false},
      {"slot tomorrow", At(15, 0, 30), At(14, 9), 0, 0, true},
      {"whole save tomorrow", At(14, 9), At(16, 9), 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.events.clear();
    game.data.ReflectionSpawnDelay = 0;
    clock.savedNetworkDateTime = c.slot;
    clock.savedGlobalDateTime = c.global;
    clock.RefreshNetworkTime();
    EXPECT_EQ(game.Count("reflections"), c.slotNewDays);
    EXPECT_EQ(game.Count("add 2 shown"), c.slotNewDays);
    EXPECT_EQ(game.Count("daily rewards"), c.globalNewDays);
    EXPECT_EQ(game.Count("clear quests") > 0, c.setBack);
    EXPECT_EQ(game.data.ReflectionSpawnDelay, c.setBack ? 5 : 0);
    // Both dates move to now in every case, also when the saved one lay ahead. That is why the
    // second refresh below finds nothing to do except redraw the quest page.
    EXPECT_EQ(clock.savedNetworkDateTime, wall.utc);
    EXPECT_EQ(clock.savedGlobalDateTime, wall.utc);
    // A second refresh that day changes nothing.
    game.events.clear();
    clock.RefreshNetworkTime();
    EXPECT_EQ(game.events, std::vector<std::string>{"quest page"});
  }
}

// The order matters here: the slot's new day, which shows its quests, comes before the whole
// save's, whose rewards then appear last. The save follows both.
TEST_F(GameClock, TheGlobalNewDayClosesTheSlotsNewQuestsPanelWithItsRewards) {
  clock.savedNetworkDateTime = At(11, 8);
  clock.savedGlobalDateTime = At(11, 8);
  clock.RefreshNetworkTime();
  EXPECT_EQ(game.events,
            (std::vector<std::string>{"reflections", "add 2 shown", "daily rewards", "save", "quest page"}));
}

TEST_F(GameClock, TheSlotsNewDay) {
  struct Case {
    FightIntroOptions intro;
    bool introsCleared;
  };
  // The flags are set again on each pass, because the previous new day may have cleared them. Only
  // OncePerDay forgets the intros already seen; the rerolled quest is reset under every option.
  for (Case c : {Case{FightIntroOptions::OncePerDay, true}, Case{FightIntroOptions::Once, false},
                 Case{FightIntroOptions::AlwaysShow, false}}) {
    SCOPED_TRACE(static_cast<int>(c.intro));
    game.data.CurrentIntroOptions = c.intro;
    Slot().DailyQuestRerolled = true;
    Slot().FightIntroSeen = {"Arena1"};
    game.data.Slots[1].DailyQuestRerolled = true;
    std::vector<std::string> logged;
    ScopedLogListener log([&](const LogEntry& e) { logged.push_back(e.message); });
    clock.NewDayLocal(1);
    EXPECT_EQ(logged, std::vector<std::string>{"New Day"});
    EXPECT_FALSE(Slot().DailyQuestRerolled);
    EXPECT_TRUE(game.data.Slots[1].DailyQuestRerolled);  // only the current slot
    EXPECT_EQ(Slot().FightIntroSeen.empty(), c.introsCleared);
  }
}

// Two slots are in play: the rest tickets count slot 0's three heroes, 2 + 3 * 2 = 8, although
// slot 1 with seven is current, while the backup looks at the current slot's guild level. It needs
// level 5 or more and a run without a recovery, and it comes after the save.
TEST_F(GameClock, TheWholeSavesNewDay) {
  game.data.CurrentSaveSlot = 1;
  game.data.Slots[0].Adventurers.resize(3);  // the tickets count slot 0's heroes
  game.data.Slots[1].Adventurers.resize(7);
  game.data.GemCharges = 0;
  game.data.InstantAdTicket = 1;
  game.data.InstantRestTickets = 2;
  clock.NewDayGlobal();
  EXPECT_EQ(game.data.GemCharges, 3);
  EXPECT_EQ(game.data.InstantAdTicket, 6);
  EXPECT_EQ(game.data.InstantRestTickets, 8);
  ASSERT_EQ(game.rewards.size(), 1u);
  EXPECT_EQ(game.rewards[0].first, "Ad tickets x5");
  EXPECT_EQ(game.rewards[0].second, "Rest tickets x6");

  struct Case {
    int guildLevel;
    bool recovered;
    bool backup;
  };
  for (Case c : {Case{5, false, true}, Case{4, false, false}, Case{30, true, false}}) {
    SCOPED_TRACE(c.guildLevel);
    game.events.clear();
    game.data.Slots[1].GuildLevel = c.guildLevel;
    game.recovered = c.recovered;
    clock.NewDayGlobal();
    EXPECT_EQ(game.events, c.backup ? (std::vector<std::string>{"daily rewards", "save", "backup"})
                                    : (std::vector<std::string>{"daily rewards", "save"}));
  }
}

// The save is requested in the middle of the refresh, so the dates have to be in the clock and in
// the records before it. Otherwise it would store the 12th along with grants already made for the
// 14th.
TEST_F(GameClock, TheNewDaysSaveStoresTodaysDates) {
  clock.savedNetworkDateTime = At(12, 8);
  clock.savedGlobalDateTime = At(12, 8);
  Slot().NetworkTimeOnQuit = At(12, 8);
  game.data.GlobalNetworkTimeOnQuit = At(12, 8);
  bool checked = false;
  game.onForceSave = [&] {
    checked = true;
    EXPECT_FALSE(clock.networkFailed);
    EXPECT_EQ(clock.savedNetworkDateTime, wall.utc);
    EXPECT_EQ(clock.savedGlobalDateTime, wall.utc);
    EXPECT_EQ(Slot().NetworkTimeOnQuit, wall.utc);
    EXPECT_EQ(game.data.GlobalNetworkTimeOnQuit, wall.utc);
  };
  clock.RefreshNetworkTime();
  // The expectations above sit in a callback; without this check the test would pass if no save
  // were requested.
  EXPECT_TRUE(checked);
}

// The exception leaves the refresh halfway. The mark of a refresh just made must not survive it,
// since the refresh on the 15th has to grant its day as usual.
TEST_F(GameClock, AFailedRefreshDoesNotBlockTheNextNewDay) {
  clock.savedNetworkDateTime = At(13, 8);
  game.onAddQuests = [] { throw std::runtime_error("no quests"); };
  EXPECT_THROW(clock.RefreshNetworkTime(), std::runtime_error);
  EXPECT_FALSE(clock.JustRefreshedNetworkTime());
  game.onAddQuests = nullptr;
  game.events.clear();
  wall.utc = At(15, 9);
  clock.RefreshNetworkTime();
  EXPECT_EQ(game.Count("add 2 shown"), 1);
}

TEST_F(GameClock, AFreshSlotStartedBeforeMidnightGetsItsNewDayAtMidnight) {
  wall.utc = At(14, 23);
  clock.savedGlobalDateTime = At(14, 9);
  clock.RefreshNetworkTime();
  EXPECT_EQ(game.Count("reflections"), 0);
  EXPECT_FLOAT_EQ(clock.GemsTimer().Duration(), 3600);
  EXPECT_TRUE(clock.GemsTimer().Networked());
  EXPECT_FALSE(clock.GemsTimer().CanBeBoosted());
  // Started at 23:00, the timer needs 3600 ticks of a second. After 3599 nothing may have
  // happened; the last one reaches 00:00, where the timer's end refreshes the day clock, grants
  // the day and starts the timer again for 24 hours.
  Frames(3599);
  EXPECT_EQ(game.Count("reflections"), 0);
  Frame(1);
  EXPECT_EQ(wall.utc, At(15, 0));
  EXPECT_EQ(game.Count("reflections"), 1);
  EXPECT_EQ(game.Count("daily rewards"), 1);
  EXPECT_TRUE(clock.GemsTimer().Started());
  EXPECT_FLOAT_EQ(clock.GemsTimer().Duration(), 86400);
}

TEST_F(GameClock, NetworkedTimersAreCreditedTheTimeSinceTheLastRefresh) {
  // Refreshed at 09:00, paused, resumed at 14:00: the midnight timer starts for 10 hours and the next
  // tick credits it the 5 hours since the refresh, so it ends at 19:00. The refresh made there, inside
  // the tick, finds the same day and restarts it for the 5 hours to midnight.
  wall.utc = At(14, 9);
  clock.RefreshNetworkTime();
  Timer rest;
  rest.StartTimer(100000, false);
  clock.OnApplicationPaused(true);
  EXPECT_FALSE(clock.GemsTimer().Started());
  wall.utc = At(14, 14);
  clock.OnApplicationPaused(false);
  EXPECT_FLOAT_EQ(clock.GemsTimer().Duration(), 10 * 3600);
  EXPECT_FLOAT_EQ(clock.networkSecondsSinceSave, 5 * 3600);
  Frame(1);
  EXPECT_FLOAT_EQ(clock.GemsTimer().ElapsedDuration(), 5 * 3600 + 1);
  EXPECT_FLOAT_EQ(rest.ElapsedDuration(), 5 * 3600 + 1);  // time away, not networked
  // Stops one second short of the timer's end: 18001 seconds so far and 17998 more make 35999 of
  // 36000.
  Frames(5 * 3600 - 2);
  EXPECT_EQ(game.Count("reflections"), 0);
  float before = clock.GemsTimer().Duration();
  Frame(1);
  EXPECT_EQ(wall.utc, At(14, 19));
  EXPECT_NE(clock.GemsTimer().Duration(), before);
  EXPECT_FLOAT_EQ(clock.GemsTimer().Duration(), 5 * 3600);
  EXPECT_EQ(game.Count("reflections"), 0);
  Frames(5 * 3600);
  EXPECT_EQ(wall.utc, At(15, 0));
  EXPECT_EQ(game.Count("reflections"), 1);
}

// Until the game is initialised, a resume must leave the day clock alone, even with yesterday's
// date saved. The new day is not lost: the first resume after start-up still grants it.
TEST_F(GameClock, AResumeRefreshesTheDayClockOnlyOnceStartedUp) {
  clock.savedNetworkDateTime = At(13, 9);
  game.initialized = false;
  Away(60);
  EXPECT_EQ(game.Count("reflections"), 0);
  EXPECT_FALSE(clock.GemsTimer().Started());
  game.initialized = true;
  Away(60);
  EXPECT_EQ(game.Count("reflections"), 1);
  EXPECT_TRUE(clock.GemsTimer().Started());
}

// Four frames of 0.5 make exactly two seconds and the text still stands; the fifth frame clears
// both the text on screen and the stored status.
TEST_F(GameClock, TheConnectionStatusShowsForTwoSecondsOfFrames) {
  clock.SetConnectionStatus("Cloud Save Complete");
  for (int frame = 0; frame < 4; ++frame) {
    Frame(0.5f);
    EXPECT_EQ(game.serverText, "Cloud Save Complete") << frame;
  }
  Frame(0.5f);
  EXPECT_EQ(game.serverText, "");
  EXPECT_EQ(clock.CurrentConnectionStatus(), "");
}

}  // namespace
}  // namespace zv

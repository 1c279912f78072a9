// Local notifications: what a pause schedules (the quest, rest and fight reminders, each on its own
// channel and at its own time), the switches and conditions that hold one back, and the cancelling
// that keeps only the latest pause's reminders.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "flow/LocalNotifications.h"

namespace zv {
namespace {

using test::FakeArenaButton;
using test::FakeNotifications;

// Public: the cases of a table reach the fixture through lambdas.
class LocalNotificationsTest : public ::testing::Test {
 public:
  // Pauses reach the reminders only through the hooks connected here. Guild level 4 is what lets
  // the quest reminder through, as the table below shows that level 3 holds it back. The fraction
  // in 3600.4 is there so that the first test can see the rounding to 3600.
  LocalNotificationsTest() {
    GameManager& started = world.StartScene();
    game = &started;
    local = std::make_unique<LocalNotifications>(started, &world.platform.notifications);
    GameHooks hooks;
    hooks.notifications = local.get();
    game->ConnectHooks(hooks);
    game->SavedState().GuildLevel() = 4;
    game->GemsTimer().StartTimer(3600.4f, false);
  }
  // The heroes and buttons are declared after the world, so they are destroyed before it. The
  // scene holds plain pointers to both, and these are dropped here so that none dangles while the
  // world is torn down.
  ~LocalNotificationsTest() override {
    game->ArenaIcons().clear();
    for (const auto& tile : world.scene->state.tiles) tile->hero = nullptr;
  }

  // A hero on a roster tile, resting for that many seconds (or not resting at all).
  void Rest(int tile, float seconds, bool resting = true) {
    // The tile must exist in the scene. The assertion ends only this helper, not the test that
    // called it.
    auto& tiles = world.scene->state.tiles;
    ASSERT_LT(tile, static_cast<int>(tiles.size()));
    // The fixture owns the hero and the tile only borrows it. Each hero has its own allocation, so
    // its address stays the same when the vector grows.
    heroes.push_back(std::make_unique<Adventurer>());
    heroes.back()->SetIsResting(resting);
    tiles[tile]->hero = heroes.back().get();
    tiles[tile]->remaining = seconds;
  }
  // Arena buttons with these seconds left on their timers.
  void Arenas(const std::vector<int>& seconds) {
    for (int s : seconds) {
      // Names continue from the buttons already made, so a second call does not reuse "arena0".
      buttons.push_back(std::make_unique<FakeArenaButton>("arena" + std::to_string(buttons.size())));
      buttons.back()->timeRemaining = s;
      game->ArenaIcons().push_back(buttons.back().get());
    }
  }
  FakeNotifications& Service() { return world.platform.notifications; }
  const FakeNotifications::Notification* On(NotificationTypes kind) {
    return Service().On(LocalNotifications::ChannelId(kind));
  }
  // Seconds from the device's local now to a notification's fire time.
  double In(const FakeNotifications::Notification* n) const {
    // A missing notification gives -1, which no test expects as a time, so the comparison fails
    // cleanly instead of reading through null.
    return n ? n->fireTime.SecondsSince(world.platform.clock.LocalNow()) : -1;
  }

  // Declared first, so it is destroyed last: the reminders, heroes and buttons below all refer to
  // it or are referred to by it.
  test::GameWorld world;
  GameManager* game = nullptr;
  std::unique_ptr<LocalNotifications> local;
  std::vector<std::unique_ptr<Adventurer>> heroes;
  std::vector<std::unique_ptr<FakeArenaButton>> buttons;
};

// Among the rests the longest counts: 100.4 and 250.6 give 251. Among the arenas the shortest that
// still runs counts: 0 is a stopped timer and is skipped, the two 40s tie, and the result is 40.
TEST_F(LocalNotificationsTest, APauseSchedulesTheThreeRemindersAndAResumeCancelsThem) {
  Rest(0, 100.4f);
  Rest(3, 250.6f);
  Arenas({0, 40, 40, 75});
  game->OnApplicationPause(true);

  // The channels, once, in the order Rest, Arena, Quest, at the service's default importance.
  EXPECT_EQ(Service().channelOrder,
            (std::vector<std::string>{"zivarevovazo_Rest", "zivarevovazo_Arena", "zivarevovazo_Quest"}));
  EXPECT_EQ(Service().channels["zivarevovazo_Rest"].name, "Rest Channel");
  EXPECT_EQ(Service().channels["zivarevovazo_Rest"].description, "Shows notification about rested heroes.");
  EXPECT_EQ(Service().channels["zivarevovazo_Arena"].description, "Shows notification about completed fights.");
  EXPECT_EQ(Service().channels["zivarevovazo_Quest"].name, "Quest Channel");
  EXPECT_EQ(Service().channels["zivarevovazo_Quest"].importance, 3);

  ASSERT_EQ(Service().scheduled.size(), 3u);
  const auto* quest = On(NotificationTypes::Quest);
  const auto* rest = On(NotificationTypes::Rest);
  const auto* fight = On(NotificationTypes::Arena);
  // Stops the test before a missing reminder would be dereferenced below.
  ASSERT_TRUE(quest && rest && fight);
  EXPECT_EQ(quest->title, "New Quests!");
  EXPECT_EQ(quest->text, "You have new quests waiting for you!");
  EXPECT_DOUBLE_EQ(In(quest), 3600) << "the rollover's time left, rounded";
  EXPECT_EQ(rest->title, "Rest Complete");
  EXPECT_EQ(rest->text, "All of your adventurers have finished resting.");
  EXPECT_DOUBLE_EQ(In(rest), 251) << "the longest rest, rounded";
  EXPECT_EQ(fight->title, "Fight Complete");
  EXPECT_EQ(fight->text, "One or more fights are completed.");
  EXPECT_DOUBLE_EQ(In(fight), 40) << "the shortest running timer";
  for (const auto& n : Service().scheduled) {
    EXPECT_EQ(n.smallIcon, "qz_icon_0");
  }
  EXPECT_EQ(fight->fireTime.Kind(), DateTimeKind::Local);
  // The order of sending: quest, rest, fight.
  EXPECT_EQ(local->NotificationIDs(), (std::array<int, 3>{rest->id, fight->id, quest->id}));
  // The array is indexed by kind, while the identifiers grow with each send, so comparing them
  // shows the order in which the reminders went out.
  EXPECT_LT(quest->id, rest->id);
  EXPECT_LT(rest->id, fight->id);

  game->OnApplicationPause(false);
  EXPECT_TRUE(Service().scheduled.empty());
  EXPECT_EQ(Service().cancelAlls, 2) << "the pause cancelled first too";
}

TEST_F(LocalNotificationsTest, SwitchesAndConditionsHoldRemindersBack) {
  struct Case {
    const char* name;
    std::function<void(LocalNotificationsTest&)> set;
    std::vector<std::string> titles;  // what is scheduled, in order
  };
  // The value is captured by copy because the returned function runs long after this call has
  // ended. Each row clears one bit of the mask: 1 is the arena, 2 the quests and 4 the rest.
  const auto bits = [](int value) {
    return [value](LocalNotificationsTest& t) { t.game->SavedState().EnabledNotifications = value; };
  };
  // Each row changes one thing from the common start. Most rows lose a reminder, but buying the
  // reflections swaps the quest reminder's title and text and leaves the count at three.
  const Case cases[] = {
      {"everything on", [](LocalNotificationsTest&) {}, {"New Quests!", "Rest Complete", "Fight Complete"}},
      {"the arena bit cleared", bits(~1), {"New Quests!", "Rest Complete"}},
      {"the quest bit cleared", bits(~2), {"Rest Complete", "Fight Complete"}},
      {"the rest bit cleared", bits(~4), {"New Quests!", "Fight Complete"}},
      {"all off", bits(0), {}},
      {"guild level 3",
       [](LocalNotificationsTest& t) { t.game->SavedState().GuildLevel() = 3; },
       {"Rest Complete", "Fight Complete"}},
      {"the rollover 5 seconds away",
       [](LocalNotificationsTest& t) { t.game->GemsTimer().StartTimer(5, false); },
       {"Rest Complete", "Fight Complete"}},
      {"the reflections bought",
       [](LocalNotificationsTest& t) { t.game->SavedState().ReflectionsPurchased = true; },
       {"New Reflection!", "Rest Complete", "Fight Complete"}},
      {"no hero resting",
       [](LocalNotificationsTest& t) {
         // The tiles keep their remaining seconds, so this row shows that the resting flag decides
         // and not the time.
         for (const auto& hero : t.heroes) hero->SetIsResting(false);
       },
       {"New Quests!", "Fight Complete"}},
      {"no timer running",
       [](LocalNotificationsTest& t) {
         for (const auto& button : t.buttons) button->timeRemaining = 0;
       },
       {"New Quests!", "Rest Complete"}},
  };
  Rest(1, 80);
  Rest(2, 500, false);  // not resting: its timer does not count
  Arenas({30, 10});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so everything a case may change is put back first; otherwise one
    // row's switch or timer would leak into the next. The value -1 has every bit set, which turns
    // all kinds on.
    game->SavedState().EnabledNotifications = -1;
    game->SavedState().GuildLevel() = 4;
    game->SavedState().ReflectionsPurchased = false;
    game->GemsTimer().StartTimer(600, false);
    for (const auto& hero : heroes) hero->SetIsResting(true);
    // This hero's tile holds 500 seconds. If it counted as resting, the longest rest would be 500
    // and not the 80 checked below.
    heroes[1]->SetIsResting(false);
    buttons[0]->timeRemaining = 30;
    buttons[1]->timeRemaining = 10;
    // Runs after the reset and before the pause, since the pause reads the state at that moment.
    c.set(*this);
    game->OnApplicationPause(true);
    std::vector<std::string> titles;
    for (const auto& n : Service().scheduled) titles.push_back(n.title);
    EXPECT_EQ(titles, c.titles);
    // Rows that hold a reminder back have none to check; the list of titles has already covered
    // its absence.
    if (const auto* rest = On(NotificationTypes::Rest)) {
      EXPECT_DOUBLE_EQ(In(rest), 80);
    }
    if (const auto* fight = On(NotificationTypes::Arena)) {
      EXPECT_DOUBLE_EQ(In(fight), 10) << "the harvest's 10";
    }
    if (const auto* quest = On(NotificationTypes::Quest)) {
      if (game->SavedState().ReflectionsPurchased) {
        EXPECT_EQ(quest->text, "A new Reflection has manifested!");
      }
    }
    // The resume cancels this case's reminders, so the next row starts with nothing scheduled.
    game->OnApplicationPause(false);
  }
  // Every row paused the game once, yet the channels were not registered again.
  EXPECT_EQ(Service().channelOrder.size(), 3u) << "registered once for the run";
}

TEST_F(LocalNotificationsTest, WhileAnAdvertShowsEveryReminderComesHalfAMinuteLater) {
  Rest(0, 100);
  Arenas({40});
  // The advert has to start before the pause, because the delay is applied when the reminders are
  // scheduled: 3600 becomes 3630, 100 becomes 130 and 40 becomes 70.
  game->OnAdvertStarted();
  game->OnApplicationPause(true);
  EXPECT_DOUBLE_EQ(In(On(NotificationTypes::Quest)), 3630);
  EXPECT_DOUBLE_EQ(In(On(NotificationTypes::Rest)), 130);
  EXPECT_DOUBLE_EQ(In(On(NotificationTypes::Arena)), 70);
}

// Sends directly instead of through a pause, which would cancel everything first and hide the
// cancelling of a single kind.
TEST_F(LocalNotificationsTest, ANewReminderOfAKindCancelsTheKindsLastOne) {
  Arenas({40});
  local->SendFightNotification();
  // Taken before the second send, after which the entry belongs to the newer reminder.
  const int first = local->NotificationIDs()[static_cast<int>(NotificationTypes::Arena)];
  ASSERT_NE(first, 0);
  buttons[0]->timeRemaining = 20;
  local->SendFightNotification();
  // Only the identifier of the first reminder is cancelled, so the one left is the second, at 20
  // seconds.
  EXPECT_EQ(Service().cancelled, std::vector<int>{first});
  ASSERT_EQ(Service().scheduled.size(), 1u);
  EXPECT_DOUBLE_EQ(In(On(NotificationTypes::Arena)), 20);

  // A kind switched off keeps its last identifier and cancels nothing.
  game->SavedState().EnabledNotifications = ~NotificationBit(NotificationTypes::Arena);
  local->SendFightNotification();
  // Both counts stay as they were after the second send: the reminder already scheduled survives
  // the switch.
  EXPECT_EQ(Service().cancelled.size(), 1u);
  EXPECT_EQ(Service().scheduled.size(), 1u);
}

TEST_F(LocalNotificationsTest, WithoutAServiceNothingIsScheduled) {
  Arenas({40});
  // A second object on the same game, given no service. The fixture's service is still there, so
  // its untouched lists show that neither call got through to it.
  LocalNotifications none(*game, nullptr);
  none.ScheduleAll();
  none.CancelAll();
  EXPECT_FALSE(none.NotificationsInitialized());
  EXPECT_TRUE(Service().scheduled.empty());
  EXPECT_EQ(Service().cancelAlls, 0);
}

}  // namespace
}  // namespace zv

/*
 * Turns the game's running timers into reminders on the device. ScheduleAll runs three senders;
 * each reads its own timers, gives up when there is nothing worth waiting for, and otherwise ends
 * in SendNotification. That one registers the channels if needed, checks the player's setting,
 * replaces the kind's earlier reminder and works out the firing time. The identifiers kept per
 * kind outlive a pass, and without a service or a clock nothing is scheduled.
 */
#include "flow/LocalNotifications.h"

#include <optional>

#include "core/Numbers.h"
#include "flow/GameManager.h"
#include "platform/Notifications.h"
#include "rules/combatants/Adventurer.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

// The name becomes the end of the channel identifier. Registration and scheduling both build it
// through ChannelId, so they agree on the channel; a value outside the enumeration gives an empty
// name.
const char* KindName(NotificationTypes kind) {
  switch (kind) {
    case NotificationTypes::Rest:
      return "Rest";
    case NotificationTypes::Arena:
      return "Arena";
    case NotificationTypes::Quest:
      return "Quest";
  }
  return "";
}

struct ChannelText {
  NotificationTypes kind;
  const char* name;
  const char* description;
};

// Registered in this order.
constexpr ChannelText kChannels[] = {
    {NotificationTypes::Rest, "Rest Channel", "Shows notification about rested heroes."},
    {NotificationTypes::Arena, "Arena Channel", "Shows notification about completed fights."},
    {NotificationTypes::Quest, "Quest Channel", "Shows notification about new quests."},
};

constexpr int kDefaultImportance = 3;

}  // namespace

LocalNotifications::LocalNotifications(GameManager& game, INotifications* service) : game_(game), service_(service) {}

std::string LocalNotifications::ChannelId(NotificationTypes kind) {
  return std::string(kChannelPrefix) + KindName(kind);
}

void LocalNotifications::CancelAll() {
  if (service_) service_->CancelAll();
}

void LocalNotifications::ScheduleAll() {
  SendQuestNotifications();
  SendRestNotifications();
  SendFightNotification();
}

void LocalNotifications::InitializeNotificationChannels() {
  if (notificationsInitialized_ || !service_) return;
  for (const ChannelText& channel : kChannels)
    service_->RegisterChannel({ChannelId(channel.kind), channel.name, channel.description, kDefaultImportance});
  notificationsInitialized_ = true;
}

void LocalNotifications::SendNotification(const std::string& title, const std::string& text, NotificationTypes kind,
                                          int duration, int /*number*/) {
  if (!service_) return;
  // Comes before the check of the setting, so the channels are registered even when the kind is
  // off.
  InitializeNotificationChannels();
  if ((game_.SavedState().EnabledNotifications & NotificationBit(kind)) == 0) return;
  // A reference into the table, written again below with the new identifier; the kind's value must
  // be a valid index, 0 to 2.
  int& previous = notificationIDs_[static_cast<int>(kind)];
  if (previous != 0) service_->Cancel(previous);
  const IWallClock* clock = game_.PlatformServices().clock;
  if (!clock) return;
  // With an advert showing, a fight that has 45 seconds left is announced after 75.
  double delay = duration;
  if (game_.ShowingAd()) delay += kAdvertShowingDelay;
  previous = service_->Schedule(ChannelId(kind), title, text, clock->LocalNow().AddSeconds(delay), kSmallIcon);
}

void LocalNotifications::SendQuestNotifications() {
  if (game_.GuildLevel() < kGuildLevel) return;
  const float remaining = game_.GemsTimer().TimeRemainingf();
  if (remaining <= kRolloverTooClose) return;
  if (game_.SavedState().ReflectionsPurchased) {
    SendNotification("New Reflection!", "A new Reflection has manifested!", NotificationTypes::Quest,
                     RoundToInt(remaining));
  } else {
    SendNotification("New Quests!", "You have new quests waiting for you!", NotificationTypes::Quest,
                     RoundToInt(remaining));
  }
}

void LocalNotifications::SendRestNotifications() {
  StateScreens* state = game_.Screens().state;
  if (!state) return;
  // Holds the longest rest, already rounded: rests of 90.4 and 120.6 seconds give 121, while a
  // single rest of 0.3 seconds rounds to 0 and sends nothing.
  float duration = 0;
  for (RosterTile* tile : state->RosterTiles()) {
    if (!tile) continue;
    const Adventurer* hero = tile->CurrentAdventurer();
    if (hero && hero->IsResting() && tile->RemainingTime() > duration)
      duration = static_cast<float>(RoundToInt(tile->RemainingTime()));
  }
  if (duration > 0) {
    SendNotification("Rest Complete", "All of your adventurers have finished resting.", NotificationTypes::Rest,
                     static_cast<int>(duration));
  }
}

void LocalNotifications::SendFightNotification() {
  // Stays empty until a button has at least 1 second left: 0, 40 and 25 seconds give 25.
  std::optional<int> shortest;
  for (const ArenaButton* button : game_.ArenaIcons()) {
    if (!button) continue;
    const int remaining = button->TimeRemainingInt();
    if (remaining >= 1 && (!shortest || remaining < *shortest)) shortest = remaining;
  }
  if (shortest) {
    SendNotification("Fight Complete", "One or more fights are completed.", NotificationTypes::Arena, *shortest);
  }
}

}  // namespace zv

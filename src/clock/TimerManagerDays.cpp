// The day clock of the game clock: its refresh, the slot's and the whole save's new day, the rule for a
// device clock set back, and the healing of time away.
#include <string>

#include "clock/TimerManager.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "core/settings/IAPSettings.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/GuildContext.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

constexpr int kReflectionDelayAfterClockSetBack = 5;
constexpr int kDailyQuestsPerDay = 2;
constexpr int kBackupFromGuildLevel = 5;
constexpr float kLeastHealingPoints = 10.0f;

// The slot the root points at, or none when the index is outside the list.
SavedSlot* CurrentSlotOf(SaveData_New* data) {
  if (!data || data->CurrentSaveSlot < 0 || static_cast<std::size_t>(data->CurrentSaveSlot) >= data->Slots.size())
    return nullptr;
  return &data->Slots[static_cast<std::size_t>(data->CurrentSaveSlot)];
}

// Clears the refresh-under-way flag on every way out, an exception included, so that a failed refresh
// does not block every later new day of the run.
struct ClearOnExit {
  bool& flag;
  ~ClearOnExit() { flag = false; }
};

}  // namespace

SaveData_New* TimerManager::Data() const { return services_.game ? &services_.game->SavedState() : nullptr; }

void TimerManager::RefreshNetworkTime(bool AdjustTimers) {
  if (justRefreshedNetworkTime_) return;
  justRefreshedNetworkTime_ = true;
  ClearOnExit clear{justRefreshedNetworkTime_};
  const DateTime now = Now();
  networkFailed = false;
  Log::Plain("Refreshing network timers");
  UpdateNetworkTime(now, AdjustTimers);
}

void TimerManager::UpdateNetworkTime(DateTime networkCurrentDate, bool adjustTimers) {
  ClearOnExit clear{justRefreshedNetworkTime_};
  const DateTime now = networkCurrentDate;
  const DateTime today = now.Date();
  const DateTime unset;
  SaveData_New* data = Data();

  // Only one new day is applied however many days passed. Each date moves to now before its new day
  // runs, so the save that the new day makes stores today's date and a quit right after grants nothing
  // twice.
  if (savedNetworkDateTime != unset) {
    if (adjustTimers) networkSecondsSinceSave += static_cast<float>(now.SecondsSince(savedNetworkDateTime));
    if (savedNetworkDateTime.Date() < today) {
      savedNetworkDateTime = now;
      if (SavedSlot* slot = CurrentSlotOf(data)) slot->NetworkTimeOnQuit = now;
      NewDayLocal(1);
    } else if (savedNetworkDateTime.Date() > today) {
      ApplyBackwardsRule();
    }
  }
  if (savedGlobalDateTime != unset) {
    if (savedGlobalDateTime.Date() < today) {
      savedGlobalDateTime = now;
      if (data) data->GlobalNetworkTimeOnQuit = now;
      NewDayGlobal();
    } else if (savedGlobalDateTime.Date() > today) {
      ApplyBackwardsRule();
    }
  }

  const float secondsToMidnight = static_cast<float>(today.AddDays(1).SecondsSince(now));
  if (adjustTimers) {
    savedNetworkDateTime = now;
    savedGlobalDateTime = now;
    Log::Plain("Starting gem timer");
    gemsTimer_.StartTimer(
        secondsToMidnight, false, [this] { RefreshNetworkTime(); }, {}, {}, true, false);
    RegisterTimer(gemsTimer_);  // on this clock, whichever is installed
  }
  if (services_.screens) services_.screens->RefreshQuestPage();
}

void TimerManager::ApplyBackwardsRule() {
  if (services_.quests) services_.quests->ClearQuests();
  if (SaveData_New* data = Data()) data->ReflectionSpawnDelay = kReflectionDelayAfterClockSetBack;
}

void TimerManager::NewDayLocal(int days) {
  Log::Plain("New Day");
  if (services_.screens) services_.screens->RefreshRandomArenas();
  SaveData_New* data = Data();
  if (SavedSlot* slot = CurrentSlotOf(data)) slot->DailyQuestRerolled = false;
  if (services_.quests) services_.quests->AddDailyQuests(days * kDailyQuestsPerDay, true);
  if (data && data->CurrentIntroOptions == FightIntroOptions::OncePerDay) {
    if (SavedSlot* slot = CurrentSlotOf(data)) slot->FightIntroSeen.clear();
  }
}

void TimerManager::NewDayGlobal() {
  const IAPSettings& iap = IAPSettings::Instance();
  SaveData_New* data = Data();
  const int adTickets = iap.AdTicketsPerDay;
  int restTickets = 0;
  if (data) {
    data->GemCharges = static_cast<int>(iap.AdsGemsBonuses.size());
    // The heroes of the first slot, whichever slot is current.
    const int64 heroes = data->Slots.empty() ? 0 : static_cast<int64>(data->Slots.front().Adventurers.size());
    restTickets = SaturateToInt(SaturatingMul(heroes, iap.RestTicketsPerHeroPerDay));
    data->InstantAdTicket = SaturateToInt(SaturatingAdd(data->InstantAdTicket, adTickets));
    data->InstantRestTickets = SaturateToInt(SaturatingAdd(data->InstantRestTickets, restTickets));
  }
  if (services_.screens) {
    services_.screens->ShowDailyRewards("Ad tickets x" + std::to_string(adTickets),
                                        "Rest tickets x" + std::to_string(restTickets));
  }
  if (services_.game) services_.game->ForceSaveOrQueue();

  const SavedSlot* slot = CurrentSlotOf(data);
  const bool recovered = services_.backup && services_.backup->RecoveredThisRun();
  if (services_.backup && !recovered && slot && slot->GuildLevel >= kBackupFromGuildLevel) {
    Log::Plain("Saving Backup");
    services_.backup->Backup();
  }
}

void TimerManager::GiveHeroStamina(int seconds) {
  const float points = StaminaPerHour / 3600.0f * static_cast<float>(seconds);
  if (!(points > kLeastHealingPoints) || !services_.game) return;
  const float healed = points / GuildContext::Current().MaxStamina();
  for (Entity* hero : services_.game->RecruitedHeroes()) {
    if (!hero) continue;
    // Written directly: no event is raised.
    hero->SetWounds(Clamp(hero->CurrentWounds() - healed, 0.0f, 1.0f));
    hero->SetLastKnownWounds(Clamp(hero->LastKnownWounds() - healed, 0.0f, 1.0f));
  }
}

}  // namespace zv

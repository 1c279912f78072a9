/*
 * Creates the daily quests, counts the player's deeds towards them and pays them out.
 * AddDailyQuests fills the list up to the cap through CreateQuest and CreateAdQuest; the On...
 * methods pass each deed to Offer, which credits a single quest; CompleteQuest pays and removes
 * one. The shared state is the quest list, from which ActiveQuests drops tutorial quests whenever
 * it is asked, and the type created last, which keeps neighbouring quests different. Quests are
 * found by identity, so callers must pass the very object from the list, not a copy.
 */
#include "flow/QuestManager.h"

#include <algorithm>
#include <utility>

#include "core/Numbers.h"
#include "core/Random.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/QuestsSettings.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"

namespace zv {

namespace {

// Both tables of bands are indexed by the difficulty's value, so their rows must stay in the order
// of that enumeration.
struct ZoneBand {
  int first;
  int last;  // included
};

// The zones whose arenas a Defeat quest of each difficulty targets.
constexpr ZoneBand kDefeatBands[] = {{0, 2}, {3, 4}, {5, 8}, {9, kInt32Max}};

// The item upgrade levels that an Upgrade quest of each difficulty counts.
constexpr ZoneBand kUpgradeWindows[] = {{4, 6}, {7, 9}, {10, 12}, {13, kInt32Max}};

bool ValidDifficulty(QuestDifficulty difficulty) {
  return ToInt(difficulty) >= 0 && ToInt(difficulty) < ToInt(QuestDifficulty::COUNT);
}

// An index outside the table gives 0, so a settings table with too few rows is never read past its
// end.
std::int64_t At(const std::vector<int>& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

QuestManager::QuestManager(QuestGame& game, QuestScreens* screens) : game_(game), screens_(screens) {}

// Not a plain getter: it erases tutorial quests from the list itself, which invalidates iterators
// into it. The result refers to the live list and changes with it.
const QuestManager::QuestList& QuestManager::ActiveQuests() {
  std::erase_if(activeQuests_,
                [](const std::shared_ptr<DailyQuest>& quest) { return quest->GetQuestType() == QuestType::Tutorial; });
  return activeQuests_;
}

int QuestManager::Cap() const { return IAPSettings::Instance().GetMaxDailyQuests(); }

void QuestManager::RefreshPapersAndPage() {
  if (screens_ == nullptr) return;
  screens_->RefreshQuestPapers();
  screens_->RefreshQuestPage();
}

// Adds up to two quests per day and at most one advert quest per call, however many days are
// given. With an empty list, a cap of 3 and 2 days, the first day adds two, the second adds one,
// and no room is left for the advert quest.
void QuestManager::AddDailyQuests(int days, bool showPanel) {
  SaveData_New& data = game_.SavedState();
  if (data.GuildLevel() < kMinimumGuildLevel) return;
  // A negative cap would turn into a huge unsigned number, so it is raised to 0 first.
  const std::size_t cap = static_cast<std::size_t>(std::max(Cap(), 0));
  QuestList added;
  auto add = [&](DailyQuest quest) {
    auto shared = std::make_shared<DailyQuest>(std::move(quest));
    activeQuests_.push_back(shared);
    added.push_back(std::move(shared));
  };
  for (int day = 0; day < days; ++day) {
    // Forgets the type of the day before: a day's first quest may repeat it, but the second cannot
    // repeat the first.
    lastQuestType_ = QuestType::Ad;
    if (ActiveQuests().size() < cap) add(CreateQuest(QuestReward::Gold));
    if (ActiveQuests().size() < cap) {
      add(CreateQuest(data.CurrentSaveSlot < kFirstGoldOnlySlot ? QuestReward::Gems : QuestReward::Gold));
    }
  }
  if (ActiveQuests().size() < cap) add(CreateAdQuest());
  RefreshPapersAndPage();
  if (showPanel && !added.empty() && screens_ != nullptr) screens_->ShowNewQuests(kNewQuestsTitle, added);
}

void QuestManager::ClearQuests() { activeQuests_.clear(); }

QuestType QuestManager::SelectRandomQuestType() {
  RandomSource& random = SharedRandom();
  int draw = random.Range(0, 6);
  // Anything but Defeat is drawn a second time, which favours Defeat: it comes up in 11 of 36
  // cases (1/6 + 5/6 * 1/6), each other value in 5 of 36.
  if (draw != ToInt(QuestType::Defeat)) draw = random.Range(0, 6);
  return static_cast<QuestType>(draw);
}

DailyQuest QuestManager::CreateQuest(QuestReward reward) {
  QuestType type = SelectRandomQuestType();
  while (type == lastQuestType_) type = SelectRandomQuestType();
  lastQuestType_ = type;

  const SaveData_New& data = game_.SavedState();
  // Each paid area moves the roll up by 20. Below 3 areas it stays under 26, so the quest is Easy;
  // with 6 areas it runs from 0 to 99, which gives 26 Easy, 25 Medium, 25 Hard and 24 Legendary in
  // 100; from 10 areas on it is at least 80, so Legendary.
  const std::int64_t roll =
      static_cast<std::int64_t>(SharedRandom().Range(0, 100)) + 20 * static_cast<std::int64_t>(data.PaidAreas()) - 120;
  QuestDifficulty difficulty = roll < 26    ? QuestDifficulty::Easy
                               : roll <= 50 ? QuestDifficulty::Medium
                               : roll <= 75 ? QuestDifficulty::Hard
                                            : QuestDifficulty::Legendary;
  const int d = ToInt(difficulty);
  const std::int64_t guildLevel = data.GuildLevel();
  const QuestsSettings& settings = QuestsSettings::Instance();
  // Base plus step times guild level: 100 and 20 at level 5 give 200. The saturating arithmetic
  // stops at the limit instead of overflowing.
  auto perLevel = [&](const std::vector<int>& base, const std::vector<int>& step) {
    return SaturatingAdd(At(base, d), SaturatingMul(At(step, d), guildLevel));
  };

  std::int64_t maxProgress = 0;
  std::string target;
  switch (type) {
    case QuestType::Upgrade:
      maxProgress = At(settings.UpgradeQuestMaxProgress, d);
      break;
    case QuestType::Harvest:
      maxProgress = At(settings.HarvestQuestMaxProgress, d);
      break;
    case QuestType::Damage:
      maxProgress = perLevel(settings.DamageQuestMaxProgressBaseValue, settings.DamageQuestMaxProgressPerLevel);
      break;
    case QuestType::Healing:
      maxProgress = perLevel(settings.HealingQuestMaxProgressBaseValue, settings.HealingQuestMaxProgressPerLevel);
      break;
    case QuestType::Gold:
      maxProgress = perLevel(settings.GoldQuestMaxProgressBaseValue, settings.GoldQuestMaxProgressPerLevel);
      break;
    case QuestType::Defeat: {
      int defeats = 0;
      ChooseTargetEnemy(difficulty, target, defeats);
      maxProgress = defeats;
      break;
    }
    default:
      break;
  }
  return DailyQuest(maxProgress, difficulty, type, reward, std::move(target));
}

// Starts at the difficulty's own band and steps down until one holds an unlocked arena. A Hard
// quest with only zones 0 to 3 open finds nothing in 5 to 8 and takes an arena of zone 3; the
// quest itself stays Hard. When no band has one, the target stays empty and the progress 0.
void QuestManager::ChooseTargetEnemy(QuestDifficulty difficulty, std::string& target, int& maxProgress) {
  target.clear();
  maxProgress = 0;
  int band = ValidDifficulty(difficulty) ? ToInt(difficulty) : ToInt(QuestDifficulty::Legendary);
  for (; band >= 0; --band) {
    const ZoneBand zones = kDefeatBands[band];
    std::vector<Arena*> kept;
    for (Arena* arena : game_.GetUnlockedArenas()) {
      if (arena == nullptr || arena->ZoneID() < zones.first || arena->ZoneID() > zones.last) continue;
      if (band == ToInt(QuestDifficulty::Legendary) && arena->IsBoss() && arena->Veviz()) continue;
      kept.push_back(arena);
    }
    if (kept.empty()) continue;
    const Arena& chosen = *kept[static_cast<std::size_t>(SharedRandom().Range(0, static_cast<int>(kept.size())))];
    target = chosen.ID();
    // The number of wins depends on the chosen arena's rarity, not on the quest's difficulty;
    // every rarity other than the first three uses the last row.
    int rarityIndex = chosen.Rarity() == ItemRarity::Common ? 0
                      : chosen.Rarity() == ItemRarity::Rare ? 1
                      : chosen.Rarity() == ItemRarity::Epic ? 2
                                                            : 3;
    maxProgress = static_cast<int>(At(QuestsSettings::Instance().DefeatQuestMaxProgress, rarityIndex));
    return;
  }
}

DailyQuest QuestManager::CreateAdQuest() {
  // The draw runs from 0 to 99, so 71 in 100 advert quests ask for one advert and the rest for
  // three.
  if (SharedRandom().Range(0, 100) <= 70) {
    return DailyQuest(1, QuestDifficulty::Hard, QuestType::Ad, QuestReward::Gold, "");
  }
  return DailyQuest(3, QuestDifficulty::Legendary, QuestType::Ad, QuestReward::Gold, "");
}

void QuestManager::RerollQuest(const DailyQuest& quest) {
  auto it = std::find_if(activeQuests_.begin(), activeQuests_.end(),
                         [&](const std::shared_ptr<DailyQuest>& q) { return q.get() == &quest; });
  if (it == activeQuests_.end()) return;
  // Keeps CreateQuest from drawing the same type again. The new quest takes the old one's place in
  // the list and its kind of reward, which is read before the old quest is released.
  lastQuestType_ = quest.GetQuestType();
  *it = std::make_shared<DailyQuest>(CreateQuest(quest.Reward()));
  game_.SavedState().WasDailyQuestRerolled() = true;
  if (screens_ != nullptr) screens_->RefreshQuestPage();
  game_.Save(false);
}

void QuestManager::CompleteQuest(const DailyQuest& quest, RewardOrigin origin) {
  auto it = std::find_if(activeQuests_.begin(), activeQuests_.end(),
                         [&](const std::shared_ptr<DailyQuest>& q) { return q.get() == &quest; });
  if (it == activeQuests_.end()) return;
  std::shared_ptr<DailyQuest> paid = *it;  // keeps the quest alive while it is paid and removed
  if (paid->Reward() == QuestReward::Gold) {
    game_.AddGold(paid->RewardValue(), origin, 0, DifficultyToRarity(paid->Difficulty()));
  } else if (paid->Reward() == QuestReward::Gems) {
    game_.AddGems(paid->RewardValue(), origin, 0);
  }
  // Payment and removal both come before the save, so the stored state holds the reward without
  // the quest.
  activeQuests_.erase(it);
  RefreshPapersAndPage();
  if (screens_ != nullptr) screens_->DecreaseGuildTabNotification();
  game_.Save(false);
}

// Neither refreshes the screens nor saves; that is left to the caller.
void QuestManager::RemoveQuest(const DailyQuest& quest) {
  std::erase_if(activeQuests_, [&](const std::shared_ptr<DailyQuest>& q) { return q.get() == &quest; });
}

std::shared_ptr<DailyQuest> QuestManager::GetFirstCompletedQuest() {
  for (const std::shared_ptr<DailyQuest>& quest : ActiveQuests()) {
    if (quest->Completed()) return quest;
  }
  return nullptr;
}

// Credits the whole amount to the first unfinished quest of the type that accepts it, in list
// order. With two Damage quests open, a hit of 500 counts for the earlier one alone; the later one
// advances only once that is completed.
template <typename Accepts>
void QuestManager::Offer(QuestType type, std::int64_t amount, Accepts accepts) {
  for (const std::shared_ptr<DailyQuest>& quest : ActiveQuests()) {
    if (quest->Completed() || quest->GetQuestType() != type || !accepts(*quest)) continue;
    quest->SetCurrentProgress(SaturatingAdd(quest->CurrentProgress(), amount));
    return;
  }
}

void QuestManager::OnHarvestCompleted() {
  Offer(QuestType::Harvest, 1, [](const DailyQuest&) { return true; });
}

void QuestManager::OnEnemyDefeated(const std::string& id) {
  Offer(QuestType::Defeat, 1, [&](const DailyQuest& quest) { return quest.Target() == id; });
}

// Level 8 counts for a Medium quest (7 to 9) but not for an Easy one (4 to 6); levels below 4
// count for none. The check of the difficulty guards the table index.
void QuestManager::OnUpgradeCompleted(int level) {
  Offer(QuestType::Upgrade, 1, [level](const DailyQuest& quest) {
    if (!ValidDifficulty(quest.Difficulty())) return false;
    const ZoneBand window = kUpgradeWindows[ToInt(quest.Difficulty())];
    return level >= window.first && level <= window.last;
  });
}

void QuestManager::OnDamageDealt(std::int64_t damage) {
  Offer(QuestType::Damage, damage, [](const DailyQuest&) { return true; });
}

void QuestManager::OnHealingDone(std::int64_t healing) {
  Offer(QuestType::Healing, healing, [](const DailyQuest&) { return true; });
}

void QuestManager::OnGoldObtained(int gold) {
  Offer(QuestType::Gold, gold, [](const DailyQuest&) { return true; });
}

void QuestManager::OnAdWatched() {
  Offer(QuestType::Ad, 1, [](const DailyQuest&) { return true; });
}

std::vector<StoredDailyQuest> QuestManager::StoreQuests() {
  std::vector<StoredDailyQuest> stored;
  for (const std::shared_ptr<DailyQuest>& quest : ActiveQuests()) stored.push_back(quest->ToStored());
  return stored;
}

// Appends without clearing and without applying the cap, so a list that should hold just the
// stored quests must be emptied with ClearQuests first.
void QuestManager::LoadQuests(const std::vector<StoredDailyQuest>& stored) {
  for (const StoredDailyQuest& record : stored) {
    activeQuests_.push_back(std::make_shared<DailyQuest>(DailyQuest::FromStored(record)));
  }
}

// Gives the rarity that CompleteQuest passes along with a gold reward; Legendary falls under the
// default.
ItemRarity QuestManager::DifficultyToRarity(QuestDifficulty difficulty) {
  switch (difficulty) {
    case QuestDifficulty::Easy:
      return ItemRarity::Common;
    case QuestDifficulty::Medium:
      return ItemRarity::Rare;
    case QuestDifficulty::Hard:
      return ItemRarity::Epic;
    default:
      return ItemRarity::Godly;
  }
}

}  // namespace zv

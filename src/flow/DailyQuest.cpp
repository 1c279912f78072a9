/*
 * Builds a daily quest, works out what it pays and turns it into its saved record and back.
 * Progress stops moving once it reaches the maximum. The reward is not stored: it is computed at
 * each call from the settings, so a restored quest pays by the settings of that moment.
 */
#include "flow/DailyQuest.h"

#include <utility>
#include <vector>

#include "core/Numbers.h"
#include "core/settings/GlobalSettings.h"
#include "core/settings/QuestsSettings.h"

namespace zv {

namespace {

// A stored quest may carry a difficulty that no table has; it pays nothing rather than failing.
template <typename T>
T AtDifficulty(const std::vector<T>& table, QuestDifficulty difficulty) {
  int index = ToInt(difficulty);
  // With three entries, index 2 reads the last one, while 3 or -1 gives 0.
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : T{};
}

}  // namespace

DailyQuest::DailyQuest(std::int64_t maxProgress, QuestDifficulty difficulty, QuestType type, QuestReward reward,
                       std::string target)
    : maxProgress_(maxProgress),
      difficulty_(difficulty),
      questType_(type),
      questReward_(reward),
      target_(std::move(target)) {}

void DailyQuest::SetCurrentProgress(std::int64_t progress) {
  // A maximum of 0 counts as complete from the start.
  if (!Completed()) currentProgress_ = progress;
}

std::int64_t DailyQuest::RewardValue() const {
  // Difficulty and reward kind play no part here.
  if (questType_ == QuestType::Tutorial) return 100;
  const QuestsSettings& quests = QuestsSettings::Instance();
  switch (questReward_) {
    case QuestReward::Gold:
      // A ratio of 0.5 and a plant gold of 300 pay 150.
      return RoundToInt64(AtDifficulty(quests.AdsGoldRatio, difficulty_) *
                          static_cast<float>(GlobalSettings::Instance().PlantGold()));
    case QuestReward::Gems:
      return AtDifficulty(quests.QuestGemsRewards, difficulty_);
    default:
      return 0;
  }
}

StoredDailyQuest DailyQuest::ToStored() const {
  StoredDailyQuest stored;
  stored.maxProgress = maxProgress_;
  stored.currentProgress = currentProgress_;
  stored.difficulty = difficulty_;
  stored.questType = questType_;
  stored.questReward = questReward_;
  stored.target = target_;
  return stored;
}

DailyQuest DailyQuest::FromStored(const StoredDailyQuest& stored) {
  DailyQuest quest(stored.maxProgress, stored.difficulty, stored.questType, stored.questReward, stored.target);
  // Written directly, because SetCurrentProgress would refuse it for a maximum of 0.
  quest.currentProgress_ = stored.currentProgress;
  return quest;
}

}  // namespace zv

#pragma once
// One daily quest: what it asks (a type, a difficulty, an amount and, for a Defeat quest, the arena),
// what it pays, and how far the player is. The save slot stores it field for field.
#include <cstdint>
#include <string>

#include "core/Enums.h"
#include "save/Records.h"

namespace zv {

class DailyQuest {
 public:
  DailyQuest() = default;
  DailyQuest(std::int64_t maxProgress, QuestDifficulty difficulty, QuestType type, QuestReward reward,
             std::string target);

  std::int64_t MaxProgress() const { return maxProgress_; }
  std::int64_t CurrentProgress() const { return currentProgress_; }
  // Writes only while the quest is not yet complete.
  void SetCurrentProgress(std::int64_t progress);
  QuestDifficulty Difficulty() const { return difficulty_; }
  QuestType GetQuestType() const { return questType_; }
  QuestReward Reward() const { return questReward_; }
  const std::string& Target() const { return target_; }
  bool Completed() const { return currentProgress_ >= maxProgress_; }
  // Gold or gems paid on completion.
  std::int64_t RewardValue() const;

  DailyQuest Clone() const { return *this; }

  StoredDailyQuest ToStored() const;
  static DailyQuest FromStored(const StoredDailyQuest& stored);

 private:
  std::int64_t maxProgress_ = 0;
  std::int64_t currentProgress_ = 0;
  QuestDifficulty difficulty_ = QuestDifficulty::Easy;
  QuestType questType_ = QuestType::Upgrade;
  QuestReward questReward_ = QuestReward::Gold;
  std::string target_;
};

}  // namespace zv

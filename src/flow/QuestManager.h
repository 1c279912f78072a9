#pragma once
// The daily quests of the current save slot: each slot new day brings a batch (gold and gem quests in
// pairs of two types, then an advert quest, up to the cap); game events advance the first quest that
// accepts them; a completed quest pays out on the quest page.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "clock/ClockServices.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "flow/DailyQuest.h"
#include "flow/UnlockedArenaList.h"
#include "save/Records.h"

namespace zv {

class RandomSource;
class SaveData_New;

// Where on the screen a reward's animation starts.
struct RewardOrigin {
  float x = 0;
  float y = 0;
};

// What the quests read of the game manager and ask of it.
class QuestGame : public UnlockedArenaList {
 public:
  // The saved state: the guild level, the paid areas, the slot index, the slot's re-roll flag.
  virtual SaveData_New& SavedState() = 0;
  virtual void AddGold(std::int64_t gold, RewardOrigin origin, float delay, ItemRarity coinRarity) = 0;
  virtual void AddGems(std::int64_t gems, RewardOrigin origin, float delay) = 0;
  virtual void Save(bool force) = 0;
};

// The quest papers, the quest page and the new-quests panel.
class QuestScreens {
 public:
  virtual ~QuestScreens() = default;
  virtual void RefreshQuestPapers() = 0;
  virtual void RefreshQuestPage() = 0;
  // Sets the panel's title and opens it with the quests just added.
  virtual void ShowNewQuests(const std::string& title, const std::vector<std::shared_ptr<DailyQuest>>& quests) = 0;
  // One quest fewer waits on the guild tab.
  virtual void DecreaseGuildTabNotification() = 0;
  // The completed-quest card offers the first completed quest, or closes (after an advert reward).
  virtual void RefreshQuestCard() {}
};

class QuestManager : public Singleton<QuestManager>, public DailyQuestBoard {
 public:
  using QuestList = std::vector<std::shared_ptr<DailyQuest>>;

  static constexpr const char* kNewQuestsTitle = "You have new quests waiting for you!";
  static constexpr int kMinimumGuildLevel = 5;
  static constexpr std::int32_t kFirstGoldOnlySlot = 8;

  // `screens` may be null until the screens exist; nothing is then shown.
  explicit QuestManager(QuestGame& game, QuestScreens* screens = nullptr);

  void SetScreens(QuestScreens* screens) { screens_ = screens; }

  // The active quests in creation order; tutorial quests of old saves are dropped first.
  const QuestList& ActiveQuests();

  // The quests of `days` new days: two per day, then an advert quest, while below the cap.
  void AddDailyQuests(int days, bool showPanel) override;
  void ClearQuests() override;

  DailyQuest CreateQuest(QuestReward reward);
  DailyQuest CreateAdQuest();
  QuestType SelectRandomQuestType();
  void ChooseTargetEnemy(QuestDifficulty difficulty, std::string& target, int& maxProgress);

  // Replaces the quest at its place by one of another type. Quests not in the list are ignored.
  void RerollQuest(const DailyQuest& quest);
  // Pays the quest and removes it. The caller has checked that it is complete; a quest that is not in
  // the list pays nothing.
  void CompleteQuest(const DailyQuest& quest, RewardOrigin origin);
  std::shared_ptr<DailyQuest> GetFirstCompletedQuest();
  // Takes the quest off the active list unpaid (the quest page drops a quest it cannot show).
  void RemoveQuest(const DailyQuest& quest);

  // Game events: each goes to the first active quest that accepts it.
  void OnHarvestCompleted();
  void OnEnemyDefeated(const std::string& id);
  void OnUpgradeCompleted(int level);
  void OnDamageDealt(std::int64_t damage);
  void OnHealingDone(std::int64_t healing);
  void OnGoldObtained(int gold);
  void OnAdWatched();

  // The slot's stored quests: every active quest but tutorial ones, with its progress.
  std::vector<StoredDailyQuest> StoreQuests();
  // Adds copies of the stored quests to the active list.
  void LoadQuests(const std::vector<StoredDailyQuest>& stored);

  static ItemRarity DifficultyToRarity(QuestDifficulty difficulty);

 private:
  // Offers an event to the quests of `type` in order; `amount` is added to the first that accepts.
  template <typename Accepts>
  void Offer(QuestType type, std::int64_t amount, Accepts accepts);
  int Cap() const;
  void RefreshPapersAndPage();

  QuestGame& game_;
  QuestScreens* screens_;
  QuestList activeQuests_;
  QuestType lastQuestType_ = QuestType::Ad;
};

}  // namespace zv

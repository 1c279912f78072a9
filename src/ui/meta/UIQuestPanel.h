#pragma once
// One daily-quest card: what the quest asks, how far the player is, what it pays, the main button
// (claim a completed quest, or go where the quest is done) and, on the quest page, the re-roll.
//
// The same card serves three places. The quest page and the new-quests popup fill it with the quest
// they hand it. The completed-quest card comes up over the screen after a fight, a harvest, a workshop
// result or an advert: it takes the first completed quest itself, counts its progress up from half to
// the end as it opens, and closes when no completed quest is left.
//
// A card pays only a quest that is still active. When a quest leaves the active list elsewhere (claimed
// on another card, re-rolled, dropped), the cards that show it follow: the completed-quest card moves on
// to the next completed quest or closes, a popup card hides.
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "flow/QuestManager.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class DailyQuest;

enum class QuestCardKind {
  Page,       // on the quest page, with the re-roll
  Popup,      // on the new-quests popup
  PostFight,  // the completed-quest card over other screens
};

class UIQuestPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestCardState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(bool postFight READ postFight CONSTANT)
  Q_PROPERTY(bool hasReroll READ hasReroll CONSTANT)
  ZV_WIDGET(zv::Picture, portrait)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Label, progress)
  ZV_WIDGET(zv::Label, rewardValue)
  ZV_WIDGET(zv::Picture, rewardIcon)  // grey while the quest is not completed
  ZV_WIDGET(zv::Button, mainButton)
  ZV_WIDGET(zv::Label, mainText)  // what the main button does
  ZV_WIDGET(zv::Button, rewindButton)
  ZV_WIDGET(zv::Button, closeButton)  // the completed-quest card's dismissal
  ZV_WIDGET(zv::Pose, pose)           // what the completion clip moves
  // The share of the target reached, 0 to 1, for the card's bar.
  ZV_STATE(double, fill, SetFill, 0.0)
  // The card shows its quest completed.
  ZV_STATE(bool, completed, SetCompleted, false)

 public:
  static constexpr const char* kCompleteClip = "QuestComplete";
  static constexpr float kUpdateDuration = 0.75f;

  explicit UIQuestPanel(QuestCardKind kind, QString name = QStringLiteral("QuestCard"));
  ~UIQuestPanel() override;

  QuestCardKind Kind() const { return kind_; }
  bool postFight() const { return kind_ == QuestCardKind::PostFight; }
  bool hasReroll() const { return kind_ == QuestCardKind::Page; }
  // The completed-quest card's screen component; null on the other cards.
  UIBackableObject* screen() { return backable_ ? &*backable_ : nullptr; }
  const std::shared_ptr<DailyQuest>& Quest() const { return quest_; }
  bool CompletionPlaying() const { return clips_.IsPlaying(kCompleteClip); }

  // Fills the card; false when the quest cannot be shown (a Defeat quest without a target, or whose arena
  // is unknown). The completed-quest card ignores `quest` and takes the first completed one it can show,
  // opening or closing itself; a completed quest it cannot show leaves the list, as on the page.
  bool Init(std::shared_ptr<DailyQuest> quest = nullptr);
  // The quests changed: a shown card whose quest is no longer active moves on (the completed-quest card)
  // or hides (a popup card). The page fills its cards afresh itself.
  void FollowActiveQuests();

  // The main button: pays a completed quest that is still active, or leads where the quest is done.
  void OnMainButtonPressed();
  void OnRerollPressed();

  // Where the reward picture sits on the canvas: the coins or gems fly from there.
  Q_INVOKABLE void placeReward(QPointF point) { rewardPoint_ = point; }

  // Runs before the main button's action (the popup closes itself so the action can change tab).
  std::function<void()> beforeAction;

 protected:
  void Update(float dt) override;
  void OnEnable() override;

 private:
  // "Completed!", the completion clip and the reward picture in colour.
  void ShowCompleted();
  void ShowProgress(std::int64_t current, std::int64_t target);
  void RefreshMainButton();
  bool Fill(std::shared_ptr<DailyQuest> quest);
  bool QuestIsActive() const;

  QuestCardKind kind_;
  ClipPlayer& clips_;
  std::optional<UIBackableObject> backable_;
  std::shared_ptr<DailyQuest> quest_;
  float updateTimer_ = kUpdateDuration;
  QPointF rewardPoint_{202, 360};
  std::vector<Connection> taps_;
};

}  // namespace zv

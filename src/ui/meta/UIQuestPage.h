#pragma once
// The daily-quest page of the Guild tab, reached from the guild hall: one card per active quest (as
// many cards as the cap allows), how many quests are active against the cap, and when the next ones
// come. The quest manager refreshes it whenever the quests change. And the popup that announces the
// quests a new day brought.
#include <QVariantList>
#include <memory>
#include <vector>

#include "flow/QuestManager.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/meta/UIQuestPanel.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class UIQuestPage : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuestPageState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList cards READ cards CONSTANT)
  ZV_WIDGET(zv::Label, timerText)
  ZV_WIDGET(zv::Label, countText)
  ZV_WIDGET(zv::Label, emptyText)  // why there is no card, when there is none
  ZV_WIDGET(zv::Button, closeButton)

 public:
  // One card for every quest the cap allows.
  static constexpr int kCards = 15;
  static constexpr const char* kMoreQuests = " more quests in ";
  static constexpr const char* kNoQuestsToday = "No quests right now. New ones arrive with the next day.";
  static constexpr const char* kQuestsFromLevel5 =
      "Daily quests begin at guild level 5: the first ones come with the new day after the guild reaches it.";

  UIQuestPage();
  ~UIQuestPage() override;

  UIBackableObject* screen() { return &backable_; }
  QVariantList cards() const;
  const std::vector<UIQuestPanel*>& Cards() const { return cards_; }

  // Opens the page (the guild hall's quest button).
  void Open() { backable_.Enable(false, true, false); }
  // Shows the active quests; drops those that cannot be shown.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
  // However the page goes (the hall closing it, another tab), it leaves the back stack.
  void OnDisable() override { backable_.Disable(false, true, true, true); }

 private:
  UIBackableObject backable_;
  std::vector<UIQuestPanel*> cards_;
  std::vector<Connection> taps_;
};

class UINewQuestPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewQuestsState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList cards READ cards CONSTANT)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  // The most quests one new day brings.
  static constexpr int kCards = 5;

  UINewQuestPanel();
  ~UINewQuestPanel() override;

  UIBackableObject* screen() { return &backable_; }
  QVariantList cards() const;
  const std::vector<UIQuestPanel*>& Cards() const { return cards_; }

  // Opens with the quests just added, one card each; spare cards hide.
  void Activate(const std::vector<std::shared_ptr<DailyQuest>>& newQuests);
  void Close() { backable_.Disable(false, true, true, false); }

 private:
  UIBackableObject backable_;
  std::vector<UIQuestPanel*> cards_;
  std::vector<Connection> taps_;
};

}  // namespace zv

#include "ui/meta/UIQuestPage.h"

#include "clock/TimerManager.h"
#include "core/settings/IAPSettings.h"
#include "flow/GameManager.h"

namespace zv {

namespace {

ScreenSettings PageSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Guild;
  return settings;
}

ScreenSettings PopupSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

template <int N>
std::vector<UIQuestPanel*> MakeCards(Node& parent, QuestCardKind kind) {
  std::vector<UIQuestPanel*> cards;
  cards.reserve(N);
  for (int i = 0; i < N; ++i) cards.push_back(&parent.Make<UIQuestPanel>(kind, QStringLiteral("QuestCard%1").arg(i)));
  return cards;
}

QVariantList CardList(const std::vector<UIQuestPanel*>& cards) {
  QVariantList list;
  for (UIQuestPanel* card : cards) list.append(QVariant::fromValue(card));
  return list;
}

}  // namespace

UIQuestPage::UIQuestPage()
    : Node(QStringLiteral("QuestPage"), false),
      backable_(*this, PageSettings()),
      cards_(MakeCards<kCards>(*this, QuestCardKind::Page)) {
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

UIQuestPage::~UIQuestPage() = default;

QVariantList UIQuestPage::cards() const { return CardList(cards_); }

void UIQuestPage::Refresh() {
  GameManager* game = GameManager::Instance();
  QuestManager* quests = QuestManager::Instance();
  const TimerManager* clock = TimerManager::Instance();
  // Below the quests' guild level a new day brings none: no line promises them.
  const bool questsCome = game && game->SavedState().GuildLevel() >= QuestManager::kMinimumGuildLevel;
  if (!clock || clock->networkFailed || !questsCome) {
    timerText_.SetText("");
  } else {
    timerText_.SetText("5" + std::string(kMoreQuests) + game->GemsRemainingDuration());
  }
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    UIQuestPanel& card = *cards_[i];
    // A quest that cannot be shown leaves the list, and the one that moves into its place takes the card.
    while (quests && i < quests->ActiveQuests().size()) {
      card.SetActive(true);
      const std::shared_ptr<DailyQuest> quest = quests->ActiveQuests()[i];
      if (card.Init(quest)) break;
      quests->RemoveQuest(*quest);
    }
    if (!quests || i >= quests->ActiveQuests().size()) card.SetActive(false);
  }
  // Counted once the quests that cannot be shown have left, so the count matches the cards.
  const std::size_t active = quests ? quests->ActiveQuests().size() : 0;
  emptyText_.SetText(questsCome ? kNoQuestsToday : kQuestsFromLevel5);
  emptyText_.SetShown(active == 0);
  if (active == 0) {
    countText_.SetText("");
  } else {
    countText_.SetText(std::to_string(active) + "/" + std::to_string(IAPSettings::Instance().GetMaxDailyQuests()));
  }
}

UINewQuestPanel::UINewQuestPanel()
    : Node(QStringLiteral("NewQuestsPanel"), false),
      backable_(*this, PopupSettings()),
      cards_(MakeCards<kCards>(*this, QuestCardKind::Popup)) {
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { Close(); }));
  // A card that leads elsewhere (the workshop, the map, an advert) closes the popup first.
  for (UIQuestPanel* card : cards_) card->beforeAction = [this] { Close(); };
}

UINewQuestPanel::~UINewQuestPanel() = default;

QVariantList UINewQuestPanel::cards() const { return CardList(cards_); }

void UINewQuestPanel::Activate(const std::vector<std::shared_ptr<DailyQuest>>& newQuests) {
  backable_.Enable(false, true, false);
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    UIQuestPanel& card = *cards_[i];
    card.SetActive(i < newQuests.size());
    // A quest that cannot be shown (a Defeat quest that found no arena) leaves no card behind.
    if (i < newQuests.size() && !card.Init(newQuests[i])) card.SetActive(false);
  }
}

}  // namespace zv

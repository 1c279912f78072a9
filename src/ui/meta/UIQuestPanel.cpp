/*
 * Shows one daily quest on a card and carries out what its buttons promise. Init passes the quest
 * to Fill, which sets progress, caption, picture and reward and ends in RefreshMainButton; a press
 * then claims the reward through the quest manager or leads to the workshop, the map or the advert
 * panel. These steps share quest_, which RefreshMainButton dereferences unchecked, so it must be
 * set first. The PostFight kind differs: it owns a screen, takes completed quests from the manager
 * one after another, and Update runs a count-up over its progress.
 */
#include "ui/meta/UIQuestPanel.h"

#include <algorithm>

#include "core/AbbrevationUtility.h"
#include "core/Numbers.h"
#include "core/settings/UISettings.h"
#include "flow/DailyQuest.h"
#include "flow/GameManager.h"
#include "flow/ZoneManager.h"
#include "rules/world/Arena.h"
#include "save/SaveData_New.h"
#include "ui/kit/PictureRefs.h"
#include "ui/meta/MetaPictures.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/UIManager.h"

namespace zv {

namespace {

constexpr const char* kCompleted = "Completed!";
// The completed-quest card's count-up ends on "Completed!" once this share of it has passed.
constexpr float kCountUpEnd = 0.99f;

ScreenSettings PostFightSettings() {
  ScreenSettings settings;
  settings.tab = Tabs::Global;
  return settings;
}

// The value passes through a float, which holds whole numbers exactly only up to 16,777,216;
// larger ones may be rounded before they are shortened.
std::string Abbrev(std::int64_t value) { return AbbrevationUtility::AbbreviateNumber(static_cast<float>(value)); }

const char* UpgradeBand(QuestDifficulty difficulty) {
  switch (difficulty) {
    case QuestDifficulty::Easy:
      return "+4, +5 or +6";
    case QuestDifficulty::Medium:
      return "+7, +8 or +9";
    case QuestDifficulty::Hard:
      return "+10, +11 or +12";
    default:
      return "+13 or higher";
  }
}

// The map button of a Defeat quest's arena, when that arena is ready to fight.
ArenaButton* ReadyArenaButton(const DailyQuest& quest) {
  // Gives null as soon as one step fails: no game, no button for the target, no arena on the
  // button, or an arena in another state. Callers need only the one null check.
  GameManager* game = GameManager::Instance();
  ArenaButton* button = game ? game->GetArenaIcon(quest.Target()) : nullptr;
  Arena* arena = button ? button->StageArena() : nullptr;
  return arena && arena->State() == ArenaState::ReadyFight ? button : nullptr;
}

}  // namespace

UIQuestPanel::UIQuestPanel(QuestCardKind kind, QString name)
    : Node(std::move(name), kind != QuestCardKind::PostFight), kind_(kind), clips_(Make<ClipPlayer>()) {
  // Only the PostFight kind fills this optional, so code shared by the kinds must test it before
  // use, while code already limited to PostFight may dereference it directly.
  if (kind_ == QuestCardKind::PostFight) backable_.emplace(*this, PostFightSettings());
  Clip complete;
  complete.name = kCompleteClip;
  complete.length = 0.45f;
  // A short pulse: scale 1 grows to 1.05 at 0.15 s and is back at 1 at 0.45 s, the clip's full
  // length.
  complete.tracks.push_back(track::Scale(pose_, {{0, 1}, {0.15f, 1.05f}, {0.45f, 1}}, Ease::InOut));
  clips_.AddClip(std::move(complete));
  rewindButton_.SetShown(false);
  closeButton_.SetShown(kind_ == QuestCardKind::PostFight);
  taps_.push_back(mainButton_.Clicked.Subscribe([this] { OnMainButtonPressed(); }));
  taps_.push_back(rewindButton_.Clicked.Subscribe([this] { OnRerollPressed(); }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] {
    if (backable_) backable_->Disable(false, true, true, false);
  }));
}

UIQuestPanel::~UIQuestPanel() = default;

// The argument counts only for the Page and Popup kinds; PostFight overwrites it with the
// manager's first completed quest. False means that the card has nothing to show, and the caller
// hides it or tries another quest.
bool UIQuestPanel::Init(std::shared_ptr<DailyQuest> quest) {
  if (kind_ != QuestCardKind::PostFight) return quest && Fill(std::move(quest));
  QuestManager* quests = QuestManager::Instance();
  for (;;) {
    quest = quests ? quests->GetFirstCompletedQuest() : nullptr;
    if (!quest) {
      backable_->Disable(false, true, true, false);
      return false;
    }
    if (Fill(quest)) break;
    // The rejected quest has to leave the manager before the next turn, or GetFirstCompletedQuest
    // could return it again and the loop would not end. The manager is not null here, since the
    // quest came from it.
    quests->RemoveQuest(*quest);
  }
  // A tutorial quest fills the card but does not open the screen.
  if (quest->GetQuestType() != QuestType::Tutorial) backable_->Enable(false, true, false);
  return true;
}

void UIQuestPanel::FollowActiveQuests() {
  if (!activeInHierarchy() || !quest_ || QuestIsActive()) return;
  if (kind_ == QuestCardKind::PostFight) {
    // Moves on to the next completed quest, or closes the screen when none is left.
    Init();
  } else if (kind_ == QuestCardKind::Popup) {
    SetActive(false);
  }
}

// On false, quest_ already holds the rejected quest and the progress is drawn, but reward and main
// button are still those of the previous fill. Such a card must be hidden or filled again.
bool UIQuestPanel::Fill(std::shared_ptr<DailyQuest> quest) {
  quest_ = std::move(quest);
  // Restarts the count-up for the new quest; only Update on a PostFight card runs it down.
  updateTimer_ = kUpdateDuration;
  const DailyQuest& q = *quest_;

  if (hasReroll()) {
    GameManager* game = GameManager::Instance();
    const bool rerolled = game && game->SavedState().WasDailyQuestRerolled();
    rewindButton_.SetShown(!rerolled && !q.Completed() && q.GetQuestType() != QuestType::Ad);
  }

  if (q.Completed()) {
    ShowCompleted();
  } else {
    rewardIcon_.SetGrey(true);
    ShowProgress(q.CurrentProgress(), q.MaxProgress());
  }

  const UISettings& pictures = UISettings::Instance();
  switch (q.GetQuestType()) {
    case QuestType::Upgrade:
      description_.SetText(std::string("Upgrade items to ") + UpgradeBand(q.Difficulty()));
      ShowPicture(portrait_, pictures.workshopIcon);
      break;
    case QuestType::Defeat: {
      // A quest without a target, or whose arena this game does not know, has nothing to show.
      if (q.Target().empty()) return false;
      GameManager* game = GameManager::Instance();
      const Arena* arena = game ? game->GetArenaByID(q.Target()) : nullptr;
      if (!arena) return false;
      description_.SetText("Clear " + arena->NameNoPlus());
      ShowPicture(portrait_, ArenaPortrait(*arena));
      break;
    }
    case QuestType::Harvest:
      description_.SetText("Harvest enemies");
      ShowPicture(portrait_, pictures.purifyIconGray);
      break;
    case QuestType::Damage:
      description_.SetText("Deal damage");
      ShowPicture(portrait_, pictures.fightInProgressIconGray);
      break;
    case QuestType::Healing:
      description_.SetText("Heal adventurers in combat");
      ShowPicture(portrait_, pictures.HealingIcon);
      break;
    case QuestType::Gold:
      description_.SetText("Obtain gold from defeating enemies");
      ShowPicture(portrait_, pictures.goldSpriteCircleGray);
      break;
    case QuestType::Ad:
      description_.SetText(q.MaxProgress() == 1 ? "Watch an ad" : "Watch three ads");
      ShowPicture(portrait_, pictures.WatchAdIcon);
      break;
    case QuestType::Tutorial:
      break;
  }

  rewardValue_.SetText("+" + std::to_string(q.RewardValue()));
  ShowPicture(rewardIcon_, q.Reward() == QuestReward::Gems ? pictures.gemSpriteFancy : pictures.goldSpriteCircleFancy);
  RefreshMainButton();
  return true;
}

void UIQuestPanel::ShowCompleted() {
  progress_.SetText(kCompleted);
  SetFill(1.0);
  SetCompleted(true);
  clips_.Play(kCompleteClip);
  rewardIcon_.SetGrey(false);
}

void UIQuestPanel::ShowProgress(std::int64_t current, std::int64_t target) {
  progress_.SetText("Progress: " + Abbrev(current) + "/" + Abbrev(target));
  SetCompleted(false);
  // The bar stays within 0 and 1: 30 of 40 gives 0.75, and 50 of 40 gives 1. A target of zero or
  // less counts as full, which also avoids the division.
  SetFill(target > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(target), 0.0, 1.0) : 1.0);
}

void UIQuestPanel::RefreshMainButton() {
  const DailyQuest& q = *quest_;
  // Cards are reused, so this undoes the disabled state that a Defeat quest may have left behind.
  mainButton_.SetInteractable(true);
  if (q.Completed()) {
    mainText_.SetText("Claim");
    mainButton_.SetShown(q.GetQuestType() != QuestType::Tutorial);
    return;
  }
  switch (q.GetQuestType()) {
    case QuestType::Upgrade:
      mainText_.SetText("Upgrade");
      mainButton_.SetShown(true);
      break;
    case QuestType::Defeat:
      mainText_.SetText("Fight");
      mainButton_.SetShown(true);
      // Readiness is read only at this moment; OnMainButtonPressed looks the arena up again before
      // it acts.
      mainButton_.SetInteractable(ReadyArenaButton(q) != nullptr);
      break;
    case QuestType::Ad:
      mainText_.SetText("Watch");
      mainButton_.SetShown(true);
      break;
    default:
      // Harvests, damage, healing and gold come from play itself: there is nowhere to lead.
      mainText_.SetText("");
      mainButton_.SetShown(false);
      break;
  }
}

bool UIQuestPanel::QuestIsActive() const {
  QuestManager* quests = QuestManager::Instance();
  if (!quests || !quest_) return false;
  const auto& active = quests->ActiveQuests();
  // Compares pointers, not contents: a different quest object with equal values does not count as
  // this card's quest.
  return std::ranges::any_of(active, [this](const std::shared_ptr<DailyQuest>& q) { return q == quest_; });
}

void UIQuestPanel::OnMainButtonPressed() {
  if (!quest_) return;
  // This copy keeps the quest alive through the whole press, even if paying it refills the card
  // and replaces quest_.
  const std::shared_ptr<DailyQuest> quest = quest_;
  if (quest->Completed()) {
    if (quest->GetQuestType() == QuestType::Tutorial) return;
    // A quest paid, re-rolled or dropped elsewhere pays nothing here; the completed-quest card moves on.
    if (QuestIsActive()) {
      QuestManager::Instance()->CompleteQuest(
          *quest, RewardOrigin{static_cast<float>(rewardPoint_.x()), static_cast<float>(rewardPoint_.y())});
    }
    if (kind_ == QuestCardKind::PostFight) Init();
    return;
  }
  UIManager* ui = UIManager::Instance();
  switch (quest->GetQuestType()) {
    // A tab change that is refused (a popup was still up) leads nowhere: the screen behind stays as it is.
    case QuestType::Upgrade:
      if (beforeAction) beforeAction();
      if (!ui || !ui->TryChangeTab(Tabs::Workshop)) return;
      if (ui->hooks.openUpgrading) ui->hooks.openUpgrading();
      break;
    case QuestType::Defeat: {
      // Looked up before beforeAction, so a press on an arena that is no longer ready leaves the
      // popup open.
      ArenaButton* button = ReadyArenaButton(*quest);
      if (!button) return;
      if (beforeAction) beforeAction();
      if (BackButtonManager* back = BackButtonManager::Instance()) back->ResetTab(Tabs::Map, false);
      if (!ui || !ui->TryChangeTab(Tabs::Map)) return;
      // The zone is selected only after the tab change has succeeded, and before the arena's
      // button is handed to the hook.
      if (ZoneManager* zones = ZoneManager::Instance())
        zones->SelectArea(button->StageArena()->GetZoneIDSafeForAspects(), false);
      if (ui->hooks.collectArena) ui->hooks.collectArena(*button);
      break;
    }
    case QuestType::Ad:
      if (beforeAction) beforeAction();
      if (ui && ui->PreGoldAdPanel) ui->PreGoldAdPanel->Enable(false, true, false);
      break;
    default:
      break;
  }
}

void UIQuestPanel::OnRerollPressed() {
  GameManager* game = GameManager::Instance();
  QuestManager* quests = QuestManager::Instance();
  if (!quest_ || !game || !quests || !hasReroll()) return;
  // Offered once a day, for a quest not yet completed and not an advert quest.
  if (game->SavedState().WasDailyQuestRerolled() || quest_->Completed() || quest_->GetQuestType() == QuestType::Ad)
    return;
  quests->RerollQuest(*quest_);
}

void UIQuestPanel::OnEnable() {
  // A card shown again replays the completed look and its pulse without a new Init.
  if (quest_ && quest_->GetQuestType() != QuestType::Tutorial && quest_->Completed()) ShowCompleted();
}

void UIQuestPanel::Update(float dt) {
  if (kind_ != QuestCardKind::PostFight || updateTimer_ <= 0 || !quest_) return;
  updateTimer_ -= dt;
  // f runs from 0 to 1 as the timer runs down; the "Completed!" text that Fill set is overwritten
  // until f reaches kCountUpEnd.
  const float f = 1 - updateTimer_ / kUpdateDuration;
  if (f >= kCountUpEnd) {
    progress_.SetText(kCompleted);
    SetFill(1.0);
    return;
  }
  const auto target = static_cast<float>(quest_->MaxProgress());
  // The count starts at half the target, not at zero: for a target of 40 it shows 20 at f = 0 and
  // 30 at f = 0.5.
  const std::int64_t shown = RoundToInt64((0.5f * f + 0.5f) * target);
  progress_.SetText("Progress: " + Abbrev(shown) + "/" + Abbrev(quest_->MaxProgress()));
  SetFill(target > 0 ? std::clamp(static_cast<double>(shown) / static_cast<double>(target), 0.0, 1.0) : 1.0);
}

}  // namespace zv

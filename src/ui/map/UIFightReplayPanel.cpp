/*
 * Plays back a stored fight frame by frame. StartReplay copies the results, fills the portraits
 * through PlaceHeroes and primes the clock; after that Update drives the replay through
 * UpdateEntityIcons, which turns elapsed time into snapshot steps. The shared switch is init_:
 * true while snapshots play, false once the end or a tap is reached, and the auto-close countdown
 * waits for that. Close ends the run and, when asked for, hands the stored results to the
 * post-fight panel.
 */
#include "ui/map/UIFightReplayPanel.h"

#include <QVariant>

#include "rules/combatants/Entity.h"
#include "rules/world/Arena.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIArenaIcon.h"
#include "ui/map/UIPostFightPanel.h"

namespace zv {

namespace {

constexpr float kDeadBelow = 0.000001f;

// The snapshot's index of a place on a side, or -1 for no place.
int RatioIndex(CombatPosition place, LeftRight side) {
  // Left places take indices 0 to 3 and right places 4 to 7, so place number 3 on the right gives
  // 4 + 3 - 1 = 6. A number outside 1 to 4 gives -1, which UpdateLifeBars shows as an empty bar.
  const int number = static_cast<int>(place);
  if (number < 1 || number > UIFightReplayPanel::kPlaces) return -1;
  return (side == LeftRight::Left ? 0 : UIFightReplayPanel::kPlaces) + number - 1;
}

}  // namespace

// ---- Portraits ----------------------------------------------------------------------------------

ReplaySlot::ReplaySlot(QString name, bool isEnemy, CombatPosition place)
    : UIEntityIcon(std::move(name), isEnemy, CombatPosition::NONE), place_(place) {}

// ---- The panel ----------------------------------------------------------------------------------

UIFightReplayPanel::UIFightReplayPanel(UIPostFightPanel* postFight)
    : Node(QStringLiteral("FightReplayPanel"), false),
      backable_(
          *this,
          {.tab = Tabs::Map, .blockBackButton = true, .fullScreen = true, .hideTopBar = true, .hideBotBar = true}),
      postFight_(postFight) {
  Adopt(resultLine_);
  static constexpr std::array<CombatPosition, kPlaces> kOrder{CombatPosition::TopFront, CombatPosition::BotFront,
                                                              CombatPosition::TopBack, CombatPosition::BotBack};
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    leftIcons_[i] = &Make<ReplaySlot>(QStringLiteral("Left%1").arg(i), false, kOrder[i]);
    rightIcons_[i] = &Make<ReplaySlot>(QStringLiteral("Right%1").arg(i), true, kOrder[i]);
  }
  tapped_ = tapArea_.Clicked.Subscribe([this] { OnClicked(); });
}

QVariantList UIFightReplayPanel::leftIcons() {
  QVariantList out;
  // ReplaySlot has no Q_OBJECT of its own, so the variant holds the pointer as its base type.
  for (ReplaySlot* slot : leftIcons_) out.push_back(QVariant::fromValue(static_cast<UIEntityIcon*>(slot)));
  return out;
}

QVariantList UIFightReplayPanel::rightIcons() {
  QVariantList out;
  for (ReplaySlot* slot : rightIcons_) out.push_back(QVariant::fromValue(static_cast<UIEntityIcon*>(slot)));
  return out;
}

// With 50 snapshots the replay lasts 0.5 * 8.5 + 1.5 = 5.75 seconds, so each one takes 0.115.
// Entries must be above zero because the count is a divisor; StartReplay turns empty results away
// first.
float UIFightReplayPanel::SecondsPerSnapshot(int entries) {
  const auto n = static_cast<float>(entries);
  const float duration = n / 100.0f * (kMaximumDuration - kMinimumDuration) + kMinimumDuration;
  return 1.0f / (n / duration);
}

void UIFightReplayPanel::StartReplay(UIArenaIcon* icon, const FightResults& results, bool activatePostCombat,
                                     Arena* arena, const std::vector<CombatPosition>* heroPlaces) {
  if (results.replayDataEntries.empty()) {
    if (activatePostCombat && postFight_) postFight_->Activate(icon, results, true, nullptr);
    return;
  }
  Arena* shown = arena ? arena : (icon ? icon->GetArena() : nullptr);
  backable_.Enable(false, true, false);
  arenaIcon_ = icon;
  // The panel keeps its own FightResults because later frames and Close read them after this call
  // has returned.
  results_ = results.Clone();
  activatePostCombat_ = activatePostCombat;
  init_ = true;
  SetClosing(false);

  if (shown) ShowPicture(backgroundImage_, shown->BackgroundSprite());
  Arena* current = icon ? icon->GetArena() : nullptr;
  const bool eternal = current && current->Eternal();
  PlaceHeroes(leftIcons_, results_->leftEntities, heroPlaces, eternal);
  PlaceHeroes(rightIcons_, results_->rightEntities, nullptr, eternal);

  // The clock starts with one full step already saved up, so the first frame shows the first
  // snapshot without a wait.
  roundsFrequency_ = accumulatedTime_ = SecondsPerSnapshot(static_cast<int>(results_->replayDataEntries.size()));
  autoCloseTimeLeft_ = kAutoCloseTime;
  currentTurn_ = 0;
  text_.SetText(QString());
  turnCounter_.SetText(QStringLiteral("Turn: 0"));
  resultLine_.screen.Disable(false, true, true, true);
}

void UIFightReplayPanel::PlaceHeroes(Slots& icons, const std::vector<Entity*>& entities,
                                     const std::vector<CombatPosition>* places, bool eternal) {
  for (ReplaySlot* slot : icons) {
    Entity* found = nullptr;
    for (std::size_t i = 0; i < entities.size() && !found; ++i) {
      if (!entities[i]) continue;
      // `places` runs parallel to `entities`; an index past its end falls back to the combatant's
      // current place. The first match wins.
      const CombatPosition at = places && i < places->size() ? (*places)[i] : entities[i]->CurrentCombatPosition;
      if (at == slot->Place()) found = entities[i];
    }
    if (found) {
      slot->Init(found, false, false, true, eternal);
    } else {
      slot->Init(nullptr, false, false, true, false);
      // UpdateLifeBars skips slots that are switched off, so an empty place gets no bar values.
      slot->SetActive(false);
    }
  }
}

void UIFightReplayPanel::Update(float dt) {
  UpdateEntityIcons(dt);
  turnCounter_.SetText(QStringLiteral("Turn: %1").arg(currentTurn_));
  // Checked after the step above, so the frame that ends the replay already counts towards
  // closing.
  if (init_) return;
  if (autoCloseTimeLeft_ > 0) autoCloseTimeLeft_ -= dt;
  if (autoCloseTimeLeft_ <= 0 && !closing()) Close();
}

void UIFightReplayPanel::UpdateEntityIcons(float dt) {
  if (!results_) return;
  UpdateDeathIcons(leftIcons_);
  UpdateDeathIcons(rightIcons_);
  const int entries = static_cast<int>(results_->replayDataEntries.size());
  accumulatedTime_ += dt;
  // A long frame catches up on several snapshots: with a step of 0.115 and 0.365 seconds saved up,
  // three are played and 0.02 carries over. The test for a positive step keeps a zero step from
  // looping forever.
  while (accumulatedTime_ >= roundsFrequency_ && roundsFrequency_ > 0) {
    accumulatedTime_ -= roundsFrequency_;
    if (currentTurn_ < entries) {
      UpdateLifeBars(leftIcons_, LeftRight::Left);
      UpdateLifeBars(rightIcons_, LeftRight::Right);
      ++currentTurn_;
    } else {
      // One step after the last snapshot: the end reads.
      init_ = false;
      text_.SetText(results_->winningSide == LeftRight::Left ? "<color=#7BC56CFF>Victory</color>"
                                                             : "<color=#FF6864>Defeat</color>");
      resultLine_.screen.Enable(false, true, false);
    }
  }
}

void UIFightReplayPanel::UpdateLifeBars(Slots& icons, LeftRight side) {
  const FightReplayDataEntry& entry = results_->replayDataEntries[static_cast<std::size_t>(currentTurn_)];
  for (ReplaySlot* slot : icons) {
    if (!slot->active()) continue;
    const int index = RatioIndex(slot->Place(), side);
    slot->healthBar()->SetSliderValueOverTime(index < 0 ? 0.0f : entry.Ratio(index), roundsFrequency_);
  }
}

void UIFightReplayPanel::UpdateDeathIcons(Slots& icons) {
  for (ReplaySlot* slot : icons) {
    // Reads the bar itself and not the snapshot, so the mark follows what the bar shows.
    if (slot->healthBar()->SliderValue() < kDeadBelow) slot->deadImage()->SetShown(true);
  }
}

void UIFightReplayPanel::OnClicked() {
  autoCloseTimeLeft_ = kAutoCloseAfterClick;
  if (init_) {
    init_ = false;
    // Going to the last index lets the next step set the final life bars, and the step after it
    // show the result. The index cannot be negative, as StartReplay never stores empty results.
    if (results_) currentTurn_ = static_cast<int>(results_->replayDataEntries.size()) - 1;
  } else if (!closing()) {
    Close();
  }
}

void UIFightReplayPanel::Close() {
  // Set first, because Update tests it: without it, each frame after the countdown would close
  // again and reopen the post-fight panel.
  SetClosing(true);
  backable_.Disable(true, false, true, false);
  if (activatePostCombat_ && postFight_ && results_) postFight_->Activate(arenaIcon_, *results_, true, nullptr);
}

void UIFightReplayPanel::OnDisable() { init_ = false; }

}  // namespace zv

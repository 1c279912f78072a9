/*
 * Keeps one tab button's state, badge and pulse in step. Initialize sets the starting state from
 * the game's heroes and recipes, and SetState applies a change of state along with its effect on
 * the badge and the pulse. Press does not change state_ itself: it passes the tab to the interface
 * root. wasDisabled_ ties locking to the pulse: Initialize sets it on a locked tab, and the next
 * change to Enabled pulses once and clears it.
 */
#include "ui/shell/UITabButton.h"

#include "flow/GameManager.h"
#include "ui/shell/UIManager.h"

namespace zv {

// The base is initialised before the members, so caption is read for the node name before it is
// moved into caption_.
UITabButton::UITabButton(Tabs tab, UIManager& root, QString caption, QString iconName)
    : Node(caption + QStringLiteral("TabButton")),
      tab_(tab),
      root_(root),
      caption_(std::move(caption)),
      iconName_(std::move(iconName)) {
  Adopt(animation_);
  // The pulse: the button swells twice and settles; the blank clip holds it at rest.
  animation_.AddClip({kPulseClip,
                      1.2f,
                      false,
                      {track::Scale(pose_, {{0, 1}, {0.2f, 1.25f}, {0.45f, 0.95f}, {0.7f, 1.15f}, {1.2f, 1}})}});
  animation_.AddClip({kBlankClip, 0.1f, false, {track::Scale(pose_, {{0, 1}, {0.1f, 1}})}});
  clicked_ = button_.Clicked.Subscribe([this] { Press(); });
  SetNotificationCount(0);
}

void UITabButton::SetNotificationCount(int count) {
  if (count <= 0) {
    notificationCount_ = 0;
    notificationIcon_.SetShown(false);
    notificationText_.SetText(QString());
    return;
  }
  // The true count is kept even when the badge shows dots: 12 shows "...", and AddNotification(-4)
  // then brings it to "8".
  notificationCount_ = count;
  notificationIcon_.SetShown(true);
  notificationText_.SetText(count < 10 ? QString::number(count) : QStringLiteral("..."));
}

void UITabButton::SetState(UITabButtonState state) {
  state_ = state;
  Q_EMIT stateChanged();
  switch (state) {
    case UITabButtonState::Enabled:
      if (wasDisabled_) {
        Pulse();
        wasDisabled_ = false;
      }
      break;
    case UITabButtonState::Disabled:
      SetNotificationCount(0);
      break;
    case UITabButtonState::Selected:
      if (tab_ == Tabs::Roster) SetNotificationCount(0);
      break;
  }
}

void UITabButton::Initialize() {
  GameManager* game = GameManager::Instance();
  // Without a GameManager there are no heroes and no recipes, so Map and Workshop start locked.
  const bool heroes = game && !game->RecruitedAdventurers().empty();
  switch (tab_) {
    case Tabs::Guild:
    case Tabs::Store:
      SetState(UITabButtonState::Enabled);
      break;
    case Tabs::Roster:
      SetState(UITabButtonState::Enabled);
      if (!heroes) Pulse();
      break;
    case Tabs::Map:
      if (heroes) {
        SetState(UITabButtonState::Enabled);
      } else {
        wasDisabled_ = true;
        SetState(UITabButtonState::Disabled);
      }
      break;
    case Tabs::Workshop:
      if (game && !game->DiscoveredRecipes().empty()) {
        SetState(UITabButtonState::Enabled);
      } else {
        wasDisabled_ = true;
        SetState(UITabButtonState::Disabled);
      }
      break;
    case Tabs::Global:
      break;
  }
}

void UITabButton::Press() {
  if (state_ == UITabButtonState::Disabled) return;
  switch (tab_) {
    case Tabs::Roster:
    case Tabs::Workshop:
      root_.OnCraftingOrRosterTabButtonPressed(tab_);
      break;
    case Tabs::Map:
      root_.OnMapTabButtonPressed();
      break;
    case Tabs::Guild:
    case Tabs::Store:
      root_.ChangeTab(tab_);
      break;
    case Tabs::Global:
      break;
  }
  // Brings a pulse that is still playing back to rest scale once the tab has been pressed.
  animation_.CrossFade(kBlankClip, 0.5f);
  animation_.PlayQueued(kBlankClip);
}

void UITabButton::Pulse() { animation_.Play(kPulseClip); }

}  // namespace zv

/*
 * Keeps a stack of open screens per tab, plus a Global stack that takes precedence over them, and
 * decides from these what the back button closes. Screens are added and removed as they open and
 * close, and each change refreshes the bars. Closing goes through the screen's own Disable, and
 * the stacks hold plain pointers, so a screen must be forgotten before it is destroyed.
 */
#include "ui/shell/BackButtonManager.h"

#include <algorithm>
#include <utility>

#include "flow/ZoneManager.h"
#include "ui/shell/NavigationRoot.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

Tabs BackButtonManager::CurrentTab() const { return root_ ? root_->CurrentTab() : Tabs::Guild; }

UIBackableObject* BackButtonManager::GetCurrentScreen() const {
  if (const auto& global = Stack(Tabs::Global); !global.empty()) return global.back();
  const auto& tab = Stack(CurrentTab());
  return tab.empty() ? nullptr : tab.back();
}

void BackButtonManager::AddActiveScreen(UIBackableObject& screen) {
  auto& stack = Stack(screen.Tab());
  // A screen already on its stack keeps its place and is not added twice.
  if (std::ranges::find(stack, &screen) != stack.end()) return;
  stack.push_back(&screen);
  if (root_) root_->HideParticles();
  RefreshTopAndBotBars();
}

void BackButtonManager::RemoveActiveScreen(UIBackableObject& screen) {
  auto& stack = Stack(screen.Tab());
  auto it = std::ranges::find(stack, &screen);
  if (it == stack.end()) return;
  stack.erase(it);
  // Asked after the erase, so this is the screen now in front, possibly on another stack. The
  // particles return only when Guild has nothing open, Global included.
  if (UIBackableObject* current = GetCurrentScreen()) {
    current->Uncovered();
  } else if (CurrentTab() == Tabs::Guild && root_) {
    root_->ShowParticles();
  }
  RefreshTopAndBotBars();
}

// Drops the pointer from every stack without calling the screen, showing another or refreshing the
// bars.
void BackButtonManager::Forget(UIBackableObject& screen) {
  for (auto& stack : stacks_) std::erase(stack, &screen);
}

void BackButtonManager::HideLowerScreens(UIBackableObject& newScreen) {
  // The current tab's stack, whichever stack the new screen is on; the top entry stays.
  const auto& stack = Stack(CurrentTab());
  // Written as i + 1 < size because size - 1 would wrap on an empty stack. With A, B, C and C new,
  // A and B are hidden unless they are main screens.
  for (std::size_t i = 0; i + 1 < stack.size(); ++i) {
    UIBackableObject* entry = stack[i];
    if (entry == &newScreen) break;
    if (!entry->MainScreen()) entry->Panel().SetActive(false);
  }
}

void BackButtonManager::ShowLowerScreens(UIBackableObject& disabledScreen) {
  const auto& stack = Stack(disabledScreen.Tab());
  if (stack.size() < 2) return;
  // Starts just below the top and stops after the first full screen, which is shown too. With A,
  // B, C, D and B full, C and B come back and A is left as it is.
  for (std::size_t i = stack.size() - 1; i-- > 0;) {
    UIBackableObject* entry = stack[i];
    entry->Panel().SetActive(true);
    if (UIBackableObject* child = entry->TabChild()) child->Panel().SetActive(true);
    if (entry->FullScreen()) break;
  }
}

void BackButtonManager::RefreshTopAndBotBars() {
  if (!root_) return;
  bool top = true;
  bool bot = true;
  // One screen is enough to hide a bar for the whole tab; Global screens have no say.
  for (const UIBackableObject* screen : Stack(CurrentTab())) {
    top = top && !screen->HideTopBar();
    bot = bot && !screen->HideBotBar();
  }
  if (Node* bar = root_->TopBar()) bar->SetActive(top);
  if (Node* bar = root_->BotBar()) bar->SetActive(bot);
}

void BackButtonManager::Update() {
  // Clears the flag as it reads it, so a press is handled once.
  if (!std::exchange(backPressed_, false)) return;
  Back();
}

void BackButtonManager::Back() {
  const UIBackableObject* current = GetCurrentScreen();
  if ((current && current->BlockBackButton()) || (root_ && root_->CombatTutorialBlocking())) return;
  if (!Stack(Tabs::Global).empty()) {
    CloseMostRecentScreen();
    return;
  }
  const Tabs tab = CurrentTab();
  // A reference, so the size test after closing a screen sees the shortened stack.
  const auto& stack = Stack(tab);
  if (tab == Tabs::Guild && stack.empty()) {
    if (UIBackableObject* exit = root_ ? root_->ExitGamePanel() : nullptr) exit->Enable(false, true, false);
  } else if (tab != Tabs::Guild && stack.size() == 3) {
    CloseMostRecentScreen();
    // Back on the tab page, which a screen over it may have left transparent.
    if (stack.size() > 1) stack[1]->Show();
  } else if (tab != Tabs::Guild && stack.size() <= 2) {
    // With at most two entries the tab has nothing left to close, so back leads to Guild.
    if (root_) root_->TryChangeTab(Tabs::Guild);
  } else {
    // Guild with a screen open, or another tab with more than three entries.
    CloseMostRecentScreen();
  }
}

// Returns the screen it asked to close, or null if there was none, as for a non-Guild tab with a
// single entry.
UIBackableObject* BackButtonManager::CloseMostRecentScreen() {
  UIBackableObject* screen = nullptr;
  if (const auto& global = Stack(Tabs::Global); !global.empty()) {
    screen = global.back();
  } else {
    const Tabs tab = CurrentTab();
    const auto& stack = Stack(tab);
    // A tab's main screen is never closed this way.
    if (!stack.empty() && (tab == Tabs::Guild || stack.size() >= 2)) screen = stack.back();
  }
  if (screen) screen->Disable(false, true, true, false);
  return screen;
}

void BackButtonManager::ResetTab(Tabs tab, bool fade) {
  auto& stack = Stack(tab);
  // The two lowest entries stay: a stack of four closes two screens, top first.
  while (stack.size() > 2) {
    UIBackableObject* top = stack.back();
    const std::size_t before = stack.size();
    top->Disable(fade);
    // A screen that stays on the stack after closing (one that never leaves it) ends the walk rather
    // than looping on it.
    if (stack.size() >= before && stack.back() == top) break;
  }
  if (tab == Tabs::Map) {
    if (ZoneManager* zones = ZoneManager::Instance()) zones->SetCurrentArea(-1);
  }
}

TipCategory BackButtonManager::GetCurrentTipCategory() const {
  // Entry 0 of a stack never gives the topic, in the Global stack too.
  for (Tabs tab : {Tabs::Global, CurrentTab()}) {
    const auto& stack = Stack(tab);
    // Compares before decrementing, so a stack of three checks entries 2 and 1, and an empty one
    // ends at once.
    for (std::size_t i = stack.size(); i-- > 1;)
      if (stack[i]->GetTipCategory() != TipCategory::None) return stack[i]->GetTipCategory();
  }
  return CurrentTab() == Tabs::Guild ? TipCategory::Guild : TipCategory::None;
}

}  // namespace zv

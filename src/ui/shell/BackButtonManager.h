#pragma once
// The screen stacks, one per tab, and the back key. Screen components push themselves as they open
// and leave as they close; the back key closes the newest screen, returns to the tab page, goes to the
// guild tab or offers to quit. The manager also keeps the top and bottom bars in step with the screens
// open on the current tab, hides and re-shows the screens under full-screen panels, and tells which
// help topic belongs to what is shown.
//
// Layout of a tab's stack: entry 0 the tab's main screen, entry 1 its tab page, then the screens opened
// on that tab in order. The guild tab has no main screen: its stack is empty while the guild hall shows.
// The Global stack holds the popups open over whatever tab is current.
//
// One manager lives for the run (the interface builds it; Instance() finds it) and is handed to the game
// manager as its back navigation (GameScreens::back). The game manager polls it once per frame, before
// the clock advances: Update() runs Back() when the back key went down; its on-screen back button calls
// Back().
#include <array>
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "flow/GameScreens.h"

namespace zv {

class NavigationRoot;
class UIBackableObject;

class BackButtonManager final : public BackNavigation, public Singleton<BackButtonManager> {
 public:
  explicit BackButtonManager(NavigationRoot* root = nullptr) : root_(root) {}

  NavigationRoot* Root() const { return root_; }
  void SetRoot(NavigationRoot* root) { root_ = root; }

  // The live stack of the tab, bottom first.
  const std::vector<UIBackableObject*>& GetCurrentScreens(Tabs tab) const { return Stack(tab); }
  // The top popup, else the top of the current tab's stack, else none.
  UIBackableObject* GetCurrentScreen() const;

  // Pushes the screen on its own tab's stack unless it is there already.
  void AddActiveScreen(UIBackableObject& screen);
  void AddMainScreen(UIBackableObject& screen) { AddActiveScreen(screen); }
  void RemoveActiveScreen(UIBackableObject& screen);
  // Takes a screen that is going away off its stack, with no other effect.
  void Forget(UIBackableObject& screen);

  // Deactivates the screens under a full-screen panel just shown (main screens stay).
  void HideLowerScreens(UIBackableObject& newScreen);
  // Re-activates the screens under a closing full-screen panel, down to the next full-screen one.
  void ShowLowerScreens(UIBackableObject& disabledScreen);
  void RefreshTopAndBotBars();

  // The device's back key went down; the next poll acts on it.
  void PressBack() { backPressed_ = true; }
  // The per-frame poll.
  void Update() override;
  // The back key and the on-screen back button.
  void Back() override;
  // Closes the newest screen and returns it; none when only a tab's main screen is left.
  UIBackableObject* CloseMostRecentScreen();
  // Closes the screens of the tab above its tab page.
  void ResetTab(Tabs tab, bool fade);
  TipCategory GetCurrentTipCategory() const;

 private:
  std::vector<UIBackableObject*>& Stack(Tabs tab) { return stacks_[static_cast<std::size_t>(tab)]; }
  const std::vector<UIBackableObject*>& Stack(Tabs tab) const { return stacks_[static_cast<std::size_t>(tab)]; }
  Tabs CurrentTab() const;

  NavigationRoot* root_;
  std::array<std::vector<UIBackableObject*>, kTabCount> stacks_;
  bool backPressed_ = false;
};

}  // namespace zv

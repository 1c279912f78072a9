/*
 * Decides whether taps are blocked from two pieces of shared state: the weak list of open screens,
 * and a countdown that a removal starts and Update runs down.
 */
#include "core/ClickManager.h"

namespace zv {

bool ClickManager::IsUIActive() {
  if (clickThroughFrames_ > 0) return true;
  // Not reached while the countdown runs, so ActiveCount may still include destroyed screens then.
  std::erase_if(activeUIScripts_, [](const std::weak_ptr<const void>& screen) { return screen.expired(); });
  return !activeUIScripts_.empty();
}

void ClickManager::AddUIActiveScript(const LifeToken& screen) { activeUIScripts_.push_back(screen.Watch()); }

void ClickManager::RemoveUIActiveScript(const LifeToken& screen) {
  auto watch = screen.Watch();
  std::erase_if(activeUIScripts_, [&](const std::weak_ptr<const void>& s) { return LifeToken::Same(s, watch); });
  // Starts even when the screen was not listed.
  clickThroughFrames_ = 2;
}

void ClickManager::Update(const PointerButtons& buttons) {
  if (clickThroughFrames_ > 0) --clickThroughFrames_;
  // A release prunes the screens that were destroyed without removing themselves.
  if ((buttons.primaryReleased || buttons.secondaryReleased) && !buttons.middlePressed) IsUIActive();
}

}  // namespace zv

#pragma once
// What the screen stacks and the screen component need of the interface root: the current tab, the
// bars they hide, the input blocker of transitions, the help particles and the few panels the back key
// and the lists reach. The interface root implements it and hands itself to the BackButtonManager;
// tests use a fake. Every pointer may be null, and what would go to a missing part is skipped.
#include <vector>

#include "core/Enums.h"

namespace zv {

class Node;
class ParticleEmitter;
class UIBackableObject;

class NavigationRoot {
 public:
  virtual ~NavigationRoot() = default;

  virtual Tabs CurrentTab() const = 0;
  // Switches to the tab when it can be selected now; false when it could not (a popup was up, and is
  // closed instead).
  virtual bool TryChangeTab(Tabs tab) = 0;
  // Keeps the input blocker up for this frame (and, as the root decides, one more).
  virtual void SetIsFading() = 0;
  // The guild hall's ambient particles.
  virtual void ShowParticles() = 0;
  virtual void HideParticles() = 0;
  // The particles that point at the help button while the current screen has an unseen tip.
  virtual ParticleEmitter* TutorialParticles() = 0;
  virtual Node* TopBar() = 0;
  virtual Node* BotBar() = 0;
  // The "quit the game?" popup that back opens on the empty guild tab.
  virtual UIBackableObject* ExitGamePanel() = 0;
  // The guided fight tutorial's blocker is up: the back key does nothing.
  virtual bool CombatTutorialBlocking() const = 0;
  // The filter panels that any touch on an item list closes (crafting, equipment selection).
  virtual std::vector<UIBackableObject*> ListFilterPanels() = 0;
};

}  // namespace zv

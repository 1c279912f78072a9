#pragma once
// The scene's part of the guided overlays: their rules, over the screens that the steps run on.
#include <functional>

namespace zv {

struct FightScreens;
struct HeroPages;
class UIManager;

// What the overlays ask of screens that other modules own; a missing one passes its steps over.
struct GuideLinks {
  std::function<bool()> heroPageOpen;
  std::function<bool()> heroPageOverMap;  // the hero page, opened from the team setup, shows over it
  std::function<int()> emptyRuneSlot;     // the first open rune slot of the hero page, -1 for none
  std::function<bool()> selectionOpen;    // the equipment selection
  std::function<bool()> runeToEquip;      // the player owns a rune that no hero wears
  std::function<bool()> craftingOpen;
  std::function<bool()> pathsOpen;
  std::function<bool()> pathNodeDescribed;  // a node of the paths is described
};

// The links to the screens of the interface root and the hero pages, once every module built them.
GuideLinks SceneGuideLinks(UIManager& ui, const HeroPages& heroes);
void ConnectGuidedTutorials(UIManager& ui, FightScreens& fight, const GuideLinks& links);

}  // namespace zv

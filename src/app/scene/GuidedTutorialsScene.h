#pragma once
// The scene's part of the guided overlays: their rules, over the screens that the steps run on.
#include <functional>

namespace zv {

struct FightScreens;
class UIManager;

// What the overlays ask of screens that other modules own; a missing one passes its steps over.
struct GuideLinks {
  std::function<bool()> heroPageOpen;
  std::function<bool()> selectionOpen;  // the equipment selection
  std::function<bool()> runeToEquip;    // the player owns a rune that no hero wears
  std::function<bool()> craftingOpen;
  std::function<bool()> pathsOpen;
};

// The links as the interface root holds them, once every module has built its screens.
GuideLinks SceneGuideLinks(UIManager& ui);
void ConnectGuidedTutorials(UIManager& ui, FightScreens& fight, GuideLinks links);

}  // namespace zv

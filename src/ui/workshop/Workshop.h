#pragma once
// Setting up the workshop's views in a program or a test, after the kit, the shell and the roster.
class QQmlEngine;

namespace zv {

// Registers the workshop's QML module (Zv.Workshop) with the engine.
void InstallWorkshop(QQmlEngine& engine);

}  // namespace zv

namespace zv {

class Scene;
class UIBuyEnhancementPanel;
class UIManager;
class UIWorkshopIconTappedPanel;
class UIWorkshopPanel;
class WorkshopHooks;

// The workshop's screens in the main scene, for the build functions of the screens beside them (the
// crafting screen, the job results, the tree), which fill the links they serve.
struct WorkshopScreens {
  UIWorkshopPanel& page;
  UIWorkshopIconTappedPanel& busySlot;
  UIBuyEnhancementPanel& buyEnhancement;
  WorkshopHooks& links;
};

// Adds the workshop's screens to the main scene: the workshop page under the workshop tab with its job
// slots, the unlock, upgrade-all, busy-slot and material purchase popups, their views, and the game
// manager's workshop hooks (saving and restoring the jobs, the gem and upgrade-tree buttons).
WorkshopScreens BuildWorkshopScreens(Scene& scene, UIManager& ui);

}  // namespace zv

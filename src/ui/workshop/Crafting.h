#pragma once
// The screens beside the workshop's slots: the crafting screen, the job results and new-recipe popups,
// and the workshop upgrade tree.

namespace zv {

class Scene;
class UIManager;
struct WorkshopScreens;

// Adds them to the main scene under the workshop tab and the popup layer, with their views, and fills
// the workshop's links they serve.
void BuildCraftingScreens(Scene& scene, UIManager& ui, WorkshopScreens& workshop);

}  // namespace zv

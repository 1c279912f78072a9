#pragma once
// The equipment screens in the main scene.
namespace zv {

class ItemScreens;
class Scene;
class UIManager;

// Adds the equipment selection screen with its filter sub-panel, the comparison screen and the infusion
// screen with its stat picker to the popups, and their views. The interface root's
// EquipmentSelectionPanel, EquipmentComparisonPanel and InfusionPanel are their screen components;
// the workshop fills the selection screen's links from its own build function. The item cards' infusion
// area opens the infusion screen.
void BuildSelectionScreens(Scene& scene, UIManager& ui, ItemScreens& items);

}  // namespace zv

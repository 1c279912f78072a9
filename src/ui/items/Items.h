#pragma once
// Setting up the item screens' views in a program or a test, and their screens in the main scene.
class QQmlEngine;

namespace zv {

class ItemScreens;
class MapScreens;
class Scene;
class UIManager;

// Registers the item screens' QML module (Zv.Items) with the engine.
void InstallItems(QQmlEngine& engine);

// Adds the item cards (the material, equipment and infusion popups) to the main scene and lets the
// map's reward rows open them; the other modules' build functions take the result and fill its hooks.
ItemScreens& BuildItemsScreens(Scene& scene, UIManager& ui, MapScreens& map);

}  // namespace zv

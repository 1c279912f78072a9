#pragma once
// Setting up the map's views in a program or a test, and its screens in the main scene.
#include <memory>
#include <vector>

class QQmlEngine;

namespace zv {

class Arena;
class MapScreens;
class Scene;
class UIManager;

// Registers the map's QML module (Zv.Map) with the engine, and the shell's it builds on.
void InstallMap(QQmlEngine& engine);

// Builds the map tab under the interface root from the authored arenas: its pages, popups, views,
// arena buttons and the links to the other screens.
MapScreens& BuildMapScreens(Scene& scene, UIManager& ui, const std::vector<std::shared_ptr<Arena>>& arenas);

}  // namespace zv

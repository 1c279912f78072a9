#pragma once
// Setting up the roster's views in a program or a test, after the kit and the shell.
class QQmlEngine;

namespace zv {

// Registers the roster's QML module (Zv.Roster) with the engine.
void InstallRoster(QQmlEngine& engine);

}  // namespace zv

namespace zv {

class Scene;
class UIManager;

// Adds the roster's screens to the main scene: the roster page under the roster tab with its views, the
// game manager's roster hooks and the links the roster's screens use.
void BuildRosterScreens(Scene& scene, UIManager& ui);

}  // namespace zv

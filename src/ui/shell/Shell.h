#pragma once
// Setting up the shell's views in a program or a test, after the kit (InstallKit).
class QQmlEngine;

namespace zv {

class Scene;
class UIManager;

// The shell's part of the main scene: the views of the bars, the guild hall, the popups, the tip panel,
// the overlays and the particles, and what their buttons do.
void BuildShellScreens(Scene& scene, UIManager& ui);

// Registers the shell's QML module (Zv.Shell) with the engine.
void InstallShell(QQmlEngine& engine);

}  // namespace zv

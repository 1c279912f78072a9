#pragma once
// Setting up the roster's views in a program or a test, after the kit and the shell.
class QQmlEngine;

namespace zv {

// Registers the roster's QML module (Zv.Roster) with the engine.
void InstallRoster(QQmlEngine& engine);

}  // namespace zv

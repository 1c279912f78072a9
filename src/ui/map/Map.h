#pragma once
// Setting up the map's views in a program or a test, after the kit and the shell.
class QQmlEngine;

namespace zv {

// Registers the map's QML module (Zv.Map) with the engine, and the shell's it builds on.
void InstallMap(QQmlEngine& engine);

}  // namespace zv

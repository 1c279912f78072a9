#pragma once
// Setting up the shell's views in a program or a test, after the kit (InstallKit).
class QQmlEngine;

namespace zv {

// Registers the shell's QML module (Zv.Shell) with the engine.
void InstallShell(QQmlEngine& engine);

}  // namespace zv

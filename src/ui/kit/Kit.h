#pragma once
// Setting up the kit in a program or a test: fonts, QML types, the icon provider and import paths.
class QQmlEngine;

namespace zv {

// The game's fonts with their fallbacks (one of which supplies the hourglass and other symbols), and
// the text font as the application's default. Call once after the application object exists.
void InstallFonts();

// Registers the kit's QML module and its icon provider with the engine.
void InstallKit(QQmlEngine& engine);

}  // namespace zv

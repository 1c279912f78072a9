#pragma once
// Setting up the meta screens' views in a program or a test, and adding the screens to the main scene.
class QQmlEngine;

namespace zv {

class Scene;
class UIManager;

// Registers the meta screens' QML module (Zv.Meta) with the engine, after the kit and the shell's.
void InstallMeta(QQmlEngine& engine);

// Adds the meta screens to the main scene: the store page as the Store tab's page with its
// confirmation, the save slots on the Guild tab with their popups, the daily-quest page, popup and
// completed-quest card, the codex, the achievement list the games service shows, the options screen
// (opened from the top bar) with its code panel, its confirmations and the hidden reflection tools, and
// what the interface root and the quests ask of them.
void BuildMetaScreens(Scene& scene, UIManager& ui);

}  // namespace zv

#pragma once
// Setting up the hero screens' views in a program or a test, and their screens in the main scene.
class QQmlEngine;

namespace zv {

class Scene;
class UIAdventurerPage;
class UILevelUpPanel;
class UIManager;

// The hero screens the rest of the scene asks after.
struct HeroPages {
  UIAdventurerPage& page;
  UILevelUpPanel& paths;
};

// Registers the hero screens' QML module (Zv.Hero) with the engine, and the map's and the item screens' it builds on.
void InstallHero(QQmlEngine& engine);

// Adds the hero screens to the main scene: the hero page and its path screen under the roster tab, the
// ability popup, their views, the roster's and the team setup's way to the hero page, and the links the
// equipment slots use.
HeroPages BuildHeroScreens(Scene& scene, UIManager& ui);

}  // namespace zv

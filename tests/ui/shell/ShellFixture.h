/*
 * Gives each test its own scene, navigation root, back-button manager and zone manager, wired
 * together before any panel exists. Time moves only when a test ticks the scene, so fades and
 * clips advance by known amounts. A test sets the fake root's fields, opens or closes panels
 * through their screens, then reads the root's counters and compares Stack with Screens, both
 * ordered from bottom to top.
 */
#pragma once
// A scene with the back navigation over a fake interface root, and panels made to order: what every
// shell test needs to open, close and stack screens without a window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/Settings.h"
#include "flow/ZoneManager.h"
#include "save/SaveData_New.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/NavigationRoot.h"
#include "ui/shell/UIBackableObject.h"

namespace zv::test {

// Answers from public fields that a test may change at any moment, and records calls instead of
// acting on them.
class FakeRoot : public NavigationRoot {
 public:
  Tabs CurrentTab() const override { return tab; }
  // Reports success but leaves the current tab as it was; a test that needs another tab sets the
  // field itself.
  bool TryChangeTab(Tabs to) override {
    changes.push_back(to);
    return true;
  }
  // Counts calls, so a fade that raises the blocker in four frames adds 4.
  void SetIsFading() override { ++fadingCalls; }
  void ShowParticles() override { ++particlesShown; }
  void HideParticles() override { ++particlesHidden; }
  ParticleEmitter* TutorialParticles() override { return &help; }
  Node* TopBar() override { return &topBar; }
  Node* BotBar() override { return &botBar; }
  UIBackableObject* ExitGamePanel() override { return exitPanel; }
  bool CombatTutorialBlocking() const override { return tutorialBlocking; }
  std::vector<UIBackableObject*> ListFilterPanels() override { return filterPanels; }

  Tabs tab = Tabs::Guild;
  std::vector<Tabs> changes;
  int fadingCalls = 0;
  int particlesShown = 0;
  int particlesHidden = 0;
  ParticleEmitter help{QStringLiteral("Help")};
  Node topBar{QStringLiteral("TopBar")};
  Node botBar{QStringLiteral("BotBar")};
  UIBackableObject* exitPanel = nullptr;
  bool tutorialBlocking = false;
  std::vector<UIBackableObject*> filterPanels;
};

// A panel that starts closed, with optional "Enable" and "Disable" clips over its alpha.
class Panel : public Node {
 public:
  Panel(Node& parent, const QString& name, ScreenSettings settings) : Node(name, false), screen(*this, settings) {
    parent.Adopt(*this);
  }
  // A length of 0 leaves that clip out: AddClips(1, 0) gives an opening clip alone. The opening
  // clip takes alpha from 0 to 1, the closing one from 1 to 0.
  void AddClips(float enableLength, float disableLength) {
    Adopt(clips);
    if (enableLength > 0)
      clips.AddClip({UIBackableObject::kEnableClip,
                     enableLength,
                     false,
                     {track::Alpha(*screen.group(), {{0, 0}, {enableLength, 1}})}});
    if (disableLength > 0)
      clips.AddClip({UIBackableObject::kDisableClip,
                     disableLength,
                     false,
                     {track::Alpha(*screen.group(), {{0, 1}, {disableLength, 0}})}});
    screen.SetAnimations(&clips);
  }

  ClipPlayer clips;
  UIBackableObject screen;
};

// Supplies fixed answers with no arenas, so the zone state in a test is what the test sets.
class ZoneGameStub : public ZoneGame {
 public:
  SaveData_New& SavedState() override { return data; }
  int GuildLevel() const override { return 1; }
  bool OnIPhone() const override { return false; }
  std::vector<Arena*> GetUnlockedArenas() override { return {}; }
  SaveData_New data;
};

class Shell : public ::testing::Test {
 protected:
  Shell() {
    scene.Root().Adopt(root.topBar);
    scene.Root().Adopt(root.botBar);
    scene.Root().Adopt(root.help);
    // Started last, with the bars and the help particles already in the tree.
    scene.Start();
  }

  // Each panel has its own allocation, so the returned reference stays valid when later calls make
  // the vector grow.
  Panel& Make(const std::string& name, ScreenSettings settings) {
    panels_.push_back(std::make_unique<Panel>(scene.Root(), QString::fromStdString(name), settings));
    return *panels_.back();
  }
  // A tab's main screen with its page, registered as start-up does and shown as its tab is.
  std::pair<Panel*, Panel*> MakeTab(Tabs tab, bool registered = true) {
    Panel& main = Make("Main" + std::to_string(ToInt(tab)), {.tab = tab, .mainScreen = true});
    Panel& page = Make("Page" + std::to_string(ToInt(tab)), {.tab = tab});
    // Linked before Init, so that the page is known when the main screen is registered.
    main.screen.SetTabChild(&page.screen);
    // Without registration both panels stay closed and off the stack, for tests that open the main
    // screen by hand.
    if (registered) {
      main.screen.Init();
      main.SetActive(true);
    }
    return {&main, &page};
  }
  void Frames(int count, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < count; ++i) scene.Tick(dt);
  }
  const std::vector<UIBackableObject*>& Stack(Tabs tab) { return manager.GetCurrentScreens(tab); }
  std::vector<UIBackableObject*> Screens(std::initializer_list<Panel*> panels) {
    std::vector<UIBackableObject*> out;
    for (Panel* p : panels) out.push_back(&p->screen);
    return out;
  }

  ScopedSettings settings;  // a fade time of 0.25 seconds
  FakeRoot root;
  BackButtonManager manager{&root};
  ZoneGameStub zoneGame;
  ZoneManager zones{zoneGame};
  Scene scene;
  // Declared last and so destroyed first, while the scene, manager and root that the panels were
  // used with still exist.
  std::vector<std::unique_ptr<Panel>> panels_;
};

}  // namespace zv::test

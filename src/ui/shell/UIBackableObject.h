#pragma once
// The screen component every panel carries. A panel never shows or hides itself: it opens and closes
// through its component, which picks the way (the panel's "Enable" or "Disable" clip, an alpha fade,
// or at once), keeps the panel on its tab's screen stack for the back key and the tabs, hides the
// screens under a full-screen panel and shows them again, raises the input blocker during
// transitions and decides the help particles when a fade ends.
//
// The component is a node under its panel, so it runs while the panel is active:
//
//   class RewardDialog : public Node {
//     UIBackableObject backable_{*this, {.tab = Tabs::Global}, &clips_};
//   };
//   dialog.Backable().Enable(false, true, false);      // open at once, or with the "Enable" clip
//   dialog.Backable().Disable(false, true, true, false);  // close at once, or with the "Disable" clip
//
// The panel's view draws at the component's group alpha (`backable.group.alpha`).
#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class ClipPlayer;

// A panel's authored settings.
struct ScreenSettings {
  Tabs tab = Tabs::Global;         // the stack the panel belongs to
  bool enableBackButton = true;    // opening pushes it, closing removes it
  bool blockBackButton = false;    // the back key does nothing while it is the topmost screen
  bool hideHelpParticles = false;  // the end of its fade-in stops the help particles
  bool fullScreen = false;         // once shown, the screens under it are deactivated
  bool mainScreen = false;         // entry 0 of its tab's stack for the whole run
  bool useRaycastBlocker = true;   // its transitions raise the input blocker
  TipCategory tipCategory = TipCategory::None;
  bool hideTopBar = false;  // while on the current tab's stack
  bool hideBotBar = false;

  // A piece that comes and goes with the screen around it, or floats over every tab: on no screen
  // stack (the back key never reaches it) and raising no input blocker.
  static ScreenSettings OnNoStack() {
    ScreenSettings settings;
    settings.enableBackButton = false;
    settings.useRaycastBlocker = false;
    return settings;
  }
};

class UIBackableObject : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ScreenState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Group, group)

 public:
  static constexpr const char* kEnableClip = "Enable";
  static constexpr const char* kDisableClip = "Disable";

  // Joins the panel's node; `animations` is the panel's clip player, if it has clips.
  explicit UIBackableObject(Node& panel, ScreenSettings settings = {}, ClipPlayer* animations = nullptr);
  // Leaves the screen stacks.
  ~UIBackableObject() override;

  // The tab page shown together with a tab root.
  void SetTabChild(UIBackableObject* child) { tabChild_ = child; }
  void SetAnimations(ClipPlayer* animations);

  Node& Panel() const { return panel_; }
  const ScreenSettings& Settings() const { return settings_; }
  Tabs Tab() const { return settings_.tab; }
  bool MainScreen() const { return settings_.mainScreen; }
  TipCategory GetTipCategory() const { return settings_.tipCategory; }
  UIBackableObject* TabChild() const { return tabChild_; }
  bool FullScreen() const { return settings_.fullScreen; }
  bool BlockBackButton() const { return settings_.blockBackButton; }
  bool HideTopBar() const { return settings_.hideTopBar; }
  bool HideBotBar() const { return settings_.hideBotBar; }

  // `refreshTopPanels` has no effect; it stays for the callers' sake.
  void Enable(bool fade, bool refreshTopPanels, bool skipAnims);
  void Enable(bool fade) { Enable(fade, false, false); }
  void Disable(bool useTimer, bool refreshTopPanels, bool showLowerScreens, bool skipAnims);
  void Disable(bool useTimer) { Disable(useTimer, false, true, false); }
  void SetEnabled(bool enabled, bool fade);
  // Only the alpha, nothing else.
  void Show() { group_.SetAlpha(1); }
  void Hide() { group_.SetAlpha(0); }
  float Alpha() const { return group_.alpha(); }
  // Start-up registration of a panel that starts hidden, before it is deactivated: a main screen
  // becomes entry 0 of its tab's stack and its tab page, shown, entry 1.
  void Init();
  // The end of the "Disable" clip: the panel goes inactive, rewound to the clip's first frame.
  void OnEndAnimationEnded();

  // A fade runs (in either direction).
  bool Fading() const { return timer_ > 0; }
  bool FadingOut() const { return timer_ > 0 && !enable_; }

  // Raised when the screen above this one closed and this one is the current screen again.
  Event<> Uncovered;

 protected:
  void Update(float dt) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool PlayClip(const char* name);
  bool Pushes() const { return settings_.enableBackButton && !settings_.mainScreen; }
  void EndOfFade();
  void DecideHelpParticles();

  Node& panel_;
  ScreenSettings settings_;
  ClipPlayer* animations_ = nullptr;
  UIBackableObject* tabChild_ = nullptr;
  Connection clipEnded_;

  float timer_ = 0;           // seconds left of the alpha fade
  float fadeLength_ = 0;      // the fade time when it began
  bool enable_ = false;       // the last fade was a fade-in
  float animationTimer_ = 0;  // seconds left of the clip being played
  float animationDuration_ = 0;
};

}  // namespace zv

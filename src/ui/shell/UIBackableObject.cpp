#include "ui/shell/UIBackableObject.h"

#include "core/settings/UISettings.h"
#include "flow/ZoneManager.h"
#include "save/SaveLoad.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Particles.h"
#include "ui/shell/BackButtonManager.h"
#include "ui/shell/NavigationRoot.h"

namespace zv {

namespace {

// The share of a clip during which the input blocker stays up.
constexpr float kBlockedClipShare = 0.7f;

BackButtonManager* Manager() { return BackButtonManager::Instance(); }

NavigationRoot* Root() {
  BackButtonManager* manager = Manager();
  return manager ? manager->Root() : nullptr;
}

// Without a save service (tests of single panels) no tip counts as seen.
std::int32_t TipsSeen() {
  SaveLoad* save = SaveLoad::Instance();
  return save ? save->Data().TipsSeen : 0;
}

}  // namespace

UIBackableObject::UIBackableObject(Node& panel, ScreenSettings settings, ClipPlayer* animations)
    : Node(panel.name() + QStringLiteral(".Screen")), panel_(panel), settings_(settings) {
  panel.Adopt(*this);
  SetAnimations(animations);
}

UIBackableObject::~UIBackableObject() {
  if (BackButtonManager* manager = Manager()) manager->Forget(*this);
}

void UIBackableObject::SetAnimations(ClipPlayer* animations) {
  animations_ = animations;
  clipEnded_ = animations ? animations->ClipEnded.Subscribe([this](const std::string& clip) {
    if (clip == kDisableClip) OnEndAnimationEnded();
  })
                          : Connection();
}

bool UIBackableObject::PlayClip(const char* name) {
  if (!animations_ || !animations_->Play(name)) return false;
  group_.SetAlpha(1);
  animationTimer_ = animationDuration_ = animations_->Length(name);
  return true;
}

void UIBackableObject::Enable(bool fade, bool /*refreshTopPanels*/, bool skipAnims) {
  BackButtonManager* manager = Manager();
  group_.SetInteractable(true);
  if (panel_.active() && enable_) {
    // A fade-in in progress ends at once, without what the end of a fade does.
    timer_ = 0;
    group_.SetAlpha(1);
    return;
  }
  // Opening ends a running fade-out: otherwise the panel would be pushed and then vanish at the
  // fade's end while still on its stack, where nothing could close it.
  if (FadingOut()) timer_ = 0;
  panel_.SetActive(true);

  const float fadeTime = UISettings::Instance().fadeTime;
  if (skipAnims || !PlayClip(kEnableClip)) {
    if (tabChild_) {
      if (manager && manager->GetCurrentScreens(settings_.tab).size() > 1)
        tabChild_->Show();
      else
        tabChild_->Enable(fade, false, false);
    }
    if (fade && fadeTime > 0) {
      group_.SetAlpha(0);
      enable_ = true;
      timer_ = fadeLength_ = fadeTime;
    } else {
      // A fade of no length is an opening at once. Pushed first, so that the walk under it stops here.
      group_.SetAlpha(1);
      if (manager && Pushes()) manager->AddActiveScreen(*this);
      if (manager && settings_.fullScreen) manager->HideLowerScreens(*this);
    }
  }
  if (manager && Pushes()) manager->AddActiveScreen(*this);
}

void UIBackableObject::Disable(bool useTimer, bool /*refreshTopPanels*/, bool showLowerScreens, bool skipAnims) {
  BackButtonManager* manager = Manager();
  const bool reShow = showLowerScreens && settings_.enableBackButton && settings_.fullScreen;
  if (!panel_.active() && !settings_.mainScreen) {
    if (manager) {
      manager->RemoveActiveScreen(*this);
      if (reShow) manager->ShowLowerScreens(*this);
    }
    return;
  }
  // A closing screen takes no more presses: the last part of its clip or fade blocks nothing, and a
  // tap there goes to what it uncovers.
  group_.SetInteractable(false);
  if (skipAnims || !PlayClip(kDisableClip)) {
    if (FadingOut()) return;
    const float fadeTime = UISettings::Instance().fadeTime;
    if (useTimer && fadeTime > 0) {
      // A fade-in in progress turns into a fade-out from full alpha.
      group_.SetAlpha(1);
      enable_ = false;
      timer_ = fadeLength_ = fadeTime;
    } else {
      panel_.SetActive(false);
    }
    if (manager && reShow && !settings_.mainScreen) manager->ShowLowerScreens(*this);
  }
  if (manager && Pushes()) manager->RemoveActiveScreen(*this);
}

void UIBackableObject::SetEnabled(bool enabled, bool fade) {
  if (enabled)
    Enable(fade, false, false);
  else
    Disable(fade, false, true, false);
}

void UIBackableObject::Init() {
  BackButtonManager* manager = Manager();
  if (!manager) return;
  if (settings_.mainScreen) manager->AddMainScreen(*this);
  if (tabChild_) {
    tabChild_->Panel().SetActive(true);
    manager->AddActiveScreen(*tabChild_);
  }
}

void UIBackableObject::OnEndAnimationEnded() {
  panel_.SetActive(false);
  if (animations_) animations_->Sample(kDisableClip, 0);
}

void UIBackableObject::Update(float dt) {
  NavigationRoot* root = Root();
  if (animationTimer_ > 0 && settings_.useRaycastBlocker) {
    animationTimer_ -= dt;
    if (1 - animationTimer_ / animationDuration_ <= kBlockedClipShare && root) root->SetIsFading();
  }
  if (timer_ <= 0) return;
  if (settings_.useRaycastBlocker && root) root->SetIsFading();
  // From the time before this frame's step, so that the first frame shows 0 (or 1) exactly.
  group_.SetAlpha(enable_ ? 1 - timer_ / fadeLength_ : timer_ / fadeLength_);
  timer_ -= dt;
  if (timer_ > 0) return;
  timer_ = 0;
  EndOfFade();
}

void UIBackableObject::EndOfFade() {
  DecideHelpParticles();
  if (enable_) {
    group_.SetAlpha(1);
    BackButtonManager* manager = Manager();
    if (manager && settings_.fullScreen && !settings_.mainScreen) manager->HideLowerScreens(*this);
  } else {
    group_.SetAlpha(0);
    panel_.SetActive(false);
  }
}

void UIBackableObject::DecideHelpParticles() {
  NavigationRoot* root = Root();
  ParticleEmitter* particles = root ? root->TutorialParticles() : nullptr;
  if (!particles) return;
  if (settings_.hideHelpParticles && enable_) {
    particles->Stop(true);
  } else if (settings_.enableBackButton || settings_.mainScreen) {
    const auto category = ToInt(Manager()->GetCurrentTipCategory());
    if ((TipsSeen() & category) == category)
      particles->Stop(true);
    else
      particles->Play();
  }
}

void UIBackableObject::OnEnable() {
  if (panel_.name().contains(QStringLiteral("WorldMap"))) {
    if (ZoneManager* zones = ZoneManager::Instance()) zones->SetCurrentArea(-1);
  }
}

void UIBackableObject::OnDisable() {
  // The clip stops with the panel, and so does the input block that follows it.
  if (animations_) animations_->Stop();
  animationTimer_ = 0;
}

}  // namespace zv

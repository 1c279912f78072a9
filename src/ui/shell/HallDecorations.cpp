#include "ui/shell/HallDecorations.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Random.h"
#include "ui/kit/Clips.h"

namespace zv {

namespace {

void Report(HallTaps* hall, int clickIndex) {
  if (hall && clickIndex >= 0) hall->OnPressed(clickIndex);
}

}  // namespace

// ===== Hover ===================================================================================

Hover::Hover(QString name, HoverMotion motion, int clickIndex)
    : Node(std::move(name)), clickIndex(clickIndex), motion_(motion), particles_(QStringLiteral("Particles")) {
  Adopt(particles_);
}

void Hover::OnCreate() { startingPosition_ = QPointF(x(), y()); }

void Hover::Wake() {
  awakeLeft_ = kHallAwakeSeconds;
  if (!resting_) return;
  resting_ = false;
  // At rest the bob is at its middle, where the cosine is 0: it goes on from there, downwards.
  time_ = motion_.frequency > 0 ? std::numbers::pi_v<float> / (2 * motion_.frequency) : 0;
}

void Hover::Update(float dt) {
  if (resting_ && shakingTimer_ <= 0) return;
  time_ += dt;
  if (!resting_) {
    const float before = heightMod_;
    heightMod_ = std::cos(time_ * motion_.frequency) * motion_.amplitude;
    if (awakeLeft_ > 0) {
      awakeLeft_ = std::max(0.0f, awakeLeft_ - dt);
    } else if ((before <= 0) != (heightMod_ <= 0)) {
      // Its time is up and the bob has just passed its middle: it stops there.
      heightMod_ = 0;
      resting_ = true;
    }
  }
  float newX = x();
  if (shakingTimer_ > 0) {
    // Held at 0 at the end, so that the last frame of a shake leaves the prop where the shake began.
    shakingTimer_ = std::max(0.0f, shakingTimer_ - dt);
    currentAmplitude_ = motion_.shakeAmplitude * shakingTimer_ / motion_.shakeDuration;
    const float s = std::sin((motion_.shakeDuration - shakingTimer_) * motion_.shakeSpeed);
    newX = reverse_ ? startingShakeX_ - s * currentAmplitude_ : startingShakeX_ + s * currentAmplitude_;
  }
  SetX(newX);
  SetY(static_cast<float>(startingPosition_.y()) + heightMod_);
}

void Hover::pointerDown() {
  if (!allowClicks) return;
  Wake();
  reverse_ = SharedRandom().Range(0.0f, 1.0f) > 0.5f;
  shakingTimer_ = motion_.shakeDuration;
  currentAmplitude_ = motion_.shakeAmplitude;
  startingShakeX_ = x();
  particles_.Play();
  Report(guildMenu, clickIndex);
}

// ===== UIParticleTrigger =======================================================================

UIParticleTrigger::UIParticleTrigger(QString name, int effects, int clickIndex)
    : Node(std::move(name)), clickIndex(clickIndex) {
  for (int i = 0; i < effects; ++i)
    particles_.push_back(&Make<ParticleEmitter>(QStringLiteral("Particles") + QString::number(i)));
}

QVariantList UIParticleTrigger::particles() const {
  QVariantList list;
  for (ParticleEmitter* effect : particles_) list.append(QVariant::fromValue(effect));
  return list;
}

void UIParticleTrigger::pointerDown() {
  for (ParticleEmitter* effect : particles_) {
    if (effect->IsPlaying()) break;
    effect->Play();
  }
  Report(guildMenu, clickIndex);
}

// ===== UICarpet ================================================================================

UICarpet::UICarpet(QString name, int clickIndex)
    : Node(std::move(name)), clickIndex(clickIndex), particles_(QStringLiteral("Particles")) {
  Adopt(particles_);
}

void UICarpet::pointerDown(double x, double y) {
  SetParticlesAt(QPointF(x, y));
  particles_.Play();
  Report(guildMenu, clickIndex);
}

// ===== UIKittyCat ==============================================================================

UIKittyCat::UIKittyCat(QString name) : Node(std::move(name)) {
  tapped_ = button_.Clicked.Subscribe([this] { OnTapped(); });
}

void UIKittyCat::OnCreate() {
  for (Node* child : Children()) {
    if (auto* clips = qobject_cast<ClipPlayer*>(child)) {
      animation_ = clips;
      break;
    }
  }
}

// The player stops when the cat leaves the room; it sits idle again when it comes back.
void UIKittyCat::OnEnable() { Wake(); }

void UIKittyCat::Wake() {
  awakeLeft_ = kHallAwakeSeconds;
  if (animation_ && !animation_->IsPlaying()) animation_->Play(kIdle);
}

void UIKittyCat::Update(float dt) {
  if (yawnDuration_ > 0) yawnDuration_ -= dt;
  if (peekDuration_ > 0) peekDuration_ -= dt;
  if (awakeLeft_ <= 0) return;
  awakeLeft_ -= dt;
  // Another breath while awake; once asleep the last one ends where every breath does.
  if (awakeLeft_ > 0 && animation_ && !animation_->IsPlaying()) animation_->Play(kIdle);
}

void UIKittyCat::OnTapped() {
  Wake();
  if (yawnDuration_ > 0 || !animation_) return;
  yawnDuration_ = yawnCooldown;
  bubbleText_.SetText("Mrrraaow...");
  animation_->Play(kYawn);
  animation_->PlayQueued(kIdle);
}

void UIKittyCat::Peek() {
  if (!animation_ || !activeInHierarchy() || peekDuration_ > 0) return;
  peekDuration_ = peekCooldown;
  Wake();
  bubbleText_.SetText("Mrrp?");
  animation_->Play(kPeek);
  animation_->PlayQueued(kIdle);
}

}  // namespace zv

#pragma once
// The guild hall's small living things. A `Hover` prop bobs up and down and shakes when tapped, a
// `UIParticleTrigger` plays its particles when tapped, the `UICarpet` plays its particles where it was
// tapped, and `UIKittyCat` yawns when tapped and peeks when the hall asks.
//
// The three tap components share one protocol: on a pointer down they do their own effect, then, when
// they have a hall and a click index of 0 or more, report the tap to the hall (`OnPressed(index)`).
#include <QPointF>
#include <QVariantList>
#include <vector>

#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Particles.h"
#include "ui/kit/Widgets.h"

namespace zv {

class ClipPlayer;

// Where the decorations report their taps: the guild hall.
class HallTaps {
 public:
  virtual ~HallTaps() = default;
  virtual void OnPressed(int number) = 0;
};

// How a `Hover` prop moves, in the view's pixels and seconds; angles are in radians.
struct HoverMotion {
  float amplitude = 0.5f;  // height of the bob
  float frequency = 1;     // radians of the bob per second
  float shakeDuration = 1;
  float shakeAmplitude = 1;
  float shakeSpeed = 1;  // radians of the shake per second
};

// How long the hall's living things go on after the hall is shown or tapped, as its ambient particles
// do: then they come to rest, so that a hall left alone draws nothing.
inline constexpr float kHallAwakeSeconds = 8.0f;

// A bobbing prop. `x` and `y` are its offset from where its view lays it out. It bobs for a while each
// time it is shown, tapped or woken, then comes to rest on its place at the next pass through it.
class Hover : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(HoverState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::ParticleEmitter* particles READ particles CONSTANT)
  ZV_STATE(float, x, SetX, 0.0f)
  ZV_STATE(float, y, SetY, 0.0f)

 public:
  explicit Hover(QString name, HoverMotion motion = {}, int clickIndex = -1);

  bool allowClicks = true;
  int clickIndex = -1;  // -1 reports nothing
  HallTaps* guildMenu = nullptr;

  HoverMotion& Motion() { return motion_; }
  ParticleEmitter* particles() { return &particles_; }
  ParticleEmitter& Particles() { return particles_; }
  float ShakingTimer() const { return shakingTimer_; }
  bool Resting() const { return resting_; }
  // Sets it bobbing for kHallAwakeSeconds from now; a prop at rest starts from its place.
  void Wake();
  float CurrentAmplitude() const { return currentAmplitude_; }
  bool Reverse() const { return reverse_; }

  // The pointer-down handler: shakes, plays the particles and reports the tap, unless clicks are off.
  Q_INVOKABLE void pointerDown();

 protected:
  void OnCreate() override;
  void OnEnable() override { Wake(); }
  void Update(float dt) override;

 private:
  HoverMotion motion_;
  ParticleEmitter particles_;
  QPointF startingPosition_;
  float time_ = 0;
  float heightMod_ = 0;
  float startingShakeX_ = 0;
  float shakingTimer_ = 0;
  float currentAmplitude_ = 0;
  bool reverse_ = false;
  float awakeLeft_ = 0;  // seconds it goes on bobbing before it looks for its place
  bool resting_ = false;
};

// Particles on tap: its effects play in order up to the first that is still playing.
class UIParticleTrigger : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(ParticleTriggerState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(QVariantList particles READ particles CONSTANT)

 public:
  // `effects` particle effects of its own.
  UIParticleTrigger(QString name, int effects, int clickIndex = -1);

  int clickIndex = -1;
  HallTaps* guildMenu = nullptr;

  QVariantList particles() const;
  ParticleEmitter& Particles(int index) { return *particles_.at(static_cast<std::size_t>(index)); }

  Q_INVOKABLE void pointerDown();

 private:
  std::vector<ParticleEmitter*> particles_;
};

// The carpet: its particles move to the tap and play there.
class UICarpet : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(CarpetState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::ParticleEmitter* particles READ particles CONSTANT)
  // Where the particles play, in the hall's coordinates.
  ZV_STATE(QPointF, particlesAt, SetParticlesAt, QPointF())

 public:
  explicit UICarpet(QString name, int clickIndex = -1);

  int clickIndex = -1;
  HallTaps* guildMenu = nullptr;

  ParticleEmitter* particles() { return &particles_; }
  ParticleEmitter& Particles() { return particles_; }

  // The view has already turned the press from the window into the hall's coordinates.
  Q_INVOKABLE void pointerDown(double x, double y);

 private:
  ParticleEmitter particles_;
};

// The guild's cat. Its clip player is looked up among its children when it is created; the clips it
// plays are "CatIdle", "CatYawn" and "CatPeek".
class UIKittyCat : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(KittyCatState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Pose, pose)    // the cat, as the clips move it
  ZV_WIDGET(zv::Pose, bubble)  // what it says: a yawn or a peek
  ZV_WIDGET(zv::Label, bubbleText)
  ZV_WIDGET(zv::Button, button)

 public:
  static constexpr const char* kIdle = "CatIdle";
  static constexpr const char* kYawn = "CatYawn";
  static constexpr const char* kPeek = "CatPeek";

  explicit UIKittyCat(QString name = QStringLiteral("KittyCat"));

  float yawnCooldown = 30;
  float peekCooldown = 20;
  float PeekDuration() const { return peekDuration_; }
  ClipPlayer* Animation() const { return animation_; }

  // The cat's button: a yawn, unless it yawned in the last `yawnCooldown` seconds.
  void OnTapped();
  // A peek, unless it peeked in the last `peekCooldown` seconds. A cat not in the room has nobody to
  // play its clips and does not peek.
  void Peek();
  // It breathes (its idle clip, one breath at a time) for kHallAwakeSeconds from now, then sits still
  // at the end of a breath.
  void Wake();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update(float dt) override;

 private:
  ClipPlayer* animation_ = nullptr;
  float yawnDuration_ = 0;
  float peekDuration_ = 0;
  float awakeLeft_ = 0;
  Connection tapped_;
};

}  // namespace zv

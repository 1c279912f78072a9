#pragma once
// One skill of the enemy looked at on the team setup: the skill's picture in the frame of its place in
// the row. A tap describes the skill (and so starts the targeting preview); a second tap lets go of it.
// While the preview runs the frame pulses red or green, between white at normal size and the full
// colour at a little more than its size, one second each way.
#include <QColor>
#include <functional>

#include "core/Enums.h"
#include "ui/kit/GlowPulse.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class Ability;

class UIFightSkillIcon : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(FightSkillIconState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Picture, iconImage)
  ZV_WIDGET(zv::Picture, borderImage)
  ZV_WIDGET(zv::Button, button)
  // The frame's tint and the icon's scale while it pulses.
  ZV_STATE(QColor, borderColor, SetBorderColor, QColor(Qt::white))
  ZV_STATE(float, scale, SetScale, 1.0f)
  ZV_STATE(bool, selected, SetSelectedState, false)
  // The turn the skill is used on, 1 to 4, or 0 for a skill outside the turn order.
  Q_PROPERTY(int turn READ Turn CONSTANT)

 public:
  using Mode = GlowPulse::Mode;
  // How much larger the icon grows at the full colour of a pulse.
  static constexpr float kPulseGrowth = 0.075f;

  UIFightSkillIcon(QString name, SkillIconPosition position, int turn);

  // Shows a skill, or an empty place.
  void Refresh(Ability* ability);
  void OnClick();
  void Select();
  void UnSelect();
  void RefreshBorder();
  void SetRed();
  void SetGreen();

  Ability* AbilityValue() const { return ability_; }
  bool Selected() const { return selected_; }
  SkillIconPosition Position() const { return position_; }
  int Turn() const { return turn_; }
  Mode CurrentMode() const { return pulse_.CurrentMode(); }
  float CurrentRatio() const { return pulse_.CurrentRatio(); }

  // The ability popup, which the team setup reaches for its icons: open it for this icon's skill, and
  // close it. Either may be missing.
  std::function<void(UIFightSkillIcon&)> describe;
  std::function<void()> hideDescription;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  SkillIconPosition position_;
  int turn_;
  Ability* ability_ = nullptr;
  GlowPulse pulse_{kPulseGrowth};
  Connection tapped_;
};

}  // namespace zv

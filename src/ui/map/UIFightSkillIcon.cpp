/*
 * Shows one skill as a tappable icon whose border tells whether it is selected. A tap selects it
 * and hands it to the describe callback; a second tap unselects it and calls hideDescription. Red
 * and green pulses run over the same border, advanced by Update.
 */
#include "ui/map/UIFightSkillIcon.h"

#include "core/settings/UISettings.h"
#include "rules/combatants/Ability.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

UIFightSkillIcon::UIFightSkillIcon(QString name, SkillIconPosition position, int turn)
    : Node(std::move(name)), position_(position), turn_(turn) {
  iconImage_.SetShown(false);
  button_.SetInteractable(false);
  tapped_ = button_.Clicked.Subscribe([this] { OnClick(); });
}

// Null empties the slot: the picture is hidden and taps are turned off. Selection and border stay
// as they were.
void UIFightSkillIcon::Refresh(Ability* ability) {
  ability_ = ability;
  iconImage_.SetShown(ability != nullptr);
  button_.SetInteractable(ability != nullptr);
  if (ability) ShowPicture(iconImage_, ability->SpriteValue());
}

void UIFightSkillIcon::OnCreate() { RefreshBorder(); }

void UIFightSkillIcon::OnClick() {
  // Tested before the ability, so a selected icon that has since been emptied can still be
  // unselected.
  if (selected_) {
    UnSelect();
    RefreshBorder();
    if (hideDescription) hideDescription();
    return;
  }
  if (!ability_) return;
  Select();
  if (describe) describe(*this);
}

void UIFightSkillIcon::Select() {
  SetSelectedState(true);
  RefreshBorder();
}

void UIFightSkillIcon::UnSelect() {
  SetSelectedState(false);
  RefreshBorder();
}

void UIFightSkillIcon::RefreshBorder() {
  // Every border change ends a running pulse, so SetRed or SetGreen must come after selecting or
  // unselecting.
  pulse_.Stop();
  const UISettings& ui = UISettings::Instance();
  const auto frame = selected_ ? ui.GetSkillBorderHighlight(position_) : ui.GetSkillBorder(position_);
  ShowPicture(borderImage_, frame.value_or(PictureRef{}));
}

void UIFightSkillIcon::SetRed() { pulse_.Start(QColor::fromRgbF(1, 0, 0, 1)); }
void UIFightSkillIcon::SetGreen() { pulse_.Start(QColor::fromRgbF(0, 1, 0, 1)); }

void UIFightSkillIcon::OnDisable() {
  // A skill that is no longer in sight is no longer described.
  if (hideDescription) hideDescription();
  SetSelectedState(false);
  RefreshBorder();
  SetBorderColor(Qt::white);
  SetScale(1);
}

void UIFightSkillIcon::Update(float dt) {
  // Overwrites border colour and scale on each update, so values set elsewhere last only until the
  // next one.
  const GlowPulse::Look look = pulse_.Step(dt);
  SetBorderColor(look.border);
  SetScale(look.scale);
}

}  // namespace zv

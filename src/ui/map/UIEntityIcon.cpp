/*
 * Runs one portrait slot from tap to picture. Init() binds a combatant, or none, and can be called
 * again to reuse the slot; Lock(), SetHighlight() and SetRed() then change the look. Each of these
 * looks is held as a state flag for the view and as a picture, so the two are always set together.
 * Init() ends a lock but leaves highlight and red as they were, so a slot that must be locked
 * needs Lock() after Init().
 */
#include "ui/map/UIEntityIcon.h"

#include "core/settings/UISettings.h"
#include "rules/combatants/Entity.h"
#include "ui/kit/PictureRefs.h"

namespace zv {

UIEntityIcon::UIEntityIcon(QString name, bool isEnemy, CombatPosition position, bool hasHealthBar)
    : Node(std::move(name)), isEnemy_(isEnemy), position_(position), hasHealthBar_(hasHealthBar) {
  ShowPicture(border_, UISettings::Instance().heroBorder);
  ShowPicture(background_, isEnemy_ ? UISettings::Instance().enemyBackground : UISettings::Instance().heroBackground);
  entityIcon_.SetShown(false);
  deadImage_.SetShown(false);
  plusImage_.SetShown(false);
  plusImage_.SetIcon(QStringLiteral("health-increase"));
  Adopt(healthBar_);
  healthBar_.slider()->SetShown(hasHealthBar_);
  clicked_ = button_.Clicked.Subscribe([this] { OnClicked(); });
}

void UIEntityIcon::Init(Entity* entity, bool showFullIcon, bool hideNoHPEntity, bool showStaminaBar, bool eternal) {
  (void)showStaminaBar;
  SetActive(true);
  const UISettings& ui = UISettings::Instance();
  // Lock() replaces the background, so a reused slot has to get its normal one back here.
  ShowPicture(background_, isEnemy_ ? ui.enemyBackground : ui.heroBackground);
  isLocked_ = false;
  SetLockedState(false);
  entity_ = entity;
  deadImage_.SetShown(false);
  plusImage_.SetShown(false);
  // The bar follows the combatant shown, and lets go of one no longer shown.
  healthBar_.Init(entity, false, eternal);

  // Null is tested first, so CurrentHealth() is only asked of a real entity. With hideNoHPEntity a
  // combatant at 0 health leaves the slot looking empty, though GetEntity() still returns it;
  // without the flag its portrait is drawn.
  if (!entity || (hideNoHPEntity && entity->CurrentHealth() <= 0)) {
    entityIcon_.SetShown(false);
    healthBar_.slider()->SetShown(false);
    if (position_ != CombatPosition::NONE) plusImage_.SetShown(true);
    return;
  }
  ShowPicture(entityIcon_, showFullIcon ? entity->SpriteFullImage() : entity->SpritePortrait());
  if (position_ != CombatPosition::NONE) entity->CurrentCombatPosition = position_;
  if (hasHealthBar_) {
    // The empty path above hides the slider, so a slot that is filled again has to show it.
    healthBar_.slider()->SetShown(true);
    healthBar_.RefreshBarColor(eternal);
    healthBar_.SetSliderValueOverTime(entity->CurrentHealthRatio(), 0);
  }
  if (entity->IsEnemy()) entity->SetLoneWolf(false);
}

void UIEntityIcon::Lock() {
  isLocked_ = true;
  SetLockedState(true);
  const UISettings& ui = UISettings::Instance();
  ShowPicture(background_, isEnemy_ ? ui.enemyBorderLocked : ui.heroBorderLocked);
  plusImage_.SetShown(false);
}

void UIEntityIcon::SetHighlight(bool value) {
  isHighlighted_ = value;
  SetHighlightedState(value);
  SetRedState(false);
  ShowPicture(border_, value ? UISettings::Instance().heroBorderHighlight : UISettings::Instance().heroBorder);
}

// Red lies over the highlight without changing isHighlighted_. Clearing it goes through
// SetHighlight(), which drops the red flag and restores the border: highlighted, then red, then
// not red ends highlighted again.
void UIEntityIcon::SetRed(bool value) {
  if (!value) {
    SetHighlight(isHighlighted_);
    return;
  }
  SetRedState(true);
  ShowPicture(border_, UISettings::Instance().redBorder);
}

void UIEntityIcon::OnClicked() {
  if (isLocked_) return;
  OnClickedEvent(*this);
}

}  // namespace zv

/*
 * Runs the ability popup around one current ability and at most one icon that asked for it. Both
 * ways of opening meet in Open(), which moves the selection to the new icon, reports the ability
 * through HeroLinks, fills the texts and then enables the screen. OnEnable() sets the detail
 * toggle from the saved state, and OnDisable() releases the icon and reports the end of the
 * selection.
 */
#include "ui/hero/UIAbilityDescriptionPanel.h"

#include "flow/GameManager.h"
#include "rules/combatants/Ability.h"
#include "save/SaveData_New.h"
#include "ui/hero/HeroLinks.h"
#include "ui/hero/UIAdventurerEquipmentIcon.h"
#include "ui/kit/PictureRefs.h"
#include "ui/map/UIFightSkillIcon.h"

namespace zv {

namespace {
UIAbilityDescriptionPanel* installed = nullptr;
}  // namespace

UIAbilityDescriptionPanel::UIAbilityDescriptionPanel()
    : Node(QStringLiteral("AbilityPanel"), false), backable_(*this, {.tab = Tabs::Global}) {
  taps_.push_back(showAbilityDetails_.ValueChanged.Subscribe([this](bool on) { OnAbilityToggleChanged(on); }));
  taps_.push_back(helpButton_.Clicked.Subscribe([this] { OnHelpButtonPressed(); }));
  taps_.push_back(close_.Clicked.Subscribe([this] { Close(); }));
}

UIAbilityDescriptionPanel::~UIAbilityDescriptionPanel() {
  // Clears the pointer only while it still names this panel, so a panel installed later stays in
  // place.
  if (installed == this) installed = nullptr;
}

UIAbilityDescriptionPanel* UIAbilityDescriptionPanel::Current() { return installed; }
void UIAbilityDescriptionPanel::Install(UIAbilityDescriptionPanel* panel) { installed = panel; }

void UIAbilityDescriptionPanel::ShowForSkill(UIFightSkillIcon& icon) { Open(icon.AbilityValue(), &icon, nullptr); }

void UIAbilityDescriptionPanel::Open(Ability* ability, UIFightSkillIcon* icon, UIAdventurerEquipmentIcon* itemIcon) {
  // An icon that asks again is not unselected here; a different one is released before its pointer
  // is overwritten below.
  if (currentIcon_ && currentIcon_ != icon) currentIcon_->UnSelect();
  if (currentItemIcon_ && currentItemIcon_ != itemIcon) currentItemIcon_->SetSelected(false);
  // Opened otherwise, the popup forgets the icons of an earlier description, so its help button never
  // describes another skill than the one shown.
  currentIcon_ = icon;
  currentItemIcon_ = itemIcon;
  // The icon that asked stays lit while its ability is described.
  if (itemIcon) itemIcon->SetSelected(true);
  const bool fromIcon = icon || itemIcon;
  raycastBlocker_.SetShown(!fromIcon);
  helpButton_.SetShown(HeroLinks::Current().describeAbility != nullptr);
  const HeroLinks& links = HeroLinks::Current();
  if (fromIcon && ability && links.abilitySelected) links.abilitySelected(*ability);
  SetAbility(ability);
  backable_.Enable(false, true, false);
}

void UIAbilityDescriptionPanel::SetAbility(Ability* ability) {
  ability_ = ability;
  // With null the widgets keep their earlier contents, and Refresh() does nothing until an ability
  // is set.
  if (ability_) Refresh();
}

void UIAbilityDescriptionPanel::Refresh() {
  if (!ability_) return;
  abilityName_.SetText(ability_->AbilityName());
  abilityDescription_.SetText(ability_->GetDescription());
  ShowPicture(abilityIcon_, ability_->SpriteValue());
}

void UIAbilityDescriptionPanel::OnAbilityToggleChanged(bool value) {
  if (ignoreAbilityToggle_) return;
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Shared by every save slot; written by the next save.
  game->SavedState().SimpleAbilities = !value;
  Refresh();
}

void UIAbilityDescriptionPanel::OnHelpButtonPressed() {
  const HeroLinks& links = HeroLinks::Current();
  if (!links.describeAbility) return;
  // The skill icon is asked for its ability at the press; if it has none, nothing opens and
  // ability_ is not used instead.
  if (currentIcon_) {
    if (currentIcon_->AbilityValue()) links.describeAbility(*currentIcon_->AbilityValue());
  } else if (ability_) {
    links.describeAbility(*ability_);
  }
}

void UIAbilityDescriptionPanel::OnEnable() {
  GameManager* game = GameManager::Instance();
  // Setting the toggle below may raise ValueChanged; the flag keeps that from being taken for a
  // player's choice and written back.
  ignoreAbilityToggle_ = true;
  if (game) {
    // With 4 paid areas the toggle shows, with 5 it is hidden, though its value is still set.
    showAbilityDetails_.SetShown(game->SavedState().PaidAreas() < 5);
    showAbilityDetails_.SetIsOn(!game->SavedState().SimpleAbilities);
  }
  ignoreAbilityToggle_ = false;
}

void UIAbilityDescriptionPanel::OnDisable() {
  // The ability is forgotten only along with an icon; a popup opened without one keeps ability_
  // after closing.
  if (currentIcon_) {
    currentIcon_->UnSelect();
    currentIcon_ = nullptr;
    ability_ = nullptr;
  }
  if (currentItemIcon_) {
    currentItemIcon_->SetSelected(false);
    currentItemIcon_ = nullptr;
    ability_ = nullptr;
  }
  const HeroLinks& links = HeroLinks::Current();
  if (links.abilityUnselected) links.abilityUnselected();
}

}  // namespace zv

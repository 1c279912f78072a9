#pragma once
// The popup that describes one ability: its picture, name and text, and, for players who have paid for
// fewer than five areas, the choice between the simple and the detailed texts. On the team setup an
// enemy's skill icon, or a rune slot of the hero's card on a first tap, opens it and the setup previews
// the skill's targets; the icon is unselected again and the preview ends when the popup closes.
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Ability;
class UIAdventurerEquipmentIcon;
class UIFightSkillIcon;

class UIAbilityDescriptionPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(AbilityDescriptionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  ZV_WIDGET(zv::Label, abilityName)
  ZV_WIDGET(zv::Label, abilityDescription)
  ZV_WIDGET(zv::Picture, abilityIcon)
  ZV_WIDGET(zv::Widget, raycastBlocker)
  ZV_WIDGET(zv::Toggle, showAbilityDetails)
  ZV_WIDGET(zv::Button, helpButton)
  ZV_WIDGET(zv::Button, close)

 public:
  // Starts closed.
  UIAbilityDescriptionPanel();
  ~UIAbilityDescriptionPanel() override;

  UIBackableObject* screen() { return &backable_; }
  // Opens the popup for an ability; `itemIcon` is the slot that asked, if any. Touches behind the
  // popup are blocked unless a slot opened it.
  void Show(Ability* ability, UIAdventurerEquipmentIcon* itemIcon) { Open(ability, nullptr, itemIcon); }
  // Opens the popup for the skill of an enemy's skill icon on the team setup.
  void ShowForSkill(UIFightSkillIcon& icon);
  void Close() { backable_.Disable(false, true, true, false); }
  void SetAbility(Ability* ability);
  void Refresh();
  void OnAbilityToggleChanged(bool value);
  void OnHelpButtonPressed();

  UIAdventurerEquipmentIcon* CurrentItemIcon() const { return currentItemIcon_; }
  UIFightSkillIcon* CurrentIcon() const { return currentIcon_; }

  // The popup the equipment slots open, or none; the scene installs the one it built.
  static UIAbilityDescriptionPanel* Current();
  static void Install(UIAbilityDescriptionPanel* panel);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open(Ability* ability, UIFightSkillIcon* icon, UIAdventurerEquipmentIcon* itemIcon);

  UIBackableObject backable_;
  Ability* ability_ = nullptr;
  UIAdventurerEquipmentIcon* currentItemIcon_ = nullptr;
  UIFightSkillIcon* currentIcon_ = nullptr;
  bool ignoreAbilityToggle_ = true;
  std::vector<Connection> taps_;
};

}  // namespace zv

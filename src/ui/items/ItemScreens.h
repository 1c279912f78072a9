#pragma once
// The item screens of the main scene: the three item cards as popups over every tab (the plain card
// for materials, the equipment card, the infusion card). Other screens open the card of a tapped item
// through ShowItemCard. What the cards reach in other modules goes through `hooks`, which those
// modules' build functions fill; an empty hook is skipped.
#include <functional>
#include <memory>
#include <vector>

#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"

namespace zv {

class Ability;
class EquippableItem;
class ItemLinks;
class UIEquipmentDescriptionPanel;
class UIInfusionDescriptionPanel;
class UIInventoryIconsPanel;
class UIInventoryTierFilterButton;
class UIItemDescriptionPanel;

struct ItemHooks {
  std::function<void(Ability&)> showAbility;  // the ability popup
  std::function<void(const std::shared_ptr<EquippableItem>&)> openInfusions;
  // The crafting screen upgrading the piece; false: its "craftable only" toggle is cleared first.
  std::function<void(const std::shared_ptr<EquippableItem>&, bool upgradeableNow)> upgradeInWorkshop;
};

class ItemScreens : public zv::Node {
  Q_OBJECT

 public:
  ItemScreens();
  ~ItemScreens() override;

  // Opens a card on the item as the screens that show a tapped item choose it: the infusion card for
  // an infusion and the plain card for anything else; the equipment card for equipment and the plain
  // card for anything else; or the plain card whatever the item.
  void ShowItemCard(const ItemPtr& item);
  void ShowEquipmentCard(const ItemPtr& item);
  void ShowPlainCard(const ItemPtr& item);

  UIItemDescriptionPanel& MaterialCard() { return *material_; }
  UIEquipmentDescriptionPanel& EquipmentCard() { return *equipment_; }
  UIInfusionDescriptionPanel& InfusionCard() { return *infusion_; }

  // Every item list of the scene, which the interface root initialises once at its set-up; the modules
  // that build lists add them here.
  std::vector<UIInventoryIconsPanel*> Inventories;
  // Every tier button of the scene, connected to the game at the same set-up.
  std::vector<UIInventoryTierFilterButton*> TierButtons;
  void InitInventories();

  ItemHooks hooks;
  // The stats help popup, when the scene has one; without it the cards offer no help button.
  std::function<bool()> hasStatsHelp;
  std::function<void(EquippableItem&)> showPieceHelp;
  std::function<void(Ability&)> showAbilityHelp;

 private:
  UIItemDescriptionPanel* material_;
  UIEquipmentDescriptionPanel* equipment_;
  UIInfusionDescriptionPanel* infusion_;
  std::unique_ptr<ItemLinks> links_;
};

}  // namespace zv

#pragma once
// The equipment selection screen: it opens on one equipment or rune slot of a hero, shows the piece in
// the slot, the recommended piece when the hero follows recommendations, and the list of pieces that fit
// the slot, with sorting, category and tier filters and two toggles. Tapping a listed piece the hero may
// wear equips it at once; the confirm button takes the slot's piece off when nothing is selected.
// Moving one of the hero's own runes to another rune slot swaps the two runes.
//
// What the screen reaches of the workshop (crafting the recommended piece, the upgrade popup, whether a
// job slot is free) goes through `links`, which the scene fills; a link left empty is skipped.
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/items/UIInventoryPanel.h"
#include "ui/items/UIItemSelectionPanel.h"
#include "ui/kit/Widgets.h"

namespace zv {

class Adventurer;
class EquippableItem;
class UIEntityStatsPanel;
class EquipmentCardBase;
class UIEquipmentDescriptionPanel;
class UIInventoryFilterButton;
class UIInventoryTierFilterButton;
class UIItemIcon;
class UIStatField;

// What the selection screen asks of screens of other modules.
struct EquipmentSelectionLinks {
  // The workshop is crafting a piece of this item now.
  std::function<bool(int itemID)> isItemCurrentlyCrafting;
  // A workshop job slot is free.
  std::function<bool()> workshopHasFreeSlot;
  // The crafting screen opened from the hero's slot, on the recommended piece.
  std::function<void(const std::shared_ptr<EquippableItem>&)> openCraftFromRoster;
  // The upgrade popup on the slot's piece.
  std::function<void(const std::shared_ptr<EquippableItem>&)> openUpgradeFromRoster;
  // The fight setup's targeting preview ends.
  std::function<void()> abilityUnselected;
};

// The filter sub-panel of rune slots: the five effect buttons and the tier buttons.
class UIEquipmentFilterPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentFilterState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList effectButtons READ effectButtons CONSTANT)
  Q_PROPERTY(QVariantList tierButtons READ tierButtons CONSTANT)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr int kTiers = 13;

  UIEquipmentFilterPanel();
  ~UIEquipmentFilterPanel() override;
  UIBackableObject* screen() { return &backable_; }
  UIBackableObject& Screen() { return backable_; }
  QVariantList effectButtons() const;
  QVariantList tierButtons() const;
  const std::vector<UIInventoryFilterButton*>& EffectButtons() const { return effects_; }
  const std::vector<UIInventoryTierFilterButton*>& TierButtons() const { return tiers_; }
  UIInventoryFilterButton& StrikeButton() const { return *effects_.back(); }

 private:
  UIBackableObject backable_;
  std::vector<UIInventoryFilterButton*> effects_;
  std::vector<UIInventoryTierFilterButton*> tiers_;
  Connection closed_;
};

class UIEquipmentSelectionPanel : public zv::UIItemSelectionPanel, public InventoryPanelOwner {
  Q_OBJECT
  QML_NAMED_ELEMENT(EquipmentSelectionState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* equippedCard READ equippedCard CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* recommendedCard READ recommendedCard CONSTANT)
  Q_PROPERTY(zv::UIInventoryPanel* inventory READ inventory CONSTANT)
  Q_PROPERTY(zv::UIEquipmentFilterPanel* filterPanel READ filterPanel CONSTANT)
  Q_PROPERTY(zv::UIStatField* attunementField READ attunementField CONSTANT)
  Q_MOC_INCLUDE("ui/items/UIEquipmentDescriptionPanel.h")
  Q_MOC_INCLUDE("ui/roster/UIStatField.h")
  ZV_STATE(int, frameHeight, SetFrameHeight, 900)
  ZV_WIDGET(zv::Button, craftRecommendedItemButton)
  ZV_WIDGET(zv::Widget, currentlyCraftingText)
  ZV_WIDGET(zv::Toggle, showEquippedItemsToggle)
  ZV_WIDGET(zv::Toggle, reverseOrderToggle)
  ZV_WIDGET(zv::Label, confirmButtonText)
  ZV_WIDGET(zv::Button, confirmButton)
  ZV_WIDGET(zv::Button, upgradeButton)
  ZV_WIDGET(zv::Button, filterButton)
  ZV_WIDGET(zv::Button, filterResetButton)
  ZV_WIDGET(zv::Picture, equipmentSlotIcon)
  ZV_WIDGET(zv::Label, equipmentSlotText)
  ZV_WIDGET(zv::DropDown, sortingDropdown)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  UIEquipmentSelectionPanel();
  ~UIEquipmentSelectionPanel() override;

  // Opens the screen for one slot of a hero: `icon` is the slot widget being filled, `slot` its slot.
  // `showAttunement` is set for the active rune slots.
  void Activate(UIItemIcon& icon, EquipmentSlot slot, Adventurer& adventurer, UIEntityStatsPanel* statPanel,
                bool showAttunement);
  // Activate again on the same slot (the infusion screen calls it when it closes).
  void Refresh();

  void SetCurrentlySelectedItem(std::shared_ptr<InventoryItem> item) override;
  // A row of the list was tapped: it becomes the selection, and an allowed piece is equipped at once.
  void SetCurrentlySelectedPanel(EquipmentCardBase& panel) override;
  void RefreshConfirmButtonText();

  // Bound to the controls.
  void ConfirmEquip();
  void UpgradeItem();
  void OpenCraftingPanel();
  void EquipSuggestedItem();
  void OnSortingDropdownChanged();
  void ResetFilters();
  void ChangeFilter(UIInventoryFilterButton& button);
  void ChangeTierFilter(UIInventoryTierFilterButton& button);
  void OpenFilterPanel();

  // Puts a piece into the slot being filled.
  void EquipItem(const std::shared_ptr<EquippableItem>& equipment);

  // The slot widget being filled and its slot; none while the screen is closed.
  UIItemIcon* EquipmentIcon() const override { return icon_; }
  EquipmentSlot Slot() const { return slot_; }
  Adventurer* CurrentAdventurer() const { return currentAdventurer_; }
  const std::shared_ptr<EquippableItem>& RecommendedItem() const { return recommendedItem_; }
  bool RecommendedItemAvailable() const { return recommendedItemAvailable_; }
  int RemainingAttunement() const { return remainingAttunement_; }
  UIEquipmentFilterPanel& FilterPanel() { return *filterPanel_; }

  UIEquipmentDescriptionPanel* equippedCard() const { return equippedCard_; }
  UIEquipmentDescriptionPanel* recommendedCard() const { return recommendedCard_; }
  UIInventoryPanel* inventory() const { return inventory_; }
  UIEquipmentFilterPanel* filterPanel() const { return filterPanel_; }
  UIStatField* attunementField() const { return attunementField_; }

  EquipmentSelectionLinks links;

 protected:
  void OnHide() override;
  void OnEnable() override;

 private:
  void RefreshRecommendation(Adventurer& adventurer, EquipmentSlot slot);
  void RefreshList(bool resetPosition);
  void RefreshUpgradeButton();
  bool IsRuneSlot() const;
  void RefreshStats();

  UIEquipmentDescriptionPanel* equippedCard_ = nullptr;
  UIEquipmentDescriptionPanel* recommendedCard_ = nullptr;
  UIInventoryPanel* inventory_ = nullptr;
  UIEquipmentFilterPanel* filterPanel_ = nullptr;
  UIStatField* attunementField_ = nullptr;
  UIEntityStatsPanel* statPanel_ = nullptr;
  Adventurer* currentAdventurer_ = nullptr;
  std::shared_ptr<EquippableItem> currentlyEquippedItem_;
  std::shared_ptr<EquippableItem> recommendedItem_;
  UIItemIcon* icon_ = nullptr;
  EquipmentSlot slot_ = EquipmentSlot::NONE;
  InventoryFilter previousFilter_ = InventoryFilter::Equip;
  int previousTierFilter_ = -1;
  UIInventoryTierFilterButton* previousTierFilterButton_ = nullptr;
  UIInventoryFilterButton* previousFilterButton_ = nullptr;
  int remainingAttunement_ = -1;
  bool recommendedItemAvailable_ = false;
  bool handlersRegistered_ = false;
  std::vector<Connection> connections_;
};

}  // namespace zv

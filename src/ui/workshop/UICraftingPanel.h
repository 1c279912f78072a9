#pragma once
// The crafting screen: where the player chooses what a workshop job does. It works in one of three
// modes: crafting lists the results of the discovered recipes, upgrading the player's pieces that can go
// further, dismantling the pieces that can be broken down. A selected entry shows its recipe (gold,
// ingredients and, for an upgrade, the piece one step further); the start button starts the job in the
// first free slot, queued when it cannot be paid yet, and closes the screen. The list has category,
// sub-category, tier, hero and stat filters, five sorts and option toggles.
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/Enums.h"
#include "rules/items/InventoryItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryFilterButton.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIStatSelectionPanel.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/workshop/UIIngredientDescription.h"

namespace zv {

class Adventurer;
class EquippableItem;
class Recipe;
class UICraftingPanel;

// The crafting screen's list, in the screen's mode.
class UICraftingRecipesPanel : public UIInventoryIconsPanel {
  Q_OBJECT
  QML_NAMED_ELEMENT(CraftingListState)
  QML_UNCREATABLE("built by the game")

 public:
  UICraftingRecipesPanel(UICraftingPanel& owner, double visibleHeight);

  WorkMode Mode = WorkMode::Crafting;

  // Whether the list in its mode offers the item, whatever the category, tier and stat filters say.
  bool Offers(const InventoryItem& item) const;

  void UnselectIcon() override;
  void OnIconClicked(EquipmentCardBase& icon) override;
  void RefreshIcons(int remainingAttunement, bool reverseSort, bool resetPosition, bool showInfusions) override;
  void FillItem(int index, EquipmentCardBase& view) override;

 private:
  UICraftingPanel& owner_;
};

class UICraftingPanel : public zv::Node, public StatFilterTarget {
  Q_OBJECT
  QML_NAMED_ELEMENT(CraftingScreenState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* filterPanel READ filterPanel CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* craftedItem READ craftedItem CONSTANT)
  Q_PROPERTY(zv::UIInventoryIconsPanel* recipesPanel READ recipesList CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* upgradedEquipmentDescription READ upgradedEquipmentDescription CONSTANT)
  Q_PROPERTY(QVariantList genericButtons READ genericButtons CONSTANT)
  Q_PROPERTY(QVariantList specificButtons READ specificButtons CONSTANT)
  Q_PROPERTY(QVariantList tierButtons READ tierButtons CONSTANT)
  Q_PROPERTY(QVariantList ingredients READ ingredients CONSTANT)
  ZV_WIDGET(zv::Label, pageTitle)
  ZV_WIDGET(zv::Toggle, showCraftable)
  ZV_WIDGET(zv::Toggle, reverseSort)
  ZV_WIDGET(zv::Toggle, showInfusions)
  ZV_WIDGET(zv::Toggle, showBuyables)
  ZV_WIDGET(zv::Toggle, showAbilityDetails)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Button, craftingButton)
  ZV_WIDGET(zv::Button, backButton)  // back to the workshop, as the back key
  ZV_WIDGET(zv::Label, craftingButtonText)
  ZV_WIDGET(zv::Picture, modeImage)
  ZV_WIDGET(zv::Button, resetFiltersButton)
  ZV_WIDGET(zv::Button, filtersButton)
  ZV_WIDGET(zv::Button, heroFilterButton)
  ZV_WIDGET(zv::Button, statFilterButton)
  ZV_WIDGET(zv::Button, compareButton)
  ZV_WIDGET(zv::Button, closeFiltersButton)
  ZV_WIDGET(zv::Widget, upgradedEquipmentBackground)
  ZV_WIDGET(zv::DropDown, sortingDropdown)

 public:
  static constexpr int kIngredientLines = 7;
  static constexpr int kTiers = 13;
  static constexpr int kSpecificButtons = 5;

  UICraftingPanel();
  ~UICraftingPanel() override;

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject* filterPanel() { return &filterPanel_; }
  UIBackableObject* craftedItem() { return &craftedItem_; }
  UICraftingRecipesPanel* recipesPanel() { return &recipesPanel_; }
  UIInventoryIconsPanel* recipesList() { return &recipesPanel_; }
  UICraftingRecipesPanel& RecipesPanel() { return recipesPanel_; }
  UIEquipmentDescriptionPanel* upgradedEquipmentDescription() { return &upgradedEquipmentDescription_; }
  QVariantList genericButtons() const;
  QVariantList specificButtons() const;
  QVariantList tierButtons() const;
  QVariantList ingredients() const;
  UIInventoryFilterButton& GenericButton(int i) { return *generic_[static_cast<std::size_t>(i)]; }
  UIInventoryFilterButton& SpecificButton(int i) { return *specific_[static_cast<std::size_t>(i)]; }
  UIInventoryTierFilterButton& TierButton(int tier) { return *tiers_[static_cast<std::size_t>(tier)]; }
  UIIngredientDescription& IngredientLine(int i) { return *ingredients_[static_cast<std::size_t>(i)]; }

  WorkMode CurrentWorkMode() const { return currentWorkMode_; }
  const ItemPtr& CurrentItem() const { return currentItem_; }
  const Recipe* CurrentRecipe() const { return currentRecipe_; }
  const ItemList& CurrentIngredientsList() const { return currentIngredientsList_; }
  int CurrentGoldCost() const { return currentGoldCost_; }

  void ActivateCrafting();
  // Turns "Can do now" on when some discovered recipe can be made now, so the list opens on what the
  // player can pay for (a first craft); with nothing to make now the list stays whole.
  void ShowWhatCanBeMadeNow();
  void ActivateUpgrading(const std::shared_ptr<EquippableItem>& equip = nullptr);
  void ActivateDismantling();
  void Refresh(bool unselectIcon);

  void ResetFilters(bool doRefresh);
  void ChangeFilter(UIInventoryFilterButton& button, bool doRefresh);
  void ChangeFilter(const EquippableItem& equip, bool doRefresh);
  void ChangeTierFilter(UIInventoryTierFilterButton& filter, bool doRefresh);
  void ChangeHeroFilter(Adventurer* adventurer);
  void ChangeStatFilter(AttributeType type) override;
  void OpenHeroFilter();
  void SetupSpecificFilters(InventoryFilter filter);

  void OnSelectionChanged();
  void RefreshItemInfo();
  void StartCrafting();
  void OnSortingDropdownChanged();
  void OnToggleChanged(bool value);
  void OnAbilityToggleChanged(bool value);
  void OnCompareItemTapped();
  void SelectItem(int itemID, int upgradeLevel) { recipesPanel_.SelectIcon(itemID, upgradeLevel); }

  // What the screen opens elsewhere (the scene sets them): the hero picker, whose pick comes back
  // through ChangeHeroFilter (without one the hero filter is not offered); the stat picker, through
  // ChangeStatFilter; the comparison screen.
  std::function<void()> openHeroPicker;
  std::function<void()> openStatPicker;
  std::function<void(const std::shared_ptr<EquippableItem>&)> openComparison;
  // The automatic tutorial of a part the screen shows for the first time.
  std::function<void(AutoTutorials)> offerTutorial;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open(WorkMode mode);
  void RefreshCraftingRecipe();
  void RefreshUpgradeRecipe(EquippableItem& item);
  void RefreshDismantleRecipe();
  void FillIngredients(bool showInventoryQuantity);
  void RefreshBuyablesToggle();
  void RefreshResetButton();
  bool FreeSlot() const;

  UIBackableObject backable_;
  Node filterNode_;
  UIBackableObject filterPanel_;
  Node craftedNode_;
  UIBackableObject craftedItem_;
  UICraftingRecipesPanel recipesPanel_;
  UIEquipmentDescriptionPanel upgradedEquipmentDescription_;
  std::array<UIInventoryFilterButton*, 4> generic_{};
  std::array<UIInventoryFilterButton*, kSpecificButtons> specific_{};
  std::array<UIInventoryTierFilterButton*, kTiers> tiers_{};
  std::array<UIIngredientDescription*, kIngredientLines> ingredients_{};

  ItemPtr currentItem_;
  const Recipe* currentRecipe_ = nullptr;
  ItemList currentIngredientsList_;
  int currentGoldCost_ = 0;
  WorkMode currentWorkMode_ = WorkMode::Crafting;
  UIInventoryFilterButton* previousGeneric_ = nullptr;
  UIInventoryFilterButton* previousSpecific_ = nullptr;
  UIInventoryTierFilterButton* previousTier_ = nullptr;
  bool ignoreAbilityToggle_ = false;
  std::vector<Connection> bindings_;
};

}  // namespace zv

#pragma once
// The buttons that narrow an item list: a category or kind of item (UIInventoryFilterButton) and an
// item tier (UIInventoryTierFilterButton). A button only forwards its tap to the screen that owns it,
// which subscribes to `Tapped`; `CraftingPanel` says whether that is the workshop's crafting screen
// or the equipment selection screen. The filter tables here are shared by the lists.
#include <string>

#include "core/Enums.h"
#include "core/Event.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"

namespace zv {

class EquippableItem;
class SaveData_New;

class UIInventoryFilterButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(FilterButtonState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Widget, highlight)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, button)

 public:
  UIInventoryFilterButton(InventoryFilter filter, bool generic, bool craftingPanel = true);

  InventoryFilter Filter() const { return filter_; }
  // Sets the filter and the label.
  void SetFilter(InventoryFilter value);
  bool Generic() const { return generic_; }
  bool CraftingPanel() const { return craftingPanel_; }
  void SetHighlight(bool value) { highlight_.SetShown(value); }
  void OnClicked() { Tapped(); }
  Event<> Tapped;

  // The label: the filter's description text, or its member name.
  static std::string Label(InventoryFilter filter);
  // The category a specific filter belongs to.
  static InventoryFilter GetFilterAllForFilter(InventoryFilter filter);
  // The slot a filter stands for (the ability kind of a rune filter is GuildUtils::FilterToEffect).
  static EquipmentSlot FilterToSlot(InventoryFilter filter);
  static InventoryFilter SlotToFilter(EquipmentSlot slot);
  // As SlotToFilter, except that a piece in an active rune slot goes by its ability's kind.
  static InventoryFilter EquipmentToFilter(const EquippableItem& equip);

 private:
  InventoryFilter filter_;
  bool generic_;
  bool craftingPanel_;
  Connection tapped_;
};

class UIInventoryTierFilterButton : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(TierButtonState)
  QML_UNCREATABLE("built by the game")
  ZV_WIDGET(zv::Widget, highlight)
  ZV_WIDGET(zv::Label, text)
  ZV_WIDGET(zv::Button, button)

 public:
  UIInventoryTierFilterButton(int tier, bool craftingPanel = true);

  int Tier() const { return tier_; }
  bool CraftingPanel() const { return craftingPanel_; }
  void SetHighlight(bool value) { highlight_.SetShown(value); }
  void OnClicked() { Tapped(); }
  Event<> Tapped;

  // Whether a tier's button is offered, from the slot's progress.
  static bool Offered(int tier, const SaveData_New& state);
  // Shows or hides the button from the game's saved state (nothing without a game).
  void Refresh();
  // Follows the unlocking of areas from now on, and refreshes. A button made before the game manager
  // is connected by the interface root's set-up (ItemScreens::TierButtons).
  void Connect();

 protected:
  void OnCreate() override;

 private:
  int tier_;
  bool craftingPanel_;
  Connection tapped_;
  Connection areaUnlocked_;
};

}  // namespace zv

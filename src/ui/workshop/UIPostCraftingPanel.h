#pragma once
// The results popup of the workshop. It shows a collected job (the crafted or upgraded piece with a
// preview of its next upgrade and a button that starts it, or what a dismantling gave back) and grants
// the job's workshop experience; it shows the refund of a cancelled job; and a second copy of it is the
// upgrade offer for a piece opened from the equipment screens.
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>

#include "core/Enums.h"
#include "flow/QuestManager.h"
#include "rules/items/InventoryItem.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/AutoFade.h"
#include "ui/shell/UIBackableObject.h"
#include "ui/workshop/UIIngredientDescription.h"

namespace zv {

class EquippableItem;
class UIWorkshopItemIcon;

class UIPostCraftingPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PostCraftingState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* itemDescription READ itemDescription CONSTANT)
  Q_PROPERTY(zv::UIEquipmentDescriptionPanel* itemPlusDescription READ itemPlusDescription CONSTANT)
  Q_PROPERTY(zv::AutoFade* autoFade READ autoFade CONSTANT)
  Q_PROPERTY(QVariantList dismantlingItems READ dismantlingItems CONSTANT)
  Q_PROPERTY(QVariantList ingredients READ ingredients CONSTANT)
  ZV_WIDGET(zv::Button, upgradeAgainButton)
  ZV_WIDGET(zv::Label, upgradeAgainText)
  ZV_WIDGET(zv::Label, title)
  ZV_WIDGET(zv::Label, dismantleTitle)
  ZV_WIDGET(zv::Label, goldGained)
  ZV_WIDGET(zv::Label, goldCost)
  ZV_WIDGET(zv::Widget, dismantlingObject)
  ZV_WIDGET(zv::Widget, nonDismantlingObject)
  ZV_WIDGET(zv::Widget, notMaxedItemObject)
  ZV_WIDGET(zv::Button, equipToButton)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  // Room for a recipe's three ingredients and the upgrade materials; what goes beyond is not drawn.
  static constexpr int kIngredientLines = 7;
  static constexpr int kMaterialPictures = 6;
  // The workshop experience a job grants, as shares of its gold.
  static constexpr float kCraftingExpRatio = 0.4f;
  static constexpr float kUpgradingExpRatio = 0.25f;
  static constexpr float kDismantlingExpRatio = 0.1f;
  // Where the coins of a dismantling fly from: the gold line.
  static constexpr RewardOrigin kGoldOrigin{202.5f, 330.0f};

  explicit UIPostCraftingPanel(QString name);

  UIBackableObject* screen() { return &backable_; }
  UIEquipmentDescriptionPanel* itemDescription() { return &itemDescription_; }
  UIEquipmentDescriptionPanel* itemPlusDescription() { return &itemPlusDescription_; }
  AutoFade* autoFade() { return &autoFade_; }
  QVariantList dismantlingItems() const;
  QVariantList ingredients() const;
  UIIngredientDescription& IngredientLine(int i) { return *ingredients_[static_cast<std::size_t>(i)]; }
  UIItemIcon& MaterialPicture(int i) { return *dismantlingItems_[static_cast<std::size_t>(i)]; }

  const ItemPtr& CurrentItem() const { return currentItem_; }
  WorkMode CurrentMode() const { return currentMode_; }

  // A collected job, while its slot still holds it.
  void Refresh(UIWorkshopItemIcon& icon);
  // The upgrade offer for a piece.
  void Refresh(const std::shared_ptr<EquippableItem>& equip);
  // The offer again for the piece shown, when there is one.
  void Refresh();
  void RefreshIngredients();
  void RefreshCancel(WorkMode mode, const ItemList& items, int gold);
  void UpgradeAgain();
  void OnEquipToTapped();
  void Close();

  // The comparison screen for a piece, allowing it to be equipped (the scene sets it).
  std::function<void(const std::shared_ptr<EquippableItem>&)> openComparison;

 protected:
  void OnDisable() override;

 private:
  void RefreshEquipButton();
  void ShowMaterials(const ItemList& items);
  bool CanGoFurther() const;

  UIBackableObject backable_;
  UIEquipmentDescriptionPanel itemDescription_;
  UIEquipmentDescriptionPanel itemPlusDescription_;
  AutoFade autoFade_;
  std::array<std::unique_ptr<UIItemIcon>, kMaterialPictures> dismantlingItems_;
  std::array<UIIngredientDescription*, kIngredientLines> ingredients_{};
  ItemPtr currentItem_;
  WorkMode currentMode_ = WorkMode::Crafting;
  ItemList ingredientsItems_;
  std::vector<Connection> taps_;
};

}  // namespace zv

#pragma once
// The reward of a finished harvest: grants it when it opens and shows it (the health bonus of the
// aspect arenas, the description, the gold, one or two items and the hero of the zone). The first tap
// on the main button opens the ingredients, the next closes the panel.
#include <memory>

#include "core/Event.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Arena;

// One item of the reward: its picture, name and amount, tappable for its card.
class HarvestItemView : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(HarvestItemState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIItemIcon* tile READ tile CONSTANT)
  ZV_WIDGET(zv::Group, group)
  ZV_WIDGET(zv::Label, name)
  ZV_WIDGET(zv::Label, quantity)

 public:
  HarvestItemView();
  void Show(std::shared_ptr<InventoryItem> item);
  const std::shared_ptr<InventoryItem>& Item() const { return tile_.Item(); }
  // The item's square, with its rarity frame, lucky mark and count; a tap on it goes to the panel.
  UIItemIcon* tile() { return &tile_; }

 private:
  UIItemIcon tile_{QStringLiteral("HarvestItem")};
};

class UIPurificationPanel : public zv::Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(PurificationPanelState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(zv::UIBackableObject* ingredients READ ingredients CONSTANT)
  Q_PROPERTY(zv::HarvestItemView* itemIcon READ itemIcon CONSTANT)
  Q_PROPERTY(zv::HarvestItemView* itemIcon2 READ itemIcon2 CONSTANT)
  ZV_WIDGET(zv::Label, healthBonusText)
  ZV_WIDGET(zv::Label, description)
  ZV_WIDGET(zv::Label, goldAmount)
  ZV_WIDGET(zv::Picture, adventurerImage)
  ZV_WIDGET(zv::Button, mainButton)
  ZV_WIDGET(zv::Label, mainButtonText)
  ZV_WIDGET(zv::Label, ingredientsText)  // what the harvested items make, one line each
  ZV_WIDGET(zv::Pose, pose)

 public:
  UIPurificationPanel();

  UIBackableObject* screen() { return &backable_; }
  UIBackableObject* ingredients() { return &ingredients_; }
  HarvestItemView* itemIcon() { return &itemIcon_; }
  HarvestItemView* itemIcon2() { return &itemIcon2_; }
  bool ShowIngredients() const { return showIngredients_; }

  // Grants the harvest of `arena` and opens the panel.
  void Activate(Arena& arena);
  void OnClicked();

 private:
  std::shared_ptr<InventoryItem> HarvestCopy(int itemID, int level, int multiplier);
  void ShowCard(const HarvestItemView& view);

  ClipPlayer clips_;
  UIBackableObject backable_;
  Node ingredientsNode_;
  UIBackableObject ingredients_;
  HarvestItemView itemIcon_;
  HarvestItemView itemIcon2_;
  bool showIngredients_ = false;
  Connection mainTapped_;
  Connection itemTapped_;
  Connection item2Tapped_;
};

}  // namespace zv

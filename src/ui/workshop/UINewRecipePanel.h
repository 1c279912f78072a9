#pragma once
// The popup that announces recipes discovered during play. Discoveries queue up (and mark their items
// NEW in the crafting list); the post-fight panel and the harvest reward show the queue, one picture per
// recipe, and a tap on a picture opens the item's card. Hiding the popup empties the queue.
#include <QVariantList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "flow/GameScreens.h"
#include "rules/items/InventoryItem.h"
#include "ui/kit/Node.h"
#include "ui/kit/Widgets.h"
#include "ui/roster/UIItemIcon.h"
#include "ui/shell/UIBackableObject.h"

namespace zv {

class Recipe;

class UINewRecipePanel : public zv::Node, public NewRecipeScreens {
  Q_OBJECT
  QML_NAMED_ELEMENT(NewRecipeState)
  QML_UNCREATABLE("built by the game")
  Q_PROPERTY(zv::UIBackableObject* screen READ screen CONSTANT)
  Q_PROPERTY(QVariantList itemIcons READ itemIcons CONSTANT)
  ZV_WIDGET(zv::Button, closeButton)

 public:
  static constexpr int kPictures = 6;

  UINewRecipePanel();

  UIBackableObject* screen() { return &backable_; }
  QVariantList itemIcons() const;
  UIItemIcon& Picture(int i) { return *icons_[static_cast<std::size_t>(i)]; }
  const std::vector<const Recipe*>& CurrentRecipes() const { return currentRecipes_; }

  void AddNewRecipe(const Recipe& recipe) override;
  void Refresh();

  // The card of a tapped picture's item (the scene sets it).
  std::function<void(const ItemPtr&)> showCard;

 protected:
  void OnDisable() override;

 private:
  UIBackableObject backable_;
  std::array<std::unique_ptr<UIItemIcon>, kPictures> icons_;
  std::vector<const Recipe*> currentRecipes_;
  std::vector<Connection> taps_;
};

}  // namespace zv

/*
 * Shows one recommended piece with its cost and starts its crafting job. Refresh stores the piece,
 * opens the popup and fills the lines; CraftItem passes the same ingredient list to the workshop
 * and closes. Closing drops the piece, so RefreshIngredients and CraftItem do nothing until the
 * next Refresh.
 */
#include "ui/workshop/UICraftFromRosterPanel.h"

#include "flow/GameManager.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/Recipe.h"
#include "ui/workshop/UIWorkshopPanel.h"

namespace zv {

UICraftFromRosterPanel::UICraftFromRosterPanel()
    : Node(QStringLiteral("CraftFromRoster"), false),
      backable_(*this, {.tab = Tabs::Global}),
      itemDescription_(QStringLiteral("ItemDescription"), false) {
  Adopt(itemDescription_);
  // The lines are made once and reused; Make owns them and the array only points to them.
  for (int i = 0; i < kIngredientLines; ++i)
    ingredients_[static_cast<std::size_t>(i)] = &Make<UIIngredientDescription>(QStringLiteral("Ingredient_%1").arg(i));
  taps_.push_back(craftItemButton_.Clicked.Subscribe([this] { CraftItem(); }));
  taps_.push_back(closeButton_.Clicked.Subscribe([this] { backable_.Disable(false, true, true, false); }));
}

QVariantList UICraftFromRosterPanel::ingredients() const {
  QVariantList list;
  for (auto* line : ingredients_) list.push_back(QVariant::fromValue(line));
  return list;
}

void UICraftFromRosterPanel::Refresh(const std::shared_ptr<EquippableItem>& equip) {
  if (!equip) return;
  currentItem_ = equip;
  backable_.Enable(false, true, false);
  itemDescription_.Refresh(currentItem_, WorkMode::Crafting, false, true, false);
  RefreshIngredients();
  const UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  // Only a free slot decides whether the button works. Missing materials just change its label,
  // since such a job is queued.
  if (workshop && workshop->FirstAvailableIcon()) {
    craftItemButton_.SetInteractable(true);
    craftingText_.SetText(equip->RecipeValue().Craftable() ? "Craft Item" : "Queue Craft");
  } else {
    craftItemButton_.SetInteractable(false);
    craftingText_.SetText("No Free Slot");
  }
}

void UICraftFromRosterPanel::RefreshIngredients() {
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  if (!equip) return;
  ingredientsItems_ = equip->RecipeValue().Ingredients();
  for (int i = 0; i < kIngredientLines; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool shown =
        at < ingredientsItems_.size() && ingredientsItems_[at] && ingredientsItems_[at]->StackedQuantity() > 0;
    ingredients_[at]->Activate(shown ? ingredientsItems_[at] : nullptr, true);
  }
  goldCost_.SetText(GuildUtils::GoldCost(equip->RecipeValue().GoldCost(), true));
}

void UICraftFromRosterPanel::CraftItem() {
  auto* equip = dynamic_cast<EquippableItem*>(currentItem_.get());
  UIWorkshopPanel* workshop = UIWorkshopPanel::Instance();
  if (!equip || !workshop) return;
  // The game's own recipe knows whether it was discovered and can be paid; the copy's does not.
  GameManager* game = GameManager::Instance();
  const Recipe* recipe = game ? game->GetRecipeByResultID(equip->ItemID()) : nullptr;
  if (!recipe) recipe = &equip->RecipeValue();
  // The job receives its own clone, so the piece shown here is not the one being made.
  workshop->StartJob(currentItem_->Clone(), WorkMode::Crafting, ingredientsItems_, recipe->GoldCost(), recipe);
  // Must come last: closing resets currentItem_, which equip and possibly recipe point into.
  backable_.Disable(false, true, true, false);
}

}  // namespace zv

#pragma once
// The crafting recipe every equipment record carries: its materials and gold, the crafting time that
// follows from them, and whether the player has discovered it. A copy has its own list, but the
// ingredient lines are shared with the recipe it came from; every copy stamps the same result on them.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/items/InventoryItem.h"

namespace zv {

class EquippableItem;

// One ingredient line.
struct RecipeItem {
  int resultID = 0;  // stamped when the recipe is copied
  int itemID = 0;    // the ingredient
  int quantity = 1;  // the authored amount
  bool discovery = false;

  // The amount asked for: infusion recipes need less as the workshop's infusion nodes grow. The result
  // template is looked up on every call rather than kept: the lines outlive a rebuilt item table.
  int AdjustedQuantity() const;
};

class Recipe {
 public:
  Recipe() = default;

  // ---- Authoring -------------------------------------------------------------------------------
  std::vector<std::shared_ptr<RecipeItem>>& RecipeItems() { return ingredients_; }
  const std::vector<std::shared_ptr<RecipeItem>>& RecipeItems() const { return ingredients_; }
  void SetAuthoredGoldCost(int gold) { goldCost_ = gold; }
  int AuthoredGoldCost() const { return goldCost_; }
  // AdventurerType bits of the hero who must have been recruited; 0 when none is needed.
  void SetAdventurerType(std::int32_t type) { adventurerType_ = type; }
  std::int32_t AdventurerType() const { return adventurerType_; }

  // A new recipe with the same lines; its discovery flags start false.
  Recipe Clone() const;

  // The result item's identifier; 0 when not set.
  int ResultID() const { return newResultID_; }
  void SetResultID(int id) { newResultID_ = id; }

  // The gold price after the workshop's crafting discount of the result's kind.
  int GoldCost() const;
  // Work points of a craft: the tier's ratio of the gold price; 0 when the result is not equipment.
  int CraftingTime() const;
  // Fresh copies of the ingredients carrying their adjusted amounts.
  ItemList Ingredients() const;
  // Discovered, and the player holds the materials and the gold.
  bool Craftable() const;

  // ---- Discovery --------------------------------------------------------------------------------
  bool IngredientFound() const { return ingredientFound_; }
  void SetIngredientFound(bool value);
  bool HasDiscoveryIngredient() const { return hasDiscoveryIngredient_; }
  bool RecipeDiscovered() const { return hasDiscoveryIngredient_ && ingredientFound_ && heroRecruited_; }
  void SetRecipeDiscovered(bool value);
  void SetRecipeDiscovered(bool value, bool refresh);
  void OnIngredientAdded(const InventoryItem& item);
  void OnHeroRecruited(std::int32_t adventurerType);

 private:
  void RefreshDiscovered();
  const EquippableItem* ResultTemplate() const;

  std::vector<std::shared_ptr<RecipeItem>> ingredients_;
  int goldCost_ = 0;
  std::int32_t adventurerType_ = 0;
  bool hasDiscoveryIngredient_ = false;
  bool ingredientFound_ = false;
  bool heroRecruited_ = false;
  int newResultID_ = 0;
};

}  // namespace zv

/*
 * Works out a recipe's cost, time and craftability, reading workshop levels and player state
 * afresh on each call. Discovery rests on stored flags instead, and RefreshDiscovered is the one
 * place that enters a newly discovered recipe in the book. Both parts identify the product by its
 * result ID, which Clone stamps on the ingredient lines.
 */
#include "rules/items/Recipe.h"

#include "core/settings/UpgradeSettings.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemServices.h"

namespace zv {

namespace {

int WU(WorkshopUpgrade node) { return PlayerProgress::Instance().WorkshopUpgradeLevel(node); }

float Discounted(float perPoint, WorkshopUpgrade node) { return 1.0f - perPoint * static_cast<float>(WU(node)); }

}  // namespace

// A missing or non-infusion result keeps the authored amount. Item 4101 can get two discounts,
// each rounded up: 10 at node levels 3 and 2 becomes 8.5, so 9, then 8.1, so 9 again. Rounding
// once at the end would give 8.
int RecipeItem::AdjustedQuantity() const {
  const auto* equip = dynamic_cast<const EquippableItem*>(GetItemByID(resultID));
  if (!equip || !equip->IsInfusion()) return quantity;
  int q = quantity;
  if (equip->ItemID() == 4101)
    q = CeilToInt(Discounted(0.05f, WorkshopUpgrade::Infusion_Remnants) * static_cast<float>(q));
  switch (equip->Rarity()) {
    case ItemRarity::Rare:
      return CeilToInt(Discounted(0.05f, WorkshopUpgrade::Infusion_Rare) * static_cast<float>(q));
    case ItemRarity::Epic:
      return CeilToInt(Discounted(0.05f, WorkshopUpgrade::Infusion_Epic) * static_cast<float>(q));
    case ItemRarity::Godly:
    case ItemRarity::Void:
    case ItemRarity::Veviz:
    case ItemRarity::Reflection:
    case ItemRarity::VoidReflection:
      return CeilToInt(Discounted(0.05f, WorkshopUpgrade::Infusion_Godly) * static_cast<float>(q));
    default:
      return q;
  }
}

Recipe Recipe::Clone() const {
  Recipe copy;
  copy.goldCost_ = goldCost_;
  copy.newResultID_ = newResultID_;
  copy.ingredients_ = ingredients_;
  copy.adventurerType_ = adventurerType_;
  // The result ID must be copied before this loop, since AdjustedQuantity finds the result through
  // the stamp. The discovery flag is derived only here, so a recipe that was never cloned counts
  // as undiscovered.
  for (const auto& line : copy.ingredients_) {
    if (!line) continue;
    line->resultID = copy.newResultID_;
    if (line->discovery) copy.hasDiscoveryIngredient_ = true;
  }
  return copy;
}

const EquippableItem* Recipe::ResultTemplate() const {
  return dynamic_cast<const EquippableItem*>(GetItemByID(ResultID()));
}

// The kinds are tested in order and the first match sets the discount; other results pay the full
// price. An authored 1000 for a rune at node level 5 costs 800.
int Recipe::GoldCost() const {
  float discount = 0;
  if (const EquippableItem* result = ResultTemplate()) {
    if (result->IsWeaponOrStrike()) {
      discount = 0.04f * static_cast<float>(WU(WorkshopUpgrade::Weapon_Crafting));
    } else if (result->IsRune()) {
      discount = 0.04f * static_cast<float>(WU(WorkshopUpgrade::Rune_Crafting));
    } else if (result->IsArmor()) {
      discount = 0.04f * static_cast<float>(WU(WorkshopUpgrade::Armor_Crafting));
    } else if (result->IsInfusion()) {
      discount = 0.03f * static_cast<float>(WU(WorkshopUpgrade::Infusion_Crafting));
    }
  }
  return RoundToInt((1.0f - discount) * static_cast<float>(goldCost_));
}

int Recipe::CraftingTime() const {
  const EquippableItem* result = ResultTemplate();
  if (!result) return 0;
  const std::vector<float>& ratios = UpgradeSettings::Instance().craftingTimeCostRatios;
  const int tier = result->ItemLevel();
  // A tier without a ratio has no crafting time; the content checks that every crafted tier has one.
  if (tier < 0 || tier >= static_cast<int>(ratios.size())) return 0;
  // The discounted price is used, so crafting upgrades shorten the work too: ratio 0.5 and 800
  // gold give 400.
  return RoundToInt(ratios[static_cast<std::size_t>(tier)] * static_cast<float>(GoldCost()));
}

ItemList Recipe::Ingredients() const {
  ItemList list;
  for (const auto& line : ingredients_) {
    if (!line) continue;
    ItemPtr item = CloneItemByID(line->itemID);
    if (!item) continue;
    item->SetStackedQuantity(line->AdjustedQuantity());
    list.push_back(std::move(item));
  }
  return list;
}

bool Recipe::Craftable() const {
  if (!RecipeDiscovered()) return false;
  const ItemPlayerState& player = ItemPlayerState::Instance();
  for (const auto& line : ingredients_) {
    if (!line) continue;
    if (player.GetPlayerInventoryQuantity(line->itemID) < line->AdjustedQuantity()) return false;
  }
  return player.PlayerGold() >= GoldCost();
}

void Recipe::RefreshDiscovered() {
  // Every bit of the mask has to be recruited: type 6 is met by 7 but not by 5. This check only
  // raises the flag.
  if (adventurerType_ == 0 ||
      (ItemPlayerState::Instance().RecruitedAdventurers() & adventurerType_) == adventurerType_) {
    heroRecruited_ = true;
  }
  RecipeBook* book = RecipeBook::Instance();
  // The book is asked by result ID, so refreshing a listed recipe neither adds nor announces it
  // again. Before the book is initialized, recipes are listed without an announcement.
  if (!RecipeDiscovered() || !book || book->IsListed(ResultID())) return;
  book->List(*this);
  if (book->Initialized()) book->AnnounceNewRecipe(*this);
}

void Recipe::SetIngredientFound(bool value) {
  ingredientFound_ = value;
  RefreshDiscovered();
}

void Recipe::SetRecipeDiscovered(bool value) { SetRecipeDiscovered(value, true); }

void Recipe::SetRecipeDiscovered(bool value, bool refresh) {
  ingredientFound_ = value;
  heroRecruited_ = value;
  if (refresh) RefreshDiscovered();
}

void Recipe::OnIngredientAdded(const InventoryItem& item) {
  if (ingredientFound_) return;
  for (const auto& line : ingredients_) {
    if (line && line->discovery && line->itemID == item.ItemID()) ingredientFound_ = true;
  }
  RefreshDiscovered();
}

// The argument is unused because the check reads the whole recruited set, which must already
// include the new hero.
void Recipe::OnHeroRecruited(std::int32_t) { RefreshDiscovered(); }

}  // namespace zv

/*
 * Keeps the pointers through which the item rules reach the catalog, the player's holdings and the
 * recipe book. Install stores a pointer without owning it, and Instance hands it out. Catalog and
 * player state fall back to empty objects, so their callers always get a reference; the recipe
 * book has no fallback, so its callers must test for null.
 */
#include "rules/items/ItemServices.h"

#include "rules/items/InventoryItem.h"

namespace zv {

namespace {

class EmptyCatalog final : public ItemCatalog {
 public:
  const InventoryItem* FindItem(int) const override { return nullptr; }
  const Ability* DefaultAbility() const override { return nullptr; }
};

class EmptyPlayerState final : public ItemPlayerState {
 public:
  // With these zeros, any cost above 0 counts as one the player cannot pay.
  std::int64_t PlayerGold() const override { return 0; }
  int PlayerGems() const override { return 0; }
  int InstantRestTickets() const override { return 0; }
  int GetPlayerInventoryQuantity(int) const override { return 0; }
  int WorkshopLevel() const override { return 0; }
  std::int32_t RecruitedAdventurers() const override { return 0; }
};

const EmptyCatalog kEmptyCatalog;
const EmptyPlayerState kEmptyPlayerState;
const ItemCatalog* gCatalog = nullptr;
const ItemPlayerState* gPlayerState = nullptr;
RecipeBook* gRecipeBook = nullptr;

}  // namespace

const ItemCatalog& ItemCatalog::Instance() { return gCatalog ? *gCatalog : kEmptyCatalog; }
void ItemCatalog::Install(const ItemCatalog* catalog) { gCatalog = catalog; }

const InventoryItem* GetItemByID(int id) { return ItemCatalog::Instance().FindItem(id); }

std::shared_ptr<InventoryItem> CloneItemByID(int id) {
  const InventoryItem* item = GetItemByID(id);
  // Clone is virtual, so the template itself decides which kind of copy is made.
  return item ? item->Clone() : nullptr;
}

const ItemPlayerState& ItemPlayerState::Instance() { return gPlayerState ? *gPlayerState : kEmptyPlayerState; }
void ItemPlayerState::Install(const ItemPlayerState* state) { gPlayerState = state; }

RecipeBook* RecipeBook::Instance() { return gRecipeBook; }
void RecipeBook::Install(RecipeBook* book) { gRecipeBook = book; }

}  // namespace zv

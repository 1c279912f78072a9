#pragma once
// What the item rules read of the game around them. The game manager installs its own views at start-up;
// tests install small fakes. Without any, the tables are empty and the player holds nothing.
#include <cstdint>
#include <memory>

namespace zv {

class Ability;
class InventoryItem;
class Recipe;

// The item table: one authored template per item identifier, and the skill a rune falls back to.
class ItemCatalog {
 public:
  virtual ~ItemCatalog() = default;
  // The template itself, to read; none when the table has no such item.
  virtual const InventoryItem* FindItem(int id) const = 0;
  // The global default skill (a weapon skill of cost 0); none when there is none.
  virtual const Ability* DefaultAbility() const = 0;

  static const ItemCatalog& Instance();
  // The caller keeps the catalog alive while it is installed; nullptr goes back to the empty one.
  static void Install(const ItemCatalog* catalog);
};

// The template of an item identifier, or none.
const InventoryItem* GetItemByID(int id);
// A fresh copy of the template, to own and change; none when the table has no such item.
std::shared_ptr<InventoryItem> CloneItemByID(int id);

// What the player holds and has reached, as the costs and prices compare with it.
class ItemPlayerState {
 public:
  virtual ~ItemPlayerState() = default;
  virtual std::int64_t PlayerGold() const = 0;
  virtual int PlayerGems() const = 0;
  virtual int InstantRestTickets() const = 0;
  // Materials: the stack's amount; equipment: the number of copies, worn or not.
  virtual int GetPlayerInventoryQuantity(int id) const = 0;
  virtual int WorkshopLevel() const = 0;
  // AdventurerType bits of every hero ever recruited, in any save slot.
  virtual std::int32_t RecruitedAdventurers() const = 0;

  static const ItemPlayerState& Instance();
  static void Install(const ItemPlayerState* state);
};

// Where discovered recipes are listed and announced.
class RecipeBook {
 public:
  virtual ~RecipeBook() = default;
  // Whether the discovered list already holds a recipe of this result.
  virtual bool IsListed(int resultID) const = 0;
  virtual void List(Recipe& recipe) = 0;
  // The game has finished loading: new discoveries are announced from now on.
  virtual bool Initialized() const = 0;
  // Queues the recipe for the new-recipe popup and marks its result as new in the crafting list.
  virtual void AnnounceNewRecipe(Recipe& recipe) = 0;

  // None when no book is installed: discoveries then go unlisted.
  static RecipeBook* Instance();
  static void Install(RecipeBook* book);
};

}  // namespace zv

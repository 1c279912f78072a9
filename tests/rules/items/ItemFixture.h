/*
 * Supplies the fakes and builders the item tests run on. ItemWorld owns the fakes and installs
 * them in the game's global access points, so the rules under test reach them without being handed
 * anything. Tests set the public fields of a fake, call the rules, and read back results or
 * recorded calls. Templates go into the catalog through Add or Material, while MakeItem builds
 * loose items that the catalog does not know.
 */
#pragma once
// Small stand-ins for the game around the items: an item table, the player's holdings, the workshop
// levels, a recipe book and a hero who wears things.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/Inventory.h"
#include "rules/items/ItemServices.h"

namespace zv::items_test {

class FakeProgress final : public PlayerProgress {
 public:
  // Starts at 0 for each node, so a test sets just the levels it needs.
  std::array<int, kWorkshopUpgradeCount> levels{};
  int paidAreas = 0;

  // The node must be a real index, as it is used unchecked here; the reader below answers 0 for
  // one out of range.
  void Set(WorkshopUpgrade node, int level) { levels[static_cast<std::size_t>(ToInt(node))] = level; }
  int WorkshopUpgradeLevel(WorkshopUpgrade node) const override {
    const int i = ToInt(node);
    return i >= 0 && i < kWorkshopUpgradeCount ? levels[static_cast<std::size_t>(i)] : 0;
  }
  bool SimpleAbilities() const override { return false; }
  int PaidAreas() const override { return paidAreas; }
};

class FakeCatalog final : public ItemCatalog {
 public:
  std::map<int, std::shared_ptr<InventoryItem>> items;
  // Null until a test provides one, and DefaultAbility then returns null.
  std::unique_ptr<Ability> defaultAbility;

  const InventoryItem* FindItem(int id) const override {
    auto it = items.find(id);
    return it == items.end() ? nullptr : it->second.get();
  }
  const Ability* DefaultAbility() const override { return defaultAbility.get(); }

  // An item with the same id is replaced, and the catalog then drops its share of the old one. The
  // returned reference, like a pointer from FindItem, lasts while the item still has an owner.
  template <typename T = InventoryItem>
  T& Add(std::shared_ptr<T> item) {
    // Taken before the move, which leaves the shared pointer empty.
    T& ref = *item;
    items[item->ItemID()] = std::move(item);
    return ref;
  }
};

class FakePlayer final : public ItemPlayerState {
 public:
  std::int64_t gold = 0;
  int gems = 0;
  int tickets = 0;
  // Set by hand and not linked to any Inventory: items added to one do not show up in
  // GetPlayerInventoryQuantity.
  std::map<int, int> held;
  int workshopLevel = 0;
  std::int32_t recruited = 0;

  std::int64_t PlayerGold() const override { return gold; }
  int PlayerGems() const override { return gems; }
  int InstantRestTickets() const override { return tickets; }
  int GetPlayerInventoryQuantity(int id) const override {
    auto it = held.find(id);
    return it == held.end() ? 0 : it->second;
  }
  int WorkshopLevel() const override { return workshopLevel; }
  std::int32_t RecruitedAdventurers() const override { return recruited; }
};

class FakeRecipeBook final : public RecipeBook {
 public:
  // Result ids in the order they were listed. Announcing a recipe goes into the other list and
  // does not make it listed.
  std::vector<int> listed;
  std::vector<int> announced;
  bool initialized = true;

  bool IsListed(int resultID) const override {
    for (int id : listed) {
      if (id == resultID) return true;
    }
    return false;
  }
  void List(Recipe& recipe) override { listed.push_back(recipe.ResultID()); }
  bool Initialized() const override { return initialized; }
  void AnnounceNewRecipe(Recipe& recipe) override { announced.push_back(recipe.ResultID()); }
};

// A hero of the tests: slots, ability slots by active rune slot, and the attunement checks counted.
class TestHero final : public Entity, public ItemWearer {
 public:
  explicit TestHero(int id = 1) : id_(id) {
    // The base values go into the record before Init runs; keep this order so that Init finds them
    // there.
    Record().baseMaxEndurance = 1000;
    Record().basePower = 100;
    Record().baseDefense = 50;
    Init();
  }
  // Plain pointers without ownership: a worn item must outlive its entry here.
  std::map<EquipmentSlot, EquippableItem*> equipped;
  std::map<EquipmentSlot, Ability*> assigned;
  int verifications = 0;

  Entity& WearerEntity() override { return *this; }
  const Entity& WearerEntity() const override { return *this; }
  int AdventurerID() const override { return id_; }
  EquippableItem* GetEquippedItem(EquipmentSlot slot) const override {
    auto it = equipped.find(slot);
    return it == equipped.end() ? nullptr : it->second;
  }
  void AssignAbility(EquipmentSlot slot, Ability* ability) override { assigned[slot] = ability; }
  void VerifyAttunement() override { ++verifications; }

  // What the hero side does around the hooks, without its checks.
  void Wear(EquippableItem& item, EquipmentSlot slot) {
    // The slot is filled before the hook runs, so a hook that asks the hero what is worn sees the
    // new item. An item already in the slot is overwritten without its own hook being called, so
    // use TakeOff first.
    equipped[slot] = &item;
    item.OnItemEquipped(this, slot);
  }
  void TakeOff(EquipmentSlot slot) {
    // Fetched before the slot is cleared, because the hook needs the item afterwards. By then the
    // hero already reports the slot as empty, and an empty slot calls no hook.
    EquippableItem* item = GetEquippedItem(slot);
    equipped.erase(slot);
    if (item) item->OnItemUnEquipped();
  }
  // Every attribute's value, to compare before and after.
  std::vector<int64> Stats() const {
    std::vector<int64> values;
    for (const Attribute& a : Attributes()) values.push_back(a.Value());
    return values;
  }

 private:
  int id_;
};

// Installs the fakes for the length of a test, with fresh settings and a classic game.
struct ItemWorld {
  FakeCatalog catalog;
  FakePlayer player;
  FakeProgress progress;
  FakeRecipeBook book;
  FixedGameContext game;

  ItemWorld() {
    ItemCatalog::Install(&catalog);
    ItemPlayerState::Install(&player);
    PlayerProgress::Install(&progress);
    RecipeBook::Install(&book);
    GameContext::Install(&game);
  }
  ~ItemWorld() {
    ItemCatalog::Install(nullptr);
    ItemPlayerState::Install(nullptr);
    PlayerProgress::Install(nullptr);
    RecipeBook::Install(nullptr);
    GameContext::Install(nullptr);
  }
  // The installed pointers lead to this object's own members, so a copy would not be the world in
  // use.
  ItemWorld(const ItemWorld&) = delete;
  ItemWorld& operator=(const ItemWorld&) = delete;

  InventoryItem& Material(int id, ItemRarity rarity, std::string name = "Material") {
    auto item = std::make_shared<InventoryItem>();
    item->SetItemID(id);
    item->SetAuthoredRarity(rarity);
    item->SetName(std::move(name));
    return catalog.Add(std::move(item));
  }
};

// Holds just the item's id, so that item must be in the catalog by the time a rule looks up its
// rarity.
inline std::shared_ptr<RecipeItem> Line(int itemID, int quantity, bool discovery = false) {
  auto line = std::make_shared<RecipeItem>();
  line->itemID = itemID;
  line->quantity = quantity;
  line->discovery = discovery;
  return line;
}

template <typename T>
std::shared_ptr<T> MakeItem(int id, EquipmentSlot slot, std::string name = "Item") {
  auto item = std::make_shared<T>();
  item->SetItemID(id);
  item->SetSlot(slot);
  item->SetName(std::move(name));
  return item;
}

template <typename T>
std::shared_ptr<T> CopyOf(const T& item) {
  // Clone returns a base pointer. The cast relies on the clone having the same concrete type as
  // its source.
  return std::static_pointer_cast<T>(item.Clone());
}

// The caller owns the skill and usually passes it on to a rune. Effects are added in the order
// given.
inline std::unique_ptr<Ability> SkillOf(std::string name, AbilityEffectType type, int cost,
                                        const std::vector<AbilityEffectRecord>& effects = {}) {
  auto ability = std::make_unique<Ability>();
  ability->SetAbilityName(std::move(name));
  ability->SetEffectType(type);
  ability->SetRuneCost(cost);
  for (const AbilityEffectRecord& record : effects) ability->AddEffect(record);
  return ability;
}

}  // namespace zv::items_test

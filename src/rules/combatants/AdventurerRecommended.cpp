// A hero's recommended-item lists: their names and the lookups of the best recommended equipment.
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/items/EquippableItem.h"
#include "rules/items/Recipe.h"

namespace zv {

namespace {

// The order must match the indices of RecommendedListIndex: 5 is Weapon in both.
constexpr const char* kListNames[Adventurer::kRecommendedSlots] = {"Head", "Hands",  "Chest",  "Feet",
                                                                   "Aura", "Weapon", "Offhand"};

}  // namespace

std::optional<int> Adventurer::RecommendedListIndex(EquipmentSlot slot, bool forQuestion) {
  switch (slot) {
    case EquipmentSlot::Head:
      return 0;
    case EquipmentSlot::Hands:
      return 1;
    case EquipmentSlot::Chest:
      return 2;
    case EquipmentSlot::Feet:
      return 3;
    case EquipmentSlot::Aura:
      return 4;
    case EquipmentSlot::Weapon:
      return 5;
    case EquipmentSlot::Weapon2h:
      // IsItemRecommended asks with an item's own slot, so a two-handed weapon is looked for in
      // the Weapon list.
      return forQuestion ? std::optional<int>(5) : std::nullopt;
    case EquipmentSlot::Offhand:
      return 6;
    default:
      return std::nullopt;
  }
}

void Adventurer::SetRecommendedItems(std::vector<RecommendedItemsSlot> lists) {
  // A new vector is made instead of changing the old one, so heroes sharing that one keep their
  // lists.
  recommendedItems_ = std::make_shared<std::vector<RecommendedItemsSlot>>(std::move(lists));
  RefreshRecommendedItemNames();
}

void Adventurer::RefreshRecommendedItemNames() {
  auto& lists = *recommendedItems_;
  // Only grows the vector, so that indices 0 to 6 are valid for the lookups below; lists beyond
  // the seventh stay, unnamed.
  if (lists.size() < kRecommendedSlots) lists.resize(kRecommendedSlots);
  for (int i = 0; i < kRecommendedSlots; ++i) lists[static_cast<std::size_t>(i)].name = kListNames[i];
}

bool Adventurer::IsItemRecommended(const EquippableItem& item) const {
  const auto index = RecommendedListIndex(item.Slot(), true);
  if (!index) return false;
  for (const auto& entry : (*recommendedItems_)[static_cast<std::size_t>(*index)].Items) {
    // Compared by ID, because a worn or owned item is a different object from the template in the
    // list.
    if (entry && entry->ItemID() == item.ItemID()) return true;
  }
  return false;
}

std::shared_ptr<EquippableItem> Adventurer::GetRecommendedItem(EquipmentSlot slot) {
  const auto index = RecommendedListIndex(slot, false);
  if (!index) return nullptr;
  AdventurerGuild& guild = AdventurerGuild::Instance();
  const auto& items = (*recommendedItems_)[static_cast<std::size_t>(*index)].Items;
  // Walks backwards, as the most preferred item stands last. If the last of three has an
  // undiscovered recipe and the second a discovered one, the second is returned.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    const std::shared_ptr<EquippableItem>& entry = *it;
    if (!entry) continue;
    const Recipe* recipe = guild.GetRecipeByResultID(entry->ItemID());
    if (!recipe || !recipe->RecipeDiscovered()) continue;
    // The guild's recipe decides, and the entry's own is brought into line. The entry belongs to
    // the shared list, so the mark shows on every hero using it, and the caller receives that same
    // object, not a copy.
    entry->RecipeValue().SetRecipeDiscovered(true, true);
    return entry;
  }
  return nullptr;
}

}  // namespace zv

// The game's own items, as the program embeds them: what the rules and the other records take them for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameRecords.h"
#include "content/ContentLoader.h"
#include "content/EnumNames.h"
#include "core/settings/Settings.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerPath.h"
#include "rules/combatants/Attribute.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/InventoryItem.h"
#include "rules/items/ItemServices.h"
#include "rules/items/Recipe.h"

namespace zv {
namespace {

using game::GameData;

const InventoryItem* Find(int id) {
  for (const auto& item : GameData().records.items)
    if (item->ItemID() == id) return item.get();
  return nullptr;
}

bool IsMaterial(const InventoryItem* item) { return item && !dynamic_cast<const EquippableItem*>(item); }

// The areas authored so far: area n's materials are 10n01 to 10n49, its gear is of tier n - 1.
constexpr int kAuthoredAreas[] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(GameItems, MaterialsOfEveryAuthoredAreaAreInTheirRanges) {
  for (const int area : kAuthoredAreas) {
    int materials = 0;
    for (const auto& item : GameData().records.items) {
      const int id = item->ItemID();
      materials += IsMaterial(item.get()) && id >= 10001 + 100 * area && id <= 10049 + 100 * area;
    }
    EXPECT_GE(materials, 5) << "area " << area;
  }
  // Dismantling gives back the Rare material 10105 as sparingly as the rarest ones.
  ASSERT_TRUE(IsMaterial(Find(10105)));
  EXPECT_EQ(Find(10105)->Rarity(), ItemRarity::Rare);
}

// The slot a hero's recommended list files an item under.
EquipmentSlot ListSlot(EquipmentSlot slot) { return slot == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : slot; }

const char* RuneKind(const EquippableRune& rune) {
  const AbilityEffectType type = rune.GetAbilityType();
  if (HasFlag(type, AbilityEffectType::Strike)) return "Strike";
  if (HasFlag(type, AbilityEffectType::Offense)) return "Offense";
  if (HasFlag(type, AbilityEffectType::Healing)) return "Healing";
  if (HasFlag(type, AbilityEffectType::Disruption)) return "Disruption";
  if (HasFlag(type, AbilityEffectType::Support)) return "Support";
  return "";
}

// Lists, recipes and the fight log show items by name: two items of one name would read as one.
TEST(GameItems, EveryItemHasANameOfItsOwn) {
  std::map<std::string, int> named;
  for (const auto& item : GameData().records.items) {
    if (dynamic_cast<const EquippableRune*>(item.get())) continue;  // a rune shows its skill's name
    const auto [it, fresh] = named.emplace(item->ItemName(), item->ItemID());
    EXPECT_TRUE(fresh) << "items " << it->second << " and " << item->ItemID() << " are both '" << it->first << "'";
  }
}

// The equipment lists show gear by its picture first: two weapons, armour pieces or auras in one icon and
// one colouring would look alike side by side, as a tier's piece and the next tier's of its kind are.
TEST(GameItems, EveryPieceOfGearHasAPictureOfItsOwn) {
  using S = EquipmentSlot;
  const std::set<S> gearSlots = {S::Head, S::Chest, S::Hands, S::Feet, S::Aura, S::Weapon, S::Weapon2h, S::Offhand};
  std::map<std::string, int> pictured;
  for (const auto& item : GameData().records.items) {
    const auto* gear = dynamic_cast<const EquippableItem*>(item.get());
    if (!gear || gear->IsRune() || !gearSlots.contains(gear->Slot())) continue;
    const auto [it, fresh] = pictured.emplace(gear->Icon(), gear->ItemID());
    EXPECT_TRUE(fresh) << "items " << it->second << " and " << gear->ItemID() << " are both drawn " << it->first;
  }
}

// Each tier offers a choice in every slot: at least two craftable pieces that raise different stats.
// The reflections' tiers too, though they make no runes or infusions.
TEST(GameItems, EveryAuthoredTierCraftsAChoiceOfGearForEverySlotAndRunesOfEveryKind) {
  using Stats = std::set<AttributeType>;
  std::map<int, std::map<EquipmentSlot, std::set<Stats>>> choices;  // by tier and slot: the pieces' stats
  std::map<int, std::set<std::string>> runeKinds;                   // by tier
  for (const auto& item : GameData().records.items) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (!equipment || equipment->RecipeValue().AuthoredGoldCost() == 0) continue;
    if (const auto* rune = dynamic_cast<const EquippableRune*>(equipment)) {
      runeKinds[equipment->ItemLevel()].insert(RuneKind(*rune));
      continue;
    }
    Stats stats;
    for (const BonusAttribute& bonus : equipment->BonusAttributes()) stats.insert(bonus.type);
    choices[equipment->ItemLevel()][ListSlot(equipment->Slot())].insert(stats);
  }
  const std::set<EquipmentSlot> wanted = {EquipmentSlot::Head,    EquipmentSlot::Chest,   EquipmentSlot::Hands,
                                          EquipmentSlot::Feet,    EquipmentSlot::Aura,    EquipmentSlot::Weapon,
                                          EquipmentSlot::Offhand, EquipmentSlot::Infusion};
  const std::set<std::string> kinds = {"Offense", "Healing", "Disruption", "Support", "Strike"};
  for (const int area : kAuthoredAreas) {
    const int tier = area - 1;
    SCOPED_TRACE(tier);
    for (const EquipmentSlot slot : wanted) EXPECT_GE(choices[tier][slot].size(), 2u) << EnumName(slot);
    EXPECT_EQ(runeKinds[tier], kinds);
  }
  // The reflections' tiers, Mirrorglass and Riftglass, make gear alone: no runes or infusions.
  for (const int tier : {10, 11}) {
    SCOPED_TRACE(tier);
    for (const EquipmentSlot slot : wanted) {
      if (slot == EquipmentSlot::Infusion) continue;
      EXPECT_GE(choices[tier][slot].size(), 2u) << EnumName(slot);
    }
  }
}

// The workshop has much to make besides what the heroes earn on their paths.
TEST(GameItems, ThreeHundredPiecesAtLeastBesidesThePathRewards) {
  int pieces = 0;
  for (const auto& item : GameData().records.items) {
    const auto* amplifier = dynamic_cast<const Amplifier*>(item.get());
    pieces += !amplifier || amplifier->ItemID() < 5000 || amplifier->ItemID() >= 6000;
  }
  EXPECT_GE(pieces, 300);
}

// The workshop's first gift, 40 gold and 3 monster skins, pays for a piece that the hero recruited first
// recommends and does not bring, whichever of the opening heroes that is: the skins discover the recipe,
// and it needs nothing else and no other hero.
TEST(GameItems, TheFirstGiftCraftsAPieceForEveryOpeningHero) {
  constexpr int kGiftGold = 40;
  constexpr int kGiftSkins = 3;
  const int skin = std::stoi(GameData().settings.global.monsterSkin);
  const auto paidByTheGift = [&](const EquippableItem& item, std::int32_t hero) {
    const Recipe& recipe = item.RecipeValue();
    const auto& lines = recipe.RecipeItems();
    return recipe.AuthoredGoldCost() > 0 && recipe.AuthoredGoldCost() <= kGiftGold &&
           (recipe.AdventurerType() == 0 || recipe.AdventurerType() == hero) && lines.size() == 1 &&
           lines[0]->itemID == skin && lines[0]->quantity <= kGiftSkins && lines[0]->discovery;
  };
  int opening = 0;
  for (const auto& hero : GameData().records.adventurers) {
    if (hero->RecruitCondition() != RecruitCondition::Default || hero->PremiumHero()) continue;
    ++opening;
    std::set<int> brought;
    for (const auto& item : hero->StartingItems()) brought.insert(item->ItemID());
    std::vector<std::string> fits;
    for (const RecommendedItemsSlot& list : hero->RecommendedItems())
      for (const auto& item : list.Items)
        if (!brought.contains(item->ItemID()) && paidByTheGift(*item, hero->AdventurerBit()))
          fits.push_back(item->BaseName());
    EXPECT_FALSE(fits.empty()) << hero->BaseName() << ": the gift pays for none of its recommended pieces";
  }
  EXPECT_GE(opening, 4);
}

// Whichever hero of the opening is recruited first can use the rune the guild starts with.
TEST(GameItems, TheStartingRuneIsAffordableForEveryOpeningHero) {
  int cheapest = -1;
  for (const auto& item : GameData().startingItems)
    if (const auto* rune = dynamic_cast<const EquippableRune*>(item.get()); rune && rune->AbilityValue())
      if (cheapest < 0 || rune->AbilityValue()->RuneCost() < cheapest) cheapest = rune->AbilityValue()->RuneCost();
  ASSERT_GE(cheapest, 1) << "the starting items hold no rune";
  for (const auto& hero : GameData().records.adventurers) {
    if (hero->RecruitCondition() != RecruitCondition::Default) continue;
    EXPECT_GE(hero->Record().baseRunePoints, cheapest) << hero->BaseName();
  }
}

// The item rules reading the game's own table, as the game manager installs it.
class LoadedCatalog final : public ItemCatalog {
 public:
  explicit LoadedCatalog(const LoadedContent& content) : content_(content) {
    for (const auto& item : content.records.items) items_[item->ItemID()] = item.get();
    ItemCatalog::Install(this);
  }
  ~LoadedCatalog() override { ItemCatalog::Install(nullptr); }
  const InventoryItem* FindItem(int id) const override {
    const auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
  }
  const Ability* DefaultAbility() const override { return content_.defaultAbility.get(); }

 private:
  const LoadedContent& content_;
  std::map<int, const InventoryItem*> items_;
};

TEST(GameItems, CraftedCopiesAreAsRareAsTheirRarestIngredientAndPriceTheirWork) {
  const LoadedContent& content = GameData();
  ScopedSettings settings(content.settings);
  LoadedCatalog catalog(content);
  const int tier1Enhancement = std::stoi(content.settings.upgrades.tier1UpgradeIngredient);
  for (const auto& item : content.records.items) {
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    if (!equipment || dynamic_cast<const Amplifier*>(equipment)) continue;
    SCOPED_TRACE(equipment->ItemID());
    ItemRarity rarest = ItemRarity::Misc;
    for (const auto& line : equipment->RecipeValue().RecipeItems())
      rarest = std::max(rarest, catalog.FindItem(line->itemID)->Rarity());
    const auto copy = std::dynamic_pointer_cast<EquippableItem>(equipment->Clone());
    ASSERT_TRUE(copy);
    // Infusions of the first tiers take their rarity from the tier; the Veviz equipment is always of
    // her own rarity.
    if (equipment->ItemID() == 401) {
      EXPECT_EQ(copy->Rarity(), ItemRarity::Veviz);
    } else if (!dynamic_cast<const Infusion*>(equipment)) {
      EXPECT_EQ(copy->Rarity(), rarest);
    }
    EXPECT_FALSE(copy->ItemName().empty());
    const Recipe& recipe = copy->RecipeValue();
    if (recipe.AuthoredGoldCost() > 0) {
      EXPECT_GT(recipe.CraftingTime(), 0);
      EXPECT_EQ(recipe.Ingredients().size(), recipe.RecipeItems().size());
    }
    // The first upgrade asks for gold, the recipe's materials and the first enhancement material; the
    // reflections' gear (tiers 10 and 11) asks only for the first of its recipe's materials.
    EXPECT_GT(copy->UpgradeGoldCost(), 0);
    if (copy->ItemLevel() == 10 || copy->ItemLevel() == 11) {
      const auto ingredients = copy->UpgradeIngredients();
      ASSERT_EQ(ingredients.size(), 1u);
      EXPECT_EQ(ingredients.front()->ItemID(), equipment->RecipeValue().RecipeItems().front()->itemID);
      continue;
    }
    bool enhancement = false;
    for (const auto& ingredient : copy->UpgradeIngredients())
      enhancement = enhancement || ingredient->ItemID() == tier1Enhancement;
    EXPECT_TRUE(enhancement);
  }
}

// Every rarity is one a player meets, as the game reports it on the items and on crafted copies: the
// void's own on gear made with what the void portals give, Veviz's on her sceptre.
TEST(GameItems, EveryItemRarityOccurs) {
  const LoadedContent& content = GameData();
  ScopedSettings settings(content.settings);
  LoadedCatalog catalog(content);
  std::set<ItemRarity> met;
  for (const auto& item : content.records.items)
    met.insert(dynamic_cast<const EquippableItem*>(item.get()) ? item->Clone()->Rarity() : item->Rarity());
  for (const ItemRarity rarity :
       {ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic, ItemRarity::Godly, ItemRarity::Void, ItemRarity::Veviz,
        ItemRarity::Reflection, ItemRarity::VoidReflection})
    EXPECT_TRUE(met.contains(rarity)) << "no item is " << EnumName(rarity);
}

// The identifier ranges say what an item is, so that ids stay free for the areas to come.
TEST(GameItems, IdentifiersFallInTheRangesOfTheirKindAndTier) {
  for (const auto& item : GameData().records.items) {
    const int id = item->ItemID();
    SCOPED_TRACE(id);
    const auto* equipment = dynamic_cast<const EquippableItem*>(item.get());
    const bool rune = dynamic_cast<const EquippableRune*>(item.get()) != nullptr;
    const bool infusion = dynamic_cast<const Infusion*>(item.get()) != nullptr;
    if (id >= 1000 && id < 2000) {
      ASSERT_TRUE(equipment);
      EXPECT_FALSE(rune || infusion || dynamic_cast<const Amplifier*>(item.get()));
      EXPECT_EQ(equipment->ItemLevel(), (id - 1000) / 100);
    } else if (id >= 2000 && id < 3000) {
      ASSERT_TRUE(rune);
      EXPECT_EQ(equipment->ItemLevel(), (id - 2000) / 100);
    } else if (id >= 3000 && id < 3200) {
      ASSERT_TRUE(equipment);
      EXPECT_FALSE(rune || infusion || dynamic_cast<const Amplifier*>(item.get()));
      EXPECT_EQ(equipment->ItemLevel(), 10 + (id - 3000) / 100);
    } else if (id >= 4000 && id < 5000) {
      EXPECT_TRUE(infusion);
    } else if (id >= 10100 && id < 100000) {
      EXPECT_FALSE(equipment);
    }
  }
}

}  // namespace
}  // namespace zv

/*
 * Turns costs into coloured texts by comparing them with the installed player state, prices a rest
 * for a group of heroes, and works out the gold and materials a dismantled piece returns.
 * Dismantling starts from the recipe, adds the materials of passed rarity steps, then merges in
 * the cumulative upgrade ingredients and scales those entries by rarity. Nothing here changes the
 * player's holdings. Sums run in 64 bits and are narrowed only at the end.
 */
#include "rules/items/ItemGuildUtils.h"

#include <stdexcept>

#include "core/AbbrevationUtility.h"
#include "core/Constants.h"
#include "core/Format.h"
#include "core/settings/IAPSettings.h"
#include "core/settings/UpgradeSettings.h"
#include "platform/Platform.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/ItemServices.h"

namespace zv::GuildUtils {

namespace {

// Callers pass a strict "holds less than the cost", so holding exactly the cost shows green.
std::string Coloured(bool shortOf, const std::string& text) {
  return std::string(shortOf ? Constants::UITEXTRED : Constants::UITEXTGREEN) + text + "</color>";
}

}  // namespace

int MaterialID(const std::string& id) {
  if (id.empty()) return 0;
  try {
    return ParseItemIdentifier(id);
  } catch (const std::invalid_argument&) {
    // A broken identifier is treated like an empty one, so a bad setting drops a material from
    // lists instead of stopping the caller with an exception.
    return 0;
  }
}

std::array<EnhancementMaterial, 4> EnhancementMaterials() {
  const UpgradeSettings& s = UpgradeSettings::Instance();
  return {{{MaterialID(s.tier1UpgradeIngredient), s.tier1UpgradeIngredientCost, 2},
           {MaterialID(s.tier2UpgradeIngredient), s.tier2UpgradeIngredientCost, 4},
           {MaterialID(s.tier3UpgradeIngredient), s.tier3UpgradeIngredientCost, 6},
           {MaterialID(s.tier4UpgradeIngredient), s.tier4UpgradeIngredientCost, 9}}};
}

std::optional<EnhancementMaterial> FindEnhancementMaterial(int itemID) {
  // An empty or broken identifier in the settings also reads as 0, so without this test item 0
  // would match that entry.
  if (itemID == 0) return std::nullopt;
  for (const EnhancementMaterial& material : EnhancementMaterials())
    if (material.id == itemID) return material;
  return std::nullopt;
}

std::string GemCost(int cost) {
  return Coloured(ItemPlayerState::Instance().PlayerGems() < cost, std::to_string(cost));
}

std::string GoldCost(int cost, bool abreviate) {
  const std::string text =
      abreviate ? AbbrevationUtility::AbbreviateNumber(static_cast<float>(cost)) : FormatGrouped(cost);
  // The exact cost is compared, whatever the abbreviated text rounds it to.
  return Coloured(ItemPlayerState::Instance().PlayerGold() < cost, text);
}

std::string TicketCost(int cost) {
  return Coloured(ItemPlayerState::Instance().InstantRestTickets() < cost, std::to_string(cost));
}

std::string Greenify(const std::string& text) { return std::string(Constants::UITEXTGREEN) + text + "</color>"; }

std::string Yellowify(const std::string& text) { return std::string(Constants::UITEXTYELLOW) + text + "</color>"; }

void CalculateRestCosts(const std::vector<Entity*>& adventurers, int& restExhaustedCost, int& restAllCost) {
  const int c = IAPSettings::Instance().GoldMaxRestCost();
  int64 all = 0;
  int64 exhausted = 0;
  for (const Entity* hero : adventurers) {
    if (!hero || hero->IsInCombat()) continue;
    const float wounds = hero->CurrentWounds();
    // The price reaches its full value at three quarters wounded, since 0.75 * 1.33333 is about 1.
    // Below that it grows with the wounds and is rounded up: at c = 100 and wounds of 0.5, 66.67
    // becomes 67.
    if (wounds >= 0.75f) {
      all = SaturatingAdd(all, c);
    } else {
      all = SaturatingAdd(all, CeilToInt(static_cast<float>(c) * wounds * 1.33333f));
    }
    // Exhaustion is counted apart from wounds, so an exhausted hero without wounds adds to the
    // exhausted price and nothing to the full one.
    if (hero->IsExhausted()) ++exhausted;
  }
  restAllCost = SaturateToInt(all);
  restExhaustedCost = SaturateToInt(SaturatingMul(c, exhausted));
}

void CalculateRestCosts(const std::vector<Adventurer*>& adventurers, int& restExhaustedCost, int& restAllCost) {
  // A vector of Adventurer pointers does not convert to one of Entity pointers, so the pointers
  // are copied into a new vector.
  CalculateRestCosts(std::vector<Entity*>(adventurers.begin(), adventurers.end()), restExhaustedCost, restAllCost);
}

// Each upgrade uses the material of the rarity it leaves. A Common base with 2 upgrades sets
// getCommon and getRare, but not getEpic; a Rare base with 2 sets getRare and getEpic. Other base
// rarities set none.
void GetRarityUpgradedEquipmentMaterials(const EquippableItem& equipment, bool& getCommon, bool& getRare,
                                         bool& getEpic) {
  const int k = equipment.RarityUpgradesCount();
  getCommon = false;
  getRare = false;
  getEpic = false;
  switch (equipment.BaseRarity()) {
    case ItemRarity::Common:
      getCommon = k > 0;
      getRare = k > 1;
      getEpic = k > 2;
      break;
    case ItemRarity::Rare:
      getRare = k > 0;
      getEpic = k > 1;
      break;
    case ItemRarity::Epic:
      getEpic = k > 0;
      break;
    default:
      break;
  }
}

int GetDismantlingGold(const EquippableItem& equipment) {
  // Far into Endless the upgrade gold alone reaches the int range.
  const int64 total =
      SaturatingAdd(equipment.RecipeValue().GoldCost(), equipment.GetUpgradeGoldCost(equipment.UpgradeLevel(), true));
  // The upgrade part is computed anew with the present workshop discount; it is not a record of
  // what was paid.
  return RoundToInt(UpgradeSettings::Instance().DismantleGoldRatio() * static_cast<float>(total));
}

int GetBaseUpgradeLevel(const EquippableItem& equipment) {
  WorkshopUpgrade node = WorkshopUpgrade::NONE;
  if (equipment.IsRune()) {
    node = WorkshopUpgrade::Rune_BaseLevel;
  } else if (equipment.IsWeaponOrStrike()) {
    node = WorkshopUpgrade::Weapon_BaseLevel;
  } else if (equipment.IsArmor()) {
    node = WorkshopUpgrade::Armor_BaseLevel;
  } else if (equipment.IsInfusion()) {
    node = WorkshopUpgrade::Infusion_BaseLevel;
  } else {
    return 0;
  }
  // The kinds are tested in order and the first match picks the workshop node; a piece of no
  // listed kind has already returned 0.
  return PlayerProgress::Instance().WorkshopUpgradeLevel(node);
}

ItemList GetDismantlingIngredients(const EquippableItem& equipment) {
  const UpgradeSettings& settings = UpgradeSettings::Instance();
  ItemList list = equipment.RecipeValue().Ingredients();

  bool getCommon = false;
  bool getRare = false;
  bool getEpic = false;
  GetRarityUpgradedEquipmentMaterials(equipment, getCommon, getRare, getEpic);
  auto addMaterial = [&](const std::string& id, int quantity) {
    // A material the catalog does not know is left out.
    if (ItemPtr item = CloneItemByID(MaterialID(id))) {
      item->SetStackedQuantity(quantity);
      list.push_back(std::move(item));
    }
  };
  // An item raised from Common to Godly gives back no common material.
  if (getCommon && !getEpic) addMaterial(settings.commonRarityUpgradeMaterial, settings.commonRarityUpgradeMaterialQty);
  if (getRare) addMaterial(settings.rareRarityUpgradeMaterial, settings.rareRarityUpgradeMaterialQty);
  if (getEpic) addMaterial(settings.epicRarityUpgradeMaterial, settings.epicRarityUpgradeMaterialQty);

  const ItemList upgrades =
      equipment.GetUpgradeIngredients(equipment.UpgradeLevel(), true, GetBaseUpgradeLevel(equipment));
  for (auto it = list.begin(); it != list.end();) {
    InventoryItem& entry = **it;
    const InventoryItem* spent = nullptr;
    for (const ItemPtr& upgrade : upgrades) {
      if (upgrade->ItemID() == entry.ItemID()) {
        spent = upgrade.get();
        break;
      }
    }
    // An entry without upgrade spending keeps its full amount; the ratios below apply only to
    // items that are in both lists.
    if (!spent) {
      ++it;
      continue;
    }
    // Recipe and upgrade amounts are added before scaling, so rounding happens once: 4 and 10 at a
    // ratio of 0.5 give 7.
    const int64 quantity = SaturatingAdd(entry.StackedQuantity(), spent->StackedQuantity());
    const ItemRarity rarity = entry.Rarity();
    const bool item10105 = entry.ItemID() == 10105;
    float ratio = 1;
    bool scaled = true;
    if (rarity == ItemRarity::Common) {
      ratio = settings.DismantleCommonItemRatio();
    } else if (rarity == ItemRarity::Rare || item10105 ||
               static_cast<int>(rarity) >= static_cast<int>(ItemRarity::Godly)) {
      ratio = rarity == ItemRarity::Rare && !item10105 ? settings.DismantleRareItemRatio()
                                                       : settings.DismantleLegendaryItemRatio();
    } else {
      scaled = false;  // Epic and Misc keep their amount
    }
    const int amount = scaled ? RoundToInt(ratio * static_cast<float>(quantity)) : SaturateToInt(quantity);
    entry.SetStackedQuantity(amount);
    if (amount == 0) {
      // erase returns the entry after the removed one, so the iterator must not be advanced as
      // well.
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  return list;
}

bool IsGamesServiceAuthenticated() {
  const IGamesService* service = Platform::Current().gamesService;
  return service && service->IsSignedIn();
}

}  // namespace zv::GuildUtils

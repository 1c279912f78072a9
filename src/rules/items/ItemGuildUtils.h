#pragma once
// The price texts shown next to buttons, the gold prices of resting heroes at once, and what
// dismantling an item gives back. Part of the GuildUtils family; these read items and the player's
// holdings, so they live with the items.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/items/EquippableItem.h"

namespace zv {
class Adventurer;
}

namespace zv::GuildUtils {

// The cost in red when the player cannot pay it, in green otherwise.
std::string GemCost(int cost);
std::string GoldCost(int cost, bool abreviate);
std::string TicketCost(int cost);
std::string Greenify(const std::string& text);
std::string Yellowify(const std::string& text);

// Heroes in a fight add nothing. The full price counts up to a fully wounded hero per hero; the
// exhausted price is the full price of each exhausted hero.
void CalculateRestCosts(const std::vector<Entity*>& adventurers, int& restExhaustedCost, int& restAllCost);
void CalculateRestCosts(const std::vector<Adventurer*>& adventurers, int& restExhaustedCost, int& restAllCost);

// Which rarity materials the item's rarity upgrades used, by its base rarity.
void GetRarityUpgradedEquipmentMaterials(const EquippableItem& equipment, bool& getCommon, bool& getRare,
                                         bool& getEpic);
// The dismantle share of the recipe's gold and every upgrade's gold, summed in 64 bits and saturated.
int GetDismantlingGold(const EquippableItem& equipment);
// Fresh copies of what dismantling returns, with their amounts.
ItemList GetDismantlingIngredients(const EquippableItem& equipment);
// The level at which the workshop makes new copies of the item's kind; those levels are free.
int GetBaseUpgradeLevel(const EquippableItem& equipment);

bool IsGamesServiceAuthenticated();

// The item an identifier of the settings names; an empty or broken one names no item (0).
int MaterialID(const std::string& id);

// The four enhancement materials the workshop sells, from the upgrade settings: the item, its gold price
// and the number of paid areas from which it is on sale.
struct EnhancementMaterial {
  int id = 0;
  int price = 0;
  int fromPaidAreas = 0;
};
std::array<EnhancementMaterial, 4> EnhancementMaterials();
// The enhancement material of that item; none for an item that is not one (or for 0).
std::optional<EnhancementMaterial> FindEnhancementMaterial(int itemID);

}  // namespace zv::GuildUtils

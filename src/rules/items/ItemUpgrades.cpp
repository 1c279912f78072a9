// Upgrades, rarity upgrades and the rarity of equipment copies.
#include <optional>

#include "core/Constants.h"
#include "core/GameContext.h"
#include "core/settings/UpgradeSettings.h"
#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemGuildUtils.h"
#include "rules/items/ItemServices.h"

namespace zv {

namespace {

int WU(WorkshopUpgrade node) { return PlayerProgress::Instance().WorkshopUpgradeLevel(node); }
// Read anew at each call, so caps and costs follow the current game mode and are not fixed per
// piece.
bool IsEndless() { return GameContext::Current().CurrentGameMode() == GameMode::Endless; }
int RarityNumber(ItemRarity rarity) { return static_cast<int>(rarity); }

// Below tier 7 an infusion's base rarity goes by its tier.
ItemRarity InfusionTierRarity(int tier) {
  if (tier <= 2) return ItemRarity::Common;
  if (tier <= 4) return ItemRarity::Rare;
  return ItemRarity::Epic;
}

ItemPtr MaterialCopy(int id, int quantity) {
  ItemPtr item = CloneItemByID(id);
  // An unknown identifier gives null, which callers test before adding to a list.
  if (item) item->SetStackedQuantity(quantity);
  return item;
}

}  // namespace

// ---- Rarity -------------------------------------------------------------------------------------

ItemRarity EquippableItem::Rarity() const {
  if (newItemID_ == 401) return ItemRarity::Veviz;
  // Summed wide: a damaged save may hold any count.
  return static_cast<ItemRarity>(SaturateToInt(int64{RarityNumber(BaseRarity())} + rarityUpgradesCount_));
}

// The recipe is scanned at the first read and the result is kept, so later changes to the recipe
// or the catalog do not alter it. Infusions below tier 7 bypass this stored value.
ItemRarity EquippableItem::BaseRarity() const {
  // The rarity steps an infusion has passed count from the rarity its tier gives it, not its recipe's.
  if (itemLevel_ < 7 && dynamic_cast<const Infusion*>(this)) return InfusionTierRarity(itemLevel_);
  if (!rarityInitialized_) {
    // The rarest ingredient, read from the templates: the amounts of an infusion recipe depend on the
    // result's rarity, so they must not be computed to find it.
    ItemRarity highest = ItemRarity::Misc;
    // The first known ingredient must replace the starting Misc even if its number is lower;
    // without this flag it would lose the comparison. When no ingredient is known, Misc stays and
    // is stored.
    bool any = false;
    for (const auto& line : recipe_.RecipeItems()) {
      if (!line) continue;
      const InventoryItem* ingredient = GetItemByID(line->itemID);
      if (!ingredient) continue;
      const ItemRarity rarity = ingredient->Rarity();
      if (!any || RarityNumber(rarity) > RarityNumber(highest)) highest = rarity;
      any = true;
    }
    rarity_ = highest;
    rarityInitialized_ = true;
  }
  return rarity_;
}

void EquippableItem::SetBaseRarity(ItemRarity rarity) {
  rarity_ = rarity;
  // Marks the value as decided, so that BaseRarity does not overwrite it with the recipe's rarity.
  rarityInitialized_ = true;
}

ItemRarity Infusion::Rarity() const {
  // From tier 7 on, the recipe decides the base rarity as for other equipment.
  if (itemLevel_ >= 7) return EquippableItem::Rarity();
  return static_cast<ItemRarity>(
      SaturateToInt(int64{RarityNumber(InfusionTierRarity(itemLevel_))} + rarityUpgradesCount_));
}

// ---- Caps ---------------------------------------------------------------------------------------

int EquippableItem::MaxUpgradeLevel() const {
  if (itemLevel_ == 10 || itemLevel_ == 11) return 10;
  // Integer division: five workshop levels raise the cap by one, so node level 9 gives 16 and node
  // level 15 gives 18.
  if (IsRune()) return 15 + WU(WorkshopUpgrade::Rune_MaxUpgrades) / 5;
  if (IsWeaponOrStrike()) return 15 + WU(WorkshopUpgrade::Weapon_MaxUpgrades) / 5;
  if (!IsArmorSlot(slot_)) return 15;
  return 15 + WU(WorkshopUpgrade::Armor_MaxUpgrades) / 5;
}

// Unlike MaxUpgradeLevel, this does not depend on workshop levels. It marks where a rarity upgrade
// becomes possible and where the Endless growth begins. The 18 equals the workshop cap at node
// level 15.
int EquippableItem::MaxPossibleLevel() const {
  if (itemLevel_ == 10 || itemLevel_ == 11) return 10;
  if (IsEndless()) return 15;
  if (IsRune() || IsWeaponOrStrike() || IsArmor()) return 18;
  return 15;
}

bool EquippableItem::CanUpgradeRarity() const {
  // The level must match exactly: a piece below or beyond MaxPossibleLevel cannot take a rarity
  // upgrade.
  return RarityNumber(Rarity()) <= RarityNumber(ItemRarity::Epic) && upgradeLevel_ == MaxPossibleLevel() &&
         !IsEndless();
}

// ---- One upgrade --------------------------------------------------------------------------------

void EquippableItem::RaiseLevel() {
  if (upgradeLevel_ == kInt32Max) return;
  if (wearer_) {
    // Bonus values depend on upgradeLevel_, so a worn piece takes its bonuses off at the old level
    // and puts them back at the new one. Raising the level first would remove amounts other than
    // those the wearer received.
    RemoveAttributeBonuses();
    ++upgradeLevel_;
    ApplyAttributeBonuses();
  } else {
    ++upgradeLevel_;
  }
}

void EquippableItem::LevelUpEquipment() {
  // Below the cap, and past it for endless pieces, a level goes up; in between the rarity does.
  // NOLINTNEXTLINE(bugprone-branch-clone)
  if (upgradeLevel_ < MaxUpgradeLevel()) {
    RaiseLevel();
  } else if (CanUpgradeRarity()) {
    if (wearer_) RemoveAttributeBonuses();
    // Only the rarity count rises and the level stays. The bonuses are taken off and put back
    // around it because their values depend on this count too.
    rarityUpgradesCount_ = SaturateToInt(int64{rarityUpgradesCount_} + 1);
    if (wearer_) ApplyAttributeBonuses();
  } else if (IsEndless() && upgradeLevel_ >= MaxPossibleLevel()) {
    RaiseLevel();
  }
}

// Sets the level without regard to caps or costs, but keeps a wearer's bonuses in step with it.
void EquippableItem::CheatSetUpgradeLevel(int level) {
  if (wearer_) RemoveAttributeBonuses();
  upgradeLevel_ = level;
  if (wearer_) ApplyAttributeBonuses();
}

// Tells whether the next step is open and can be paid for: first the caps, then each material,
// then gold. With checkEnhancementMaterials any shortage fails; without it, missing enhancement
// materials that are already on sale are priced in gold and added to the upgrade's own cost. A
// shortage of any other material fails either way.
bool EquippableItem::GetUpgradeable(bool checkEnhancementMaterials, bool isOnHold) const {
  if (IsUpgrading && !isOnHold) return false;
  const bool endless = IsEndless();
  if (upgradeLevel_ >= MaxUpgradeLevel() && !CanUpgradeRarity() && !(endless && upgradeLevel_ >= MaxPossibleLevel())) {
    return false;
  }
  const ItemPlayerState& player = ItemPlayerState::Instance();
  const int paidAreas = PlayerProgress::Instance().PaidAreas();
  int64 extraCost = 0;
  for (const ItemPtr& material : GetUpgradeIngredients(NextLevel(), false, 0)) {
    const int held = player.GetPlayerInventoryQuantity(material->ItemID());
    const int asked = material->StackedQuantity();
    if (held >= asked) continue;
    if (checkEnhancementMaterials) return false;
    const std::optional<GuildUtils::EnhancementMaterial> sold = GuildUtils::FindEnhancementMaterial(material->ItemID());
    if (!sold || paidAreas < sold->fromPaidAreas) return false;
    // Only the missing part is bought: 10 asked, 4 held and a price of 50 add 300 gold.
    extraCost = SaturatingAdd(extraCost, SaturatingMul(static_cast<int64>(asked) - held, sold->price));
  }
  return player.PlayerGold() >= SaturatingAdd(extraCost, GetUpgradeGoldCost(NextLevel(), false));
}

// ---- Costs --------------------------------------------------------------------------------------

ItemList EquippableItem::GetUpgradeIngredients(int n, bool cumulative, int ignoreFirstLevels) const {
  // Lists the materials of one upgrade to level n or, when cumulative, of the levels up to n
  // without the first ignoreFirstLevels. An n above the workshop cap outside Endless stands for
  // the rarity upgrade, which is charged at the cap level with a factor and a rarity material.
  // Amounts are computed from the recipe's ingredients, so the result follows its order, with
  // enhancement or rarity materials last.
  const UpgradeSettings& settings = UpgradeSettings::Instance();
  const bool endless = IsEndless();
  // f weighs the cost of level n taken alone. A plain single upgrade pays it once; a cumulative
  // sum already contains it, so it counts there only when a rarity step sets f below.
  float f = cumulative ? 0.0f : 1.0f;
  bool rarityStep = false;
  if (!endless && (n > MaxUpgradeLevel() || (cumulative && rarityUpgradesCount_ > 0))) {
    n = MaxUpgradeLevel();
    rarityStep = true;
    bool passedCommon = false;
    bool passedRare = false;
    bool passedEpic = false;
    if (cumulative) GuildUtils::GetRarityUpgradedEquipmentMaterials(*this, passedCommon, passedRare, passedEpic);
    const ItemRarity present = Rarity();
    // Later lines override earlier ones, so a single factor applies, that of the highest rarity
    // matched.
    if (passedCommon || present == ItemRarity::Common) f = settings.commonRarityUpgradeMaterialFactor;
    if (passedRare || present == ItemRarity::Rare) f = settings.rareRarityUpgradeMaterialFactor;
    if (passedEpic || present == ItemRarity::Epic) f = settings.epicRarityUpgradeMaterialFactor;
  }

  ItemList list;
  const ItemList ingredients = recipe_.Ingredients();
  // These tiers, infusions aside, use the first ingredient alone: one per upgrade, or
  // upgradeLevel_ in all when cumulative, whatever n is. A piece at level 7 has used 7. The early
  // return also leaves out enhancement and rarity materials.
  if ((itemLevel_ == 10 || itemLevel_ == 11) && !IsInfusion()) {
    if (!ingredients.empty()) {
      ingredients.front()->SetStackedQuantity(cumulative ? upgradeLevel_ : 1);
      list.push_back(ingredients.front());
    }
    return list;
  }

  for (const ItemPtr& ingredient : ingredients) {
    const ItemRarity rarity = ingredient->Rarity();
    // Misc ingredients are needed to craft the piece but not to upgrade it.
    if (rarity == ItemRarity::Misc) continue;
    const auto q = static_cast<float>(ingredient->StackedQuantity());
    const bool godly = RarityNumber(rarity) >= RarityNumber(ItemRarity::Godly);
    auto scaling = [&](int level, bool sum) {
      switch (rarity) {
        case ItemRarity::Common:
          return settings.CommonMaterialsScaling(level, sum, ignoreFirstLevels);
        case ItemRarity::Rare:
          return settings.RareMaterialsScaling(level, sum, ignoreFirstLevels);
        case ItemRarity::Epic:
          return settings.EpicMaterialsScaling(level, sum, ignoreFirstLevels);
        default:
          return settings.GodlyMaterialsScaling(level, sum, ignoreFirstLevels);
      }
    };
    const float single = f * (scaling(n, false) * q);
    int amount = 0;
    if (!cumulative) {
      // Rounding up makes a single upgrade ask for at least one godly item once the amount is
      // above 0: 0.2 becomes 1, while for other rarities it becomes 0.
      amount = godly ? CeilToInt(single) : RoundToInt(single);
    } else {
      // The levels' sum and the rarity step are rounded separately. With a summed scaling of 2.5,
      // a single scaling of 0.5, q = 4 and f = 2, this is 10 + 4 = 14.
      int64 sum = static_cast<int64>(RoundToInt(scaling(n, true) * q)) + RoundToInt(single);
      if (godly && n > 16) ++sum;
      amount = SaturateToInt(sum);
    }
    // The amount is written into the object that Ingredients() returned, so those objects must be
    // copies and not the recipe's own data.
    ingredient->SetStackedQuantity(amount);
    list.push_back(ingredient);
  }

  // Enhancement materials belong to single level upgrades only, so dismantling, which asks for the
  // cumulative list, does not count them.
  if (!cumulative && !rarityStep) {
    const int paidAreas = PlayerProgress::Instance().PaidAreas();
    const int maxPossible = MaxPossibleLevel();
    auto add = [&](const std::string& id, int64 amount) {
      if (amount <= 0) return;
      if (ItemPtr item = MaterialCopy(GuildUtils::MaterialID(id), SaturateToInt(amount))) list.push_back(item);
    };
    if (n > maxPossible) {
      // Beyond the last regular level only the tier 4 material is asked: the amount for
      // maxPossible plus one per further level. At n = 20 and a maximum of 15 that adds 5.
      add(settings.tier4UpgradeIngredient,
          SaturatingAdd(settings.Tier4Materials(maxPossible), static_cast<int64>(n) - maxPossible));
    } else {
      // Progress drops the lower tiers: from 5 paid areas on, tier 1 is no longer asked for, and
      // from 7 on, tier 2 is not either.
      if (paidAreas <= 4) add(settings.tier1UpgradeIngredient, settings.Tier1Materials(n));
      if (paidAreas <= 6) add(settings.tier2UpgradeIngredient, settings.Tier2Materials(n));
      add(settings.tier3UpgradeIngredient, settings.Tier3Materials(n));
      add(settings.tier4UpgradeIngredient, settings.Tier4Materials(n));
    }
  }

  if (rarityStep) {
    const ItemRarity present = Rarity();
    const std::string* id = nullptr;
    int quantity = 0;
    if (present == ItemRarity::Common) {
      id = &settings.commonRarityUpgradeMaterial;
      quantity = settings.commonRarityUpgradeMaterialQty;
    } else if (present == ItemRarity::Rare) {
      id = &settings.rareRarityUpgradeMaterial;
      quantity = settings.rareRarityUpgradeMaterialQty;
    } else if (present == ItemRarity::Epic) {
      id = &settings.epicRarityUpgradeMaterial;
      quantity = settings.epicRarityUpgradeMaterialQty;
    }
    if (id) {
      // Infusions pay half, rounded down: 5 becomes 2. An amount of 0 would still be listed, as no
      // test like the one in add applies here.
      if (IsInfusion()) quantity /= 2;
      if (ItemPtr item = MaterialCopy(GuildUtils::MaterialID(*id), quantity)) list.push_back(item);
    }
  }
  return list;
}

// Returns the share still to be paid, not the part taken off: workshop level 10 gives 0.7 for a
// weapon and 0.8 for an infusion. Gold and time both use it.
float EquippableItem::UpgradeDiscount() const {
  if (IsWeaponOrStrike()) return 1.0f - 0.03f * static_cast<float>(WU(WorkshopUpgrade::Weapon_Upgrading));
  if (IsRune()) return 1.0f - 0.03f * static_cast<float>(WU(WorkshopUpgrade::Rune_Upgrading));
  if (IsArmor()) return 1.0f - 0.03f * static_cast<float>(WU(WorkshopUpgrade::Armor_Upgrading));
  if (IsInfusion()) return 1.0f - 0.02f * static_cast<float>(WU(WorkshopUpgrade::Infusion_Upgrading));
  return 1.0f;
}

// Above the cap outside Endless, n stands for the rarity upgrade: the price of the cap level is
// multiplied by m. If that level costs 1000, a Rare piece pays 15000. In Endless n is used as it
// is and m stays 1.
int EquippableItem::GetUpgradeGoldCost(int n, bool cumulative) const {
  float m = 1;
  if (n > MaxUpgradeLevel() && !IsEndless()) {
    n = MaxUpgradeLevel();
    switch (Rarity()) {
      case ItemRarity::Common:
        m = 5;
        break;
      case ItemRarity::Rare:
        m = 15;
        break;
      case ItemRarity::Epic:
        m = 60;
        break;
      default:
        break;
    }
  }
  const UpgradeSettings& settings = UpgradeSettings::Instance();
  const float d = UpgradeDiscount();
  const auto g = static_cast<float>(recipe_.GoldCost());
  // Far into Endless the sum passes the int range: the conversion saturates.
  return RoundToInt(
      m * (d * (settings.GoldScaling(n, cumulative) * g + static_cast<float>(settings.GoldBase(n, cumulative)))));
}

// Follows the same steps as the gold cost with its own multipliers, but rounds up, so a started
// unit of time counts in full.
int EquippableItem::GetUpgradeTime(int n, bool cumulative) const {
  float m = 1;
  if (n > MaxUpgradeLevel() && !IsEndless()) {
    n = MaxUpgradeLevel();
    switch (Rarity()) {
      case ItemRarity::Common:
        m = 10;
        break;
      case ItemRarity::Rare:
        m = 30;
        break;
      case ItemRarity::Epic:
        m = 100;
        break;
      default:
        break;
    }
  }
  const UpgradeSettings& settings = UpgradeSettings::Instance();
  const float d = UpgradeDiscount();
  const auto t = static_cast<float>(recipe_.CraftingTime());
  return CeilToInt(
      m * (d * (settings.TimeScaling(n, cumulative) * t + static_cast<float>(settings.TimeBase(n, cumulative)))));
}

// ---- Bonus values -------------------------------------------------------------------------------

int EquippableItem::GetUpgradedBonusAttributeValue(const BonusAttribute& bonus) const {
  const int64 v = bonus.BonusValue();
  const AttributeType type = bonus.GetAttributeType();
  // These two types skip all scaling and are limited to the range from -2 to 1: 5 becomes 1 and -7
  // becomes -2.
  if (type == AttributeType::Hybrid || type == AttributeType::Titan) return static_cast<int>(Clamp<int64>(v, -2, 1));

  float s = 1;
  switch (slot_) {
    case EquipmentSlot::Head:
      s = 1.0f + 0.04f * static_cast<float>(WU(WorkshopUpgrade::Armor_HeadStats));
      break;
    case EquipmentSlot::Chest:
      s = 1.0f + 0.03f * static_cast<float>(WU(WorkshopUpgrade::Armor_ChestStats));
      break;
    case EquipmentSlot::Hands:
      s = 1.0f + 0.04f * static_cast<float>(WU(WorkshopUpgrade::Armor_HandsStats));
      break;
    case EquipmentSlot::Feet:
      s = 1.0f + 0.04f * static_cast<float>(WU(WorkshopUpgrade::Armor_FeetStats));
      break;
    case EquipmentSlot::Aura:
      s = 1.0f + 0.04f * static_cast<float>(WU(WorkshopUpgrade::Armor_AuraStats));
      break;
    case EquipmentSlot::Offhand:
      s = 1.0f + 0.05f * static_cast<float>(WU(WorkshopUpgrade::Weapon_OffhandStats));
      break;
    default:
      break;
  }
  const int workshopLevel = ItemPlayerState::Instance().WorkshopLevel();
  const int maxWorkshopLevel = Constants::MAXWORKSHOPLEVEL();
  // Workshop levels past the maximum add to the slot's factor rather than multiply it: three
  // levels beyond turn 1.12 into 1.15.
  if (workshopLevel > maxWorkshopLevel) s += 0.01f * static_cast<float>(workshopLevel - maxWorkshopLevel);
  // The workshop part is rounded before upgrades apply, which can change the result: v = 10 and s
  // = 1.12 give 11, and with g = 2 and r = 1 the result is 33, where the unrounded 11.2 would give
  // 34.
  const auto b = static_cast<float>(RoundToInt64(s * static_cast<float>(v)));
  if (upgradeLevel_ <= 0) return RoundToInt(b);

  const UpgradeSettings& settings = UpgradeSettings::Instance();
  const int level = upgradeLevel_;
  const int maxPossible = MaxPossibleLevel();
  float g = 0;
  float r = 1;
  if (level > maxPossible) {
    // Past the last regular level, growth is 0.2 per level on top of the value at maxPossible. r
    // stays 1 here, so rarity upgrades do not count.
    g = static_cast<float>(settings.BaseStatScaling(maxPossible)) / 100.0f +
        0.2f * static_cast<float>(level - maxPossible);
  } else {
    g = static_cast<float>(settings.BaseStatScaling(level)) / 100.0f;
    r = 1.0f + settings.rarityUpgradeFactor * static_cast<float>(rarityUpgradesCount_);
  }
  // Sneak gets half the growth: g = 1 multiplies it by 1.5 instead of 2.
  const float h = type == AttributeType::Sneak ? 1.0f + g / 2.0f : 1.0f + g;
  return RoundToInt(r * (h * b));
}

// Uses neither slot nor workshop factors, and rarity upgrades enlarge only the growth x, not the
// base value. With v = 10, a scaling of 50, a rarity factor of 0.1 and one rarity upgrade, x is
// 0.5 * 1.2 = 0.6 and the result 16.
int Infusion::GetUpgradedBonusAttributeValue(const BonusAttribute& bonus) const {
  const auto v = static_cast<float>(bonus.BonusValue());
  if (upgradeLevel_ <= 0) return RoundToInt(v);
  const UpgradeSettings& settings = UpgradeSettings::Instance();
  const int level = upgradeLevel_;
  const int maxPossible = MaxPossibleLevel();
  float x = 0;
  if (level > maxPossible) {
    x = static_cast<float>(settings.BaseStatScaling(maxPossible)) / 100.0f +
        0.1f * static_cast<float>(level - maxPossible);
  } else {
    x = static_cast<float>(settings.BaseStatScaling(level)) / 100.0f *
        (1.0f + 2.0f * settings.rarityUpgradeFactor * static_cast<float>(rarityUpgradesCount_));
  }
  // Halved after the rarity factor, so Sneak keeps half of the whole growth: 0.6 becomes 0.3, and
  // 10 becomes 13.
  if (bonus.GetAttributeType() == AttributeType::Sneak) x /= 2.0f;
  return RoundToInt((1.0f + x) * v);
}

}  // namespace zv

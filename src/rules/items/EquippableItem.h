#pragma once
// The base of all equipment. Every owned copy is an object of its own with its upgrade level, rarity
// upgrades, infusions and wearer. Equipping puts the item's bonuses on the wearer's attributes;
// unequipping takes exactly those off again.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/combatants/Ability.h"
#include "rules/combatants/Attribute.h"
#include "rules/combatants/Entity.h"
#include "rules/items/InventoryItem.h"
#include "rules/items/ItemWearer.h"
#include "rules/items/Recipe.h"

namespace zv {

class Infusion;

class EquippableItem : public InventoryItem, public AbilitySourceItem, public CombatLockedItem {
 public:
  static constexpr int kInfusionSlots = 3;

  EquippableItem() = default;
  ~EquippableItem() override;

  // ---- Authoring -------------------------------------------------------------------------------
  void SetSlot(EquipmentSlot slot) { slot_ = slot; }
  std::vector<BonusAttribute>& BonusAttributes() { return bonusAttributes_; }
  const std::vector<BonusAttribute>& BonusAttributes() const { return bonusAttributes_; }
  void SetAbilityValue(std::unique_ptr<Ability> ability) { ability_ = std::move(ability); }
  void SetItemLevel(int tier) { itemLevel_ = tier; }
  void SetTwoHanded(bool value) { twoHanded_ = value; }
  void SetAuthoredInfusionSlots(int slots) { infusionSlots_ = slots; }
  int AuthoredInfusionSlots() const { return infusionSlots_; }
  void SetPreventDismantling(bool value) { preventDismantling_ = value; }
  Recipe& RecipeValue() { return recipe_; }
  const Recipe& RecipeValue() const { return recipe_; }

  // ---- Plain accessors -------------------------------------------------------------------------
  EquipmentSlot Slot() const { return slot_; }
  Ability* AbilityValue() const { return ability_.get(); }
  ItemWearer* WearingHero() const { return wearer_; }
  // Names the wearer only; the bonuses go on through OnItemEquipped.
  void SetWearer(ItemWearer* wearer) { wearer_ = wearer; }
  Entity* Wearer() const override { return wearer_ ? &wearer_->WearerEntity() : nullptr; }
  int UpgradeLevel() const override { return upgradeLevel_; }
  void SetUpgradeLevel(int level) { upgradeLevel_ = level; }
  int RarityUpgradesCount() const override { return rarityUpgradesCount_; }
  void SetRarityUpgradesCount(int count) { rarityUpgradesCount_ = count; }
  int ItemLevel() const { return itemLevel_; }
  bool TwoHanded() const { return twoHanded_; }
  int BonusInfusionSlots() const { return bonusInfusionSlots_; }
  void SetBonusInfusionSlots(int slots) { bonusInfusionSlots_ = slots; }
  int InfusionCount() const { return infusionCount_; }
  bool PreventDismantling() const { return preventDismantling_; }
  bool IsPreviewItem() const override { return isPreviewItem_; }
  void SetIsPreviewItem(bool value) { isPreviewItem_ = value; }
  const std::string& BaseName() const { return name_; }

  bool IsUpgrading = false;    // a workshop upgrade job holds the item
  bool IsDismantling = false;  // a workshop dismantling job holds the item
  bool WasJustLoaded = false;  // already taken while a saved team setup is restored
  // The hero who took the item off during a running fight; the hero side maintains it.
  ItemWearer* LockingInCombatEntity = nullptr;
  void ClearLockingInCombatEntity() override { LockingInCombatEntity = nullptr; }
  // Locks the item to the hero until the hero's fight ends, leaving the list of a hero it was locked
  // to before, so that no hero is left naming it.
  void LockInCombat(ItemWearer& hero);

  // ---- Replaceable operations ------------------------------------------------------------------
  bool Stackable() const override { return false; }
  ItemRarity Rarity() const override;
  std::string ItemName() const override { return name_ + UpgradeName(); }
  const std::string& Icon() const override { return InventoryItem::Icon(); }
  bool IsWeapon() const override { return false; }
  virtual int InfusionSlots() const;
  // Sets the wearer and puts the bonuses on it (with the infusions'), then takes the slot it was put
  // in, unless it is a default rune or a two-handed weapon. Called by the hero side after the slot is set.
  virtual void OnItemEquipped(ItemWearer* wearer, EquipmentSlot slot);
  // Takes the bonuses (and the infusions') off the wearer and forgets it; the slot stays.
  virtual void OnItemUnEquipped();
  // The value of one bonus at the copy's level, rarity upgrades and the workshop's slot factor.
  virtual int GetUpgradedBonusAttributeValue(const BonusAttribute& bonusAttribute) const;
  virtual void ApplyAttributeBonuses();
  virtual void RemoveAttributeBonuses();
  void RefreshAttributeBonuses();
  // Whether the next upgrade raises the rarity instead of the level.
  virtual bool CanUpgradeRarity() const;
  // The item's weight for one stat: its bonuses of that stat at their upgraded values, a percent
  // bonus counting a thousand times.
  virtual int GetAttributeScore(AttributeType att) const;

  using InventoryItem::CopyFields;
  // Fills a new copy of equipment; each kind's Clone calls it.
  void CopyFields(EquippableItem& newItem) const;

  // ---- Names, infusions, kinds -----------------------------------------------------------------
  // " +12", in green on a preview copy; empty at level 0.
  std::string UpgradeName() const;
  int BaseInfusionSlots() const;
  // The infusion of slot 0, 1 or 2; none for an empty slot or another number.
  Infusion* GetInfusion(int slot) const;
  const std::shared_ptr<Infusion>& SharedInfusion(int slot) const;
  // The caller checks that the slot is free and below InfusionSlots.
  void AddInfusion(std::shared_ptr<Infusion> infusion, int slot);
  void RemoveInfusion(int slot);
  void RemoveAllInfusions();

  bool IsRune() const;
  bool IsWeaponOrStrike() const;
  bool IsArmor() const;
  bool IsInfusion() const;

  // ---- Upgrades and rarity ---------------------------------------------------------------------
  int MaxUpgradeLevel() const;
  int MaxPossibleLevel() const override;
  // Applies one finished upgrade job: a level, or a rarity upgrade at the absolute cap.
  void LevelUpEquipment();
  // Developer tools only.
  void CheatSetUpgradeLevel(int level);
  bool GetUpgradeable(bool checkEnhancementMaterials, bool isOnHold) const;
  ItemList GetUpgradeIngredients(int nextUpgrade, bool cumulative, int ignoreFirstLevels) const;
  ItemList UpgradeIngredients() const { return GetUpgradeIngredients(NextLevel(), false, 0); }
  int GetUpgradeGoldCost(int nextUpgrade, bool cumulative) const;
  int UpgradeGoldCost() const { return GetUpgradeGoldCost(NextLevel(), false); }
  // Work points of an upgrade job.
  int GetUpgradeTime(int nextUpgrade, bool cumulative) const;
  int UpgradeTime() const { return GetUpgradeTime(NextLevel(), false); }
  // The rarity without the rarity upgrades (decided at the first rarity read).
  ItemRarity BaseRarity() const;
  // The level the next upgrade reaches; Endless levels stop at the largest int.
  int NextLevel() const { return upgradeLevel_ < kInt32Max ? upgradeLevel_ + 1 : upgradeLevel_; }

 protected:
  // A kind that writes the base rarity itself (the default rune) marks it as decided.
  void SetBaseRarity(ItemRarity rarity);
  void RaiseLevel();
  // The discount factor of upgrade gold and time by the item's kind.
  float UpgradeDiscount() const;

  EquipmentSlot slot_ = EquipmentSlot::NONE;
  std::vector<BonusAttribute> bonusAttributes_;
  std::unique_ptr<Ability> ability_;
  int itemLevel_ = 0;
  int upgradeLevel_ = 0;
  int rarityUpgradesCount_ = 0;
  bool twoHanded_ = false;
  mutable bool rarityInitialized_ = false;
  int infusionSlots_ = 0;
  int bonusInfusionSlots_ = 0;
  std::array<std::shared_ptr<Infusion>, kInfusionSlots> infusions_{};
  int infusionCount_ = 0;
  bool preventDismantling_ = false;
  bool isPreviewItem_ = false;
  ItemWearer* wearer_ = nullptr;
  // Copying stamps the item's identifier on its own recipe first (the only write to a template).
  mutable Recipe recipe_;

 private:
  // The value type the bonuses went on with, while they are on the wearer.
  std::optional<BonusValueType> appliedValueType_;
  Entity* appliedTo_ = nullptr;
};

// The kind-independent rules of slots.
bool IsStackingBonusSlot(EquipmentSlot slot);
bool IsArmorSlot(EquipmentSlot slot);

}  // namespace zv

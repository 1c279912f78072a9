#pragma once
// The six kinds of equipment. Each adds a few authored fields, fixes some answers (rarity, infusion
// slots, names) and hooks into equipping.
#include <memory>

#include "rules/items/EquippableItem.h"

namespace zv {

// A weapon hands its skill to the default rune of the hero who wears it.
class Weapon : public EquippableItem {
 public:
  bool IsWeapon() const override { return true; }
  ItemPtr Clone() const override;
  void OnItemEquipped(ItemWearer* wearer, EquipmentSlot slot) override;
  void OnItemUnEquipped() override;
  int GetAttributeScore(AttributeType att) const override;
};

// Armour: defense, evasion and rune points are authored shortcuts that every copy turns into flat bonuses.
class Armor : public EquippableItem {
 public:
  int defense = 0;
  int evasion = 0;
  int runePoints = 0;  // become Focus

  ItemPtr Clone() const override;
  using EquippableItem::CopyFields;
  void CopyFields(Armor& newItem) const;
};

// Auras: power and accuracy become flat bonuses of every copy.
class Augment : public EquippableItem {
 public:
  int power = 0;
  int accuracy = 0;

  ItemPtr Clone() const override;
  using EquippableItem::CopyFields;
  void CopyFields(Augment& newItem) const;
};

// Path rewards; always Rare.
class Amplifier : public EquippableItem {
 public:
  int Tier() const { return tier_; }
  void SetTier(int tier) { tier_ = tier; }

  ItemRarity Rarity() const override { return ItemRarity::Rare; }
  ItemPtr Clone() const override;
  using EquippableItem::CopyFields;
  void CopyFields(Amplifier& newItem) const;

 private:
  int tier_ = 0;
};

// Set into an infusion slot of another item; its bonus goes on that item's wearer.
class Infusion : public EquippableItem {
 public:
  // The item it sits in, and the slot (-1 after removal). A new copy is free.
  EquippableItem* InfusedItem = nullptr;
  int InfusedSlot = 0;

  ItemRarity Rarity() const override;
  ItemPtr Clone() const override;
  int InfusionSlots() const override { return 0; }
  int GetUpgradedBonusAttributeValue(const BonusAttribute& bonusAttribute) const override;
};

// Grants the ability it holds. Every hero has a default rune of its own, which holds the skill of the
// weapon the hero wears.
class EquippableRune : public EquippableItem {
 public:
  std::string ItemName() const override;
  std::string Description() const override;
  const std::string& Icon() const override;
  ItemPtr Clone() const override;
  int InfusionSlots() const override { return 0; }
  bool CanUpgradeRarity() const override { return false; }
  int GetAttributeScore(AttributeType att) const override;

  AbilityEffectType GetAbilityType() const;
  // Makes this rune the wearer's default rune, holding the global default skill.
  void InitDefaultRune(ItemWearer* wearer);
  void SetRarity(ItemRarity rarity) { SetBaseRarity(rarity); }
  // Takes the ability (none: the global default skill) and hands it to every active rune slot of the
  // wearer that holds this rune.
  void SetAbility(std::unique_ptr<Ability> ability);
};

// The score of an ability's effects for one stat, shared by weapons and runes: the first effect that
// buffs or debuffs the stat, or that scales by it; `otherwise` when none does.
int AbilityAttributeScore(const EquippableItem& item, AttributeType att, int otherwise);

}  // namespace zv

/*
 * Clones the equipment kinds, scores their attributes and links weapons and runes to abilities.
 * Cloning builds an empty item and lets CopyFields fill it, which for armour and augments also
 * turns plain stat fields into bonus entries. An equipped weapon lends a copy of its ability to
 * the wearer's default rune, and the rune returns to the catalogue's default ability when the
 * weapon comes off.
 */
#include "rules/items/EquipmentKinds.h"

#include "rules/combatants/AbilityEffect.h"
#include "rules/items/ItemServices.h"

namespace zv {

namespace {

template <typename Kind>
std::shared_ptr<Kind> CloneOf(const Kind& item) {
  // Kind must be the item's real type, since the copy is built as a plain Kind and gets only what
  // Kind's CopyFields hands over.
  auto copy = std::make_shared<Kind>();
  item.CopyFields(*copy);
  return copy;
}

bool HasFlatBonus(const std::vector<BonusAttribute>& bonuses, AttributeType type) {
  for (const BonusAttribute& bonus : bonuses) {
    if (!bonus.GetIsPercentBased() && bonus.GetAttributeType() == type) return true;
  }
  return false;
}

// An existing flat bonus of the type blocks the insertion, so cloning a clone does not add it a
// second time.
void InsertFlatBonusAtFront(std::vector<BonusAttribute>& bonuses, AttributeType type, int value) {
  if (value == 0 || HasFlatBonus(bonuses, type)) return;
  bonuses.insert(bonuses.begin(), BonusAttribute(false, value, type));
}

std::unique_ptr<Ability> DefaultAbilityFor(AbilitySourceItem* source) {
  const Ability* ability = ItemCatalog::Instance().DefaultAbility();
  return ability ? ability->Clone(source) : nullptr;
}

constexpr EquipmentSlot kActiveRuneSlots[] = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                              EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                              EquipmentSlot::ActiveRune5};

}  // namespace

// The first effect that matches decides. A buff or debuff of the attribute scores its own value,
// e.g. 10 + 2.4 rounds to 12; an effect that scales with the attribute gives the item's base score
// plus 1.
int AbilityAttributeScore(const EquippableItem& item, AttributeType att, int otherwise) {
  const Ability* ability = item.AbilityValue();
  if (!ability) return otherwise;
  for (const auto& effect : ability->Effects()) {
    if (effect->AffectedAttribute() == att && IsBuffOrDebuff(effect->EffectMode())) {
      return RoundToInt(effect->EffectValue() + effect->ScalingValue());
    }
    if (effect->AuthoredScalingValue() > 0 && effect->ScalingAttribute() == att) {
      // The qualified name skips the virtual override: the weapon and rune overrides call this
      // function, and a virtual call would recurse without end.
      return SaturateToInt(SaturatingAdd(item.EquippableItem::GetAttributeScore(att), 1));
    }
  }
  return otherwise;
}

// ---- Weapon -------------------------------------------------------------------------------------

ItemPtr Weapon::Clone() const { return CloneOf(*this); }

// The rune gets its own clone of the ability, with the weapon as source, and takes on the weapon's
// rarity.
void Weapon::OnItemEquipped(ItemWearer* wearer, EquipmentSlot slot) {
  if (wearer && ability_) {
    if (auto* rune = dynamic_cast<EquippableRune*>(wearer->GetEquippedItem(EquipmentSlot::DefaultRune))) {
      rune->SetAbility(ability_->Clone(static_cast<AbilitySourceItem*>(this)));
      rune->SetRarity(Rarity());
    }
  }
  EquippableItem::OnItemEquipped(wearer, slot);
}

void Weapon::OnItemUnEquipped() {
  // The rune is reset first, through the wearer_ that is still set, before the base method runs.
  if (wearer_ && ability_) {
    if (auto* rune = dynamic_cast<EquippableRune*>(wearer_->GetEquippedItem(EquipmentSlot::DefaultRune))) {
      rune->SetAbility(DefaultAbilityFor(rune));
      rune->SetRarity(ItemRarity::Common);
    }
  }
  EquippableItem::OnItemUnEquipped();
}

int Weapon::GetAttributeScore(AttributeType att) const {
  return AbilityAttributeScore(*this, att, EquippableItem::GetAttributeScore(att));
}

// ---- Armour, augments, amplifiers ---------------------------------------------------------------

ItemPtr Armor::Clone() const { return CloneOf(*this); }

void Armor::CopyFields(Armor& newItem) const {
  EquippableItem::CopyFields(newItem);
  newItem.defense = defense;
  newItem.evasion = evasion;
  newItem.runePoints = runePoints;
  // Each insertion goes to the front, so bonuses added here end up in the order Defense, Evasion,
  // Focus.
  InsertFlatBonusAtFront(newItem.bonusAttributes_, AttributeType::Focus, runePoints);
  InsertFlatBonusAtFront(newItem.bonusAttributes_, AttributeType::Evasion, evasion);
  InsertFlatBonusAtFront(newItem.bonusAttributes_, AttributeType::Defense, defense);
}

ItemPtr Augment::Clone() const { return CloneOf(*this); }

void Augment::CopyFields(Augment& newItem) const {
  EquippableItem::CopyFields(newItem);
  newItem.power = power;
  newItem.accuracy = accuracy;
  InsertFlatBonusAtFront(newItem.bonusAttributes_, AttributeType::Accuracy, accuracy);
  InsertFlatBonusAtFront(newItem.bonusAttributes_, AttributeType::Power, power);
}

ItemPtr Amplifier::Clone() const { return CloneOf(*this); }

void Amplifier::CopyFields(Amplifier& newItem) const {
  EquippableItem::CopyFields(newItem);
  newItem.tier_ = tier_;
}

// ---- Infusions ----------------------------------------------------------------------------------

ItemPtr Infusion::Clone() const { return CloneOf(*this); }

// ---- Runes --------------------------------------------------------------------------------------

std::string EquippableRune::ItemName() const {
  return (ability_ ? ability_->AbilityName() : std::string()) + UpgradeName();
}

std::string EquippableRune::Description() const {
  return "Grants the use of the ability " + (ability_ ? ability_->AbilityName() : std::string());
}

const std::string& EquippableRune::Icon() const {
  static const std::string kNone;
  return ability_ ? ability_->SpriteValue() : kNone;
}

ItemPtr EquippableRune::Clone() const { return CloneOf(*this); }

int EquippableRune::GetAttributeScore(AttributeType att) const { return AbilityAttributeScore(*this, att, 0); }

AbilityEffectType EquippableRune::GetAbilityType() const {
  return ability_ ? ability_->EffectType() : AbilityEffectType::NONE;
}

void EquippableRune::InitDefaultRune(ItemWearer* wearer) {
  slot_ = EquipmentSlot::DefaultRune;
  wearer_ = wearer;
  // Set directly rather than through SetAbility, so no active slot is assigned.
  ability_ = DefaultAbilityFor(this);
}

void EquippableRune::SetAbility(std::unique_ptr<Ability> ability) {
  if (!ability) ability = DefaultAbilityFor(this);
  // This destroys the former ability. Active slots holding this rune are given the new raw pointer
  // right after, so that the wearer is not left with the old one.
  ability_ = std::move(ability);
  if (!wearer_) return;
  for (EquipmentSlot slot : kActiveRuneSlots) {
    if (wearer_->GetEquippedItem(slot) == this) wearer_->AssignAbility(slot, ability_.get());
  }
}

}  // namespace zv

/*
 * Keeps the bonuses of one owned copy in step with the hero who wears it, and carries its
 * infusions along. OnItemEquipped names the wearer, puts the bonuses on and passes the call to the
 * infusions; OnItemUnEquipped takes both off and only then forgets the wearer. The shared state is
 * the pair appliedValueType_ and appliedTo_, set while the bonuses are on an entity: it stops a
 * second application and tells removal where to take them off. CopyFields hands over the wearer
 * but not that pair, so the copy has nothing applied yet.
 */
#include "rules/items/EquippableItem.h"

#include <algorithm>

#include "rules/combatants/PlayerProgress.h"
#include "rules/items/EquipmentKinds.h"

namespace zv {

namespace {

int WU(WorkshopUpgrade node) { return PlayerProgress::Instance().WorkshopUpgradeLevel(node); }

}  // namespace

bool IsStackingBonusSlot(EquipmentSlot slot) {
  switch (slot) {
    case EquipmentSlot::PassiveRune1:
    case EquipmentSlot::PassiveRune2:
    case EquipmentSlot::PassiveRune3:
    case EquipmentSlot::PassiveRune4:
    case EquipmentSlot::PassiveRune5:
    case EquipmentSlot::CharacterRune:
      return true;
    default:
      return false;
  }
}

bool IsArmorSlot(EquipmentSlot slot) {
  switch (slot) {
    case EquipmentSlot::Head:
    case EquipmentSlot::Chest:
    case EquipmentSlot::Hands:
    case EquipmentSlot::Feet:
    case EquipmentSlot::Aura:
      return true;
    default:
      return false;
  }
}

EquippableItem::~EquippableItem() {
  // Copies share their infusions; an infusion must not keep naming a host that is gone.
  for (const auto& infusion : infusions_) {
    if (infusion && infusion->InfusedItem == this) infusion->InfusedItem = nullptr;
  }
  // A piece taken off in a fight and then gone for good (a replaced path reward, a dismantled piece)
  // leaves the list of its hero, who would otherwise release it when the fight ends.
  if (LockingInCombatEntity) {
    std::erase(LockingInCombatEntity->WearerEntity().UnequippedInCombatItems(), static_cast<CombatLockedItem*>(this));
  }
}

void EquippableItem::LockInCombat(ItemWearer& hero) {
  auto* self = static_cast<CombatLockedItem*>(this);
  // Leaving the old list first also covers a second lock by the same hero: the item is erased and
  // pushed back, so it stays listed once.
  if (LockingInCombatEntity) std::erase(LockingInCombatEntity->WearerEntity().UnequippedInCombatItems(), self);
  LockingInCombatEntity = &hero;
  hero.WearerEntity().UnequippedInCombatItems().push_back(self);
}

std::string EquippableItem::UpgradeName() const {
  if (upgradeLevel_ <= 0) return {};
  if (isPreviewItem_) return "<color=#7BC56CFF> +" + std::to_string(upgradeLevel_) + "</color>";
  return " +" + std::to_string(upgradeLevel_);
}

void EquippableItem::CopyFields(EquippableItem& newItem) const {
  InventoryItem::CopyFields(newItem);
  newItem.slot_ = slot_;
  if (ability_) {
    // The cloned ability names the new copy as its source, except on a default rune, whose skill
    // can belong to another item: there the copy keeps the source already named.
    AbilitySourceItem* source = &newItem;
    if (slot_ == EquipmentSlot::DefaultRune && ability_->SourceItem()) source = ability_->SourceItem();
    newItem.ability_ = ability_->Clone(source);
  }
  newItem.bonusAttributes_.clear();
  for (const BonusAttribute& bonus : bonusAttributes_) {
    // Rebuilt from three values, without the ID that an applied bonus got from the wearer's
    // attribute; that ID belongs to this item's application.
    newItem.bonusAttributes_.emplace_back(bonus.GetIsPercentBased(), bonus.BonusValue(), bonus.GetAttributeType());
  }
  recipe_.SetResultID(newItemID_);
  newItem.recipe_ = recipe_.Clone();
  newItem.upgradeLevel_ = upgradeLevel_;
  newItem.rarityUpgradesCount_ = rarityUpgradesCount_;
  newItem.wearer_ = wearer_;
  newItem.itemLevel_ = itemLevel_;
  newItem.infusionSlots_ = infusionSlots_;
  newItem.bonusInfusionSlots_ = bonusInfusionSlots_;
  newItem.preventDismantling_ = preventDismantling_;
  newItem.twoHanded_ = slot_ == EquipmentSlot::Weapon2h;
  // The copy is on no hero's list of items taken off in combat, so it starts without a lock.
  newItem.LockingInCombatEntity = nullptr;
  // Infusions are taken only from slots open on this item. The copy holds the same infusion
  // objects, and their InfusedItem is left as it was.
  const int slots = std::min(InfusionSlots(), kInfusionSlots);
  for (int i = 0; i < slots; ++i) {
    const auto& infusion = infusions_[static_cast<std::size_t>(i)];
    if (!infusion) continue;
    newItem.infusions_[static_cast<std::size_t>(i)] = infusion;
    ++newItem.infusionCount_;
  }
}

void EquippableItem::OnItemEquipped(ItemWearer* wearer, EquipmentSlot slot) {
  if (wearer) {
    wearer_ = wearer;
    // This runs before slot_ changes below, so the earlier slot decides whether the bonuses count
    // as Stacking or Base.
    ApplyAttributeBonuses();
    for (const auto& infusion : infusions_) {
      if (infusion) infusion->OnItemEquipped(wearer, EquipmentSlot::Infusion);
    }
  }
  if (slot_ != EquipmentSlot::DefaultRune && slot_ != EquipmentSlot::Weapon2h) slot_ = slot;
}

void EquippableItem::OnItemUnEquipped() {
  if (wearer_) {
    for (const auto& infusion : infusions_) {
      if (infusion) infusion->OnItemUnEquipped();
    }
    RemoveAttributeBonuses();
  }
  wearer_ = nullptr;
}

void EquippableItem::ApplyAttributeBonuses() {
  // Applying twice would add every bonus again and overwrite the IDs needed to remove the first
  // set.
  if (!wearer_ || appliedValueType_) return;
  Entity& entity = wearer_->WearerEntity();
  const BonusValueType valueType = IsStackingBonusSlot(slot_) ? BonusValueType::Stacking : BonusValueType::Base;
  for (BonusAttribute& bonus : bonusAttributes_) {
    const int value = GetUpgradedBonusAttributeValue(bonus);
    Attribute* attribute = entity.GetAttribute(bonus.GetAttributeType());
    // A stat the entity lacks gets no bonus; removal skips it in the same way.
    if (!attribute) continue;
    bonus.ID = bonus.GetIsPercentBased() ? attribute->AddPercentageValueBonus(value, valueType)
                                         : attribute->AddFlatValueBonus(value, valueType);
  }
  appliedValueType_ = valueType;
  appliedTo_ = &entity;
}

void EquippableItem::RemoveAttributeBonuses() {
  // The bonuses come off with the value type they went on with: the slot may have changed since.
  if (!appliedValueType_ || !appliedTo_) return;
  for (const BonusAttribute& bonus : bonusAttributes_) {
    Attribute* attribute = appliedTo_->GetAttribute(bonus.GetAttributeType());
    if (!attribute) continue;
    if (bonus.GetIsPercentBased()) {
      attribute->RemovePercentageValueBonus(bonus.ID, *appliedValueType_);
    } else {
      attribute->RemoveFlatValueBonus(bonus.ID, *appliedValueType_);
    }
  }
  appliedValueType_.reset();
  appliedTo_ = nullptr;
}

void EquippableItem::RefreshAttributeBonuses() {
  // Removal must come first, because ApplyAttributeBonuses returns at once while bonuses are on.
  // Removal goes by ID, so it works even after the upgraded values have changed.
  RemoveAttributeBonuses();
  ApplyAttributeBonuses();
}

int EquippableItem::GetAttributeScore(AttributeType att) const {
  int64 score = 0;
  for (const BonusAttribute& bonus : bonusAttributes_) {
    if (bonus.GetAttributeType() != att) continue;
    const int64 value = GetUpgradedBonusAttributeValue(bonus);
    // A flat 40 and a 5 percent bonus of the same stat score 40 + 5 * 1000 = 5040. The sum
    // saturates instead of wrapping.
    score = SaturatingAdd(score, bonus.GetIsPercentBased() ? SaturatingMul(value, 1000) : value);
  }
  return SaturateToInt(score);
}

int EquippableItem::BaseInfusionSlots() const {
  // The workshop gives one slot per five levels, rounded down: 1 authored slot, no bonus slot and
  // workshop level 7 make 1 + 0 + 1 = 2. More than 2 is cut to 2.
  const int64 slots =
      static_cast<int64>(infusionSlots_) + bonusInfusionSlots_ + WU(WorkshopUpgrade::Infusion_MaxSlots) / 5;
  return static_cast<int>(std::min<int64>(2, slots));
}

int EquippableItem::InfusionSlots() const {
  const int base = BaseInfusionSlots();
  // The extra slot comes after the cap of 2, so the total can reach 3, the size of infusions_.
  // Meeting several of the conditions still adds only one.
  return upgradeLevel_ >= 10 || itemLevel_ == 10 || itemLevel_ == 11 ? base + 1 : base;
}

Infusion* EquippableItem::GetInfusion(int slot) const {
  if (slot < 0 || slot >= kInfusionSlots) return nullptr;
  return infusions_[static_cast<std::size_t>(slot)].get();
}

const std::shared_ptr<Infusion>& EquippableItem::SharedInfusion(int slot) const {
  // The method returns a reference, so a slot number out of range needs an empty pointer that
  // outlives the call.
  static const std::shared_ptr<Infusion> kNone;
  if (slot < 0 || slot >= kInfusionSlots) return kNone;
  return infusions_[static_cast<std::size_t>(slot)];
}

void EquippableItem::AddInfusion(std::shared_ptr<Infusion> infusion, int slot) {
  if (!infusion || slot < 0 || slot >= kInfusionSlots) return;
  // Taken before the move, which leaves the parameter empty.
  Infusion& added = *infusion;
  infusions_[static_cast<std::size_t>(slot)] = std::move(infusion);
  added.InfusedItem = this;
  added.InfusedSlot = slot;
  ++infusionCount_;
  if (wearer_) added.OnItemEquipped(wearer_, EquipmentSlot::Infusion);
}

void EquippableItem::RemoveInfusion(int slot) {
  if (slot < 0 || slot >= kInfusionSlots) return;
  // The local pointer keeps the infusion alive after its slot is emptied, so its bonuses can still
  // come off and its host fields can be reset.
  std::shared_ptr<Infusion> infusion = std::move(infusions_[static_cast<std::size_t>(slot)]);
  infusions_[static_cast<std::size_t>(slot)] = nullptr;
  if (!infusion) return;
  --infusionCount_;
  infusion->OnItemUnEquipped();
  infusion->InfusedItem = nullptr;
  infusion->InfusedSlot = -1;
  // An infusion can carry Focus.
  if (wearer_) wearer_->VerifyAttunement();
}

void EquippableItem::RemoveAllInfusions() {
  for (int slot = 0; slot < kInfusionSlots; ++slot) RemoveInfusion(slot);
}

bool EquippableItem::IsRune() const {
  const auto* rune = dynamic_cast<const EquippableRune*>(this);
  // A rune whose ability has the Strike flag is no rune here; IsWeaponOrStrike claims it instead.
  return rune && !(ability_ && HasFlag(ability_->EffectType(), AbilityEffectType::Strike));
}

bool EquippableItem::IsWeaponOrStrike() const {
  const auto* rune = dynamic_cast<const EquippableRune*>(this);
  if (rune && ability_ && HasFlag(ability_->EffectType(), AbilityEffectType::Strike)) return true;
  return slot_ == EquipmentSlot::Weapon || slot_ == EquipmentSlot::Offhand || slot_ == EquipmentSlot::Weapon2h;
}

bool EquippableItem::IsArmor() const { return IsArmorSlot(slot_); }

bool EquippableItem::IsInfusion() const { return slot_ == EquipmentSlot::Infusion; }

}  // namespace zv

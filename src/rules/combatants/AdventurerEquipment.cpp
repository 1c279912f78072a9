// Equipping a hero: the slot map, the default rune, two-handed weapons and their mirror, the Titan
// exception, attunement and Spellweave, unequipping in a fight, and the saved equipment sets.
#include "core/Log.h"
#include "rules/combatants/Ability.h"
#include "rules/combatants/Adventurer.h"
#include "rules/combatants/AdventurerServices.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/items/EquipmentKinds.h"
#include "rules/items/ItemServices.h"

namespace zv {

namespace {

// The table is indexed by the enum's numeric value, so its order must follow the enum's. The names
// serve the log lines of EquipItem; a value outside the table reads as "NONE".
const char* SlotName(EquipmentSlot slot) {
  static constexpr const char* kNames[] = {
      "Head",         "Chest",        "Hands",        "Feet",         "Aura",         "UNUSED",
      "Weapon",       "PassiveRune1", "PassiveRune2", "PassiveRune3", "PassiveRune4", "ActiveRune1",
      "ActiveRune2",  "ActiveRune3",  "ActiveRune4",  "DefaultRune",  "Offhand",      "CharacterRune",
      "PassiveRune5", "NONE",         "Weapon2h",     "Infusion",     "ActiveRune5"};
  const int i = ToInt(slot);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "NONE";
}

// The entity's ability slot of an active rune slot.
int AbilitySlotOf(EquipmentSlot slot) {
  // -1 tells AssignAbility that the slot has no ability of its own, as with armour or a weapon.
  switch (slot) {
    case EquipmentSlot::ActiveRune1:
      return 0;
    case EquipmentSlot::ActiveRune2:
      return 1;
    case EquipmentSlot::ActiveRune3:
      return 2;
    case EquipmentSlot::ActiveRune4:
      return 3;
    case EquipmentSlot::ActiveRune5:
      return 4;
    default:
      return -1;
  }
}

bool IsTwoHandedWeapon(const EquippableItem& item) { return item.IsWeapon() && item.TwoHanded(); }

// An item without an ability costs 0 attunement.
int CostOf(const EquippableItem& item) { return item.AbilityValue() ? item.AbilityValue()->Cost() : 0; }

// The slots the default rune fills, in the order VerifyAttunement empties them. The fifth is kept
// apart because it needs Spellweave and has no default to fall back on.
constexpr EquipmentSlot kFirstFourRunes[] = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                             EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4};
constexpr EquipmentSlot kAllActiveRunes[] = {EquipmentSlot::ActiveRune1, EquipmentSlot::ActiveRune2,
                                             EquipmentSlot::ActiveRune3, EquipmentSlot::ActiveRune4,
                                             EquipmentSlot::ActiveRune5};
// The worn items that are not runes, in the order they are taken off.
constexpr EquipmentSlot kItemSlots[] = {EquipmentSlot::Aura,  EquipmentSlot::Offhand, EquipmentSlot::Weapon,
                                        EquipmentSlot::Chest, EquipmentSlot::Head,    EquipmentSlot::Hands,
                                        EquipmentSlot::Feet};
// The slots an equipment set keeps, in its order.
constexpr EquipmentSlot kSetSlots[] = {EquipmentSlot::Head,  EquipmentSlot::Hands, EquipmentSlot::Chest,
                                       EquipmentSlot::Feet,  EquipmentSlot::Aura,  EquipmentSlot::Offhand,
                                       EquipmentSlot::Weapon};

}  // namespace

EquippableItem* Adventurer::GetEquippedItem(EquipmentSlot slot) const { return SharedEquippedItem(slot).get(); }

// Finds the slot exactly as given: Weapon2h is not turned into Weapon here, as EquipItem and
// UnEquipItem do. An empty slot gives null.
std::shared_ptr<EquippableItem> Adventurer::SharedEquippedItem(EquipmentSlot slot) const {
  const auto it = equippedItems_.find(slot);
  return it == equippedItems_.end() ? nullptr : it->second;
}

EquippableRune* Adventurer::DefaultRune() const {
  return dynamic_cast<EquippableRune*>(GetEquippedItem(EquipmentSlot::DefaultRune));
}

// With twoHanded set, the call only writes the mirror's map entry: the ability, its cost and
// OnItemEquipped were already handled when the same item went into the weapon slot.
void Adventurer::EquipItem(const std::shared_ptr<EquippableItem>& item, EquipmentSlot slot, bool twoHanded,
                           bool verifyTitanAttunement) {
  if (!item) return;
  if (slot == EquipmentSlot::Weapon2h) slot = EquipmentSlot::Weapon;
  // An occupied slot is refused, not replaced, so whatever is worn there must come off first.
  if (equippedItems_.contains(slot)) {
    Log::Error(std::string("ERROR - Slot ") + SlotName(slot) + " is already equipped.");
    Log::Error("Item " + item->ItemName() + " will not be equipped.");
    return;
  }
  equippedItems_[slot] = item;

  if (!twoHanded) {
    // An item this hero took off during a fight is locked to it; putting it back on lifts the lock
    // and drops it from the list.
    if (item->LockingInCombatEntity == this) {
      item->LockingInCombatEntity = nullptr;
      auto& locked = UnequippedInCombatItems();
      std::erase(locked, static_cast<CombatLockedItem*>(item.get()));
    }
    // Read before OnItemEquipped, so that a hero who becomes a Titan through this very item is
    // noticed further down.
    const bool wasTitan = IsTitan();
    AssignAbility(slot, item->AbilityValue());
    item->OnItemEquipped(this, slot);
    if (IsTwoHandedWeapon(*item) && !IsTitan() && !WasTitan) {
      // The off hand must be emptied first, or the mirror would be refused as a second item in the
      // slot. Losing that item may also lower Focus, hence the attunement check afterwards.
      UnEquipItem(EquipmentSlot::Offhand, false, false, false, false);
      EquipItem(item, EquipmentSlot::Offhand, true, true);
      if (verifyTitanAttunement) VerifyAttunement();
    }
    // A weapon mirrored before the hero became a Titan has to give the off hand back.
    if (!wasTitan && IsTitan()) VerifyTitan();
    if (verifyTitanAttunement && IsWeak()) {
      UnEquipItem(EquipmentSlot::Weapon, false, false, false, true);
      if (AdventurerNotices* notices = AdventurerNotices::Instance()) notices->OpenNoTitanNotice();
    }
  }
  ReportStatsChanged();
}

// The order matters: the entry is erased before RemoveAbility, since the default rune can only be
// put into an empty slot, and the checks come last, when the hero's stats and slots have settled.
// An empty slot, or an item without a wearer, changes nothing.
void Adventurer::UnEquipItem(EquipmentSlot slot, bool removeDefaultRune, bool verifyAttunement, bool twoHanded,
                             bool verifyTitan) {
  const EquipmentSlot key = slot == EquipmentSlot::Weapon2h ? EquipmentSlot::Weapon : slot;
  const auto it = equippedItems_.find(key);
  if (it == equippedItems_.end() || !it->second || !it->second->WearingHero()) return;
  // Keep the item alive: the map entry may hold its last reference.
  const std::shared_ptr<EquippableItem> item = it->second;

  // The mirror added no cost when it was written, so its removal takes none off.
  if (!twoHanded && item->AbilityValue()) SetUsedAttunement(UsedAttunement() - item->AbilityValue()->Cost());
  equippedItems_.erase(it);

  // The other hand goes too when it is this weapon's mirror; a real off-hand item of a Titan stays.
  if (!twoHanded && IsTwoHandedWeapon(*item)) {
    const EquipmentSlot other = key == EquipmentSlot::Offhand  ? EquipmentSlot::Weapon
                                : key == EquipmentSlot::Weapon ? EquipmentSlot::Offhand
                                                               : EquipmentSlot::NONE;
    // This runs before OnItemUnEquipped because the nested call still needs the item to have its
    // wearer.
    if (other != EquipmentSlot::NONE && GetEquippedItem(other) == item.get()) {
      UnEquipItem(other, false, false, true, true);
    }
  }

  // Asks for the item's own slot, not the one it is worn in, so a default rune filling ActiveRune2
  // counts too. With removeDefaultRune set it is merely erased and its slot stays empty; otherwise
  // RemoveAbility puts it straight back.
  const bool isDefaultRune = item->Slot() == EquipmentSlot::DefaultRune;
  if (!(removeDefaultRune && isDefaultRune) && !twoHanded) {
    item->OnItemUnEquipped();
    if (IsInCombat()) {
      item->LockInCombat(*this);
      if (AdventurerNotices* notices = AdventurerNotices::Instance()) notices->ShowUnequipInCombatTutorial();
    }
    RemoveAbility(key);
  }

  if (verifyAttunement) VerifyAttunement();
  if (verifyTitan) VerifyTitan();
}

// Only active rune slots are limited by attunement, and the rune being replaced pays back its
// cost. With 2 remaining and a worn rune of 3, a new rune may cost up to 5. The sum is made in 64
// bits so it cannot overflow.
bool Adventurer::CanEquipItem(const EquippableItem& item, EquipmentSlot slot) const {
  if (item.WearingHero() == this) return true;
  if (item.IsDismantling) return false;
  if (!GuildUtils::IsSlotActiveRuneSlot(slot)) return true;
  const EquippableItem* current = GetEquippedItem(slot);
  const int freed = current ? CostOf(*current) : 0;
  return static_cast<int64>(freed) + RemainingAttunement() >= CostOf(item);
}

// The cost counts in whichever slot the ability sits, but only active rune slots pass it on to the
// entity. There a null ability clears the slot.
void Adventurer::AssignAbility(EquipmentSlot slot, Ability* ability) {
  if (ability) SetUsedAttunement(UsedAttunement() + ability->Cost());
  const int abilitySlot = AbilitySlotOf(slot);
  if (abilitySlot >= 0) SetAbility(abilitySlot, ability);
}

// Expects the slot's map entry to be gone already. Slots 1-4 get the default rune back, whose
// ability overwrites the old one; the fifth is simply cleared.
void Adventurer::RemoveAbility(EquipmentSlot slot) {
  if (slot == EquipmentSlot::ActiveRune5) {
    SetAbility(4, nullptr);
    return;
  }
  if (!GuildUtils::IsSlotActiveRuneSlot(slot)) return;
  const std::shared_ptr<EquippableItem> rune = SharedEquippedItem(EquipmentSlot::DefaultRune);
  if (rune && rune->Slot() == EquipmentSlot::DefaultRune) EquipItem(rune, slot, false, true);
}

// Takes out one rune at a time: the last call has verifyAttunement set and so comes back here
// until Focus suffices or only default runes are left. With Focus 10, a free default rune and
// runes of 6 in slots 1 and 2, 12 are used; slot 1 is emptied, 6 remain and it stops.
void Adventurer::VerifyAttunement() {
  if (GetAttributeValue(AttributeType::Spellweave, false) <= 0) {
    UnEquipItem(EquipmentSlot::ActiveRune5, false, false, false, true);
  }
  if (GetAttributeValue(AttributeType::Focus, false) >= UsedAttunement()) return;

  if (AdventurerNotices* notices = AdventurerNotices::Instance()) {
    notices->OpenLowFocusNotice();
    notices->RefreshFightSetupHeroDescription();
  }

  const EquippableItem* defaultRune = GetEquippedItem(EquipmentSlot::DefaultRune);
  if (!defaultRune) return;
  std::optional<EquipmentSlot> target;
  bool allDefault = true;
  for (EquipmentSlot slot : kFirstFourRunes) {
    const EquippableItem* item = GetEquippedItem(slot);
    // A gap among the first four means the runes are not fully set up, so nothing is taken out.
    if (!item) return;
    if (item != defaultRune) {
      target = slot;
      allDefault = false;
      break;
    }
  }
  if (allDefault) {
    if (!GetEquippedItem(EquipmentSlot::ActiveRune5)) return;
    target = EquipmentSlot::ActiveRune5;
  }
  UnEquipItem(*target, false, true, false, true);
}

void Adventurer::VerifyTitan() {
  const std::shared_ptr<EquippableItem> weapon = SharedEquippedItem(EquipmentSlot::Weapon);
  if (!weapon || !weapon->TwoHanded()) return;
  const bool mirrored = GetEquippedItem(EquipmentSlot::Offhand) == weapon.get();
  // An empty off hand counts as not mirrored too. A hero who is no longer a Titan loses both
  // hands' items; the weapon is not put back as a mirrored one.
  if (!IsTitan() && !mirrored) {
    UnEquipItem(EquipmentSlot::Offhand, false, true, false, false);
    UnEquipItem(EquipmentSlot::Weapon, false, true, false, false);
  } else if (IsTitan() && mirrored) {
    // Removing the mirror also removes the weapon, so the next call finds nothing. Equipping it
    // afresh as a Titan fills the weapon slot alone.
    UnEquipItem(EquipmentSlot::Offhand, false, true, false, false);
    UnEquipItem(EquipmentSlot::Weapon, false, true, false, false);
    EquipItem(weapon, EquipmentSlot::Weapon, false, true);
  }
}

// Needed because UnEquipItem subtracts today's cost, which may differ from the one added at
// equipping. The default rune counts once for each active slot it fills: three slots at 1 beside a
// rune of 4 make 7.
void Adventurer::RecomputeUsedAttunement() {
  int used = 0;
  const EquippableItem* weapon = GetEquippedItem(EquipmentSlot::Weapon);
  for (const auto& [slot, item] : equippedItems_) {
    // The default rune's own entry and a mirror were never counted on their own.
    if (!item || slot == EquipmentSlot::DefaultRune) continue;
    if (slot == EquipmentSlot::Offhand && item.get() == weapon) continue;
    used += CostOf(*item);
  }
  SetUsedAttunement(used);
  // Must wait until the loop is over, as it may erase entries from the map.
  VerifyAttunement();
}

void Adventurer::UnequipAllRunes() {
  for (EquipmentSlot slot : kAllActiveRunes) UnEquipItem(slot, false, false, false, false);
}

// The checks wait until everything is off, so no half-undressed state is judged; with verify false
// they are left to the caller.
void Adventurer::UnequipAllItems(bool verify) {
  for (EquipmentSlot slot : kItemSlots) UnEquipItem(slot, false, false, false, false);
  if (verify) {
    VerifyTitan();
    VerifyAttunement();
  }
}

void Adventurer::UnequipAllInfusions() {
  for (EquipmentSlot slot : kItemSlots) {
    if (EquippableItem* item = GetEquippedItem(slot)) item->RemoveAllInfusions();
  }
  // The items stay worn, but the hero's Titan, Spellweave or Focus may have changed with the
  // infusions.
  VerifyTitan();
  VerifyAttunement();
}

std::optional<SavedEquipment> Adventurer::CreateSavedItem(EquipmentSlot slot) const {
  const EquippableItem* item = GetEquippedItem(slot);
  if (!item) return std::nullopt;
  SavedEquipment saved;
  saved.ID = item->ItemID();
  saved.UpgradeLevel = item->UpgradeLevel();
  saved.RarityUpgradeCount = item->RarityUpgradesCount();
  for (int i = 0; i < EquippableItem::kInfusionSlots; ++i) {
    const Infusion* infusion = item->GetInfusion(i);
    if (!infusion) continue;
    // Infusions keep their position; an empty one leaves the record's defaults at its index.
    const auto at = static_cast<std::size_t>(i);
    saved.InfusionIDs[at] = infusion->ItemID();
    saved.InfusionsUpgradeLevels[at] = infusion->UpgradeLevel();
    saved.InfusionRarityUpgradeCount[at] = infusion->RarityUpgradesCount();
  }
  return saved;
}

void Adventurer::SaveCurrentEquipmentSet() {
  if (CurrentEquipmentSet < 0 || CurrentEquipmentSet >= kEquipmentSets) return;
  auto& set = EquipmentSets[static_cast<std::size_t>(CurrentEquipmentSet)];
  set.clear();
  for (EquipmentSlot slot : kSetSlots) {
    // Empty slots are skipped, so a position in the set does not tell the slot. A mirrored weapon
    // is stored twice, for Offhand and for Weapon.
    if (auto saved = CreateSavedItem(slot)) set.push_back(*saved);
  }
}

}  // namespace zv

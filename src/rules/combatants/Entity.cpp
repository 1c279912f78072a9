/*
 * Builds a combatant's attributes from its authored record and answers what each stat is worth at
 * the moment. Attributes store the value with their bonuses; EffectiveValueOf adds on each read
 * what depends on the situation, such as health, company or active effects, and then applies the
 * stat's limits. The record has to be filled before Init, since the attributes are built from it
 * and health from them. The rest keeps the state around a fight: level-up bonuses, health, wounds,
 * counters and the change in and out of combat.
 */
#include "rules/combatants/Entity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/GameContext.h"
#include "core/settings/GlobalSettings.h"
#include "rules/combatants/GuildContext.h"
#include "rules/combatants/GuildUtils.h"
#include "rules/combatants/LastingEffect.h"

namespace zv {

namespace {

// Every combatant's attribute list, in its fixed order (the position table of GuildUtils::GetIndex
// answers for each entry except Absorb, which has no position and so is never found).
constexpr std::array<AttributeType, kAttributeCount> kListOrder = {
    AttributeType::Power,           AttributeType::Defense,     AttributeType::Health,
    AttributeType::Evasion,         AttributeType::Accuracy,    AttributeType::Focus,
    AttributeType::CriticalDamage,  AttributeType::Speed,       AttributeType::Luck,
    AttributeType::Lifesteal,       AttributeType::Riposte,     AttributeType::Taunt,
    AttributeType::Nullify,         AttributeType::Aegis,       AttributeType::Temporal,
    AttributeType::HealingReceived, AttributeType::Penetration, AttributeType::Confidence,
    AttributeType::LoneWolf,        AttributeType::Prowess,     AttributeType::Mastery,
    AttributeType::Berserk,         AttributeType::Titan,       AttributeType::Hybrid,
    AttributeType::Bloodrage,       AttributeType::Reflect,     AttributeType::Exalted,
    AttributeType::Divinity,        AttributeType::Recovery,    AttributeType::Inspire,
    AttributeType::Predator,        AttributeType::Balance,     AttributeType::Maniac,
    AttributeType::Cybermancy,      AttributeType::Augment,     AttributeType::MindOverBody,
    AttributeType::Spellweave,      AttributeType::Sneak,       AttributeType::Whiteflame,
    AttributeType::Concentration,   AttributeType::Adapt,       AttributeType::VoidLink,
    AttributeType::Absorb,
};

// Wounds run from 0 to 1. IsExhausted, IsAvailable and CanRepeatQuest share this limit so that
// they agree on who is worn out.
constexpr float kExhausted = 0.995f;

// These four receive the Exalted, Divinity and Adapt bonuses. Health has its own branch in
// EffectiveValueOf.
bool IsMainStat(AttributeType type) {
  return type == AttributeType::Power || type == AttributeType::Accuracy || type == AttributeType::Defense ||
         type == AttributeType::Evasion;
}

// trunc(stat x factor x pre), the share of a pre-buff value that a percent or per-mille stat adds.
// Every step is rounded to single precision, left to right: 20 x 0.01 is then just below 0.2, so
// 20 percent of 1,000 adds 199, while 50 x 0.01 is exactly 0.5 and 50 percent adds 500.
int64 ShareOf(int64 stat, float factor, int64 pre) {
  return CutToInt64(static_cast<float>(stat) * factor * static_cast<float>(pre));
}

// The dampening curve of the capped stats: the value itself up to the knee, then a curve that
// approaches the ceiling. Continuous at the knee (knee k gives k).
int64 Dampened(int64 v, int64 knee, float ceiling) {
  // Knee 100 and ceiling 200 turn 300 into (1 - 100/400) x 200 = 150. At the knee the curve gives
  // half the ceiling, so a new pair needs a ceiling of twice the knee to avoid a jump. Negative
  // values pass unchanged.
  if (v <= knee) return v;
  const auto k = static_cast<float>(knee);
  return CutToInt64((1.0f - k / (static_cast<float>(v) + k)) * ceiling);
}

// Where a stat stands in a list of count attributes; count when it has no place there.
std::size_t AttributeIndex(AttributeType type, std::size_t count) {
  // Returning count for a miss lets callers test once against the size, which also covers a list
  // that has not been built yet.
  const int index = GuildUtils::GetIndex(type);
  return index < 0 || static_cast<std::size_t>(index) >= count ? count : static_cast<std::size_t>(index);
}

}  // namespace

Entity::Entity() = default;

Entity::~Entity() {
  // The pieces still locked to this combatant outlive it: they must not keep naming it.
  for (CombatLockedItem* item : unequippedInCombatItems_) {
    if (item) item->ClearLockingInCombatEntity();
  }
}

void Entity::AddDamageDealt(int64 value) {
  combatStats_.damageDealt = SaturatingAdd(combatStats_.damageDealt, value);
  DamageDealtThisTurn = SaturatingAdd(DamageDealtThisTurn, value);
}

std::unique_ptr<Entity> Entity::Clone() const {
  auto entity = std::make_unique<Entity>();
  CopyFields(*entity);
  return entity;
}

// Copies authored data and the combat position. Wounds, counters, ability slots and applied
// bonuses stay behind.
void Entity::CopyFields(Entity& entity) const {
  EntityRecord& to = entity.record_;
  to.entityName = record_.entityName;
  to.spritePortrait = record_.spritePortrait;
  to.spriteFullImage = record_.spriteFullImage;
  entity.CurrentCombatPosition = CurrentCombatPosition;
  to.basePower = record_.basePower;
  to.baseMaxEnduranceLong = record_.baseMaxEnduranceLong;
  to.baseMaxEndurance = record_.baseMaxEndurance;
  to.baseEvasion = record_.baseEvasion;
  to.baseDefense = record_.baseDefense;
  to.baseAccuracy = record_.baseAccuracy;
  to.baseRunePoints = record_.baseRunePoints;
  to.endlessBaseStatsBonus = record_.endlessBaseStatsBonus;
  // Rebuilding the bonus rounds its amount to a whole number, 2.5 becoming 2, and sets ID back to
  // 0, since an id means nothing on another combatant's attribute.
  to.innateStat =
      BonusAttribute(record_.innateStat.isPercentBased, record_.innateStat.BonusValue(), record_.innateStat.type);
  to.innateStat2 =
      BonusAttribute(record_.innateStat2.isPercentBased, record_.innateStat2.BonusValue(), record_.innateStat2.type);
  to.description = record_.description;
  // Must stay last: it builds the attributes from the base values copied above.
  entity.Init();
}

void Entity::Init() {
  // MaxHealth is read at the end, so the attributes have to exist and the wounds be cleared by
  // then.
  InitializeAttributes();
  currentWounds_ = 0;
  lastKnownWounds_ = 0;
  whiteflameThisTurn_ = 0;
  WhiteflameCount = 0;
  ConcentrationCount = 0;
  currentHealth_ = MaxHealth();
}

void Entity::InitializeAttributes() {
  // Discards every bonus and makes pointers from GetAttribute invalid. The id counters start again
  // too, so an id kept from before may come to name a different bonus.
  attributes_.clear();
  attributes_.reserve(kListOrder.size());

  const bool endless = GameContext::Current().CurrentGameMode() == GameMode::Endless;
  auto base = [&](int64 value) {
    // With an endless bonus of 1.5 a base of 15 becomes 22.5, rounded to the even 22. The starting
    // critical damage does not pass through here and is the same in each mode.
    return endless ? RoundToInt64(record_.endlessBaseStatsBonus * static_cast<float>(value)) : value;
  };
  for (AttributeType type : kListOrder) {
    int64 value = 0;
    switch (type) {
      case AttributeType::Power:
        value = base(record_.basePower);
        break;
      case AttributeType::Defense:
        value = base(record_.baseDefense);
        break;
      case AttributeType::Health:
        // The long field wins when it is above 0; otherwise the other one supplies the base.
        value = base(record_.baseMaxEnduranceLong > 0 ? record_.baseMaxEnduranceLong : record_.baseMaxEndurance);
        break;
      case AttributeType::Evasion:
        value = base(record_.baseEvasion);
        break;
      case AttributeType::Accuracy:
        value = base(record_.baseAccuracy);
        break;
      case AttributeType::Focus:
        value = base(record_.baseRunePoints);
        break;
      case AttributeType::CriticalDamage:
        value = GlobalSettings::Instance().CritStartingValue;
        break;
      default:
        break;
    }
    // Each attribute keeps a pointer to this combatant, so the object must not change its address
    // afterwards.
    attributes_.emplace_back(value, type, this);
  }
}

void Entity::ResetHealth() { currentHealth_ = MaxHealth(); }

int64 Entity::GetAttributeValue(AttributeType type, bool ignoreDiminishingReturns) const {
  return EffectiveValueOf(GetAttribute(type), type, ignoreDiminishingReturns);
}

// Works in two stages: situational bonuses are added to a, then the switch applies the limits.
// Nothing is stored, so the result follows health and effects without a RefreshValue. A null
// attribute skips the first stage and counts as 0.
int64 Entity::EffectiveValueOf(const Attribute* attribute, AttributeType type, bool ignoreDiminishingReturns) const {
  // The situational stats read below have no situational bonuses of their own, and only the cyber
  // proxy (which never gets here) replaces GetAttributeValue: read them without the virtual call.
  // Each is 0 exactly when its attribute's value is, the usual case: then one look-up is enough.
  auto effective = [this](AttributeType stat) -> int64 {
    const Attribute* read = GetAttribute(stat);
    return read != nullptr && read->Value() != 0 ? EffectiveValueOf(read, stat, false) : 0;
  };
  const int64 v = attribute ? attribute->Value() : 0;
  int64 a = v;

  if (attribute) {
    // Percent shares are taken from this value and not from the running sum, so they do not
    // compound: with pre 1,000 and a at 1,400, a Confidence of 50 adds 500 and gives 1,900.
    const int64 pre = attribute->PreBuffValue();
    if (type == AttributeType::CriticalDamage) {
      // Lone Wolf adds plain points here, 150 and 20 giving 170, while Power and Accuracy gain a
      // percentage share.
      if (loneWolf_) a = SaturatingAdd(a, effective(AttributeType::LoneWolf));
      return std::max<int64>(a, 0);
    }
    // A stat at 0 adds nothing (its share of any value is 0): skip the reads it would need.
    if (type == AttributeType::Power) {
      const int64 confidence = effective(AttributeType::Confidence);
      if (confidence != 0) {
        bool add = true;
        // Out of combat the Confidence share is added whatever the current health is.
        if (isInCombat_) {
          // k is a whole number: 0 for any positive Confidence (90 percent health is enough), 1 from
          // -90 to 0 (full health is needed), 2 or more below (never in combat).
          const int64 maxHealth = MaxHealth();
          const bool healthy = static_cast<float>(maxHealth) * 0.9f <= static_cast<float>(currentHealth_);
          // Confidence 25 gives 0.9 + 10/125 = 0.98, cut to 0, so the second test asks nothing
          // more. Confidence -50 gives 0.9 + 10/50 = 1.1, cut to 1, so the penalty applies only at
          // full health.
          const int k = CutToInt(0.9f + 10.0f / static_cast<float>(SaturatingAdd(confidence, 100)));
          add = healthy && SaturatingMul(k, maxHealth) <= currentHealth_;
        }
        if (add) a = SaturatingAdd(a, ShareOf(confidence, 0.01f, pre));
      }
    }
    if ((type == AttributeType::Power || type == AttributeType::Accuracy) && loneWolf_) {
      const int64 loneWolf = effective(AttributeType::LoneWolf);
      if (loneWolf != 0) a = SaturatingAdd(a, ShareOf(loneWolf, 0.01f, pre));
    }
    if (IsMainStat(type)) {
      const int exalted = SaturateToInt(effective(AttributeType::Exalted));
      if (exalted != 0) a = SaturatingAdd(a, GuildUtils::GetExaltedBonus(exalted, GetTotalPositiveEffects()));
      const int64 divinity = effective(AttributeType::Divinity);
      if (divinity != 0) a = SaturatingAdd(a, ShareOf(divinity, 0.001f, pre));
      const int64 adapt = effective(AttributeType::Adapt);
      // An Adapt of 0 or less does nothing. The highest stat is found by pre-buff values, so
      // temporary buffs do not move the bonus. On a tie each leader gains it: Power and Accuracy
      // at 300, the others at 200 and Adapt 40 raise both leaders by 40.
      if (adapt >= 1) {
        int64 highest = kInt64Min;
        for (AttributeType main :
             {AttributeType::Power, AttributeType::Accuracy, AttributeType::Defense, AttributeType::Evasion}) {
          if (const Attribute* other = GetAttribute(main)) highest = std::max(highest, other->PreBuffValue());
        }
        if (pre == highest) a = SaturatingAdd(a, adapt);
      }
    }
    if (type == AttributeType::Health) {
      const int64 divinity = effective(AttributeType::Divinity);
      if (a > 0 && divinity != 0) a = SaturatingAdd(a, ShareOf(divinity, 0.001f, pre));
      const int aspect = IsEnemy() ? 0 : GuildContext::Current().AspectHarvestCount();
      if (aspect != 0) {
        // Unlike the shares above, this works on the running sum, Divinity included: 1,200 health
        // and a count of 10 add 120.
        const int64 product = SaturatingMul(a, aspect);
        a = SaturatingAdd(a, CutToInt64(static_cast<float>(product) * 0.01f));
      }
      return std::max<int64>(a, 1);
    }
  }

  switch (type) {
    // Reached only without an attribute, as the branch above has already returned; Health then
    // reads 1, not 0.
    case AttributeType::Health:
      return std::max<int64>(a, 1);
    case AttributeType::CriticalDamage:
    case AttributeType::Power:
    case AttributeType::Accuracy:
    case AttributeType::Defense:
    case AttributeType::Evasion:
    case AttributeType::Cybermancy:
    case AttributeType::Focus:
    case AttributeType::Luck:
    case AttributeType::Speed:
    case AttributeType::Lifesteal:
    case AttributeType::Augment:
    case AttributeType::Berserk:
    case AttributeType::MindOverBody:
    case AttributeType::Bloodrage:
    case AttributeType::Reflect:
    case AttributeType::Inspire:
    case AttributeType::Predator:
    case AttributeType::Absorb:
    case AttributeType::Sneak:
      return std::max<int64>(a, 0);
    case AttributeType::Riposte:
      return Dampened(v, 100, 200);
    case AttributeType::Taunt:
    case AttributeType::Nullify:
    case AttributeType::Penetration:
    case AttributeType::Aegis:
    case AttributeType::Balance:
      // Knee 50 and ceiling 100: a value of 150 gives (1 - 50/200) x 100 = 75, so these
      // percentages approach 100 however high they are raised.
      return Dampened(v, 50, 100);
    case AttributeType::Spellweave: {
      // Kept in per mille: the curve works on the percent.
      const float percent = static_cast<float>(v) * 0.1f;
      if (percent <= 50) return v;
      // 1,500 per mille is 150 percent, and 1 - 50/200 = 0.75 gives 750. Up to 500 the value is
      // unchanged.
      return CutToInt64((1.0f - 50.0f / (percent + 50.0f)) * 1000.0f);
    }
    case AttributeType::Temporal:
    case AttributeType::Divinity: {
      // Only penalties are dampened; gains have no ceiling. -1,500 is -150 percent and comes out
      // as -750, while -500 and milder pass unchanged.
      if (a >= 0) return a;
      const float percent = static_cast<float>(v) * 0.1f;
      if (percent >= -50) return v;
      return -CutToInt64((1.0f - 50.0f / (50.0f - percent)) * 1000.0f);
    }
    case AttributeType::HealingReceived:
    case AttributeType::Confidence:
    case AttributeType::LoneWolf:
    case AttributeType::Mastery:
    case AttributeType::Maniac:
      if (a >= 0) return a;
      if (v >= -50) return v;
      // The same curve in whole percent: -150 becomes -75.
      return -CutToInt64((1.0f - 50.0f / (50.0f - static_cast<float>(v))) * 100.0f);
    case AttributeType::Prowess:
    case AttributeType::Exalted:
    case AttributeType::Recovery:
    case AttributeType::Adapt:
      return a;
    case AttributeType::Titan:
      return Clamp<int64>(a, -1, 2);
    case AttributeType::Hybrid:
      // Enemies read 1 whatever their attribute holds.
      return IsEnemy() ? 1 : Clamp<int64>(a, 0, 1);
    case AttributeType::VoidLink:
      // Capped at 1 from above only; a negative value passes through.
      return std::min<int64>(a, 1);
    case AttributeType::Whiteflame: {
      if (ignoreDiminishingReturns || a == 0) return a;
      // Worked in double, from the single-precision constants widened.
      const double decay = std::max(static_cast<double>(0.2f), std::pow(static_cast<double>(0.95f), WhiteflameCount));
      return CutToInt64(static_cast<double>(a) * decay);
    }
    case AttributeType::Concentration:
      if (ignoreDiminishingReturns || a == 0) return a;
      // Each count takes off a quarter, with no floor: 100 at a count of 2 gives 56.
      return CutToInt64(std::pow(0.75, ConcentrationCount) * static_cast<double>(a));
    default:
      return 0;
  }
}

void Entity::InitCombatStats(const CombatStats* stats) {
  // A null pointer leaves the present counters as they are.
  if (stats) combatStats_ = stats->Clone();
}

Attribute* Entity::GetAttribute(AttributeType type) {
  const std::size_t index = AttributeIndex(type, attributes_.size());
  // Null when the type has no place in the list. The pointer holds only until InitializeAttributes
  // rebuilds it.
  return index < attributes_.size() ? &attributes_[index] : nullptr;
}

const Attribute* Entity::GetAttribute(AttributeType type) const {
  const std::size_t index = AttributeIndex(type, attributes_.size());
  return index < attributes_.size() ? &attributes_[index] : nullptr;
}

void Entity::RefreshAttributes() {
  for (Attribute& attribute : attributes_) attribute.RefreshValue();
}

int Entity::RemainingAttunement() const {
  // Goes negative when Focus falls below what is already in use.
  return SaturateToInt(SaturatingSub(GetAttributeValue(AttributeType::Focus, false), usedAttunement_));
}

int Entity::GetTotalPositiveEffects() const {
  int count = StackingPositiveEffects;
  // An attribute counts once however many temporary buffs it has. With 2 stacking effects, two
  // buffs on Power and one on Speed, the total is 4.
  for (const Attribute& attribute : attributes_) count += attribute.HasNonStackingBuff() ? 1 : 0;
  return count;
}

int Entity::GetTotalNegativeEffects() const {
  int count = StackingNegativeEffects;
  for (const Attribute& attribute : attributes_) count += attribute.HasNonStackingDebuff() ? 1 : 0;
  return count;
}

// Adds to what is already applied, so a second call needs RemoveLevelUpBonuses before it;
// otherwise the first set of ids is overwritten and can no longer be removed.
void Entity::ApplyLevelUpBonuses() {
  float multiplier = 1;
  if (IsAdventurer()) {
    const GameMode mode = GameContext::Current().CurrentGameMode();
    const int guildLevel = GameContext::Current().GuildLevel();
    if (mode == GameMode::Solo) {
      multiplier = 2;
    } else if (mode == GameMode::Endless && guildLevel > 50) {
      // Guild level 60 gives 1 + 10 x 0.05 = 1.5; up to level 50 the multiplier stays 1.
      multiplier = 1.0f + static_cast<float>(guildLevel - 50) * 0.05f;
    }
  }
  for (auto& [type, bonus] : levelUpBonuses_) {
    Attribute* attribute = GetAttribute(bonus.type);
    if (bonus.BonusValue() == 0 || !attribute) continue;
    const int64 amount = RoundToInt64(multiplier * static_cast<float>(bonus.BonusValue()));
    bonus.ID = bonus.isPercentBased ? attribute->AddPercentageValueBonus(SaturateToInt(amount), BonusValueType::Base)
                                    : attribute->AddFlatValueBonus(amount, BonusValueType::Base);
  }
  if (IsAdventurer()) OnLevelUpBonusesApplied();
}

void Entity::RemoveLevelUpBonuses() {
  for (const auto& [type, bonus] : levelUpBonuses_) {
    Attribute* attribute = GetAttribute(bonus.type);
    if (!attribute) continue;
    // Percentage and flat bonuses have separate tables and id counters, so the same number can
    // name one of each. The kind must not change between applying and removing.
    if (bonus.isPercentBased) {
      attribute->RemovePercentageValueBonus(bonus.ID, BonusValueType::Base);
    } else {
      attribute->RemoveFlatValueBonus(bonus.ID, BonusValueType::Base);
    }
  }
}

Ability* Entity::GetAbility(int i) const {
  // The slots borrow their abilities; whoever owns one must keep it alive while it is set here. An
  // index out of range reads as an empty slot.
  return (i >= 0 && i < kAbilitySlots) ? equippedAbilities_[static_cast<std::size_t>(i)] : nullptr;
}

void Entity::SetAbility(int i, Ability* ability) {
  if (i >= 0 && i < kAbilitySlots) equippedAbilities_[static_cast<std::size_t>(i)] = ability;
}

float Entity::CurrentHealthRatio() const {
  return static_cast<float>(currentHealth_) / static_cast<float>(MaxHealth());
}

void Entity::SetCurrentHealthRatio(float ratio) {
  // A combatant at 0 health stays there; only ForceSetCurrentHealthRatio brings it back.
  if (currentHealth_ > 0) ForceSetCurrentHealthRatio(ratio);
}

void Entity::ForceSetCurrentHealthRatio(float ratio) {
  const int64 maxHealth = MaxHealth();
  // The result stays between 1 and the maximum: a ratio of 0.25 of 250 gives 62, and a ratio of 0
  // still leaves 1.
  currentHealth_ = std::max<int64>(1, std::min(CutToInt64(static_cast<float>(maxHealth) * ratio), maxHealth));
}

int64 Entity::ApplyCritOrPartialRatio(int64 value, AttackResult result, bool debuff) const {
  int64 critical = GetAttributeValue(AttributeType::CriticalDamage, false);
  // With this cap and the factor 0.1 below, a critical debuff at most doubles.
  if (debuff) critical = std::min<int64>(critical, 1000);
  switch (result) {
    case AttackResult::Crit: {
      const float k = debuff ? 0.1f : 1.0f;
      // A value of 200 with 150 critical damage gains 300 and becomes 500; as a debuff it gains 30
      // and becomes 230.
      const float extra = k * static_cast<float>(value) * static_cast<float>(critical) * 0.01f;
      return SaturatingAdd(value, CutToInt64(extra));
    }
    case AttackResult::Partial:
      return CutToInt64(GlobalSettings::Instance().PartialHitRatio * static_cast<float>(value));
    default:
      return value;
  }
}

void Entity::ApplyPostCombatWounds(ItemRarity fightRarity, int empowerLevel) {
  // Solo leaves before the end of the method, so it also skips the ResetHealth there.
  if (GameContext::Current().CurrentGameMode() == GameMode::Solo) return;

  float wound = Clamp((1.0f - combatStats_.lowestHealthRatioReached) * 0.15f, 0.0f, 0.15f);
  // The minimum is set before the rarity factor: an unhurt combatant takes 0.03, or 0.039 after an
  // Epic fight. One that fell to 0.4 takes 0.6 x 0.15 = 0.09, or 0.117.
  wound = std::max(wound, 0.03f);
  switch (fightRarity) {
    case ItemRarity::Godly:
    case ItemRarity::Void:
    case ItemRarity::Veviz:
    case ItemRarity::Reflection:
    case ItemRarity::VoidReflection:
      wound *= 1.4f;
      break;
    case ItemRarity::Epic:
      wound *= 1.3f;
      break;
    case ItemRarity::Rare:
      wound *= 1.2f;
      break;
    default:
      break;
  }
  const auto bonus = static_cast<float>(GlobalSettings::Instance().EmpowerMaxWoundBonus);
  // The bonus is a percentage per empower level: a setting of 5 at level 4 makes the wound 1.2
  // times as large.
  const float w = wound + wound * bonus * static_cast<float>(empowerLevel) * 0.01f;
  // Stamina counts as a percentage: 100 adds w as it is, 200 adds half of it.
  currentWounds_ = Clamp(currentWounds_ + w / (GuildContext::Current().MaxStamina() * 0.01f), 0.0f, 1.0f);
  ResetHealth();
}

void Entity::HealWounds(float amount) { currentWounds_ = std::max(0.0f, currentWounds_ - amount); }

// Clears the same state as Init but keeps the attributes and their bonuses.
void Entity::ResetHealthAndWounds() {
  currentWounds_ = 0;
  lastKnownWounds_ = 0;
  whiteflameThisTurn_ = 0;
  WhiteflameCount = 0;
  ConcentrationCount = 0;
  ResetHealth();
}

bool Entity::IsExhausted() const { return currentWounds_ >= kExhausted; }

bool Entity::IsAvailable() const {
  return !isInCombat_ && currentHealth_ > 0 && !isResting_ && currentWounds_ < kExhausted;
}

// Unlike IsAvailable, this accepts a combatant that is still in combat or at 0 health.
bool Entity::CanRepeatQuest() const { return !isResting_ && currentWounds_ < kExhausted; }

void Entity::SetIsInCombat(bool value) {
  // Taken on entering and on leaving, before anything else changes, so wounds added later show as
  // a difference from it.
  lastKnownWounds_ = currentWounds_;
  isInCombat_ = value;
  if (value) {
    // Counters and pools are cleared at the start and not at the end, so the last fight's figures
    // can be read until the next one.
    combatStats_.Reset();
    berserkDamage_ = 0;
    inspire_ = 0;
    inspireDamage_ = 0;
    augmentDamage_ = 0;
    fainted_ = false;
  } else {
    for (CombatLockedItem* item : unequippedInCombatItems_) {
      if (item) item->ClearLockingInCombatEntity();
    }
    // The items are released first; emptying the list then keeps the destructor from releasing
    // them again.
    unequippedInCombatItems_.clear();
    combatLog_.reset();
    stuckInCombat_ = false;
  }
  // Raised after the whole change, so a listener sees the finished state. It is raised even when
  // the value was the same, unlike in SetIsResting.
  StatusChangedEvent();
}

void Entity::SetIsResting(bool value) {
  if (value == isResting_) return;
  isResting_ = value;
  StatusChangedEvent();
}

void Entity::SetDamageTaken(int64 value) {
  // The argument is the new fight total, so the turn gains the difference, which must be read
  // before the total is overwritten: from 100 to 130 adds 30.
  DamageTakenThisTurn = SaturatingAdd(DamageTakenThisTurn, SaturatingSub(value, combatStats_.damageTaken));
  combatStats_.damageTaken = value;
}

void Entity::AddHealingDone(int64 value) {
  // The argument is an amount, not a total, and goes to the fight and turn counters alike.
  combatStats_.healingDone = SaturatingAdd(combatStats_.healingDone, value);
  HealingDoneThisTurn = SaturatingAdd(HealingDoneThisTurn, value);
}

}  // namespace zv

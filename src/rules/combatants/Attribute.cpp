#include "rules/combatants/Attribute.h"

#include <algorithm>

#include "core/GameContext.h"
#include "core/settings/GlobalSettings.h"
#include "rules/combatants/Entity.h"

namespace zv {

namespace {

// Heroes' health grows with the guild level, up to level 50.
int64 HealthGrowth() {
  const int level = std::min(50, GameContext::Current().GuildLevel());
  // Level 1 adds nothing; the subtraction is in float, as a damaged save may hold any level.
  const float growth = PowF(static_cast<float>(level) - 1.0f, 1.5395f);
  return CutToInt64(growth * static_cast<float>(GlobalSettings::Instance().HealthPerLevel));
}

// Outside a fight a hero stands at its whole health: every fight starts and ends it there, and so does
// a rest. A maximum moved between fights (gear, paths, the guild's level) leaves it whole; a fight keeps
// its own rules for health.
void KeepWholeOutsideAFight(const Attribute& health) {
  Entity* owner = health.ParentEntity();
  // Only the owner's own Health counts: not an attribute still being built into its list, nor a copy.
  if (owner == nullptr || !owner->IsAdventurer() || owner->GetAttribute(AttributeType::Health) != &health) return;
  if (owner->GetFight() == nullptr) owner->ResetHealth();
}

template <typename T>
T Largest(const BonusTable<T>& table) {
  T best = 0;
  bool any = false;
  for (const auto& [id, value] : table.Entries()) {
    if (!any || value > best) best = value;
    any = true;
  }
  return best;
}

template <typename T>
T Smallest(const BonusTable<T>& table) {
  T best = 0;
  bool any = false;
  for (const auto& [id, value] : table.Entries()) {
    if (!any || value < best) best = value;
    any = true;
  }
  return best;
}

}  // namespace

Attribute::Attribute(int64 baseValue, AttributeType type, Entity* parentEntity)
    : baseValue_(baseValue), type_(type), parentEntity_(parentEntity) {
  RefreshValue();
}

void Attribute::SetBaseValue(int64 value) {
  baseValue_ = value;
  RefreshValue();
}

int Attribute::AddFlatValueBonus(int64 value, BonusValueType valueType) {
  int id = 0;
  switch (valueType) {
    case BonusValueType::Stacking:
      id = ++flatBonusStackingID_;
      flatBonusStacking_.Add(id, value);
      break;
    case BonusValueType::Base:
      id = ++flatBonusBaseID_;
      flatBonusBase_.Add(id, value);
      break;
    case BonusValueType::Temporary:
      id = ++flatBonusTemporaryID_;
      (value < 0 ? flatDebuffTemporary_ : flatBuffTemporary_).Add(id, value);
      break;
  }
  RefreshValue();
  return id;
}

void Attribute::RemoveFlatValueBonus(int id, BonusValueType valueType) {
  switch (valueType) {
    case BonusValueType::Stacking:
      flatBonusStacking_.Remove(id);
      break;
    case BonusValueType::Base:
      flatBonusBase_.Remove(id);
      break;
    case BonusValueType::Temporary:
      flatBuffTemporary_.Remove(id);
      flatDebuffTemporary_.Remove(id);
      break;
  }
  RefreshValue();
}

int Attribute::AddPercentageValueBonus(int value, BonusValueType valueType) {
  int id = 0;
  switch (valueType) {
    case BonusValueType::Stacking:
      id = ++percentageBonusStackingID_;
      percentageBonusStacking_.Add(id, value);
      break;
    case BonusValueType::Base:
      id = ++percentageBonusBaseID_;
      percentageBonusBase_.Add(id, value);
      break;
    case BonusValueType::Temporary:
      id = ++percentageBonusTemporaryID_;
      (value < 0 ? percentageDebuffTemporary_ : percentageBuffTemporary_).Add(id, value);
      break;
  }
  RefreshValue();
  return id;
}

void Attribute::RemovePercentageValueBonus(int id, BonusValueType valueType) {
  switch (valueType) {
    case BonusValueType::Stacking:
      percentageBonusStacking_.Remove(id);
      break;
    case BonusValueType::Base:
      percentageBonusBase_.Remove(id);
      break;
    case BonusValueType::Temporary:
      percentageBuffTemporary_.Remove(id);
      percentageDebuffTemporary_.Remove(id);
      break;
  }
  RefreshValue();
}

// Value = round((((base + flat Base) x (1 + Base%)) + flat Stacking + chosen flat buff/debuff)
//               x (1 + Stacking% + chosen percent buff/debuff)),
// single precision throughout, where of the temporary bonuses only the strongest buff and the
// strongest debuff count, each in whichever form (flat or percent) is worth more.
void Attribute::RefreshValue() {
  const int64 before = value_;
  int64 b = baseValue_;
  if (type_ == AttributeType::Health && parentEntity_ && !parentEntity_->IsEnemy())
    b = SaturatingAdd(b, HealthGrowth());
  for (const auto& [id, flat] : flatBonusBase_.Entries()) b = SaturatingAdd(b, flat);

  int64 p = 0;
  for (const auto& [id, percent] : percentageBonusBase_.Entries()) p += percent;
  const float pre = (1.0f + static_cast<float>(p) * 0.01f) * static_cast<float>(b);
  preBuffValue_ = CutToInt64(pre);

  float v = pre;
  for (const auto& [id, flat] : flatBonusStacking_.Entries()) v += static_cast<float>(flat);
  float s = 0;
  for (const auto& [id, percent] : percentageBonusStacking_.Entries()) s += static_cast<float>(percent) * 0.01f;

  const int64 fb = Largest(flatBuffTemporary_);
  const int64 fd = Smallest(flatDebuffTemporary_);
  const int pb = Largest(percentageBuffTemporary_);
  const int pd = Smallest(percentageDebuffTemporary_);
  const int64 gb = CutToInt64(v * (static_cast<float>(pb) * 0.01f));
  const int64 gd = CutToInt64(v * (static_cast<float>(pd) * 0.01f));

  if (gb < fb) {
    v += static_cast<float>(fb);
  } else {
    s += static_cast<float>(pb) * 0.01f;
  }
  if (fd < gd) {
    v += static_cast<float>(fd);
  } else {
    s += static_cast<float>(pd) * 0.01f;
  }
  value_ = RoundToInt64(v * (1.0f + s));
  if (type_ == AttributeType::Health && value_ != before) KeepWholeOutsideAFight(*this);
}

}  // namespace zv

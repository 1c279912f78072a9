#pragma once
// One stat of a combatant: a base value and the bonus tables that equipment, level-ups, lasting
// effects and scaling add to it. Every change recomputes Value and PreBuffValue at once; a caller
// keeps the id a bonus was given and removes the bonus by that id later.
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/Numbers.h"

namespace zv {

class Entity;

// Bonuses of one kind, keyed by id, in the order they were added (ids only grow).
template <typename T>
class BonusTable {
 public:
  void Add(int id, T value) { entries_.emplace_back(id, value); }
  bool Remove(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == id) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const std::vector<std::pair<int, T>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<int, T>> entries_;
};

class Attribute {
 public:
  Attribute(int64 baseValue, AttributeType type, Entity* parentEntity);

  int64 Value() const { return value_; }
  // The base after the Base bonuses alone (build bonuses, before buffs).
  int64 PreBuffValue() const { return preBuffValue_; }
  int64 BaseValue() const { return baseValue_; }
  void SetBaseValue(int64 value);
  AttributeType AttributeTypeValue() const { return type_; }
  Entity* ParentEntity() const { return parentEntity_; }

  bool HasNonStackingBuff() const { return !flatBuffTemporary_.Empty() || !percentageBuffTemporary_.Empty(); }
  bool HasNonStackingDebuff() const { return !flatDebuffTemporary_.Empty() || !percentageDebuffTemporary_.Empty(); }

  int AddFlatValueBonus(int64 value, BonusValueType valueType);
  void RemoveFlatValueBonus(int id, BonusValueType valueType);
  int AddPercentageValueBonus(int value, BonusValueType valueType);
  void RemovePercentageValueBonus(int id, BonusValueType valueType);

  void RefreshValue();

 private:
  int64 baseValue_;
  AttributeType type_;
  BonusTable<int> percentageBonusBase_;
  int percentageBonusBaseID_ = 0;
  BonusTable<int> percentageBonusStacking_;
  int percentageBonusStackingID_ = 0;
  BonusTable<int> percentageBuffTemporary_;
  BonusTable<int> percentageDebuffTemporary_;
  int percentageBonusTemporaryID_ = 0;
  BonusTable<int64> flatBonusBase_;
  int flatBonusBaseID_ = 0;
  BonusTable<int64> flatBonusStacking_;
  int flatBonusStackingID_ = 0;
  BonusTable<int64> flatBuffTemporary_;
  BonusTable<int64> flatDebuffTemporary_;
  int flatBonusTemporaryID_ = 0;
  Entity* parentEntity_;  // the owner; not owned
  int64 value_ = 0;
  int64 preBuffValue_ = 0;
};

// A bonus as authored data: a stat, an amount, and whether the amount is a percentage of the stat.
// ID is the id the target attribute gave when the bonus was applied, for removing it again.
struct BonusAttribute {
  bool isPercentBased = false;
  float bonusValue = 0;
  AttributeType type = AttributeType::NONE;
  int ID = 0;

  BonusAttribute() = default;
  BonusAttribute(bool percentBased, int64 value, AttributeType attributeType)
      : isPercentBased(percentBased), bonusValue(static_cast<float>(value)), type(attributeType) {}

  bool GetIsPercentBased() const { return isPercentBased; }
  AttributeType GetAttributeType() const { return type; }
  // The amount rounded to a whole number, halves to even.
  int64 BonusValue() const { return RoundToInt64(bonusValue); }

  // The authored fields (ID is given at run time).
  template <typename Self, typename Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("type", self.type);
    visit("bonusValue", self.bonusValue);
    visit("isPercentBased", self.isPercentBased);
  }
};

}  // namespace zv

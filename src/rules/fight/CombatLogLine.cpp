#include "rules/fight/CombatLogLine.h"

#include <utility>

namespace zv {

LineType CombatLogLine::LineTypeFor(EffectMode mode, int duration) {
  if (duration > 0) return LineType::OverTime;
  switch (mode) {
    case EffectMode::Damage:
    case EffectMode::PureDamage:
      return LineType::Damage;
    case EffectMode::Heal:
      return LineType::Heal;
    case EffectMode::BerserkDamage:
      return LineType::BerserkDamage;
    case EffectMode::BonusDamage:
      return LineType::BonusDamage;
    default:
      return LineType::NONE;
  }
}

AddedLine::AddedLine(AddedLineType lineType, std::initializer_list<int64> values,
                     std::initializer_list<std::string> names)
    : lineType_(lineType) {
  // Writers give at most 13 numbers and 3 names; anything beyond has no text to appear in.
  for (int64 value : values) {
    if (valueCount_ == kMaxValues) break;
    values_[valueCount_++] = value;
  }
  for (const std::string& name : names) {
    if (nameCount_ == kMaxNames) break;
    names_[nameCount_++] = name;
  }
}

const std::string& AddedLine::Name(int index) const {
  static const std::string kNone;
  return index >= 0 && index < nameCount_ ? names_[index] : kNone;
}

}  // namespace zv

/*
 * Picks the rendering kind of an ability line and stores the numbers and names of a side line. The
 * first three numbers and the first name sit in the line, the rest in the block behind more_. The
 * counts set by the constructor decide what the readers may reach.
 */
#include "rules/fight/CombatLogLine.h"

#include <utility>

namespace zv {

LineType CombatLogLine::LineTypeFor(EffectMode mode, int duration) {
  // Duration wins over mode: a Damage effect of duration 3 is OverTime, with duration 0 it is
  // Damage.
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
  if (values.size() > kInlineValues || names.size() > 1) more_ = std::make_unique<More>();
  for (int64 value : values) {
    if (valueCount_ == kMaxValues) break;
    if (valueCount_ < kInlineValues) {
      values_[valueCount_] = value;
    } else {
      // The fifth number has index 4 and lands in slot 1 of the block.
      more_->values[valueCount_ - kInlineValues] = value;
    }
    ++valueCount_;
  }
  for (const std::string& name : names) {
    if (nameCount_ == kMaxNames) break;
    (nameCount_ == 0 ? name_ : more_->names[nameCount_ - 1]) = name;
    ++nameCount_;
  }
}

// The block has a single owner, so a copy gets its own.
AddedLine::AddedLine(const AddedLine& other)
    : LogLine(other),
      lineType_(other.lineType_),
      valueCount_(other.valueCount_),
      nameCount_(other.nameCount_),
      values_(other.values_),
      name_(other.name_),
      more_(other.more_ ? std::make_unique<More>(*other.more_) : nullptr) {}

AddedLine& AddedLine::operator=(const AddedLine& other) {
  // The copy is finished before it is moved in, so a failed allocation leaves this line unchanged.
  if (this != &other) *this = AddedLine(other);
  return *this;
}

int64 AddedLine::Value(int index) const {
  // This check also guarantees that more_ exists whenever it is read below.
  if (index < 0 || index >= valueCount_) return 0;
  return index < kInlineValues ? values_[index] : more_->values[index - kInlineValues];
}

const std::string& AddedLine::Name(int index) const {
  static const std::string kNone;
  if (index < 0 || index >= nameCount_) return kNone;
  return index == 0 ? name_ : more_->names[index - 1];
}

}  // namespace zv

/*
 * Writes a stat value as display text: the stat decides the number form first, the size only after
 * that.
 */
#include "core/AbbrevationUtility.h"
#include "core/Format.h"
#include "core/Numbers.h"
#include "rules/combatants/GuildUtils.h"

namespace zv::GuildUtils {

std::string GetStatStringValue(int64 value, AttributeType stat, bool addNow) {
  std::string number;
  if (stat == AttributeType::CriticalDamage) {
    // A stored 50 is shown as 150.
    number = FormatGrouped(SaturatingAdd(value, 100));
  } else if (IsTenthsAttribute(stat)) {
    number = FormatGrouped(RoundToInt64(static_cast<float>(value) * 0.1f));
  } else if (value < 1000000) {
    number = FormatGrouped(value);
  } else {
    number = AbbrevationUtility::AbbreviateNumber(static_cast<float>(value));
  }
  std::string text = addNow ? " (now: " + number : number;
  // The percent sign goes on before the bracket closes, as in (now: 12%).
  if (IsPercentAttribute(stat)) text += "%";
  if (addNow) text += ")";
  return text;
}

}  // namespace zv::GuildUtils

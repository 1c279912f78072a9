/*
 * Checks how GuildUtils turns a stat value into display text, including rounding, digit grouping
 * and the optional suffix for the current value.
 */
#include <gtest/gtest.h>

#include "rules/combatants/GuildUtils.h"

namespace zv {
namespace {

TEST(GuildUtilsText, StatValuesAsCardsAndTheLogWriteThem) {
  struct Case {
    int64 value;
    AttributeType stat;
    bool addNow;
    const char* text;
  };
  // Critical damage is shown on top of a base of 100, so 15 reads 115%. Shortening to K applies to
  // 2,500,000 but not to 999,999, nor to the negative -2,000,000.
  const Case cases[] = {
      {250, AttributeType::Temporal, true, " (now: 25%)"},  // tenths, rounded
      {245, AttributeType::Bloodrage, false, "24%"},        // 24.5: halves go to even
      {255, AttributeType::Divinity, false, "26%"},
      {15, AttributeType::CriticalDamage, false, "115%"},
      {2500000, AttributeType::Power, false, "2,500K"},
      {999999, AttributeType::Power, false, "999,999"},
      {75, AttributeType::Taunt, true, " (now: 75%)"},
      {1105, AttributeType::Health, true, " (now: 1,105)"},
      {-2000000, AttributeType::Prowess, false, "-2,000,000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GuildUtils::GetStatStringValue(c.value, c.stat, c.addNow), c.text) << c.value;
  }
}

}  // namespace
}  // namespace zv

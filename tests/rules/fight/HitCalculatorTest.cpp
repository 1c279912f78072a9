/*
 * Checks how accuracy, evasion and one random draw become an attack result and the text that
 * explains it. Roll scripts the draw, calls HitCalculator::CalculateHit and returns the result,
 * with the text on request. SetUp must install the scripted source before a roll and TearDown
 * takes it away again.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "rules/fight/HitCalculator.h"

namespace zv {
namespace {

// A draw that the roll turns into exactly `roll` (the roll is the draw times 100, rounded up).
float DrawFor(int roll) { return (static_cast<float>(roll) - 0.5f) / 100.0f; }

class HitCalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override { HitCalculator::SetRandom(&random); }
  // The source is a member of this fixture, so the static pointer must not outlive it.
  void TearDown() override { HitCalculator::SetRandom(nullptr); }

  AttackResult Roll(int accuracy, int evasion, int roll, std::string* text = nullptr) {
    random.floats = {DrawFor(roll)};
    // Starts empty on each call, so the text holds this roll alone.
    std::string log;
    AttackResult result = HitCalculator::CalculateHit(accuracy, evasion, log);
    if (text) *text = log;
    return result;
  }

  test::ScriptedRandom random;
};

TEST_F(HitCalculatorTest, EqualStatsSplitTheRollIntoPartialHitAndCrit) {
  struct Case {
    int roll;
    AttackResult result;
  };
  // Pairs on both sides of each border: 20 and 21, 80 and 81, plus the two ends 1 and 100.
  for (const Case& c : {Case{1, AttackResult::Partial}, Case{20, AttackResult::Partial}, Case{21, AttackResult::Hit},
                        Case{80, AttackResult::Hit}, Case{81, AttackResult::Crit}, Case{100, AttackResult::Crit}}) {
    EXPECT_EQ(Roll(100, 100, c.roll), c.result) << "roll " << c.roll;
  }
}

TEST_F(HitCalculatorTest, ModifierFavoursTheHigherStatAndIsWrittenIntoTheText) {
  std::string text;
  EXPECT_EQ(Roll(50, 100, 50, &text), AttackResult::Miss);
  EXPECT_EQ(text, "(50 - 50 = 0) ");
  EXPECT_EQ(Roll(50, 100, 51, &text), AttackResult::Partial);
  // The modifier is not symmetric: half the opponent's stat costs 50, but double adds just 40.
  EXPECT_EQ(Roll(200, 100, 41, &text), AttackResult::Crit);
  EXPECT_EQ(text, "(41 + 40 = 81) ");
  // Far apart the modifier stops at 100 either way.
  EXPECT_EQ(Roll(1, 1000000, 100, &text), AttackResult::Miss);
  EXPECT_EQ(text, "(100 - 100 = 0) ");
  // The largest int checks that the modifier reaches its cap without overflowing.
  EXPECT_EQ(Roll(2147483647, 1, 1, &text), AttackResult::Crit);
  EXPECT_EQ(text, "(1 + 100 = 101) ");
}

TEST_F(HitCalculatorTest, StatsBelowOneCountAsOne) {
  std::string text;
  // Both stats are raised to 1 and so are equal, which gives a modifier of 0.
  EXPECT_EQ(Roll(-500, 0, 21, &text), AttackResult::Hit);
  EXPECT_EQ(text, "(21 + 0 = 21) ");
  // A modifier of exactly -2.5 rounds to the even -2.
  EXPECT_EQ(Roll(39, 40, 2, &text), AttackResult::Miss);
  EXPECT_EQ(text, "(2 - 2 = 0) ");
}

}  // namespace
}  // namespace zv

/*
 * Checks that Singleton follows the lifetime of its instances: nothing before one is built or
 * after it is destroyed, and the first built while two exist. Log output is captured, since that
 * is where a duplicate shows up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Singleton.h"

namespace zv {
namespace {

class Holder : public Singleton<Holder> {
 public:
  explicit Holder(int id) : id(id) {}
  int id;
};

struct Errors {
  std::vector<std::string> lines;
  // The lambda holds this, so an Errors object has to stay where it was built.
  ScopedLogListener listener{[this](const LogEntry& e) {
    if (e.level == LogLevel::Error) lines.push_back(e.message);
  }};
};

TEST(Singleton, NoneUntilBuiltAndNoneOnceDestroyed) {
  EXPECT_EQ(Holder::Instance(), nullptr);
  {
    Holder h(1);
    EXPECT_EQ(Holder::Instance(), &h);
  }
  EXPECT_EQ(Holder::Instance(), nullptr);
}

TEST(Singleton, DuplicatesLogOnceAtFirstAccessAndTheFirstBuiltWins) {
  Errors errors;
  auto first = std::make_unique<Holder>(1);
  // The clash is found at the first Instance call, not here: building the second Holder logs
  // nothing.
  auto second = std::make_unique<Holder>(2);
  EXPECT_TRUE(errors.lines.empty());
  EXPECT_EQ(Holder::Instance()->id, 1);
  EXPECT_EQ(Holder::Instance()->id, 1);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_EQ(errors.lines[0],
            "[Singleton] Something went really wrong. An instance of type Holder already exists. - there should never "
            "be more than 1 singleton! Reopenning the scene might fix it.");
  // The found one is destroyed (a scene reload): the next access finds the one left, alone now.
  first.reset();
  EXPECT_EQ(Holder::Instance()->id, 2);
  EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
}  // namespace zv

/*
 * Covers three small services: the lookup of a scene-wide instance, the guard that blocks taps
 * while a screen is open, and the platform switch. Lifetimes drive much of it: objects sit in a
 * unique_ptr or an inner block so that a test can destroy one and see what the service reports
 * next. ClickManager counts frames by calls to Update, so the number and place of those calls
 * matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ClickManager.h"
#include "core/DisableOnPlatform.h"
#include "core/Log.h"
#include "core/Singleton.h"

namespace zv {
namespace {

class Holder : public Singleton<Holder> {
 public:
  explicit Holder(int id) : id(id) {}
  int id;
};

// The listener calls back through this, so lines is declared first: it exists before an entry can
// arrive and is destroyed after the listener.
struct Errors {
  std::vector<std::string> lines;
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

TEST(ClickManager, ClosingKeepsTapsBlockedForTwoFrames) {
  ClickManager clicks;
  EXPECT_EQ(ClickManager::Instance(), &clicks);
  LifeToken screen;
  EXPECT_FALSE(clicks.IsUIActive());
  clicks.AddUIActiveScript(screen);
  // Adding a screen twice registers it once, as the single removal below brings the count to 0.
  clicks.AddUIActiveScript(screen);
  EXPECT_TRUE(clicks.IsUIActive());
  clicks.RemoveUIActiveScript(screen);
  EXPECT_EQ(clicks.ActiveCount(), 0);
  EXPECT_TRUE(clicks.IsUIActive());
  clicks.Update({});
  EXPECT_TRUE(clicks.IsUIActive());
  clicks.Update({});
  EXPECT_FALSE(clicks.IsUIActive());
  clicks.Update({});
  EXPECT_EQ(clicks.ClickThroughFrames(), 0);
}

TEST(ClickManager, RemovingOneScreenLeavesTheOthers) {
  ClickManager clicks;
  LifeToken a, b;
  clicks.AddUIActiveScript(a);
  clicks.AddUIActiveScript(b);
  clicks.RemoveUIActiveScript(a);
  // Two updates use up the wait left by closing a, so what still blocks is b alone.
  clicks.Update({});
  clicks.Update({});
  EXPECT_TRUE(clicks.IsUIActive());
  EXPECT_EQ(clicks.ActiveCount(), 1);
}

TEST(ClickManager, DestroyedScreensStopBlockingAndAReleasePrunesThem) {
  ClickManager clicks;
  auto screen = std::make_unique<LifeToken>();
  auto other = std::make_unique<LifeToken>();
  clicks.AddUIActiveScript(*screen);
  clicks.AddUIActiveScript(*other);
  screen.reset();
  clicks.Update({.primaryReleased = true, .middlePressed = true});  // middle button down: no test
  // The destroyed screen is still counted, as the pruning was skipped; the release in the next
  // update drops it.
  EXPECT_EQ(clicks.ActiveCount(), 2);
  clicks.Update({.secondaryReleased = true});
  EXPECT_EQ(clicks.ActiveCount(), 1);
  other.reset();
  // No update has run since other was destroyed: IsUIActive drops dead screens itself, and no
  // two-frame wait follows.
  EXPECT_FALSE(clicks.IsUIActive());
  EXPECT_EQ(clicks.ActiveCount(), 0);
}

TEST(DisableOnPlatform, HidesOnlyWhenMarkedForThePhone) {
  EXPECT_FALSE(DisableOnPlatform{}.HidesAtCreation());
  EXPECT_FALSE(DisableOnPlatform{.DisableOnIOS = true}.HidesAtCreation());
  EXPECT_TRUE(DisableOnPlatform{.DisableOnAndroid = true}.HidesAtCreation());
}

}  // namespace
}  // namespace zv

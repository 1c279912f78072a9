/*
 * Drives routines by hand, one Scene::Tick per frame, and checks at which tick each one resumes
 * and when its coroutine frame is destroyed. StartRoutine hands a routine to a node, which holds
 * it until it finishes, throws, or its owner is removed or deactivated. The routines report back
 * through references and pointers to the test's locals, so progress can be read between ticks.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/kit/Node.h"
#include "ui/kit/Routine.h"

namespace zv {
namespace {

// Marks when a routine's frame is destroyed, wherever it waits.
struct Guard {
  // Not owned: the flag belongs to the caller, so it can still be read once the frame holding the
  // guard is gone.
  bool* destroyed;
  ~Guard() { *destroyed = true; }
};

// The frame keeps only a reference to the log, so the caller's vector must outlive the routine.
Routine Steps(std::vector<std::string>& log, float seconds) {
  log.emplace_back("start");
  co_await WaitEndOfFrame();
  log.emplace_back("frame end");
  co_await WaitSeconds(seconds);
  log.emplace_back("waited");
}

// NOLINTNEXTLINE(readability-non-const-parameter): the guard writes through it as the routine's frame goes
Routine Forever(bool* destroyed, int* frames) {
  // The loop below has no way out, so this local goes only when the suspended frame is destroyed
  // from outside.
  Guard guard{destroyed};
  for (;;) {
    co_await WaitEndOfFrame();
    ++*frames;
  }
}

TEST(Routine, WaitsForTheEndOfTheFrameAndForSceneTime) {
  Scene scene;
  scene.Start();
  std::vector<std::string> log;
  scene.Root().StartRoutine(Steps(log, 0.5f));
  EXPECT_EQ(log, (std::vector<std::string>{"start"})) << "runs at once up to its first wait";
  // Ends the frame wait and begins the wait of seconds. This tick's own time does not count
  // towards the half second, which is over on the 30th tick after it.
  scene.Tick(1.0f / 60);
  EXPECT_EQ(log.back(), "frame end");
  // Half a second at 60 frames a second is 30 frames, however the frame times round.
  for (int i = 0; i < 29; ++i) scene.Tick(1.0f / 60);
  EXPECT_EQ(log.back(), "frame end");
  scene.Tick(1.0f / 60);
  EXPECT_EQ(log.back(), "waited");
  EXPECT_EQ(scene.Root().Routines().Count(), 0u) << "a finished routine is let go";
}

Routine CountAfter(float seconds, int* resumed) {
  co_await WaitSeconds(seconds);
  ++*resumed;
}

// Starts a routine from its per-frame work, on the frame it is told to.
class Starter : public Node {
 public:
  Starter() : Node(QStringLiteral("starter")) {}
  float seconds = 0;
  int resumed = 0;
  bool start = false;

 protected:
  void Update(float) override {
    // The exchange clears the flag as it reads it, so later updates start no second routine and
    // resumed counts a single one.
    if (std::exchange(start, false)) StartRoutine(CountAfter(seconds, &resumed));
  }
};

// Zero, negative and far shorter than a frame: such waits are over as soon as they begin, yet must
// not end within the tick whose Update began them.
TEST(Routine, AWaitOfSecondsStartedInAFrameEndsInALaterOne) {
  for (const float seconds : {0.0f, -1.0f, 1e-9f}) {
    Scene scene;
    auto& starter = scene.Root().Make<Starter>();
    scene.Start();
    starter.seconds = seconds;
    starter.start = true;
    scene.Tick(1.0f / 60);
    EXPECT_EQ(starter.resumed, 0) << seconds << " s: not in the frame that started it";
    scene.Tick(1.0f / 60);
    EXPECT_EQ(starter.resumed, 1) << seconds << " s: in the next one";
  }
}

TEST(Routine, EndsWithItsOwner) {
  Scene scene;
  scene.Start();
  bool destroyed = false;
  int frames = 0;
  auto& owner = scene.Root().Make<Node>(QStringLiteral("owner"));
  owner.StartRoutine(Forever(&destroyed, &frames));
  scene.Tick(0.016f);
  scene.Tick(0.016f);
  EXPECT_EQ(frames, 2);
  // The routine is suspended at its wait here; its frame must go within this call, not at the next
  // tick.
  scene.Root().Remove(owner);
  EXPECT_TRUE(destroyed);
  scene.Tick(0.016f);
  EXPECT_EQ(frames, 2);
}

TEST(Routine, EndsWhenItsOwnerIsDeactivatedAndStartsNoneWhileInactive) {
  Scene scene;
  scene.Start();
  bool destroyed = false;
  int frames = 0;
  auto& owner = scene.Root().Make<Node>(QStringLiteral("owner"));
  owner.StartRoutine(Forever(&destroyed, &frames));
  owner.SetActive(false);
  EXPECT_TRUE(destroyed);

  bool again = false;
  // StartRoutine returns 0 when it starts nothing.
  EXPECT_EQ(owner.StartRoutine(Forever(&again, &frames)), 0u);
  EXPECT_EQ(owner.Routines().Count(), 0u);
}

// NOLINTNEXTLINE(readability-non-const-parameter): the guard writes through it as the routine's frame goes
Routine CloseOwner(Node& owner, bool* destroyed, bool* ranOn) {
  Guard guard{destroyed};
  co_await WaitEndOfFrame();
  owner.SetActive(false);  // ends this very routine: it finishes its step, then goes
  *ranOn = true;
  co_await WaitEndOfFrame();
  ADD_FAILURE() << "resumed after its owner closed";
}

// A coroutine frame must not be destroyed while it runs, so the deactivation has to put that off
// until the routine suspends again. Both happen in the first tick; the second would reach the
// ADD_FAILURE if the routine were still held.
TEST(Routine, MayDeactivateItsOwnOwner) {
  Scene scene;
  scene.Start();
  bool destroyed = false;
  bool ranOn = false;
  auto& owner = scene.Root().Make<Node>(QStringLiteral("owner"));
  owner.StartRoutine(CloseOwner(owner, &destroyed, &ranOn));
  scene.Tick(0.016f);
  EXPECT_TRUE(ranOn);
  EXPECT_TRUE(destroyed);
  scene.Tick(0.016f);
}

Routine Throws() {
  co_await WaitEndOfFrame();
  throw std::runtime_error("boom");
}

// Throws fails when it is resumed in the first tick. Forever, on the same node, must still count
// both ticks and be the one routine left.
TEST(Routine, AFailureIsLoggedAndEndsOnlyThatRoutine) {
  Scene scene;
  scene.Start();
  bool destroyed = false;
  int frames = 0;
  scene.Root().StartRoutine(Throws());
  scene.Root().StartRoutine(Forever(&destroyed, &frames));
  scene.Tick(0.016f);
  scene.Tick(0.016f);
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(scene.Root().Routines().Count(), 1u);
}

}  // namespace
}  // namespace zv

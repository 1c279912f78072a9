// The guild hall's decorations on their own: the bobbing and shaking prop, the particle trigger, the
// carpet and the cat, each reporting its taps to a hall that counts them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "FakePlatform.h"
#include "core/Random.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Node.h"
#include "ui/shell/HallDecorations.h"

namespace zv::test {
namespace {

// Stands in for the guild hall and keeps the click indexes in the order they were reported.
class TapLog : public HallTaps {
 public:
  void OnPressed(int number) override { taps.push_back(number); }
  std::vector<int> taps;
};

class Decorations : public ::testing::Test {
 protected:
  template <typename T>
  T& Join(T& node) {
    // Adopting puts the node into the scene without taking it over; the test still owns it as a
    // local or a member.
    scene.Root().Adopt(node);
    return node;
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) scene.Tick(dt);
  }

  ScriptedRandom random;
  ScopedRandom scopedRandom{random};
  TapLog hall;
  Scene scene;
};

constexpr float kFrame = 0.1f;

TEST_F(Decorations, AHoverPropBobsAndShakesBackToWhereTheShakeBegan) {
  const HoverMotion motion{2.0f, 1.5f, 0.5f, 6.0f, 20.0f};
  Hover prop(QStringLiteral("Lantern"), motion, 4);
  prop.guildMenu = &hall;
  Join(prop);
  scene.Start();

  Frames(3, kFrame);
  const float t = 3 * kFrame;
  // The bob is a cosine of the time since the start, so the height after any number of frames can
  // be computed directly.
  EXPECT_FLOAT_EQ(prop.y(), std::cos(t * motion.frequency) * motion.amplitude);
  EXPECT_FLOAT_EQ(prop.x(), 0.0f) << "it only bobs until it is tapped";

  random.floats = {0.7f};  // above one half: the shake starts the other way
  prop.pointerDown();
  EXPECT_TRUE(prop.Reverse());
  EXPECT_TRUE(prop.Particles().IsPlaying());
  EXPECT_EQ(hall.taps, std::vector<int>{4});

  Frames(2, kFrame);
  // The shake lasts 0.5 s, so two frames leave 0.3 s. Its amplitude shrinks in proportion to the
  // time left, here to 0.3 / 0.5 = 0.6 of the full value.
  const float left = motion.shakeDuration - 2 * kFrame;
  const float amplitude = motion.shakeAmplitude * left / motion.shakeDuration;
  // The minus sign comes from the reversed start. The sine runs on the time already shaken, 0.2 s,
  // so the sideways offset starts from zero and does not jump.
  EXPECT_NEAR(prop.x(), -std::sin((motion.shakeDuration - left) * motion.shakeSpeed) * amplitude, 1e-4);
  EXPECT_NEAR(prop.CurrentAmplitude(), amplitude, 1e-5);

  // Past its end the shake leaves the prop exactly where it began, however the frames fell.
  Frames(4, kFrame);
  EXPECT_EQ(prop.ShakingTimer(), 0.0f);
  EXPECT_FLOAT_EQ(prop.x(), 0.0f);
  const float y = prop.y();
  Frames(1, kFrame);
  EXPECT_NE(prop.y(), y) << "and it goes on bobbing";
}

TEST_F(Decorations, APropLeftAloneComesToRestOnItsPlaceAndWakesFromThereWhenTappedOrShown) {
  const HoverMotion motion{2.0f, 1.5f, 0.5f, 6.0f, 20.0f};
  Hover prop(QStringLiteral("Lantern"), motion, 4);
  Join(prop);
  scene.Start();
  int moves = 0;
  // Counts the change signals, which are what a bound view reacts to; comparing heights alone
  // would miss a signal sent without any movement.
  QObject::connect(&prop, &Hover::yChanged, [&] { ++moves; });
  // Stops about one frame short of the waking time, so the prop must still be moving.
  Frames(static_cast<int>(kHallAwakeSeconds / kFrame) - 1, kFrame);
  EXPECT_FALSE(prop.Resting()) << "it bobs while awake";
  // Once its time is up it stops at the next pass through its place, within half a bob.
  const float halfBob = std::numbers::pi_v<float> / motion.frequency;
  Frames(static_cast<int>(halfBob / kFrame) + 2, kFrame);
  ASSERT_TRUE(prop.Resting());
  EXPECT_EQ(prop.y(), 0.0f);
  const int settled = moves;
  Frames(50, kFrame);
  EXPECT_EQ(moves, settled) << "at rest it changes nothing, so its view draws nothing";

  // Woken, it moves on from its place: no jump.
  const float oneStep = motion.amplitude * motion.frequency * kFrame;
  const auto wakesFromItsPlace = [&] {
    Frames(1, kFrame);
    EXPECT_FALSE(prop.Resting());
    EXPECT_NE(prop.y(), 0.0f);
    EXPECT_LE(std::abs(prop.y()), oneStep);
  };
  random.floats = {0.2f};
  prop.pointerDown();
  wakesFromItsPlace();
  // Waits out a complete waking time and half a bob again, so that the second way of waking also
  // starts from rest.
  Frames(static_cast<int>((kHallAwakeSeconds + halfBob) / kFrame) + 2, kFrame);
  ASSERT_TRUE(prop.Resting());
  prop.SetActive(false);
  prop.SetActive(true);  // shown again
  wakesFromItsPlace();
}

TEST_F(Decorations, APropThatTakesNoClicksIgnoresTapsButKeepsBobbing) {
  Hover prop(QStringLiteral("Cage"), HoverMotion{3.0f, 2.0f, 1, 5, 10}, 1);
  prop.guildMenu = &hall;
  prop.allowClicks = false;
  Join(prop);
  scene.Start();
  prop.pointerDown();
  EXPECT_EQ(prop.ShakingTimer(), 0.0f);
  EXPECT_FALSE(prop.Particles().IsPlaying());
  EXPECT_TRUE(hall.taps.empty());
  // The bob does not depend on clicks, so the height still changes while the sideways offset stays
  // at zero.
  Frames(2, kFrame);
  EXPECT_NE(prop.y(), 0.0f);
  EXPECT_EQ(prop.x(), 0.0f);
}

TEST_F(Decorations, TapsReportOnlyWithAHallAndAClickIndex) {
  Hover unnumbered(QStringLiteral("Plain"));  // -1: reports nothing
  unnumbered.guildMenu = &hall;
  // This one has an index but no hall, the one above a hall but no index; a report needs both, and
  // a tap must cope with a hall that is null.
  Hover homeless(QStringLiteral("Homeless"), {}, 2);
  UICarpet carpet(QStringLiteral("Carpet"), 10);
  carpet.guildMenu = &hall;
  Join(unnumbered);
  Join(homeless);
  Join(carpet);
  scene.Start();
  unnumbered.pointerDown();
  homeless.pointerDown();
  EXPECT_TRUE(hall.taps.empty());

  carpet.pointerDown(120, 530);
  EXPECT_EQ(carpet.particlesAt(), QPointF(120, 530)) << "the particles play where the carpet was tapped";
  EXPECT_TRUE(carpet.Particles().IsPlaying());
  EXPECT_EQ(hall.taps, std::vector<int>{10});
}

TEST_F(Decorations, ATriggerPlaysItsEffectsInOrderUpToTheFirstStillPlaying) {
  UIParticleTrigger paper(QStringLiteral("Paper"), 3, 0);
  paper.guildMenu = &hall;
  Join(paper);
  scene.Start();
  // The middle effect is already running. The tap goes through the effects in order, starts the
  // first, stops at the second and so never gets to the third.
  paper.Particles(1).Play();
  paper.pointerDown();
  EXPECT_TRUE(paper.Particles(0).IsPlaying());
  EXPECT_FALSE(paper.Particles(2).IsPlaying()) << "the one after the playing effect waits";
  // Index 0 is a real index and is reported, unlike -1.
  EXPECT_EQ(hall.taps, std::vector<int>{0});

  // A tap while the first still plays starts nothing, but still counts.
  paper.Particles(1).Stop();
  // Now the first effect is the one still playing, from the earlier tap, so the walk ends there
  // and the stopped second effect is not started.
  paper.pointerDown();
  EXPECT_FALSE(paper.Particles(1).IsPlaying());
  EXPECT_EQ(hall.taps, (std::vector<int>{0, 0}));
}

class Cat : public Decorations {
 protected:
  Cat() {
    // Each clip lasts one second and scales the pose from 1 to 1, so nothing visibly changes and
    // the tests look only at which clip is playing.
    for (const char* name : {UIKittyCat::kIdle, UIKittyCat::kYawn, UIKittyCat::kPeek})
      clips.AddClip(
          {name, 1.0f, std::string(name) == UIKittyCat::kIdle, {track::Scale(*cat.pose(), {{0, 1}, {1, 1}})}});
    // Made the cat's child before the scene starts; the cat finds the player there by itself,
    // without being handed it.
    cat.Adopt(clips);
    Join(cat);
    scene.Start();
  }
  ClipPlayer clips;
  UIKittyCat cat;
};

TEST_F(Cat, ItFindsItsClipsAndSitsIdle) {
  EXPECT_EQ(cat.Animation(), &clips);
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kIdle));
}

TEST_F(Cat, TwoTapsWithinTheCooldownYawnOnceThenItYawnsAgain) {
  cat.button()->click();
  ASSERT_TRUE(clips.IsPlaying(UIKittyCat::kYawn));
  EXPECT_EQ(cat.bubbleText()->text(), QStringLiteral("Mrrraaow..."));
  Frames(15, kFrame);  // the yawn ends and the cat sits idle again
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kIdle));
  cat.button()->click();
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kIdle)) << "a second tap within 30 seconds does nothing";

  Frames(150, kFrame);  // 16.5 seconds in all
  cat.button()->click();
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kIdle));
  // 15 + 150 + 136 frames make 30.1 s since the yawn. The refused taps at 1.5 s and 16.5 s did not
  // start the cooldown over, or the next tap would be refused as well.
  Frames(136, kFrame);  // past 30 seconds
  cat.button()->click();
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kYawn));
}

TEST_F(Cat, ItPeeksOnceInItsCooldownAndNotAtAllWhileAway) {
  cat.Peek();
  ASSERT_TRUE(clips.IsPlaying(UIKittyCat::kPeek));
  Frames(15, kFrame);
  cat.Peek();
  EXPECT_FALSE(clips.IsPlaying(UIKittyCat::kPeek));
  Frames(190, kFrame);  // 20.5 seconds
  cat.SetActive(false);
  // The cooldown has run out by now, so being inactive is the one thing that stops this peek. It
  // must leave the cooldown unspent, because the peek after the cat returns follows with no frame
  // in between.
  cat.Peek();
  EXPECT_FALSE(clips.IsPlaying(UIKittyCat::kPeek));
  EXPECT_LE(cat.PeekDuration(), 0.0f) << "a peek of a cat not in the room spends no cooldown";
  cat.SetActive(true);
  cat.Peek();
  EXPECT_TRUE(clips.IsPlaying(UIKittyCat::kPeek));
}

}  // namespace
}  // namespace zv::test

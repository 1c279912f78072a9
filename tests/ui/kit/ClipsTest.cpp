/*
 * Drives a clip player by hand-fed time steps and checks the pose values it writes and the clip
 * endings it reports. The fixture's clips move three different values of one shared pose, so a
 * test can tell from the pose which clip was applied. Time passes through Advance, or through the
 * scene's Tick once the player is a node in a tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/Clips.h"
#include "ui/kit/Widgets.h"

namespace zv {
namespace {

class ClipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player.AddClip({"Enable", 1.0f, false, {track::Y(pose, {{0, 100}, {1, 0}}, Ease::Linear)}});
    player.AddClip({"Disable", 0.5f, false, {track::Opacity(pose, {{0, 1}, {0.5f, 0}}, Ease::Linear)}});
    player.AddClip({"Glow", 2.0f, true, {track::Scale(pose, {{0, 1}, {1, 1.2f}, {2, 1}}, Ease::Linear)}});
    ended = player.ClipEnded.Subscribe([this](const std::string& name) { endings.push_back(name); });
  }
  // Declared before the player, so it is destroyed after the player whose tracks are built on it.
  Pose pose;
  ClipPlayer player;
  std::vector<std::string> endings;
  Connection ended;
};

TEST_F(ClipsTest, PlaysANamedClipAndTellsItsEnd) {
  EXPECT_FLOAT_EQ(player.Length("Enable"), 1.0f);
  EXPECT_FLOAT_EQ(player.Length("Missing"), 0.0f);
  EXPECT_FALSE(player.Play("Missing"));
  ASSERT_TRUE(player.Play("Enable"));
  EXPECT_FLOAT_EQ(pose.y(), 100);
  player.Advance(0.25f);
  EXPECT_FLOAT_EQ(pose.y(), 75);
  player.Advance(0.5f);
  EXPECT_TRUE(endings.empty());
  // The steps add up to 1.25 s, past the 1 s length: the pose must land on the last key, not run
  // beyond it.
  player.Advance(0.5f);
  EXPECT_FLOAT_EQ(pose.y(), 0) << "the last frame is the clip's end pose";
  EXPECT_EQ(endings, (std::vector<std::string>{"Enable"}));
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipsTest, QueuedClipsFollowInTurn) {
  player.Play("Enable");
  player.PlayQueued("Disable");
  player.Advance(1.0f);
  EXPECT_TRUE(player.IsPlaying("Disable"));
  player.Advance(0.5f);
  EXPECT_EQ(endings, (std::vector<std::string>{"Enable", "Disable"}));
  EXPECT_FLOAT_EQ(pose.opacity(), 0);
}

TEST_F(ClipsTest, CrossFadeBlendsFromWhatIsShown) {
  player.Play("Enable");
  player.Advance(0.5f);  // y at 50
  player.CrossFade("Enable", 0.5f);
  EXPECT_FLOAT_EQ(pose.y(), 50) << "a cross-fade starts from the values shown";
  player.Advance(0.25f);  // half-way through the fade; the clip itself says 75
  // The fade's weight is 0.25 / 0.5 = 0.5, so y is 62.5, midway between the 50 held at the start
  // and the clip's own 75.
  EXPECT_FLOAT_EQ(pose.y(), 50 + (75 - 50) * 0.5f);
  player.Advance(0.25f);
  EXPECT_FLOAT_EQ(pose.y(), 50);
}

TEST_F(ClipsTest, LoopingClipsNeverEndAndStopHalts) {
  player.Play("Glow");
  player.Advance(2.5f);
  // 2.5 s into a 2 s loop is 0.5 s, halfway from scale 1 to 1.2.
  EXPECT_NEAR(pose.scale(), 1.1f, 1e-5);
  EXPECT_TRUE(endings.empty());
  player.Stop();
  player.Advance(0.5f);
  EXPECT_NEAR(pose.scale(), 1.1f, 1e-5);
}

TEST_F(ClipsTest, SamplePosesWithoutPlaying) {
  ASSERT_TRUE(player.Sample("Disable", 0));
  EXPECT_FLOAT_EQ(pose.opacity(), 1);
  player.Sample("Enable", 0.5f);
  EXPECT_FLOAT_EQ(pose.y(), 50);
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(ClipsTest, AListenerMayPlayTheNextClip) {
  // Play is called from inside the ending's own notification, so the player must not clear its
  // state after telling its listeners, or the new clip would be lost.
  Connection chain = player.ClipEnded.Subscribe([this](const std::string& name) {
    if (name == "Enable") player.Play("Disable");
  });
  player.Play("Enable");
  player.Advance(1.0f);
  EXPECT_TRUE(player.IsPlaying("Disable"));
}

TEST(Clips, APlayerStopsWithItsDeactivatedNode) {
  Scene scene;
  Pose pose;
  auto& player = scene.Root().Make<ClipPlayer>();
  player.AddClip({"Enable", 1.0f, false, {track::X(pose, {{0, 0}, {1, 10}}, Ease::Linear)}});
  scene.Start();
  player.Play("Enable");
  scene.Tick(0.5f);
  EXPECT_FLOAT_EQ(pose.x(), 5);
  player.SetActive(false);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace zv

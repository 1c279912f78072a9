// The clips the build rendered from data/music/, as the game will play them: every clip the audio
// manager asks for is there, loud enough to hear and never near full scale, each loop between half a
// minute and a minute and without a seam, each intro starting and ending in silence.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "flow/AudioManager.h"
#include "music/Clip.h"

namespace zv::music {
namespace {

std::vector<float> Clip(const std::string& name, int& rate) {
  return ReadWav(std::filesystem::path(ZV_CLIP_DIR) / (name + ".wav"), rate);
}

double Rms(const std::vector<float>& clip) {
  double sum = 0;
  for (float s : clip) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(clip.size()));
}

TEST(GameTunes, EachLoopWrapsWithoutASeam) {
  const MusicClips clips;
  for (const std::string& name : {clips.coreLoop, clips.altCoreLoop}) {
    SCOPED_TRACE(name);
    int rate = 0;
    const std::vector<float> loop = Clip(name, rate);
    const double seconds = static_cast<double>(loop.size()) / rate;
    EXPECT_GE(seconds, 30);
    EXPECT_LE(seconds, 60);
    const Joint joint = CheckJoint(loop, rate);
    EXPECT_TRUE(joint.Seamless()) << "jump " << joint.jump << " of " << joint.usualJump << ", bend " << joint.bend
                                  << " of " << joint.usualBend << ", level " << joint.levelBefore << " to "
                                  << joint.levelAfter;
    // Started after its intro, the loop begins at a zero crossing.
    EXPECT_LT(std::abs(loop.front()), 0.005f);
    EXPECT_LT(Peak(loop), 0.9);
    EXPECT_GT(Rms(loop), 0.05);
  }
}

TEST(GameTunes, EachIntroStartsAndEndsInSilence) {
  const MusicClips clips;
  for (const std::string& name : {clips.introSequence, clips.altIntroSequence}) {
    SCOPED_TRACE(name);
    int rate = 0;
    const std::vector<float> intro = Clip(name, rate);
    EXPECT_GE(static_cast<double>(intro.size()) / rate, 4);
    EXPECT_LT(EdgeLevel(intro, rate, 0.002, true), 0.01);
    EXPECT_LT(EdgeLevel(intro, rate, 0.002, false), 0.01);
    EXPECT_LT(Peak(intro), 0.9);
    EXPECT_GT(Rms(intro), 0.03);
  }
}

}  // namespace
}  // namespace zv::music

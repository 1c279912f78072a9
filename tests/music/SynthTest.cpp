// The renderer and the checks every clip of the game passes: a loop that wraps without a seam, an intro
// that starts and ends in silence, and nothing near full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "Artifacts.h"
#include "music/Clip.h"
#include "music/Score.h"
#include "music/Synth.h"

namespace zv::music {
namespace {

constexpr double kPi = 3.14159265358979323846;

// All four instruments, with notes that ring past the loop's end into its start.
const char* const kScore = R"(tune Test
tempo 100
meter 4
voice keys pad level 0.4 reverb 0.5
voice low bass level 0.4
voice tune lead level 0.3 delay 0.4
voice box bell level 0.3 reverb 0.4
intro
keys: [Am]:4 |
low: A1:4 |
loop
keys: [Fmaj7^1]:4 | [E^1]:4 |
low: F2:4 | E2:4 |
tune: A4:1 C5:1 E5:1.5 D5:0.5 | B4:3 G#4:1 |
box: r:3 E5:1 | r:2 B4:1 E5:1 |
)";

RenderOptions Quick() {
  RenderOptions options;
  options.sampleRate = 24000;
  return options;
}

std::vector<float> Sine(int rate, double hertz, double seconds) {
  std::vector<float> clip(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < clip.size(); ++i)
    clip[i] = static_cast<float>(0.5 * std::sin(2 * kPi * hertz * static_cast<double>(i) / rate));
  return clip;
}

TEST(Clip, TheJointCheckSeesASeamOnlyWhereThereIsOne) {
  const int rate = 8000;
  EXPECT_TRUE(CheckJoint(Sine(rate, 100, 1.0), rate).Seamless());  // a whole number of periods
  std::vector<float> cut = Sine(rate, 100, 1.0025);                // a quarter period more
  EXPECT_FALSE(CheckJoint(cut, rate).Seamless());
  std::vector<float> faded = Sine(rate, 100, 1.0);  // the level drops to nothing before the wrap
  for (std::size_t i = faded.size() - 200; i < faded.size(); ++i) faded[i] *= 0.01f;
  EXPECT_FALSE(CheckJoint(faded, rate).Seamless());
}

TEST(Synth, TheLoopWrapsWithoutASeamAndTheIntroStartsAndEndsInSilence) {
  const Score score = ParseScore(kScore);
  const RenderedTune tune = Render(score, Quick());
  ASSERT_EQ(tune.sampleRate, 24000);
  // The loop is two bars at 100 a minute; the intro keeps its bar, give or take the moved cut.
  EXPECT_EQ(tune.loop.size(), 24000u * 48 / 10);
  EXPECT_NEAR(static_cast<double>(tune.intro.size()), 24000 * 2.4, 24000 * 0.026);

  const Joint joint = CheckJoint(tune.loop, tune.sampleRate);
  EXPECT_TRUE(joint.Seamless()) << joint.jump << " " << joint.usualJump << " " << joint.bend << " " << joint.usualBend;
  EXPECT_LT(std::abs(tune.loop.front()), 0.005f);  // cut where the wave crosses zero
  EXPECT_LT(EdgeLevel(tune.intro, tune.sampleRate, 0.002, true), 0.01);
  EXPECT_LT(EdgeLevel(tune.intro, tune.sampleRate, 0.002, false), 0.01);
  EXPECT_NEAR(std::max(Peak(tune.intro), Peak(tune.loop)), 0.8, 1e-6);

  // A build renders the same clips every time; the seed alone changes them.
  RenderOptions options = Quick();
  const RenderedTune again = Render(score, options);
  EXPECT_EQ(again.loop, tune.loop);  // the same seed, the same clips
  options.seed = 2;
  EXPECT_NE(Render(score, options).loop, tune.loop);
}

TEST(Clip, AWavFileKeepsTheClipToSixteenBits) {
  const std::filesystem::path path = test::ArtifactPath("music/sine.wav");
  const std::vector<float> clip = Sine(8000, 441, 0.5);
  WriteWav(path, clip, 8000);
  int rate = 0;
  const std::vector<float> back = ReadWav(path, rate);
  EXPECT_EQ(rate, 8000);
  ASSERT_EQ(back.size(), clip.size());
  for (std::size_t i = 0; i < clip.size(); ++i) ASSERT_NEAR(back[i], clip[i], 1.0 / 32767) << i;
  EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip.size());
  EXPECT_THROW(ReadWav(path.parent_path() / "missing.wav", rate), std::runtime_error);
}

}  // namespace
}  // namespace zv::music

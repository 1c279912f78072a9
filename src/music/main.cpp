// Renders the scores of the game's tunes into the clips it plays, at build time:
//   render_music <folder for the clips> <score>...
// Each score gives <tune>Intro.wav and <tune>Loop.wav. A score with a mistake, or a clip that would
// clip, click or show its seam, stops the build with the reason.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include "music/Clip.h"
#include "music/Score.h"
#include "music/Synth.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

}  // namespace

int main(int argc, char* argv[]) {
  using namespace zv::music;
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <folder for the clips> <score>...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    try {
      const Score score = ParseScore(ReadAll(path));
      const RenderedTune tune = Render(score);
      const int rate = tune.sampleRate;
      Require(Peak(tune.intro) < 0.95 && Peak(tune.loop) < 0.95, "the tune is too loud");
      Require(EdgeLevel(tune.intro, rate, 0.002, true) < 0.01, "the intro does not start from silence");
      Require(EdgeLevel(tune.intro, rate, 0.002, false) < 0.01, "the intro does not end in silence");
      Require(std::abs(tune.loop.front()) < 0.01, "the loop does not start at a zero crossing");
      const Joint joint = CheckJoint(tune.loop, rate);
      Require(joint.Seamless(), "the loop shows its seam");
      std::filesystem::create_directories(folder);
      WriteWav(folder / (score.tune + "Intro.wav"), tune.intro, rate);
      WriteWav(folder / (score.tune + "Loop.wav"), tune.loop, rate);
      std::printf("%s: intro %.1f s, loop %.1f s, peak %.2f\n", score.tune.c_str(),
                  static_cast<double>(tune.intro.size()) / rate, static_cast<double>(tune.loop.size()) / rate,
                  Peak(tune.loop));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), e.what());
      return 1;
    }
  }
  return 0;
}

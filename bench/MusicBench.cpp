// What the build spends on the music: reading a tune's score and rendering its intro and loop.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "music/Score.h"
#include "music/Synth.h"

namespace zv::music {
namespace {

std::string GuildScore() {
  std::ifstream in(ZV_MUSIC_SCORES "/guild.score");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_ReadScore(benchmark::State& state) {
  const std::string text = GuildScore();
  for (auto _ : state) benchmark::DoNotOptimize(ParseScore(text));
}
BENCHMARK(BM_ReadScore);

void BM_RenderTune(benchmark::State& state) {
  const Score score = ParseScore(GuildScore());
  for (auto _ : state) benchmark::DoNotOptimize(Render(score));
}
BENCHMARK(BM_RenderTune)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv::music

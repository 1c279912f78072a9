// Saving and loading a late-game state through the game manager: 16 slots, each with 22 heroes, 1,000
// items and 80 arenas. A save's main-thread part is the gathering of the current slot and the copy of
// the root that the writer takes away (the writer itself runs on its own thread). A load is what a
// start of the main scene does: read the save file, build the tables and the live game, and save once.
#include <benchmark/benchmark.h>

#include "GameWorld.h"
#include "LateGame.h"
#include "save/SaveStream.h"

namespace zv {
namespace {

void BM_SaveLateGameOnTheMainThread(benchmark::State& state) {
  test::GameWorld world;
  world.scenes.records = test::late::Content();
  world.PutMainFile(WriteSaveData(test::late::State(world.platform.clock.utc)));
  GameManager& game = world.StartScene();
  if (!game.Initialized() || game.RecruitedAdventurers().size() != test::late::kHeroes) {
    state.SkipWithError("the late game did not load");
    return;
  }
  for (auto _ : state) {
    game.Save_Implementation();
    state.PauseTiming();
    world.save->WaitForWriter();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveLateGameOnTheMainThread)->Unit(benchmark::kMillisecond);

void BM_LoadLateGame(benchmark::State& state) {
  test::GameWorld world;
  world.scenes.records = test::late::Content();
  const Bytes file = WriteSaveData(test::late::State(world.platform.clock.utc));
  world.StartApp();
  for (auto _ : state) {
    state.PauseTiming();
    world.save->WaitForWriter();
    world.scene.reset();
    world.save.reset();
    world.PutMainFile(file);
    world.save = std::make_unique<SaveLoad>();
    world.save->SetRecovery(world.holder.get());
    state.ResumeTiming();
    GameManager& game = world.StartScene();
    if (!game.Initialized()) {
      state.SkipWithError("the late game did not load");
      break;
    }
  }
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

// The save stream of a late-game state: 16 slots, each with 22 heroes, 1,000 items and 80 arenas.
// Writing runs on the save writer's thread; reading is part of start-up.
#include <benchmark/benchmark.h>

#include <string>

#include "save/SaveStream.h"

namespace zv {
namespace {

// Fills one hero and one arena and copies them into every slot, so each run gets the same state:
// 352 heroes, 1,280 arenas and 16,000 items in all.
SaveData_New LateGameState() {
  SerializedAdventurer hero;
  hero.ID = 4;
  hero.LevelUpBonuses.assign(12, StoredBonusAttribute{true, 2.5f, AttributeType::Power, 3});
  hero.PathBonuses.assign(3, Array<std::int32_t>{1, 0, 2, 0});
  for (auto& set : hero.EquipmentSets) set.assign(8, SavedEquipment{});

  SerializedArena arena;
  arena.ID = "area_05_fight_03";
  arena.SavedAdventurers.assign(4, SavedSetupAdventurer{});

  SaveData_New root;
  root.Slots.resize(16);
  for (SavedSlot& slot : root.Slots) {
    slot.Adventurers.assign(22, hero);
    slot.Arenas.assign(80, arena);
    slot.PlayerInventory.resize(1000);
    for (int i = 0; i < 1000; ++i) {
      SerializedItem& item = slot.PlayerInventory[i];
      item.NewID = 1000 + i;
      // Every fifth item has an owner, 200 per slot, and the rest an empty string. Item 25 belongs
      // to "Hero 3", as 25 % 22 is 3.
      item.OwnerID = i % 5 == 0 ? "Hero " + std::to_string(i % 22) : "";
      item.Quantity = 1;
    }
    slot.NewSavedRecipes.assign(300, 1042);
    slot.WorkshopUpgrades.assign(36, 1);
  }
  return root;
}

// The state is built once, outside the loop, so the time covers only writing each stream and
// freeing it.
void BM_WriteLateGameSave(benchmark::State& state) {
  const SaveData_New root = LateGameState();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto stream = WriteSaveData(root);
    bytes = stream.size();
    benchmark::DoNotOptimize(stream.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteLateGameSave)->Unit(benchmark::kMillisecond);

void BM_ReadLateGameSave(benchmark::State& state) {
  const auto stream = WriteSaveData(LateGameState());
  for (auto _ : state) {
    // The root is destroyed at the end of each pass, so the time includes freeing the state as
    // well as reading it.
    SaveData_New root = ReadSaveData(stream);
    benchmark::DoNotOptimize(root.Slots.data());
  }
}
BENCHMARK(BM_ReadLateGameSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

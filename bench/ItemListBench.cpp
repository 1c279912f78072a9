// The item list over the late-game inventory (1,000 item records, 120 of them material stacks): opening
// it (the game manager's filtered and sorted list, reversed, and the visible rows filled), changing its
// filter and changing its sort. Every case must stay within 50 ms; scrolling makes no rows, which the
// screen tests check.
#include <benchmark/benchmark.h>

#include "GameWorld.h"
#include "LateGame.h"
#include "save/SaveStream.h"
#include "ui/items/UIEquipmentDescriptionPanel.h"
#include "ui/items/UIInventoryIconsPanel.h"
#include "ui/kit/Node.h"

namespace zv {
namespace {

class LateInventory {
 public:
  LateInventory() {
    world_.scenes.records = test::late::Content();
    world_.PutMainFile(WriteSaveData(test::late::State(world_.platform.clock.utc)));
    game_ = &world_.StartScene();
    scene_.Root().Adopt(list);
    scene_.Start();
  }
  bool Ready() const { return game_->Initialized() && game_->PlayerInventory().Count() > 500; }

  UIInventoryIconsPanel list{QStringLiteral("Inventory"), 560};

 private:
  test::GameWorld world_;
  GameManager* game_ = nullptr;
  Scene scene_;
};

void BM_OpenItemList(benchmark::State& state) {
  LateInventory inventory;
  if (!inventory.Ready()) {
    state.SkipWithError("the late game did not load");
    return;
  }
  for (auto _ : state) {
    inventory.list.Refresh(true, 0, false, true, true);
    benchmark::DoNotOptimize(inventory.list.RowCount());
  }
  state.counters["items"] = inventory.list.RowCount();
}
BENCHMARK(BM_OpenItemList)->Unit(benchmark::kMillisecond);

void BM_FilterItemList(benchmark::State& state) {
  LateInventory inventory;
  if (!inventory.Ready()) {
    state.SkipWithError("the late game did not load");
    return;
  }
  const InventoryFilter filters[] = {InventoryFilter::Weapons, InventoryFilter::Armors, InventoryFilter::Head,
                                     InventoryFilter::Infusions, InventoryFilter::All};
  int k = 0;
  for (auto _ : state) {
    inventory.list.SetCurrentFilter(filters[k++ % 5]);
    inventory.list.Refresh(false, 0, false, true, true);
    benchmark::DoNotOptimize(inventory.list.RowCount());
  }
}
BENCHMARK(BM_FilterItemList)->Unit(benchmark::kMillisecond);

void BM_SortItemList(benchmark::State& state) {
  LateInventory inventory;
  if (!inventory.Ready()) {
    state.SkipWithError("the late game did not load");
    return;
  }
  const SortType sorts[] = {SortType::Rarity, SortType::Tier, SortType::Upgrade, SortType::Name, SortType::Focus};
  int k = 0;
  for (auto _ : state) {
    inventory.list.SetCurrentSort(sorts[k++ % 5]);
    inventory.list.Refresh(false, 0, false, false, true);
    benchmark::DoNotOptimize(inventory.list.RowCount());
  }
}
BENCHMARK(BM_SortItemList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

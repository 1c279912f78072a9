// The fight-log screen over a long fight: opening it on its first page, and turning a page. Both render
// only the page shown, so they cost the same whatever the length of the fight.
#include <benchmark/benchmark.h>

#include <memory>

#include "rules/fight/CombatLog.h"
#include "ui/map/UICombatLog.h"

namespace zv {
namespace {

// Per round: the header, then for each of eight combatants its turn header, one hit and the damage
// total; a fall every tenth round.
std::shared_ptr<CombatLog> LongFight(int rounds) {
  auto log = std::make_shared<CombatLog>();
  log->StartLog();
  CombatLogLine hit;
  hit.lineType = LineType::Damage;
  hit.result = AttackResult::Hit;
  hit.abilityName = "Cleave";
  hit.ownerName = "Aria";
  hit.targetName = "Cave Troll";
  for (int round = 1; round <= rounds; ++round) {
    log->AddFullLine(AddedLine(AddedLineType::NewTurn, {round}));
    for (int place = 0; place < 8; ++place) {
      log->AddFullLine(AddedLine(AddedLineType::HeroTurn, {900, 1000}, {"Aria"}));
      log->StartLine(hit);
      log->AddHitResults("(57 + 40 = 97) ", AttackResult::Hit, true);
      log->SetEnduranceChanged(800, 200, 260);
      log->SetDamageReduction(60);
      log->FinishLine();
      log->AddFullLine(AddedLine(AddedLineType::EmptyLine));
      log->AddFullLine(AddedLine(AddedLineType::DamageDealt, {200}, {"Aria"}));
      log->AddFullLine(AddedLine(AddedLineType::EmptyLine));
    }
    if (round % 10 == 0) log->AddDeathEvent({.isEnemy = true, .name = "Cave Troll", .turn = round - 1});
    log->EndTurn();
  }
  return log;
}

void BM_OpenFightLog(benchmark::State& state) {
  const std::shared_ptr<CombatLog> log = LongFight(static_cast<int>(state.range(0)));
  UICombatLog view;
  for (auto _ : state) {
    view.Activate("Cave", log);
    benchmark::DoNotOptimize(view.LogText(0).text().size());
  }
}
BENCHMARK(BM_OpenFightLog)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_TurnFightLogPage(benchmark::State& state) {
  const std::shared_ptr<CombatLog> log = LongFight(static_cast<int>(state.range(0)));
  UICombatLog view;
  view.Activate("Cave", log);
  for (auto _ : state) {
    view.NextPage();
    benchmark::DoNotOptimize(view.LogText(0).text().size());
  }
}
BENCHMARK(BM_TurnFightLogPage)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

// The fight log: recording a fight's lines, and reading one page of a short and of a long fight. A
// page costs the same whatever the length of the fight, because it renders only its own lines.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/fight/CombatLog.h"

namespace zv {
namespace {

// Per round: the header, then for each of eight combatants its turn header, one hit, the damage total
// and the two empty lines around the totals.
void RecordRounds(CombatLog& log, int rounds) {
  log.StartLog();
  CombatLogLine hit;
  hit.lineType = LineType::Damage;
  hit.result = AttackResult::Hit;
  hit.abilityName = "Cleave";
  hit.ownerName = "Aria";
  hit.targetName = "Cave Troll";
  for (int round = 1; round <= rounds; ++round) {
    log.AddFullLine(AddedLine(AddedLineType::NewTurn, {round}));
    for (int place = 0; place < 8; ++place) {
      log.AddFullLine(AddedLine(AddedLineType::HeroTurn, {900, 1000}, {"Aria"}));
      log.StartLine(hit);
      log.AddHitResults("(57 + 40 = 97) ", AttackResult::Hit, true);
      log.SetEnduranceChanged(800, 200, 260);
      log.SetDamageReduction(60);
      log.FinishLine();
      log.AddFullLine(AddedLine(AddedLineType::EmptyLine));
      log.AddFullLine(AddedLine(AddedLineType::DamageDealt, {200}, {"Aria"}));
      log.AddFullLine(AddedLine(AddedLineType::EmptyLine));
    }
    log.EndTurn();
  }
}

void BM_RecordFight(benchmark::State& state) {
  for (auto _ : state) {
    CombatLog log;
    RecordRounds(log, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(log.LineCount());
  }
}
BENCHMARK(BM_RecordFight)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ReadOnePage(benchmark::State& state) {
  CombatLog log;
  RecordRounds(log, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string page = log.GetLog(true, 10);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_ReadOnePage)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_CloneFinishedLog(benchmark::State& state) {
  CombatLog log;
  RecordRounds(log, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    CombatLog clone = log.Clone();
    benchmark::DoNotOptimize(clone.LineCount());
  }
}
BENCHMARK(BM_CloneFinishedLog)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zv

// The character manager's gang measure over a large roster: the summed power of the five most powerful of
// 200 cards, each power read through the power calculator (target under 100 us).
#include <benchmark/benchmark.h>

#include "characters/DromakManager.h"
#include "tests/support/FlatCardRules.h"

namespace character_manager_bench {

void BM_MaxPlayerPower(benchmark::State& state) {
  testing_support::FlatCardRules rules;
  rules.Locate();
  for (std::int32_t id = 1; id <= 200; ++id)
    rules.roster->cards.push_back(rules.Card(id, 100 + (id * 37) % 500, 10 + id % 50, 1 + id % 20));
  // The templates are found once, as the roster's cards keep them after their first read.
  for (const DromakCard& card : rules.roster->cards) card.DromakInfo();
  for (auto _ : state) benchmark::DoNotOptimize(DromakManager::GetMaxPlayerPower());
}
BENCHMARK(BM_MaxPlayerPower)->Unit(benchmark::kMicrosecond);

}  // namespace character_manager_bench

// The reward catalogue's build in the configuration phase of the start-up, over a large table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "economy/rewards/LootboxDataProvider.h"
#include "economy/rewards/LootboxDataRaw.h"
#include "engine/task/Task.h"
#include "tests/support/OneTableConfigs.h"

namespace lootbox_bench {

// The Lootboxes table as the configuration hands it out once parsed.
class TableConfigs final : public OneTableConfigs {
 public:
  explicit TableConfigs(std::vector<LootboxDataRaw> rows)
      : OneTableConfigs(ERemoteConfigs::Lootboxes, std::shared_ptr<const void>(std::make_shared<const std::vector<LootboxDataRaw>>(std::move(rows)))) {}
};

// 1,400 fixed rewards (one in five of a shard type, one in twenty PvP tickets) and 600 boxes of six
// weighted entries each: fixed rewards, and from the second hundred on, boxes of the hundred before.
std::vector<LootboxDataRaw> Table() {
  const EItemType fixed[] = {EItemType::CommonShards, EItemType::RUB,
                             EItemType::USD,          EItemType::Seeds,
                             EItemType::Energy,       EItemType::RandomDromakShards,
                             EItemType::Exp,          EItemType::USD,
                             EItemType::Authority,    EItemType::MinigameHubTickets};
  std::vector<LootboxDataRaw> rows;
  for (int i = 0; i < 1400; ++i) {
    const EItemType type = i % 20 == 7 ? EItemType::PvpTickets : fixed[i % 10];
    rows.emplace_back("reward_" + std::to_string(i), i % 10 == 5 ? "Epic" : "", type, "", i % 7, 10 + i % 50,
                      0, "icon", "Lootbox/title", "Lootbox/descr");
  }
  for (int b = 0; b < 600; ++b) {
    std::string payload;
    for (int e = 0; e < 6; ++e) {
      if (e) payload += ",";
      payload += (b >= 100 && e < 2) ? "box_" + std::to_string(b - 100 + e * 37 % 100)
                                     : "reward_" + std::to_string((b * 7 + e * 131) % 1400);
    }
    rows.emplace_back("box_" + std::to_string(b), payload, EItemType::Lootbox, "10, 20,30,5,25,10", 1, 1, 3,
                      "case", "Lootbox/case.title", "Lootbox/case.descr");
  }
  return rows;
}

// InitializeConfig of a new catalogue over 2,000 rows with shards and PvP switched off, so the removal
// passes run. The table is parsed already, as the configuration hands it out; a catalogue lives for the
// run, so taking it down is left out of the time.
void BM_LootboxCatalogueBuild(benchmark::State& state) {
  const auto configs = std::make_shared<TableConfigs>(Table());
  bool switchedOff = true;
  for (auto _ : state) {
    auto provider = std::make_unique<LootboxDataProvider>(configs, nullptr, nullptr);
    provider->InitializeConfig();
    benchmark::DoNotOptimize(provider->IsDataReady());
    state.PauseTiming();
    switchedOff = switchedOff && !provider->IsAvailable(std::string("reward_0"));
    provider.reset();
    state.ResumeTiming();
  }
  if (!switchedOff) state.SkipWithError("the shard rewards were not switched off");
}
BENCHMARK(BM_LootboxCatalogueBuild)->Unit(benchmark::kMillisecond);

}  // namespace lootbox_bench

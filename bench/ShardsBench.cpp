// The gang badge's two shards queries over a roster of 24 cards and 40 friendly templates, none of which
// can be ranked up or summoned, so both walk everything (target under 50 us).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/roster/DromaksController.h"
#include "characters/roster/DromaksStorage.h"
#include "characters/shards/ShardsController.h"
#include "economy/currency/EconomyStorage.h"
#include "tests/support/DromakTemplatesStub.h"

namespace shards_bench {

// Holds the same 40 template objects twice: in a list for walking them all and in a map for
// finding one by id.
class BenchTemplates final : public testing_support::DromakTemplatesStub {
 public:
  BenchTemplates() {
    for (int id = 1; id <= 40; ++id) {
      // The remainder gives rarity values 0 to 3, ten templates of each.
      auto info = std::make_shared<DromakInfoData>(id, static_cast<ERarity>(id % 4), std::vector<std::string>{});
      byId[id] = info;
      list->push_back(info);
    }
  }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return list; }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto found = byId.find(id);
    // An id outside 1 to 40 gives null.
    return found == byId.end() ? nullptr : found->second;
  }
  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> byId;
  // Created by its member initializer, which runs before the constructor body, so the constructor
  // can already push into it.
  std::shared_ptr<DromakTemplateList> list = std::make_shared<DromakTemplateList>();
};

// Six ranks; every step costs 20.
class BenchRankUp final : public ICharacterRankUpProvider {
 public:
  bool HasData() const override { return true; }
  std::int32_t SegmentsPerRank() const override { return 4; }
  std::int32_t GetMaxRank() const override { return 6; }
  std::int32_t GetMaxLevelForRank(std::int32_t rank) const override { return 10 * rank; }
  std::int32_t GetStepCost(std::int32_t, std::int32_t) const override { return 20; }
  // Counts five steps to a rank, one more than SegmentsPerRank, and takes off the segments already
  // done. Rank 2 with 3 segments costs ((6 - 2) * 5 - 3) * 20 = 340; from rank 6 on nothing is
  // left to pay.
  std::int32_t GetTotalCostToMaxRank(std::int32_t rank, std::int32_t segment) const override {
    return rank >= 6 ? 0 : ((6 - rank) * 5 - segment) * 20;
  }
  float GetSegmentRankUpMod(std::int32_t) const override { return 0; }
  float GetRankUpPowerMod(std::int32_t) const override { return 0; }
};

void BM_ShardsBadgeCheck(benchmark::State& state) {
  auto storage = std::make_shared<DromaksStorage>();
  auto templates = std::make_shared<BenchTemplates>();
  std::vector<DromakCard> cards;
  for (int id = 1; id <= 24; ++id) {
    DromakCard card;
    card.ID = id;
    card.level = 1;
    // Ranks run from 1 to 5, below the maximum of 6, so no card drops out for being finished. Rank
    // and segment share the remainder: id 4 gets rank 5 with segment 4, id 5 gets rank 1 with
    // segment 0.
    card.rank = 1 + id % 5;
    card.rankSegment = id % 5;
    cards.push_back(card);
    // Five shards are short of the 20 a step costs, so no card offers the upgrade query an early
    // yes.
    storage->AddDromakShards(id, 5);
  }
  storage->AddOrReplaceCards(cards);
  // Ids 25 to 40 have shards but no card, which leaves 16 templates for the summon query to
  // consider.
  for (int id = 25; id <= 40; ++id) storage->AddDromakShards(id, 3);
  ShardsController controller(storage, std::make_shared<BenchRankUp>(), templates,
                              std::make_shared<EconomyStorage>(),
                              engine::di::Lazy<IDromaksController>([] { return std::shared_ptr<IDromaksController>(); }));
  // Both queries run in one iteration, so the reported time covers the two together.
  for (auto _ : state) {
    benchmark::DoNotOptimize(controller.HasAnyUpgradeAvailable());
    benchmark::DoNotOptimize(controller.HasAnySummonAvailable());
  }
}
BENCHMARK(BM_ShardsBadgeCheck)->Unit(benchmark::kMicrosecond);

}  // namespace shards_bench

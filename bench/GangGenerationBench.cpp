// An attack gang built end to end: five unlocked enemies drawn, the attack power computed from the save, and
// each card's target split between level and rank in shards mode with six ranks (target under 50 us).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "fight/AttackMobStrategy.h"
#include "fight/BattleInfoData.h"
#include "fight/FightStorage.h"
#include "fight/MobCardFactory.h"
#include "fight/MobDromakProvider.h"
#include "fight/MobGenerationFacade.h"
#include "fight/MobPowerSplitter.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace gang_generation_bench {

// The level search below stops at this level, so power of 6000 (120 * 50) and above maps to level
// 50.
constexpr int kLevels = 50;

// Twelve enemies on a Power curve of 120 per level, searched level by level as the real curve is.
class BenchTemplates final : public testing_support::DromakTemplatesStub {
 public:
  BenchTemplates() {
    // Odd ids are Common and even ids Rare, six of each. The list already exists here, because
    // member initialisers run before the constructor body.
    for (int id = 101; id <= 112; ++id)
      list->push_back(std::make_shared<DromakInfoData>(id, id % 2 ? ERarity::Common : ERarity::Rare,
                                                       std::vector<std::string>{}));
  }
  // Hands out the shared list itself, so a call copies a pointer and not the twelve entries.
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return list; }
  // Scans the list in id order and returns null for an id outside 101 to 112.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    for (const auto& t : *list)
      if (t->dromakID == id) return t;
    return nullptr;
  }
  // Finds the lowest level whose power reaches the given one, so a power between two levels rounds
  // up: 1000 gives level 9 (1080), since level 8 is worth 960. The id is ignored, as all enemies
  // share one curve.
  std::int32_t GetLevelFromPower(std::int32_t, std::int32_t power) const override {
    // Zero and negative power give level 1, the lowest there is.
    if (power < 1) return 1;
    int low = 1, high = kLevels;
    while (low < high) {
      const int mid = (low + high) / 2;
      // A middle level that is strong enough stays in the range as a candidate, and one that is
      // too weak leaves it. The middle is rounded down and so lies below high, which makes the
      // range shrink at each step and the loop end. For power 1000 the middles are 25, 13, 7, 10,
      // 9 and 8.
      if (120 * mid >= power) high = mid; else low = mid + 1;
    }
    return low;
  }
  // The inverse of GetLevelFromPower for levels 1 to 50: level 9 gives 1080, which maps back to 9.
  // The level is not clamped here, so a change to the factor 120 must be made in both methods and
  // in BenchCalculator.
  std::int32_t GetStatPowerAtLevel(std::int32_t, std::int32_t level) const override { return 120 * level; }
  std::shared_ptr<DromakTemplateList> list = std::make_shared<DromakTemplateList>();
};

// Fixed rank rules that depend on no character and no segment: six ranks, with ten more levels
// allowed at each one.
class BenchRankUp final : public ICharacterRankUpProvider {
 public:
  bool HasData() const override { return true; }
  std::int32_t SegmentsPerRank() const override { return 4; }
  std::int32_t GetMaxRank() const override { return 6; }
  std::int32_t GetMaxLevelForRank(std::int32_t rank) const override { return 10 * rank; }
  std::int32_t GetStepCost(std::int32_t, std::int32_t) const override { return 10; }
  std::int32_t GetTotalCostToMaxRank(std::int32_t, std::int32_t) const override { return 0; }
  float GetSegmentRankUpMod(std::int32_t) const override { return 0.1f; }
  float GetRankUpPowerMod(std::int32_t) const override { return 0.2f; }
};

class BenchRarity final : public testing_support::DromakRarityDetailsStub {
 public:
  // Gives the same cap as BenchRankUp and ignores the rarity, so rank 3 allows level 30 from
  // either source. Keep the two formulas equal, as the splitter is given both objects.
  std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity) const override { return 10 * rank; }
};

class BenchCalculator final : public IDromakPowerCalculator {
 public:
  bool IsRankAffected(EStatType) const override { return true; }
  std::int32_t CalculateStat(const DromakCard&, EStatType) const override { return 0; }
  std::int32_t CalculatePower(const DromakCard& card) const override {
    // Forwards to the overload below, so a finished card and a trial level, rank and segment are
    // valued by one formula.
    return CalculatePower(card.ID, card.level, card.rank, card.rankSegment);
  }
  std::int32_t CalculatePower(std::int32_t, std::int32_t level, std::int32_t rank, std::int32_t segment) const override {
    // A level adds 120, a segment 12 and a rank 72. Level 10 at rank 3 with segment 2 gives 1200 +
    // 12 * 14 = 1368. At rank 1 with segment 0 the result equals the template curve.
    return 120 * level + 12 * ((rank - 1) * 6 + segment);
  }
  std::int32_t CalculateStatAfterNextRankStep(const DromakCard&, EStatType) const override { return 0; }
};

// Adds nothing to the interface; the benchmark uses it to hand the splitter a marker that is not
// null.
class BenchMarker final : public IDromakShardsActiveMarker {};

class BenchMisc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Returns a pointer into the map, valid while this object lives, or null for a type other than
  // the two listed below. HasValue looks at the same map, so the two agree.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values{{EMiscType::FistPowerFactorMin, engine::Value(0.8f)},
                                            {EMiscType::FistPowerFactorMax, engine::Value(1.2f)}};
};

class BenchBalance final : public IFightDataProvider {
 public:
  // Returns one shared row for any number and fight type, so the lookup costs next to nothing in
  // the timed loop.
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t, EFightType) const override { return row; }
  std::shared_ptr<const BattleInfoData> row = std::make_shared<const BattleInfoData>(
      EFightType::Attack, 0, 0.5f, engine::Vector2{0.05f, 0.2f}, engine::Vector2{0.1f, 0.25f},
      engine::Vector2Int{3, 5}, 2, 1, engine::Vector2{}, engine::Vector2{}, engine::Vector2{}, engine::Vector2{});
};

void BM_GenerateAttackGang(benchmark::State& state) {
  // The splitter, the enemy provider and the card factory all get this one object, so they work
  // from the same enemies and the same power curve.
  auto templates = std::make_shared<BenchTemplates>();
  auto roster = std::make_shared<testing_support::DromaksStorageStub>();
  // Five default cards stand for the player's roster; no id, level or rank is set on them.
  for (int i = 0; i < 5; ++i) roster->cards.push_back(DromakCard{});
  auto splitter = std::make_shared<MobPowerSplitter>(templates, std::make_shared<BenchRankUp>(),
                                                     std::make_shared<BenchRarity>(), std::make_shared<BenchMarker>());
  auto facade = std::make_shared<MobGenerationFacade>(
      std::make_shared<MobDromakProvider>(templates, roster, nullptr),
      std::make_shared<MobCardFactory>(templates, splitter, std::make_shared<BenchCalculator>()));
  auto storage = std::make_shared<FightStorage>();
  AttackMobStrategy attack(storage, std::make_shared<BenchBalance>(), std::make_shared<DistrictsStorage>(),
                           std::make_shared<BenchMisc>(), facade);
  attack.MaxPlayerPower = [] { return 12000; };
  for (auto _ : state) {
    // The requested power is set again before each gang, so an iteration does not depend on what
    // the previous Generate left in the storage. The call is timed along with the generation.
    storage->SetNextMobPower(10000);
    MobData gang = attack.Generate();
    // Keeps the compiler from dropping the gang as unused. The gang is destroyed at the end of the
    // iteration, so freeing it is timed as well.
    benchmark::DoNotOptimize(gang);
  }
}
BENCHMARK(BM_GenerateAttackGang)->Unit(benchmark::kMicrosecond);

}  // namespace gang_generation_bench

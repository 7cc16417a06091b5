// The character rules at their sizes: the start-up expansion of the shipped rarity curves (27 rows of 50
// levels; target under 5 ms) and the roster order of a large gang screen (200 cards; target under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/DromakPowerCalculator.h"
#include "characters/DromakRarityStatsCalculator.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "ui/StatContainers.h"

namespace character_rules_bench {

using RemoteConfigs::Data::DromakRarityCurveData;
using RemoteConfigs::Data::DromakRarityGlobalsData;
using RemoteConfigs::Data::DromakRarityParamsData;

// Fills one curve row from two small integers. Class moves Armor and Cooldown, rarity moves
// BasePower, and the rest is the same in every row: class 2 with rarity 3 gives Armor 2, Cooldown
// 1300 and BasePower 900. Both integers are cast straight to their enums, so the loops that call
// this decide which values are reached.
DromakRarityCurveData CurveRow(int dromakClass, int rarity) {
  DromakRarityCurveData row;
  row.Class = static_cast<EDromakClass>(dromakClass);
  row.Rarity = static_cast<ERarity>(rarity);
  row.Levels = 50;
  row.BasePower = 300 + 200 * rarity;
  row.Armor = dromakClass;
  row.Cooldown = 800 + 250 * dromakClass;
  row.CooldownStep = 10;
  row.CooldownEvery = 5;
  row.CritChance = 0.05;
  row.CritChanceStep = 0.01;
  row.CritChanceEvery = 5;
  row.CritFactor = 1.5;
  row.CritFactorStep = 0.05;
  row.CritFactorEvery = 10;
  row.EvadeChance = 0.02;
  row.EvadeStep = 0.005;
  row.EvadeEvery = 10;
  row.MissChance = 0.05;
  row.StatsFromLevel = 3;
  row.BaseDamage = 10;
  row.BaseHP = 100;
  row.EDPSMod = 1;
  row.EHPMod = 1;
  row.HpToDps = 8;
  row.DamageDivisor = 1;
  return row;
}

void BM_RarityCurvesExpand(benchmark::State& state) {
  // 12 friendly rows (three classes, four rarities) and 15 enemy rows (five rarities).
  std::vector<DromakRarityCurveData> friendly, enemy;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 5; ++r) {
      // Rarity 4 goes to the enemies alone, which is how one pair of loops yields 3 x 4 = 12
      // friendly rows and 3 x 5 = 15 enemy rows.
      if (r < 4) friendly.push_back(CurveRow(c, r));
      enemy.push_back(CurveRow(c, r));
    }
  DromakRarityGlobalsData globals;
  globals.Model = RemoteConfigs::Data::EDromakStatsModel::HpDpsRatio;
  globals.PowerMult = 1.05;
  globals.PowerAdd = 0.1;
  globals.PowerMod = 1;
  globals.ExpBase = 100;
  globals.ExpPower = 1.5;
  globals.ExpOffset = 20;
  globals.StepDigits = 3;
  for (auto _ : state) {
    // Both outputs start empty in each pass and are shared by all the calls of their side. Their
    // growth and release are therefore part of the measured time, and no rows carry over from the
    // pass before.
    std::vector<DromakRarityParamsData> friendlyRows, enemyRows;
    for (const auto& row : friendly)
      DromakRarityStatsCalculator::Expand(ERemoteConfigs::DromakRarityParams, row, globals, friendlyRows);
    for (const auto& row : enemy)
      DromakRarityStatsCalculator::Expand(ERemoteConfigs::EnemiesRarityParams, row, globals, enemyRows);
    benchmark::DoNotOptimize(friendlyRows.data());
    benchmark::DoNotOptimize(enemyRows.data());
  }
}
BENCHMARK(BM_RarityCurvesExpand)->Unit(benchmark::kMicrosecond);

// Merge mode: no rank-up rows.
class NoRankUp final : public ICharacterRankUpProvider {
 public:
  bool HasData() const override { return false; }
  std::int32_t SegmentsPerRank() const override { return 4; }
  std::int32_t GetMaxRank() const override { return 0; }
  std::int32_t GetMaxLevelForRank(std::int32_t) const override { return 0; }
  std::int32_t GetStepCost(std::int32_t, std::int32_t) const override { return 0; }
  std::int32_t GetTotalCostToMaxRank(std::int32_t, std::int32_t) const override { return 0; }
  float GetSegmentRankUpMod(std::int32_t) const override { return 0; }
  float GetRankUpPowerMod(std::int32_t) const override { return 0; }
};

void BM_SortDromakCards(benchmark::State& state) {
  DromakPowerCalculator calculator(engine::di::Lazy<IDromakTemplatesProvider>(), std::make_shared<NoRankUp>(),
                                   nullptr);
  std::vector<std::shared_ptr<const DromakInfoData>> templates;
  for (int r = 0; r < 4; ++r) {
    auto info = std::make_shared<DromakInfoData>(r + 1, static_cast<ERarity>(r), std::vector<std::string>{});
    auto edps = std::make_shared<StatContainer<std::int32_t>>(EStatType::EDPS);
    // One value per level, so level n sits at index n - 1. Adding r keeps the four templates apart
    // at equal levels: level 7 gives 70 for r = 0 and 73 for r = 3.
    for (int level = 1; level <= 50; ++level) edps->values.push_back({10 * level + r});
    info->stats = std::make_shared<const DromakStatList>(DromakStatList{edps});
    templates.push_back(info);
  }
  std::vector<DromakCard> cards(200);
  for (int i = 0; i < 200; ++i) {
    cards[i].ID = i % 4 + 1;
    // 7 and 50 share no factor, so the levels run 1, 8, 15 and so on, out of order, and touch all
    // 50 before repeating. Template, level and rank together repeat after 100 cards: cards 0 and
    // 100 both have ID 1, level 1 and rank 1, so the order also has to deal with ties.
    cards[i].level = 1 + (i * 7) % 50;
    cards[i].rank = 1 + i % 5;
    // The index i % 4 matches the ID set above, because template r was built with ID r + 1: card 6
    // has ID 3 and takes templates[2]. Changing one formula without the other would give cards a
    // template of another ID.
    cards[i].SetDromakInfo(templates[static_cast<std::size_t>(i % 4)]);
  }
  for (auto _ : state) benchmark::DoNotOptimize(DromakCard::SortDromakCards(cards));
}
BENCHMARK(BM_SortDromakCards)->Unit(benchmark::kMicrosecond);

}  // namespace character_rules_bench

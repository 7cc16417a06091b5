// JSON parse and write of a 1 MB document of configuration and save rows: the object model alone, and
// the typed serializer on top of it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collections/OrderedDictionary.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"

namespace json_bench {

DROMAK_ENUM(ERarity, int, Common, Rare, Epic, Legendary);

// The virtual destructor is required: DistrictSave owns its reward through a pointer to this base,
// and a CurrencyReward is destroyed through it.
struct RewardData {
  virtual ~RewardData() = default;
  int Amount = 0;
  DROMAK_RECORD(RewardData, Amount)
};

// The record macro names the base and lists only the member added here; Amount stays in the base's
// own list.
struct CurrencyReward : RewardData {
  std::string Currency = "RUB";
  DROMAK_DERIVED_RECORD(CurrencyReward, RewardData, Currency)
};

// A flat table row that mixes texts, whole numbers, floats, an enum and a list. A new field must
// also go into the DROMAK_RECORD list, since the macro knows only the names it is given.
struct BuildingRow {
  std::string ID;
  std::string GoodsID;
  std::string MobsterIDs;
  float MobPower = 0;
  float MobPowerFactor = 0;
  int CostRUB = 0;
  int CostUSD = 0;
  int Levels = 0;
  int StatExpStart = 0;
  int StatExpMax = 0;
  int UpgradeLevels = 0;
  ERarity Rarity = ERarity::Common;
  std::vector<int> Thresholds;
  DROMAK_RECORD(BuildingRow, ID, GoodsID, MobsterIDs, MobPower, MobPowerFactor, CostRUB, CostUSD, Levels,
                StatExpStart, StatExpMax, UpgradeLevels, Rarity, Thresholds)
};

// The save side of the sample: a date, a duration, a dictionary and an owned reward that may be of
// a derived type. The unique_ptr makes this type, and with it Document, movable but not copyable.
struct DistrictSave {
  std::string Id;
  engine::DateTime Opened;
  engine::TimeSpan Played;
  bool Completed = false;
  engine::OrderedDictionary<std::string, int> Stock;
  std::unique_ptr<RewardData> Reward;
  DROMAK_RECORD(DistrictSave, Id, Opened, Played, Completed, Stock, Reward)
};

struct Document {
  std::string Version = "1.40.0";
  std::vector<BuildingRow> Buildings;
  std::vector<DistrictSave> Districts;
  DROMAK_RECORD(Document, Version, Buildings, Districts)
};

}  // namespace json_bench

// A reward pointer may hold either type, so each gets a name of its own. The macros stand at
// global scope, which is why the namespace is closed before them, reopened after them, and spelled
// out in the type names.
DROMAK_TYPE(json_bench::RewardData, "Bench.RewardData")
DROMAK_TYPE(json_bench::CurrencyReward, "Bench.CurrencyReward")

// The benchmarks sit in the records' namespace: a using-directive would reach the files built after this one.
namespace json_bench {
using engine::serialization::JsonSettings;

// About 1 MB of compact text: 2600 table rows and 1800 save records.
const Document& SampleDocument() {
  // Built once, on the first call, and then shared unchanged by the benchmarks. All values derive
  // from the index, with no random source, so each run works on the same data.
  static const Document document = [] {
    Document d;
    for (int i = 0; i < 2600; ++i) {
      BuildingRow row;
      row.ID = "building_" + std::to_string(i);
      row.GoodsID = "goods_" + std::to_string(i % 37);
      row.MobsterIDs = "mob_" + std::to_string(i % 11) + ",mob_" + std::to_string(i % 13);
      // Steps of 0.1 that repeat every 50 rows: row 63 has a remainder of 13 and gets about 2.55.
      row.MobPower = 1.25f + static_cast<float>(i % 50) * 0.1f;
      row.MobPowerFactor = 1.05f;
      row.CostRUB = 1000 + i * 15;
      row.CostUSD = 10 + i % 90;
      row.Levels = 1 + i % 25;
      row.StatExpStart = 100 + i;
      row.StatExpMax = 10000 + i * 3;
      row.UpgradeLevels = i % 7;
      // The remainder keeps the cast within the four rarities, so the divisor must follow if the
      // enum changes.
      row.Rarity = static_cast<json_bench::ERarity>(i % 4);
      // Eight rising thresholds, 250 apart: row 105 gets 5, 255 and so on up to 1755.
      for (int t = 0; t < 8; ++t) row.Thresholds.push_back(t * 250 + i % 100);
      d.Buildings.push_back(std::move(row));
    }
    for (int i = 0; i < 1800; ++i) {
      DistrictSave save;
      save.Id = "district_" + std::to_string(i);
      // The remainders keep every date valid: months run from 1 to 12, and days stop at 28 so that
      // February fits. Record 59 opens on 4 December at 11:59.
      save.Opened =
          engine::DateTime(2025, 1 + i % 12, 1 + i % 28, i % 24, i % 60, 0, 0, engine::DateTimeKind::Utc);
      save.Played = engine::TimeSpan(0, i % 24, i % 60, 7);
      save.Completed = i % 3 == 0;
      save.Stock.Add("wood", i);
      save.Stock.Add("stone", i * 2);
      save.Stock.Add("gold", i % 9);
      // Even records carry the derived reward and odd ones the plain base, so both types occur
      // equally often. Record 4 gets 54 in USD, record 6 gets 56 in RUB, and record 5 a base
      // reward with amount 0.
      if (i % 2 == 0) {
        auto reward = std::make_unique<CurrencyReward>();
        reward->Amount = 50 + i;
        reward->Currency = i % 4 == 0 ? "USD" : "RUB";
        save.Reward = std::move(reward);
      } else {
        save.Reward = std::make_unique<RewardData>();
      }
      // The move is needed, because a record that owns its reward cannot be copied.
      d.Districts.push_back(std::move(save));
    }
    return d;
  }();
  return document;
}

const std::string& SampleText() {
  // Made with the same save settings that the typed save benchmarks use, so what is read there is
  // what is written there. The text is kept for the whole run.
  static const std::string text = engine::serialization::Serialize(SampleDocument(), JsonSettings::Save());
  return text;
}

void BM_JsonParse(benchmark::State& state) {
  const std::string& text = SampleText();
  for (auto _ : state) {
    // The tree is created and destroyed within each pass, so freeing it is part of the measured
    // time.
    engine::Json dom = engine::json::Parse(text);
    benchmark::DoNotOptimize(dom);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_JsonWriteCompact(benchmark::State& state) {
  // Parsed once before the loop, so only the writing is measured.
  const engine::Json dom = engine::json::Parse(SampleText());
  for (auto _ : state) {
    std::string text = engine::json::Write(dom);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SampleText().size()));
}

void BM_JsonWriteIndented(benchmark::State& state) {
  const engine::Json dom = engine::json::Parse(SampleText());
  for (auto _ : state) {
    std::string text = engine::json::WriteIndented(dom);
    benchmark::DoNotOptimize(text);
  }
  // The rate is based on the size of the sample text, not on the longer indented output, so it can
  // be set directly against the compact writer's.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SampleText().size()));
}

void BM_TypedSerializeSave(benchmark::State& state) {
  const Document& document = SampleDocument();
  for (auto _ : state) {
    std::string text = engine::serialization::Serialize(document, JsonSettings::Save());
    benchmark::DoNotOptimize(text);
  }
  // The text is asked for only after the loop. If no benchmark has needed it before, it is made
  // here, outside the measured time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SampleText().size()));
}

void BM_TypedDeserializeSave(benchmark::State& state) {
  const std::string& text = SampleText();
  for (auto _ : state) {
    // Each pass builds a whole Document and destroys it again, with all its strings, lists and
    // rewards.
    auto document = engine::serialization::Deserialize<Document>(text, JsonSettings::Save());
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// Config rows also keep the text of every float for text members.
void BM_TypedDeserializeConfigRows(benchmark::State& state) {
  // The same text as for the save settings, so a difference between the two times comes from the
  // settings alone.
  const std::string& text = SampleText();
  for (auto _ : state) {
    auto document = engine::serialization::Deserialize<Document>(text, JsonSettings::ConfigRows());
    benchmark::DoNotOptimize(document);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWriteCompact)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonWriteIndented)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedSerializeSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedDeserializeSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypedDeserializeConfigRows)->Unit(benchmark::kMillisecond);

}  // namespace json_bench

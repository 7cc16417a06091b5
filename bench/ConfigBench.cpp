// The configuration's part of the boot: every shipped baked table made ready and read, as a build without
// fetching does on a fresh start; and a large Buildings table parsed from JSON against read from its
// binary snapshot.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "board/BuildingsBinaryCodec.h"
#include "board/BuildingsData.h"
#include "config/BinaryConfigSnapshotStore.h"
#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "config/MiscInfoDataProvider.h"
#include "engine/Application.h"
#include "engine/task/Task.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/EncryptionSettings.h"

namespace config_bench {

std::string ShippedDataFolder() {
  return std::string(DROMAK_SOURCE_DIR) + "/data";
}

// Settings from the shipped folder, the local activation (which resolves every table), then every table
// read as text and the Misc table read by its provider, as the first initialisation phase does.
void BM_BootLoadAllBakedTables(benchmark::State& state) {
  engine::TestDataFolder data;  // a fresh start: no cache files
  const std::string folder = ShippedDataFolder() + "/config";
  // The build's own cipher and key, as the game reads them.
  auto encryption = std::make_shared<AESEncryption>(
      EncryptionSettings::LoadFrom(ShippedDataFolder() + "/settings/" + EncryptionSettings::kFileName));
  for (auto _ : state) {
    auto settings = RemoteConfigsSettings::LoadBaked(folder);
    auto configs = std::make_shared<EmbeddedRemoteConfigs>(encryption);
    auto activated = configs->TryActivateFromLocal(settings, "1.0.0");
    std::size_t bytes = 0;
    for (const ERemoteConfigs config : settings->AllConfigs()) bytes += configs->GetRawConfig(config).size();
    MiscInfoDataProvider misc(configs);
    misc.InitializeConfig();
    configs->ReleaseStartupCaches();
    benchmark::DoNotOptimize(bytes);
    benchmark::DoNotOptimize(misc.GetValue<int>(EMiscType::TurnCooldownTime));
  }
}
BENCHMARK(BM_BootLoadAllBakedTables)->Unit(benchmark::kMillisecond);

std::string BuildingsPayload(int rows) {
  std::string json = "[";
  for (int i = 0; i < rows; ++i) {
    if (i) json += ",";
    json += fmt::format(
        R"({{"ID":"building_{0}","GoodsID":"goods_{1}","MobsterIDs":"m{0},m{2}","MobPower":{3}.5,)"
        R"("MobPowerFactor":1.15,"CostRUB":{4},"CostUSD":{5},"Levels":10,"StatExpStart":5,"StatExpMax":50,)"
        R"("StatFeeRUBStart":100,"StatFeeRUBMax":1000,"StatFeeUSDStart":1,"StatFeeUSDMax":10,)"
        R"("StatUpgradePriceRUBStart":500,"StatUpgradePriceRUBMax":5000,"StatUpgradePriceUSDStart":5,)"
        R"("StatUpgradePriceUSDMax":50,"UpgradeLevels":5,"StatCapacityUpgStart":10,"StatCapacityUpgMax":100,)"
        R"("StatSalesUpgStart":1,"StatSalesUpgMax":10,"StatCapacityUpgRUBStart":200,"StatCapacityUpgRUBMax":2000,)"
        R"("StatCapacityUpgUSDStart":2,"StatCapacityUpgUSDMax":20,"StatSalesUpgRUBStart":300,)"
        R"("StatSalesUpgRUBMax":3000,"StatSalesUpgUSDStart":3,"StatSalesUpgUSDMax":30,"BannerImageID":{6}}})",
        i, i % 12, i + 1, i * 10, 1000 + i, 10 + i, i % 7);
  }
  return json + "]";
}

void BM_BuildingsFromJson(benchmark::State& state) {
  const std::string payload = BuildingsPayload(static_cast<int>(state.range(0)));
  const ConfigDataType& type = ConfigDataTypeOf<std::vector<BuildingsData>>();
  for (auto _ : state) benchmark::DoNotOptimize(type.Parse(payload));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_BuildingsFromJson)->Arg(1000)->Unit(benchmark::kMillisecond);

// What a valid snapshot costs instead: the payload hash, then the binary rows.
void BM_BuildingsFromSnapshot(benchmark::State& state) {
  const std::string payload = BuildingsPayload(static_cast<int>(state.range(0)));
  const BinaryConfigSnapshotStore store({std::make_shared<BuildingsBinaryCodec>()});
  const auto codec = store.TryGetCodec(typeid(std::vector<BuildingsData>));
  const auto rows = ConfigDataTypeOf<std::vector<BuildingsData>>().Parse(payload);
  const engine::Bytes snapshot =
      store.Encode(*codec, BinaryConfigSnapshotStore::ComputeHash(payload), rows.get());
  for (auto _ : state)
    benchmark::DoNotOptimize(
        store.TryDecode(snapshot, *codec, BinaryConfigSnapshotStore::ComputeHash(payload)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_BuildingsFromSnapshot)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace config_bench

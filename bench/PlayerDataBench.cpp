// The player data writes: sixty save models of a believable size (a few kilobytes of JSON each, AES on),
// all changed at once; the main thread's time of one late tick, which stops at its 4 ms budget, and of the
// full flush that focus loss and the end of the app run. The files are written on the save writer's
// thread; each iteration starts once the previous one's writes are on the disk, and "disk_ms" is how long
// the main thread then waited for them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/json/Json.h"
#include "engine/serialization/Record.h"
#include "playerdata/AESEncryption.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "playerdata/DefaultSaveBehaviour.h"
#include "playerdata/LegacySaveDataProvider.h"
#include "playerdata/PlayerDataStorageController.h"
#include "playerdata/SaveCorruptionReport.h"
#include "playerdata/SaveJsonSettings.h"

namespace playerdata_bench {

constexpr int kModels = 60;

struct BenchItem {
  std::string Id;
  std::int32_t Count = 0;
  std::int32_t Level = 1;
  bool Unlocked = false;
  std::string LastUsed;
  DROMAK_RECORD(BenchItem, Id, Count, Level, Unlocked, LastUsed)
};

// Forty owned items of one model, a few kilobytes of JSON.
inline std::vector<BenchItem> MakeItems(int model) {
  std::vector<BenchItem> items;
  for (int i = 0; i < 40; ++i) {
    items.push_back(BenchItem{"item_" + std::to_string(model) + "_" + std::to_string(i), i * 3, 1 + i % 7,
                              i % 2 == 0, "2026-12-2" + std::to_string(i % 10) + "T08:15:00Z"});
  }
  return items;
}

// One feature's save model: a version, a few counters and a list of owned items. The items are part of
// the defaults, because the load replaces every model with what it reads (the defaults, in a fresh folder).
template <int N>
struct BenchModel {
  std::string Version = "1.43.0";
  std::int64_t Balance = 0;
  std::int32_t Revision = 0;
  std::string LastSession = "2026-12-26T10:00:00Z";
  std::vector<BenchItem> Items = MakeItems(N);
  DROMAK_RECORD(BenchModel, Version, Balance, Revision, LastSession, Items)
};

class IBenchStorage {
 public:
  virtual ~IBenchStorage() = default;
  virtual void Touch() = 0;
};

template <int N>
class BenchStorage : public AbstractPlayerDataStorage<BenchModel<N>>, public IBenchStorage {
 public:
  // A setter of the feature: the model changes and the controller hears of it.
  void Touch() override {
    ++this->Model->Revision;
    this->Model->Balance += 25;
    this->InvokeOnChange(*this);
  }
};

// Counts the writes that reach the save files.
class CountingSaveBehaviour : public DefaultSaveBehaviour {
 public:
  using DefaultSaveBehaviour::DefaultSaveBehaviour;
  void SaveObject(const IPlayerDataStorage& storage) override {
    ++writes;
    DefaultSaveBehaviour::SaveObject(storage);
  }
  int writes = 0;
};

template <int... N>
std::vector<std::shared_ptr<IPlayerDataStorage>> MakeStorages(std::integer_sequence<int, N...>) {
  (engine::serialization::TypeRegistry::Global().Register<BenchModel<N>>("PlayerDataBench.Models.BenchModel" +
                                                                         std::to_string(N)),
   ...);
  return {std::make_shared<BenchStorage<N>>()...};
}

// The controller over sixty storages in a fresh data folder, loaded once as at boot.
struct Setup {
  engine::TestDataFolder data;
  std::vector<std::shared_ptr<IPlayerDataStorage>> storages =
      MakeStorages(std::make_integer_sequence<int, kModels>());
  std::shared_ptr<CountingSaveBehaviour> behaviour = std::make_shared<CountingSaveBehaviour>(
      std::make_shared<AESEncryption>("0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOP"),
      std::make_shared<PlayerDataStorageSettings>());
  PlayerDataStorageController controller{behaviour, std::make_shared<SaveCorruptionReport>(),  storages, {},
                                         {},        std::make_shared<LegacySaveDataProvider>()};

  Setup() {
    controller.StartLoadingData();
    behaviour->WaitForPendingWrites();
    behaviour->writes = 0;
  }
  void TouchAll() {
    for (const auto& storage : storages) dynamic_cast<IBenchStorage&>(*storage).Touch();
  }
  void FlushAll() { engine::Application::FocusChanged.Raise(false); }
  // Waits for the writes handed to the disk; answers the milliseconds waited.
  double WaitForTheDisk() {
    const auto start = std::chrono::steady_clock::now();
    behaviour->WaitForPendingWrites();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  // The JSON size of one model as the save files hold it.
  double ModelBytes() const { return static_cast<double>(behaviour->SerializeObject(*storages[0]).size()); }
};

void BM_LateTickWith60ChangedModels(benchmark::State& state) {
  Setup setup;
  std::int64_t written = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup.TouchAll();
    setup.behaviour->writes = 0;
    state.ResumeTiming();

    setup.controller.LateTick();

    state.PauseTiming();
    written += setup.behaviour->writes;
    setup.FlushAll();  // the next iteration starts with an empty queue
    setup.WaitForTheDisk();
    state.ResumeTiming();
  }
  state.counters["models_per_tick"] =
      benchmark::Counter(static_cast<double>(written), benchmark::Counter::kAvgIterations);
  state.counters["model_bytes"] = setup.ModelBytes();
}
BENCHMARK(BM_LateTickWith60ChangedModels)->Unit(benchmark::kMillisecond);

void BM_FullFlushOf60ChangedModels(benchmark::State& state) {
  Setup setup;
  double diskMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    setup.TouchAll();
    state.ResumeTiming();

    setup.FlushAll();

    state.PauseTiming();
    diskMs += setup.WaitForTheDisk();
    state.ResumeTiming();
  }
  state.counters["disk_ms"] = benchmark::Counter(diskMs, benchmark::Counter::kAvgIterations);
  state.counters["models"] = kModels;
  state.counters["model_bytes"] = setup.ModelBytes();
}
BENCHMARK(BM_FullFlushOf60ChangedModels)->Unit(benchmark::kMillisecond);

// The stages of a flush on the main thread, over the same sixty models.

// The save text of every model: straight from the model (what the saves write), or through the tree and
// the compact writer, the way it was made before there was a direct path.
void BM_SaveTextOf60Models(benchmark::State& state) {
  Setup setup;
  const bool throughTree = state.range(0) == 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const auto& storage : setup.storages) {
      const ModelObject model = storage->GetData();
      std::string text = throughTree ? engine::json::Write(model.Type().Write(model, SaveJsonSettings()))
                                     : model.Type().WriteText(model, SaveJsonSettings());
      bytes += text.size();
      benchmark::DoNotOptimize(text);
    }
  }
  state.SetLabel(throughTree ? "tree then compact writer" : "direct text");
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_SaveTextOf60Models)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// AES and Base64 of every model's text.
void BM_EncryptionOf60Models(benchmark::State& state) {
  Setup setup;
  AESEncryption aes("0123456789abcdefghijklmnopqrstuv", "ABCDEFGHIJKLMNOP");
  std::vector<std::string> texts;
  for (const auto& storage : setup.storages) texts.push_back(setup.behaviour->SerializeObject(*storage));
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::string cipher = aes.Encrypt(text);
      benchmark::DoNotOptimize(cipher);
    }
  }
}
BENCHMARK(BM_EncryptionOf60Models)->Unit(benchmark::kMillisecond);

}  // namespace playerdata_bench

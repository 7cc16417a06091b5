// The backend profile's upload body, built on the main thread for every upload:
// every save model of a fresh game as its JSON token, written compact into one
// {"models":[...]} text. Held against BM_SaveTextOf60Models (the save text of
// as many models) by its time per model.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/HeadlessGame.h"
#include "backend/IMetaProfileSyncController.h"
#include "backend/profile/MetaProfileSyncController.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/scene/Scene.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/StartupBlackBox.h"

namespace meta_profile_bench {

void BM_MetaProfileBuildPayload(benchmark::State& state) {
  const std::string previousAppData = engine::Application::AppDataPath();
  engine::Application::Testing::SetAppDataPath(std::string(DROMAK_SOURCE_DIR) + "/data");
  {
    engine::TestDataFolder data;
    StartupBlackBox::Testing::Reset();
    auto source = std::make_shared<engine::VirtualTimeSource>();
    engine::TimeSource::Set(source);
    {
      engine::Player player;
      app::InstallHeadlessGame(player);
      player.Boot();
      const auto frame = [&] {
        source->Advance(engine::TimeSpan::FromTicks(engine::TicksPerSecond / 60));
        player.RunFrame();
      };
      const auto inGame = [] {
        return engine::SceneManager::GetActiveScene().name() == StartupScenes::GameScene;
      };
      for (int i = 0; i < 10'000 && !inGame(); ++i) frame();
      ServiceLocator* locator = ServiceLocator::Instance();
      const auto controller = std::dynamic_pointer_cast<MetaProfileSyncController>(
          locator ? locator->Get<IMetaProfileSyncController>() : nullptr);
      if (!inGame() || !controller) {
        state.SkipWithError("the game did not boot with the profile sync");
      } else {
        std::int32_t models = 0;
        std::optional<std::string> stamp;
        std::int64_t playTime = 0;
        std::size_t bytes = 0;
        for (auto _ : state) {
          std::string payload = controller->BuildProfilePayload(models, stamp, playTime);
          bytes += payload.size();
          benchmark::DoNotOptimize(payload);
        }
        state.counters["models"] = models;
        state.counters["us_per_model"] =
            benchmark::Counter(static_cast<double>(models) * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
      }
      player.RequestQuit();
      frame();
    }
    engine::TimeSource::ResetToReal();
    StartupBlackBox::Testing::Reset();
  }
  engine::Application::Testing::SetAppDataPath(previousAppData);
}
BENCHMARK(BM_MetaProfileBuildPayload)->Unit(benchmark::kMicrosecond);

}  // namespace meta_profile_bench

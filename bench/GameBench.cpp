// The whole game at rest (its frame alone, and a turn of the headless loop around it), and the start-up black
// box's crumb: both run on the main thread in every boot.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "bench/BootedGame.h"
#include "engine/Application.h"
#include "engine/LaunchOptions.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/scene/Scene.h"
#include "startup/StartupScenes.h"
#include "startup/foundation/StartupBlackBox.h"

namespace game_bench {

// Runs `frame` until the game scene is active; false, with the benchmark skipped, when it never comes.
bool BootToGameScene(benchmark::State& state, const std::function<void()>& frame) {
  const auto inGame = [] { return engine::SceneManager::GetActiveScene().name() == StartupScenes::GameScene; };
  if (bench_support::FrameUntil(inGame, frame)) return true;
  state.SkipWithError("the game did not boot");
  return false;
}

// One steady idle frame of the booted game (headless, offline, virtual clock, fresh data folder, the
// shipped data of the source tree).
void BM_IdleFrameOfTheBootedGame(benchmark::State& state) {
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
      BootToGameScene(state, frame);
      for (int i = 0; i < 600; ++i) frame();  // past the boot's one-off work
      for (auto _ : state) frame();
      player.RequestQuit();
      frame();
    }
    engine::TimeSource::ResetToReal();
    StartupBlackBox::Testing::Reset();
  }
  engine::Application::Testing::SetAppDataPath(previousAppData);
}
BENCHMARK(BM_IdleFrameOfTheBootedGame)->Unit(benchmark::kMicrosecond);

// One turn of the headless process's loop once the game is ready, as `dromak --headless --offline` runs
// it: the idle frame, then the one sleep to the next frame at 60 fps on the real clock, with the data
// folder, the log file and its flushing thread set up as the executable sets them up. The CPU column is
// the process's CPU time (every thread) per turn, the figure to hold the real process's CPU per frame
// against; ten seconds of turns take in a periodic save.
void BM_IdleTurnOfTheHeadlessLoop(benchmark::State& state) {
  const std::string previousAppData = engine::Application::AppDataPath();
  {
    engine::TestDataFolder data;
    engine::LaunchOptions options;
    options.headless = true;
    options.offline = true;
    options.dataDir = data.Path();
    options.appData = std::string(DROMAK_SOURCE_DIR) + "/data";
    engine::Application::Init(options);
    StartupBlackBox::Testing::Reset();
    engine::TimeSource::ResetToReal();
    {
      engine::Player player;
      app::InstallHeadlessGame(player);
      player.Boot();
      // The boot's frames back to back, as the executable runs them, then a second of play.
      BootToGameScene(state, [&] { player.RunFrame(); });
      player.StartRun();
      for (int i = 0; i < 60; ++i) player.RunTurn();
      for (auto _ : state) player.RunTurn();
      player.RequestQuit();
      player.RunTurn();
    }
    StartupBlackBox::Testing::Reset();
    engine::Application::Shutdown();
  }
  engine::Application::Testing::SetAppDataPath(previousAppData);
}
BENCHMARK(BM_IdleTurnOfTheHeadlessLoop)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(600);

// One crumb of a boot's trail: a launch records about 34, each kept in the trail file. Every iteration is
// a launch that dies before analytics opens, so the file soon holds the ten sessions it keeps, as in a
// crash loop: the largest trail a crumb is written into.
void BM_BlackBoxRecord(benchmark::State& state) {
  engine::TestDataFolder data;
  constexpr int kCrumbsPerLaunch = 34;
  std::int64_t crumbs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StartupBlackBox::Testing::Reset();
    StartupBlackBox::Record("app_start");
    state.ResumeTiming();
    for (int i = 1; i < kCrumbsPerLaunch; ++i) StartupBlackBox::Record("stage", "detail of the stage");
    crumbs += kCrumbsPerLaunch - 1;
  }
  state.counters["per_record"] =
      benchmark::Counter(static_cast<double>(crumbs), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  StartupBlackBox::Testing::Reset();
}
BENCHMARK(BM_BlackBoxRecord)->Unit(benchmark::kMicrosecond);

}  // namespace game_bench

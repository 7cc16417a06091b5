// The booted game's frames as the hero walks the board, and the files a boot reads, read and parsed
// alone: what a launch costs beyond the data it reads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "bench/BootedGame.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "player/PlayerTimeTrackingController.h"
#include "startup/foundation/StartupBlackBox.h"
#include "startup/foundation/StartupProcess.h"
#include "tests/support/AllocationCounter.h"

namespace walk_bench {

using bench_support::BootedGame;
using bench_support::SkipUnbooted;

// A frame of play allocates nothing: any allocation fails the repetition that saw it, with the count.
void FailOnAllocations(benchmark::State& state, std::size_t allocations) {
  if (allocations == 0) return;
  const std::string message = std::to_string(allocations) + " heap allocations in the measured frames";
  state.SkipWithError(message.c_str());
}

// One frame of the hero walking: a move of six steps starts whenever the last one ended (a window the
// stop opened is put aside), so the frames measured are steps over the ring and past home. The first
// lap is walked before measuring, so pools and caches are warm. Counts the main thread's heap
// allocations per walking frame (the start of each move, once in several dozen frames, not counted); the
// minute measured takes in six refreshes of the offers.
void BM_WalkingFrame(benchmark::State& state) {
  BootedGame game;
  if (!game.Booted()) {
    SkipUnbooted(state, "the game did not boot");
    return;
  }
  HeroBehaviour& hero = *Game::inst->hero;
  const auto keepWalking = [&] {
    if (hero.IsMoving()) return;
    hero.ResetState();
    hero.Move(6);
  };
  for (int i = 0; i < 60 * 30; ++i) {
    keepWalking();
    game.Frame();
  }
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    keepWalking();
    testing_support::AllocationScope scope;
    game.Frame();
    allocations += scope.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  FailOnAllocations(state, allocations);
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);

// One idle frame of the booted game with its heap allocations (main thread) per frame; the minute measured
// takes in six play-time saves and six refreshes of the offers.
void BM_IdleFrameAllocations(benchmark::State& state) {
  BootedGame game;
  if (!game.Booted()) {
    SkipUnbooted(state, "the game did not boot");
    return;
  }
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    testing_support::AllocationScope scope;
    game.Frame();
    allocations += scope.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  FailOnAllocations(state, allocations);
}
BENCHMARK(BM_IdleFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(60 * 60);

// The shipped files a boot reads, read and parsed alone: JSON parsed, PNG decoded, the rest read. The list
// is the file DROMAK_BOOT_FILES names (one path a line, as scripts/boot-timing records from a boot),
// else every JSON and PNG file of the shipped data.
std::vector<std::string> BootFiles() {
  std::vector<std::string> files;
  if (const char* list = std::getenv("DROMAK_BOOT_FILES")) {
    std::string text = engine::fs::ReadAllText(list);
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      if (end > start) files.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return files;
  }
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(DROMAK_SOURCE_DIR) + "/data")) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file() && (ext == ".json" || ext == ".png")) files.push_back(entry.path().string());
  }
  return files;
}

void BM_ReadAndParseBootFiles(benchmark::State& state) {
  const std::vector<std::string> files = BootFiles();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const std::string& path : files) {
      const auto ext = std::filesystem::path(path).extension();
      if (ext == ".json") {
        const std::string text = engine::fs::ReadAllText(path);
        bytes += static_cast<std::int64_t>(text.size());
        // Shipped files may carry comments, as the loaders allow.
        engine::Json dom = engine::json::Parse(text, {.allowComments = true});
        benchmark::DoNotOptimize(dom);
      } else {
        const auto content = engine::fs::ReadAllBytes(path);
        bytes += static_cast<std::int64_t>(content.size());
        if (ext == ".png") {
          engine::Image image;
          benchmark::DoNotOptimize(engine::DecodePng(content, image));
        }
      }
    }
  }
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReadAndParseBootFiles)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace walk_bench

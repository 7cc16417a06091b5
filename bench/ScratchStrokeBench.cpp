// One frame of scratching a lottery ticket: the brush stamped where the finger is on a 512 by 512 mask, with
// the uncovered counts kept up to date from the stamped block alone. It runs in every frame the finger
// moves over the cover.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "bench/BenchSupport.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "features/minigames/lottery/ErasableLayerView.h"
#include "tests/support/AllocationCounter.h"

namespace scratch_stroke_bench {

void BM_ScratchStroke(benchmark::State& state) {
  bench_support::Loop loop;
  auto& object = engine::GameObject::Create("Cover");
  object.SetActive(false);
  auto& layer = object.AddComponent<ErasableLayerView>();
  engine::RenderTextureDescriptor mask;
  mask.width = 512;
  mask.height = 512;
  mask.format = engine::TextureFormat::R8;
  layer._maskTexture = engine::RenderTexture::Create(mask, "Mask");
  // The shipped brush: a black disc 40 pixels across.
  auto brush = engine::Texture2D::Create(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      brush->SetPixel(x, y, std::hypot(x + 0.5f - 20, y + 0.5f - 20) <= 19 ? engine::Color{0, 0, 0, 1} : engine::Color::clear());
  brush->filterMode = engine::FilterMode::Point;
  layer._brushTexture = brush;
  object.SetActive(true);
  // The finger sweeps to and fro across the mask, 9 pixels a frame, a row lower at each edge.
  float x = 0, y = 20, step = 9;
  std::size_t allocations = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    x += step;
    if (x > 512 || x < 0) {
      step = -step;
      y = std::fmod(y + 30, 512);
    }
    testing_support::AllocationScope scope;
    benchmark::DoNotOptimize(layer.StampBrush({x, y}));
    allocations += scope.Count();
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["erased_percent"] = layer.TotalErasedPercent;
}
BENCHMARK(BM_ScratchStroke)->Unit(benchmark::kMicrosecond);

}  // namespace scratch_stroke_bench

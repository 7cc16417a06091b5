// Installing the item visuals and the event images from the shipped content, as the boot does: each
// resolves its sprites by name, which reads PNG headers only, since sprites decode on their first draw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/events/GameEventImages.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/render/Sprite.h"

namespace sprite_decode_bench {

const std::string kContent = std::string(DROMAK_SOURCE_DIR) + "/data/content";

struct Installed {
  std::shared_ptr<ItemVisualBundles> visuals;
  std::shared_ptr<GameEventImagesLibrary> events;
};

Installed Install() {
  return {ItemVisualBundles::Load(kContent + "/item_visuals.json"),
          GameEventImagesLibrary::Load(kContent + "/" + GameEventImagesLibrary::FileName)};
}

void BM_InstallItemVisualsAndEventImages(benchmark::State& state) {
  engine::Sprites::SetContentRoot(kContent);
  for (auto _ : state) {
    engine::Sprites::Clear();
    benchmark::DoNotOptimize(Install());
  }
  engine::Sprites::Clear();
}
BENCHMARK(BM_InstallItemVisualsAndEventImages)->Unit(benchmark::kMillisecond);

// The same, then every sprite of the content folder is drawn once, so each decodes: at least the decoding
// the install did at once before sprites were deferred.
void BM_InstallItemVisualsAndEventImagesThenDrawAll(benchmark::State& state) {
  engine::Sprites::SetContentRoot(kContent);
  for (auto _ : state) {
    engine::Sprites::Clear();
    const Installed installed = Install();
    int decoded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kContent + "/sprites")) {
      auto sprite = engine::Sprites::Get(entry.path().stem().string());
      decoded += sprite->texture()->image().width > 0;
    }
    benchmark::DoNotOptimize(decoded);
  }
  engine::Sprites::Clear();
}
BENCHMARK(BM_InstallItemVisualsAndEventImagesThenDrawAll)->Unit(benchmark::kMillisecond);

}  // namespace sprite_decode_bench

// The board of a 40-tile district: loading it (tiles placed from the templates, the district's records made
// current, the hero stood on its tile) and the tile query by type and state over it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/IMapsProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTileTemplates.h"
#include "core/ServiceLocator.h"
#include "engine/Player.h"
#include "engine/TimeSource.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace board_bench {

constexpr int kTiles = 40;

// District 0's ring: home, then kiosks, businesses and the other kinds in turn.
class RingMaps final : public IMapsProvider {
 public:
  RingMaps() {
    const char* letters[] = {"T", "B", "T", "C", "T", "S", "F", "T", "J", "G", "H", "E"};
    ids_.push_back("X1");
    for (int i = 1; i < kTiles; ++i) ids_.push_back(std::string(letters[i % 12]) + "1_" + std::to_string(i));
  }
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return &ids_; }
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return ids_; }
  float GetMapTileIapModifier(std::int32_t) const override { return 1; }
  std::int32_t GetMapsCount() const override { return 1; }

 private:
  std::vector<std::string> ids_;
};

// A headless player, the storages behind a service locator and a board with the shipped templates.
struct Board {
  std::shared_ptr<engine::VirtualTimeSource> source = std::make_shared<engine::VirtualTimeSource>();
  std::unique_ptr<engine::Player> player;
  engine::di::Container container;
  MapBehaviour* board = nullptr;

  Board() {
    engine::TimeSource::Set(source);
    player = std::make_unique<engine::Player>();
    player->Boot();
    container.BindInstance(std::static_pointer_cast<IMapsProvider>(std::make_shared<RingMaps>()));
    container.BindInterfacesTo<DistrictCurrentTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsArchiveTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    std::dynamic_pointer_cast<DistrictCurrentTileDataStorage>(container.Resolve<IDistrictCurrentTileDataStorage>())
        ->SetDataSilent(ModelType::Of<DistrictCurrentTileDataModel>().CreateDefault());
    std::dynamic_pointer_cast<DistrictsArchiveTileDataStorage>(container.Resolve<IDistrictsArchiveTileDataStorage>())
        ->SetDataSilent(ModelType::Of<DistrictsArchiveTileDataModel>().CreateDefault());
    std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>())
        ->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());

    auto& holder = engine::GameObject::Create("templates");
    holder.SetActive(false);
    board = &engine::GameObject::Create("Board").AddComponent<MapBehaviour>();
    board->tileTemplates = MapTileTemplates::Build(holder.transform());
    auto config = std::make_shared<MapConfigSO>();
    MapViewData view;
    for (int i = 0; i < kTiles; ++i) view.transforms.push_back({{0.92f, 1, 0.92f}, {float(i % 10), float(i / 10)}});
    config->mapViewData.push_back(view);
    board->config = config;
    board->hero = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    board->Init();
  }
  ~Board() {
    player.reset();
    engine::TimeSource::ResetToReal();
  }
  void Frame() {
    source->Advance(engine::TimeSpan::FromMilliseconds(16));
    player->RunFrame();
  }
};

// Each load clears the previous board (its tiles destroyed in the frame after) and places the ring again
// over the district's records, which stay current.
void BM_LoadMapTiles(benchmark::State& state) {
  Board b;
  b.board->LoadMapTiles(0);
  for (auto _ : state) {
    b.board->LoadMapTiles(0);
    state.PauseTiming();
    b.Frame();
    state.ResumeTiming();
  }
  state.counters["tiles"] = static_cast<double>(b.board->tiles.size());
}
BENCHMARK(BM_LoadMapTiles)->Unit(benchmark::kMillisecond);

void BM_GetTilesByTypeAndState(benchmark::State& state) {
  Board b;
  b.board->LoadMapTiles(0);
  for (auto* kiosk : b.board->GetTiles(ETileType::Trade)) {
    if (kiosk->TileNumber % 3 == 0) kiosk->SetState(ETileState::Acquired);
  }
  for (auto _ : state) {
    auto found = b.board->GetTiles(ETileType::Trade, ETileState::Acquired);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_GetTilesByTypeAndState)->Unit(benchmark::kMicrosecond);

}  // namespace board_bench

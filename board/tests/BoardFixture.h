/*
 * Sets up a board that tests can run without the rest of the app: fakes answer for the map rings
 * and the hero, while tile storages, templates and pool are the production types. The constructor
 * binds the services, fills the storages with default data, then builds the board and initialises
 * it. Its tiles come later: a test calls SetRings, which gives the map fake and the board's config
 * matching rings and geometry, then loads the tiles, and from there reaches them through Tile.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/IHeroToken.h"
#include "board/IMapsProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTileTemplates.h"
#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "features/shop/INotEnoughPopupController.h"
#include "hud/HudLink.h"
#include "tests/support/Harness.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace board_testing {

// Rings of tile ids by district.
class FakeMaps final : public IMapsProvider {
 public:
  // The outer index is the map number, the inner one the position on the ring.
  std::vector<std::vector<std::string>> rings;

  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  const std::vector<std::string>& GetMapTileData(std::int32_t mapNumber) const override {
    static const std::vector<std::string> none;
    // A number outside the list gets a shared empty ring instead of failing: with two rings, -1
    // and 2 give the empty one and 1 gives the second. The reference points into `rings`, so it
    // must not be held across a SetRings call.
    return mapNumber >= 0 && mapNumber < static_cast<std::int32_t>(rings.size()) ? rings[mapNumber] : none;
  }
  float GetMapTileIapModifier(std::int32_t) const override { return 1; }
  std::int32_t GetMapsCount() const override { return static_cast<std::int32_t>(rings.size()); }
};

// Stands where it is put and runs the tile's stop, as the hero token does.
class FakeHero final : public IHeroToken {
 public:
  MapTile* tile = nullptr;
  engine::Vector3 at;
  int placements = 0;

  void SetTile(MapTile& target) override {
    tile = &target;
    // The board's second coordinate becomes depth, so a tile at {3, 2} puts the hero at {3, 0, 2}.
    at = {target.position.x, 0, target.position.y};
    ++placements;
    // Runs last, so whatever the stop triggers already sees the new tile, position and count.
    target.OnStopBy(false);
  }
  MapTile* CurrentTile() const override { return tile; }
  engine::Vector3 WorldPosition() const override { return at; }
};

// A square ring of n tiles, one unit apart, going right along the bottom row first.
inline MapViewData SquareRing(int n) {
  MapViewData view;
  // n has to be a multiple of 4 for the ring to close. With 40 tiles a side is 10: tile 0 is at
  // {0, 0}, 10 at {10, 0}, 20 at {10, 10}, 30 at {0, 10} and 39 at {0, 1}, one step from the
  // start.
  const int side = n / 4;
  for (int i = 0; i < n; ++i) {
    TileTransform t;
    t.Size = {0.9f, 1, 0.9f};
    const int leg = i / side, step = i % side;
    if (leg == 0) t.Position = {float(step), 0};
    else if (leg == 1) t.Position = {float(side), float(step)};
    else if (leg == 2) t.Position = {float(side - step), float(side)};
    else t.Position = {0, float(side - step)};
    view.transforms.push_back(t);
  }
  return view;
}

// The board over real tile storages and the shipped tile templates, reached through a service locator.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() {
    maps = std::make_shared<FakeMaps>();
    container.BindInstance(std::static_pointer_cast<IMapsProvider>(maps));
    container.BindInterfacesTo<DistrictCurrentTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsArchiveTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.ResolveNonLazy();
    // The container hands out interfaces; the concrete types are kept because SetDataSilent is
    // called on them.
    current = std::dynamic_pointer_cast<DistrictCurrentTileDataStorage>(
        container.Resolve<IDistrictCurrentTileDataStorage>());
    archive = std::dynamic_pointer_cast<DistrictsArchiveTileDataStorage>(
        container.Resolve<IDistrictsArchiveTileDataStorage>());
    districts = std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>());
    current->SetDataSilent(ModelType::Of<DistrictCurrentTileDataModel>().CreateDefault());
    archive->SetDataSilent(ModelType::Of<DistrictsArchiveTileDataModel>().CreateDefault());
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());

    auto& holder = engine::GameObject::Create("templates");
    // Switched off before the templates are built under it, so they are inactive in the scene from
    // the start.
    holder.SetActive(false);
    board = &engine::GameObject::Create("Board").AddComponent<MapBehaviour>();
    board->tileTemplates = MapTileTemplates::Build(holder.transform());
    // The app-wide pool the goods bars take their segments from.
    pool = std::make_unique<Pool>();
    for (const auto& tmpl : MapTileTemplates::PoolTemplates(board->tileTemplates)) pool->templates.push_back(tmpl);
    pool->Init();
    // Set before Init. The board keeps a plain pointer to this fixture's member.
    board->hero = &hero;
    board->Init(nullptr, nullptr);
  }

  // Rings for districts 0 and 1 with geometry of their own length.
  void SetRings(std::vector<std::vector<std::string>> rings) {
    auto config = std::make_shared<MapConfigSO>();
    // The geometry is made first because it needs the ring sizes, and the next statement moves the
    // rings away.
    for (const auto& ring : rings) config->mapViewData.push_back(SquareRing(static_cast<int>(ring.size())));
    maps->rings = std::move(rings);
    board->config = config;
  }

  // An index past the ring throws, and so does a negative one, which turns into a huge unsigned
  // value.
  MapTile& Tile(int number) { return *board->tiles.at(static_cast<std::size_t>(number)); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<FakeMaps> maps;
  std::shared_ptr<DistrictCurrentTileDataStorage> current;
  std::shared_ptr<DistrictsArchiveTileDataStorage> archive;
  std::shared_ptr<DistrictsStorage> districts;
  FakeHero hero;
  MapBehaviour* board = nullptr;
  std::unique_ptr<Pool> pool;
};

// An offer window that opens every time, as lines "<type> <amount> <goal>".
class AcceptingNotEnoughPopup final : public INotEnoughPopupController {
 public:
  void Hide() override {}
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return notEnough_; }
  engine::Event<const NotEnoughDetails&> notEnough_;
  // The callback is accepted but not run; a test learns of the offer from `asked` and the true
  // result.
  bool Show(EItemType type, std::int32_t amount, const std::string& goal, std::function<void()>) override {
    asked.push_back(std::string(engine::Enum::ToString(type)) + " " + std::to_string(amount) + " " + goal);
    return true;
  }
  std::vector<std::string> asked;
};

}  // namespace board_testing

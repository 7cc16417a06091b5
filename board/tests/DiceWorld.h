/*
 * Supplies the shared fixture for dice tests that need a whole board. A test may first set
 * `machine`, `stats` or `extraTemplates`, then calls `Build` once with the ring's tile ids; the
 * scene pointers are null until then. `Build` works from the bottom up: bindings, resolved
 * services, default data, the game root, templates and pool, the hero, and at last the tiles. The
 * destructor resets the static state that would otherwise leak into the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IDiceRollStateMachine.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTileTemplates.h"
#include "core/Pool.h"
#include "board/tests/BoardFixture.h"
#include "board/tests/DiceFakes.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/EconomyStorage.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "hud/HudLink.h"
#include "playerdata/ModelType.h"
#include "tests/support/Harness.h"
#include "worldmap/districts/DistrictCurrentTileDataStorage.h"
#include "worldmap/districts/DistrictsArchiveTileDataStorage.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace dice_testing {

// A board over real tile, district and economy storages reached through a service locator, with a game
// root that never starts and the real hero token standing on the ring. `Install` adds the bindings of a
// test before the container is built.
class DiceWorldTest : public ::testing::Test {
 protected:
  // `install` runs after the fixture's own bindings and before anything is resolved, so services
  // created by `ResolveNonLazy` already find what the test bound.
  void Build(const std::vector<std::string>& ring,
             const std::function<void(engine::di::Container&)>& install = {}) {
    maps = std::make_shared<board_testing::FakeMaps>();
    container.BindInstance(std::static_pointer_cast<IMapsProvider>(maps));
    container.BindInterfacesTo<DistrictCurrentTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsArchiveTileDataStorage>().AsSingle();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    if (install) install(container);
    container.Install<ServiceLocatorInstaller>();
    container.Install<HudInstaller>();
    container.ResolveNonLazy();
    // A machine set by the test wins. Otherwise the container is asked, and the pointer stays null
    // when nothing is bound.
    if (!machine) {
      machineHolder = container.TryResolve<IDiceRollStateMachine>();
      machine = machineHolder.get();
    }
    // Puts the default model of its type into a storage. The storages are resolved by interface
    // and cast back to their class to reach `SetDataSilent`.
    auto model = [](const auto& storage, auto modelType) {
      storage->SetDataSilent(modelType.CreateDefault());
    };
    model(std::dynamic_pointer_cast<DistrictCurrentTileDataStorage>(
              container.Resolve<IDistrictCurrentTileDataStorage>()),
          ModelType::Of<DistrictCurrentTileDataModel>());
    model(std::dynamic_pointer_cast<DistrictsArchiveTileDataStorage>(
              container.Resolve<IDistrictsArchiveTileDataStorage>()),
          ModelType::Of<DistrictsArchiveTileDataModel>());
    model(std::dynamic_pointer_cast<DistrictsStorage>(container.Resolve<IDistrictsStorage>()),
          ModelType::Of<DistrictsModel>());

    auto& root = engine::GameObject::Create("game");
    // Deactivated before `Game` is added, so the component never sits on an active object.
    root.SetActive(false);
    game = &root.AddComponent<Game>();
    Game::inst = game;
    Game::gameMode = GameMode::Vovurido;

    auto& holder = engine::GameObject::Create("templates");
    holder.SetActive(false);
    board = &engine::GameObject::Create("Board").AddComponent<MapBehaviour>();
    board->tileTemplates = MapTileTemplates::Build(holder.transform());
    // The app-wide pool the goods bars take their segments from.
    pool = std::make_unique<Pool>();
    for (const auto& tmpl : MapTileTemplates::PoolTemplates(board->tileTemplates)) pool->templates.push_back(tmpl);
    pool->Init();
    // Each insert goes to the front, so extras A, B end up as B, A, then the shipped templates.
    // The pool was filled above and does not get them.
    for (auto& extra : extraTemplates) board->tileTemplates.insert(board->tileTemplates.begin(), extra);
    hero = &engine::GameObject::Create("Hero").AddComponent<HeroBehaviour>();
    board->hero = hero;
    game->map = board;
    game->hero = hero;
    // Comes after the hero, the templates and the game's pointers are set, and before any tile is
    // loaded.
    board->Init(nullptr, machine);
    auto config = std::make_shared<MapConfigSO>();
    // The view needs as many places as the ring has ids, so the square is sized from `ring`.
    config->mapViewData.push_back(board_testing::SquareRing(static_cast<int>(ring.size())));
    maps->rings = {ring};
    board->config = config;
    board->LoadMapTiles(0);
  }

  // The game instance, the game mode and the event registrations are static and outlive the
  // fixture, so they are reset here.
  ~DiceWorldTest() override {
    Game::inst = nullptr;
    Game::gameMode = GameMode::Vovurido;
    MEvent::ClearAll();
    container.Dispose();
  }

  // Adds the difference: with 300 held and 100 wanted it adds -200.
  void SetRoubles(std::int32_t amount) {
    Economy::Add(CurrencyContainer::RUB(amount - Economy::Get(EItemType::RUB).amount));
  }
  std::int32_t Roubles() const { return Economy::Get(EItemType::RUB).amount; }
  // `at` throws on a number outside the ring instead of reading past the end.
  MapTile& Tile(int number) { return *board->tiles.at(static_cast<std::size_t>(number)); }

  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<board_testing::FakeMaps> maps;
  std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
  // Put before the shipped templates, so that their ids win.
  std::vector<engine::Ref<MapTile>> extraTemplates;
  // Handed to the board's Init: the container's when it binds one and the test set none.
  IDiceRollStateMachine* machine = nullptr;
  // Owns the machine taken from the container, since `machine` is a raw pointer. Null when the
  // test set its own.
  std::shared_ptr<IDiceRollStateMachine> machineHolder;
  Game* game = nullptr;
  MapBehaviour* board = nullptr;
  std::unique_ptr<Pool> pool;
  HeroBehaviour* hero = nullptr;
};

}  // namespace dice_testing

/*
 * Builds a small in-memory board for tile panel tests, with fakes behind the interfaces the
 * panel's code asks for. The fixture binds the fakes in a container, opens a ServiceLocator over
 * it, and then creates a game root and a hero. Tests add tiles through the fixture, which also
 * files each tile's record in the shared record store, and then put the hero on one of them. Tests
 * steer the rest by changing the fakes' public fields or by answering the banner requests that
 * have piled up.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapLocalizationProvider.h"
#include "board/MapTile.h"
#include "content/IMapVisualProvider.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/minigames/IMinigameHubController.h"
#include "tests/support/MinigameHubStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "worldmap/districts/IDistrictCurrentTileDataStorage.h"

namespace tile_panel_testing {

// The tile records in memory.
class MemoryTileRecords final : public IDistrictCurrentTileDataStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::shared_ptr<DistrictTilesModel> GetTilesData() const override { return nullptr; }
  void SetTilesData(std::shared_ptr<DistrictTilesModel>) override {}
  // Looks only at the key, so a number stored with a null record counts as contained here while
  // TryGetTileData returns false for it.
  bool ContainsTile(std::int32_t number) const override { return records.count(number) != 0; }
  using IDistrictCurrentTileDataStorage::TryGetTileData;
  // `record` is written on every call: an unknown number resets it to null, so a caller's earlier
  // value does not survive a miss.
  bool TryGetTileData(std::int32_t number, std::shared_ptr<TileData>& record) const override {
    const auto found = records.find(number);
    record = found == records.end() ? nullptr : found->second;
    return record != nullptr;
  }
  // Replaces any earlier record of the same number. It does not raise `updated`, so a test that
  // needs the notification has to raise the event itself.
  void SetTileData(std::int32_t number, std::shared_ptr<TileData> record) override { records[number] = record; }
  std::map<std::int32_t, std::shared_ptr<TileData>> records;
  engine::Event<> updated;
};

class FakeHub final : public testing_support::MinigameHubStub {
 public:
  // Leaves `menuOpen` as it is; only the test changes what IsMenuOpen reports.
  void Open(EMinigameType, std::string_view, bool) override {}
  bool IsMenuOpen() const override { return menuOpen; }
  bool menuOpen = false;
};

// Banner requests that stay open until the test answers them.
class PendingBanners final : public IMapVisualProvider {
 public:
  // One entry per call, in call order, even when the same id is asked for twice. A later request
  // may reallocate the vector, so index into `requests` again instead of keeping a reference to an
  // entry.
  struct Request {
    std::int32_t id;
    EItemType type;
    engine::TaskCompletionSource<std::shared_ptr<engine::Sprite>> answer;
  };
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t id, EItemType type) override {
    requests.push_back({id, type, {}});
    return requests.back().answer.Task();
  }
  // Already finished with a null sprite, so code awaiting it goes on without the test's help,
  // unlike GetBannerSprite.
  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() override { return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr); }
  engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t) override { return GetMapSprite(); }
  engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() override { return GetMapSprite(); }
  engine::Task<std::int32_t> GetRandomFightLocationIndex() override { return engine::Task<std::int32_t>::FromResult(0); }
  void ReleaseFightLocations() override {}
  std::vector<Request> requests;
};

// Kiosk "T1_01" sells fish under banner 3; warehouse "S1_01" sells kvass and fish under banner 10.
class FakeBuildings final : public IBuildingsDataProvider {
 public:
  // Each map key repeats the record's own ID, so a lookup by ID finds the matching row. The
  // business "B1_01" has banner 7; the three banner numbers differ, which lets a test tell from a
  // request's id which building it came from.
  FakeBuildings() {
    auto kiosk = std::make_shared<KioskInfo>();
    kiosk->ID = "T1_01";
    kiosk->goods = "fish";
    kiosk->bannerImageID = 3;
    kiosks["T1_01"] = kiosk;
    auto business = std::make_shared<BusinessInfo>();
    business->ID = "B1_01";
    business->bannerImageID = 7;
    businesses["B1_01"] = business;
    auto warehouse = std::make_shared<WarehouseInfo>();
    warehouse->ID = "S1_01";
    warehouse->bannerImageID = 10;
    warehouse->goods = {"kvass", "fish"};
    warehouses["S1_01"] = warehouse;
  }
  std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view) const override { return nullptr; }
  std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view id) const override { return Find(kiosks, id); }
  std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view id) const override {
    return Find(businesses, id);
  }
  std::shared_ptr<const WarehouseInfo> GetWarehouseInfo(std::string_view id) const override {
    return Find(warehouses, id);
  }

 private:
  // An unknown id gives null. The maps use std::less<>, which lets `find` compare a string_view
  // with the keys directly, without building a string.
  template <class T>
  static std::shared_ptr<const T> Find(const std::map<std::string, std::shared_ptr<T>, std::less<>>& rows,
                                       std::string_view id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
  }
  std::map<std::string, std::shared_ptr<KioskInfo>, std::less<>> kiosks;
  std::map<std::string, std::shared_ptr<BusinessInfo>, std::less<>> businesses;
  std::map<std::string, std::shared_ptr<WarehouseInfo>, std::less<>> warehouses;
};

// Fish has icon 1, kvass icon 0.
class FakeGoods final : public IGoodsController {
 public:
  FakeGoods() {
    // The icon is an index into the art database's `goodIcons`, so these numbers must match the
    // order in which PanelWorld fills that list.
    for (auto [id, icon] : {std::pair{"kvass", 0}, std::pair{"fish", 1}}) {
      auto good = std::make_shared<GoodInfo>();
      good->goodID = id;
      good->iconID = icon;
      goods[id] = good;
    }
  }
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    // This map has the default comparator, which needs a real string as the key.
    const auto found = goods.find(std::string(id));
    return found == goods.end() ? nullptr : found->second;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
  std::map<std::string, std::shared_ptr<const GoodInfo>> goods;
};

// A tile that reports any type.
class TypedTile final : public MapTile {
 public:
  ETileType type() const override { return kind; }
  // Read on each call to type(), so a test can change the kind after the tile has been created.
  ETileType kind = ETileType::Empty;
};

// A game root that never starts, with a hero token, the board's services through the locator, an art
// database with two goods icons, and the enter captions in English.
class PanelWorld : public ::testing::Test {
 protected:
  PanelWorld() {
    h.Boot();
    localization->terms[DeviceLanguage::English] = {{"Main/tile_panel.enter.Trade", "Open kiosk"},
                                                    {"Main/tile_panel.enter.Business", "Open business"},
                                                    {"Main/tile_panel.enter.Store", "Open warehouse"},
                                                    {"Main/tile_panel.enter.Empty", "Look around"}};
    // The cast passes the interface type to BindInstance, in place of the fake's own type.
    container.BindInstance(std::static_pointer_cast<ILocalization>(localization));
    container.BindInstance(std::static_pointer_cast<IMapLocalizationProvider>(
        std::make_shared<MapLocalizationProvider>(localization)));
    container.BindInstance(std::static_pointer_cast<IDistrictCurrentTileDataStorage>(records));
    container.BindInstance(std::static_pointer_cast<IMinigameHubController>(hub));
    container.BindInstance(std::static_pointer_cast<IMapVisualProvider>(banners));
    // The buildings and goods have no fixture member, since their rows are fixed; the fakes that
    // tests change or inspect are kept as members.
    container.BindInstance(std::static_pointer_cast<IBuildingsDataProvider>(std::make_shared<FakeBuildings>()));
    container.BindInstance(std::static_pointer_cast<IGoodsController>(std::make_shared<FakeGoods>()));
    locator = std::make_unique<ServiceLocator>(container);
    // Position is the icon number: kvass with icon 0 gets "Good_0", fish with icon 1 gets
    // "Good_1".
    art->goodIcons = {engine::Sprites::Get("Good_0"), engine::Sprites::Get("Good_1")};
    VezaDB::TryInit(art);

    auto& root = engine::GameObject::Create("game");
    // Switched off before Game is added, so the component joins an object that is already
    // inactive.
    root.SetActive(false);
    game = &root.AddComponent<Game>();
    hero = &engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
    Restore();
  }
  // The game root is published with its hero.
  void Restore() {
    // `inst` is global while `hero` belongs to the game, so both have to be set. A test that
    // clears either one can call this to get the starting state back.
    Game::inst = game;
    game->hero = hero;
  }
  ~PanelWorld() override {
    // The pointer is static and would otherwise carry this test's game over into the next test.
    Game::inst = nullptr;
    locator.reset();
  }

  // The id and number are set before CreateTileData runs, so the record is made from a tile that
  // already has them. Reusing a number replaces the earlier record, though the earlier tile object
  // remains.
  template <class T>
  T& Tile(const std::string& id, std::int32_t number) {
    auto& tile = engine::GameObject::Create(id).AddComponent<T>();
    tile.tileID = id;
    tile.TileNumber = number;
    records->SetTileData(number, tile.CreateTileData());
    return tile;
  }
  // Number 4 gives the id "tile_4". The record is created inside Tile, while the tile still
  // reports Empty; `kind` changes only afterwards.
  TypedTile& Typed(ETileType kind, std::int32_t number) {
    auto& tile = Tile<TypedTile>("tile_" + std::to_string(number), number);
    tile.kind = kind;
    return tile;
  }
  // The hero stops on `tile`.
  void Stand(MapTile& tile) { hero->SetTile(tile); }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing_support::Harness h;
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<MemoryTileRecords> records = std::make_shared<MemoryTileRecords>();
  std::shared_ptr<FakeHub> hub = std::make_shared<FakeHub>();
  std::shared_ptr<PendingBanners> banners = std::make_shared<PendingBanners>();
  std::shared_ptr<VezaDB> art = std::make_shared<VezaDB>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  Game* game = nullptr;
  HeroBehaviour* hero = nullptr;
};

}  // namespace tile_panel_testing

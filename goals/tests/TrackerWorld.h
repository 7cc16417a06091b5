/*
 * Supplies tracker tests with in-memory services whose answers they can set through public fields.
 * Each fake computes its results from those fields when called, so a test may change the data at
 * any time and the next query sees it. TrackerWorld owns the fakes, binds them to their interfaces
 * and puts a service locator over the container, which is where the trackers find them. A world
 * has to exist before a tracker is made and must outlive it, because the callback given to the
 * tracker points back to the world.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "board/IGameBoard.h"
#include "board/IHeroController.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "features/homeinterior/IHomeInteriorStorage.h"
#include "features/homeinterior/IInteriorManager.h"
#include "goals/trackers/EventTracker.h"
#include "player/IAuthorityController.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/DromaksControllerStub.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsBattleDataController.h"
#include "worldmap/records/IDistrictsCompletedDataController.h"
#include "worldmap/records/IDistrictsDromakDataController.h"
#include "worldmap/records/IDistrictsEconomyController.h"
#include "worldmap/records/IDistrictsGoodsDataController.h"
#include "worldmap/records/IDistrictsTileDataController.h"

// Small fakes of what the goal trackers read: the board, the district records, the roster, the hero, the
// authority and the home, bound in a container behind the service locator.
namespace tracker_world {

// Expects the class to have a map named districts keyed by district number. The subscriptions do
// nothing, so play events never write to these records; a test changes them itself. CreateData
// relies on operator[] to add an empty district and leaves an existing one as it is.
#define TRACKER_WORLD_RECORD_BASICS                              \
  void SubscribeOnEvents(std::int32_t) override {}                \
  void UnSubscribeFromEvents(std::int32_t) override {}            \
  bool ContainsData(std::int32_t d) override { return districts.count(d) > 0; } \
  void CreateData(std::int32_t d) override { districts[d]; }

// Tile records per district, by tile id.
class FakeTileRecords final : public IDistrictsTileDataController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  std::map<std::int32_t, TilesMap> districts;

  // The methods ending in Sum visit the districts and defer to the version for one district, so
  // the type filter is written once, in GetTileDataDict.
  MapTileData GetAllTileDataSum(ETileType type) override {
    MapTileData sum;
    for (auto& [d, tiles] : districts) sum = sum + GetAllTileData(d, type);
    return sum;
  }
  MapTileData GetTileDataSum(const std::string& tileID) override {
    MapTileData sum;
    for (auto& [d, tiles] : districts) sum = sum + GetTileData(d, tileID);
    return sum;
  }
  // Starts from 0, which is also the answer when no tile matches.
  std::int32_t GetMaxTileLevelSum(ETileType type) override {
    std::int32_t highest = 0;
    for (auto& [d, tiles] : districts) highest = std::max(highest, GetMaxTileLevel(d, type));
    return highest;
  }
  // The map runs in ascending district number and TryAdd keeps the first entry. A T1 with level 2
  // in district 0 and level 6 in district 1 therefore comes out with level 2; the records are not
  // added up.
  TilesMap GetTileDataDictSum(ETileType type) override {
    TilesMap merged;
    for (auto& [d, tiles] : districts)
      for (auto& [id, record] : GetTileDataDict(d, type)) merged.TryAdd(id, record);
    return merged;
  }
  // Adds to what is there. A missing district or tile starts from a default record, and the
  // district is created by the write.
  void AddTileData(std::int32_t d, const std::string& tileID, const MapTileData& data) override {
    districts[d].Set(tileID, GetTileData(d, tileID) + data);
  }
  // Looks up with find, so asking about an unknown district returns a default record without
  // creating it, and ContainsData stays false.
  MapTileData GetTileData(std::int32_t d, const std::string& tileID) override {
    const auto found = districts.find(d);
    return found == districts.end() ? MapTileData{} : found->second.GetValueOrDefault(tileID);
  }
  MapTileData GetAllTileData(std::int32_t d, ETileType type) override {
    MapTileData sum;
    for (auto& [id, record] : GetTileDataDict(d, type)) sum = sum + record;
    return sum;
  }
  // ETileType::Empty selects every tile. Otherwise the type is derived from the id through
  // TileTypes, not stored, so the ids a test picks, such as T1 or B1, decide which records a
  // tracker sees.
  TilesMap GetTileDataDict(std::int32_t d, ETileType type) override {
    TilesMap found;
    const auto district = districts.find(d);
    if (district == districts.end()) return found;
    for (auto& [id, record] : district->second)
      if (type == ETileType::Empty || TileTypes::GetTileType(id) == type) found.Set(id, record);
    return found;
  }
  std::int32_t GetMaxTileLevel(std::int32_t d, ETileType type) override {
    std::int32_t highest = 0;
    for (auto& [id, record] : GetTileDataDict(d, type)) highest = std::max(highest, record.level);
    return highest;
  }
};

// Earned minus spent per district and collectable; None sums them all.
class FakeEconomyRecords final : public IDistrictsEconomyController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  // district → collectable → {earned, spent}
  std::map<std::int32_t, std::map<Collectable, std::pair<int, int>>> districts;

  // Currencies are not modelled: both queries return an empty container whatever the records hold.
  CurrencyContainer GetCurrencyDataSum(bool) override { return {}; }
  CurrencyContainer GetCurrencyData(std::int32_t, bool) override { return {}; }
  std::int32_t GetCollectableCountSum(Collectable e) override {
    return GetCollectableEarnedSum(e) - GetCollectableSpentSum(e);
  }
  std::int32_t GetCollectableEarnedSum(Collectable e) override {
    int sum = 0;
    for (auto& [d, record] : districts) sum += GetCollectableEarned(d, e);
    return sum;
  }
  std::int32_t GetCollectableSpentSum(Collectable e) override {
    int sum = 0;
    for (auto& [d, record] : districts) sum += GetCollectableSpent(d, e);
    return sum;
  }
  // The count is a difference and can go below zero when a test sets more spent than earned.
  std::int32_t GetCollectableCount(std::int32_t d, Collectable e) override {
    return GetCollectableEarned(d, e) - GetCollectableSpent(d, e);
  }
  std::int32_t GetCollectableEarned(std::int32_t d, Collectable e) override { return Part(d, e, true); }
  std::int32_t GetCollectableSpent(std::int32_t d, Collectable e) override { return Part(d, e, false); }

 private:
  // With one entity at {5, 2} and another at {3, 1}, None gives 8 earned and 3 spent, so a count
  // of 5. Asking for the first one alone gives 5, 2 and 3.
  int Part(std::int32_t d, Collectable e, bool earned) {
    int sum = 0;
    // operator[] adds an empty district when the number is new, so ContainsData is true for it
    // after a query. The sums pass numbers already in the map and do not grow it.
    for (auto& [entity, amounts] : districts[d])
      if (e == Collectable::None || entity == e) sum += earned ? amounts.first : amounts.second;
    return sum;
  }
};

class FakeBattleRecords final : public IDistrictsBattleDataController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  std::map<std::int32_t, std::map<EFightType, BattleData>> districts;

  BattleData GetBattleDataSum(EFightType type) override {
    BattleData sum;
    for (auto& [d, record] : districts) sum = sum + GetBattleData(d, type);
    return sum;
  }
  // EFightType::None adds up every type of fight. The counts of battles, wins and losses below go
  // through here and so treat None the same way.
  BattleData GetBattleData(std::int32_t d, EFightType type) override {
    BattleData sum;
    for (auto& [fight, data] : districts[d])
      if (type == EFightType::None || fight == type) sum = sum + data;
    return sum;
  }
  std::int32_t GetBattleCount(std::int32_t d, EFightType type) override { return GetBattleData(d, type).sum(); }
  std::int32_t GetWinCount(std::int32_t d, EFightType type) override { return GetBattleData(d, type).winCount; }
  std::int32_t GetLoseCount(std::int32_t d, EFightType type) override { return GetBattleData(d, type).loseCount; }
  // A missing district or fight type starts from a default BattleData, so the first call needs no
  // CreateData.
  void AddBattleData(std::int32_t d, EFightType type, const BattleData& data) override {
    districts[d][type] = districts[d][type] + data;
  }
};

// Its queries return references, so the lists have to live in members: sum holds the joined list
// and none is the empty answer for a district without records.
class FakeCompletedRecords final : public IDistrictsCompletedDataController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  std::map<std::int32_t, std::vector<std::string>> districts;
  std::vector<std::string> sum;
  std::vector<std::string> none;

  // Refills the same vector at each call, in ascending district order. A reference from an earlier
  // call shows the new content, so copy the list to keep it. A quest listed in two districts
  // appears twice.
  const std::vector<std::string>& GetCompletedQuestsSum() override {
    sum.clear();
    for (auto& [d, quests] : districts) sum.insert(sum.end(), quests.begin(), quests.end());
    return sum;
  }
  const std::vector<std::string>& GetCompletedQuests(std::int32_t d) override {
    const auto found = districts.find(d);
    return found == districts.end() ? none : found->second;
  }
  std::vector<std::string> GetCompletedAchievementsSum() override { return {}; }
  const std::vector<std::string>& GetCompletedAchievements(std::int32_t) override { return none; }
};

// Keeps goods per district and id. Ids are plain map keys, so they must match exactly, including
// case.
class FakeGoodsRecords final : public IDistrictsGoodsDataController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  std::map<std::int32_t, std::map<std::string, GoodsData>> districts;

  GoodsData GetAllGoodsDataSum() override {
    GoodsData sum;
    for (auto& [d, goods] : districts) sum = sum + GetAllGoodsData(d);
    return sum;
  }
  // Asks each district for the id; one that lacks it contributes a default GoodsData and gets an
  // entry for it.
  GoodsData GetGoodsDataSum(const std::string& id) override {
    GoodsData sum;
    for (auto& [d, goods] : districts) sum = sum + GetGoodsData(d, id);
    return sum;
  }
  // Returns a copy, so changing the result does not change the record; AddGoodsData or the public
  // map does that.
  GoodsData GetGoodsData(std::int32_t d, const std::string& id) override { return districts[d][id]; }
  GoodsData GetAllGoodsData(std::int32_t d) override {
    GoodsData sum;
    for (auto& [id, data] : districts[d]) sum = sum + data;
    return sum;
  }
  void AddGoodsData(std::int32_t d, const std::string& id, const GoodsData& data) override {
    districts[d][id] = districts[d][id] + data;
  }
};

// Cards are kept by card id, not by district. The districts map is here because the shared macro
// needs it, and its values are never read.
class FakeCardRecords final : public IDistrictsDromakDataController {
 public:
  TRACKER_WORLD_RECORD_BASICS
  std::map<std::int32_t, int> districts;
  std::map<std::int32_t, DromakData> cards;
  // Tests for the card first, so an unknown id gives default data without adding an entry.
  DromakData GetDromakData(std::int32_t id) override { return cards.count(id) ? cards[id] : DromakData{}; }
};

#undef TRACKER_WORLD_RECORD_BASICS

// An id alone gives a neutral trade tile of level 1, so a test that needs an owned tile must pass
// the state. The arguments are positional, with type before state before level. Unlike the
// records, which derive the type from the id, a board tile has the type it is given, and the two
// should agree when a test uses both.
struct FakeTile {
  FakeTile(std::string id, ETileType type = ETileType::Trade, ETileState state = ETileState::Neutral,
           std::int32_t level = 1, std::string goods = "", std::string goodID = "")
      : tileID(std::move(id)), type(type), state(state), level(level), goods(std::move(goods)), goodID(std::move(goodID)) {}
  std::string tileID;
  ETileType type = ETileType::Trade;
  ETileState state = ETileState::Neutral;
  std::int32_t level = 1;
  std::string goods;
  std::string goodID;
};

class FakeInterior final : public IInteriorManager {
 public:
  // Furniture id → level.
  std::map<std::int32_t, std::int32_t> furniture;
  EInteriorType type() const override { return EInteriorType::Home; }
  void Init() override {}
  void DrawInterior(bool) override {}
  // Writes level only on success; for unknown furniture the caller's variable keeps its value.
  bool TryGetFurniture(std::int32_t id, std::int32_t& level) const override {
    const auto found = furniture.find(id);
    if (found == furniture.end()) return false;
    level = found->second;
    return true;
  }
  // Returns no value for an empty home, which a caller can tell apart from furniture of level 0.
  // The first piece is taken whatever its level.
  std::optional<std::int32_t> GetHighestLevelFurniture() const override {
    std::optional<std::int32_t> highest;
    for (const auto& [id, level] : furniture)
      if (!highest || level > *highest) highest = level;
    return highest;
  }
};

// The flag present overrides the tiles: when it is false, HasBoard says so and VisitTiles visits
// nothing, even if tiles are filled in. That lets a test take the board away in mid-run without
// clearing it.
class FakeBoard final : public IGameBoard {
 public:
  bool present = true;
  std::vector<FakeTile> tiles;
  int heroStops = 0;
  // Not owned. A test that sets it has to keep the interior alive as long as the board may be
  // asked for it.
  IInteriorManager* home = nullptr;

  bool HasBoard() const override { return present; }
  // Visits in the order of the vector, which trackers that follow the best tiles use to settle
  // ties. The type must match exactly; there is no value that selects all, as there is in the tile
  // records.
  void VisitTiles(ETileType type, const std::function<void(const BoardTileView&)>& visit) const override {
    if (!present) return;
    for (const FakeTile& tile : tiles) {
      if (tile.type != type) continue;
      // The view is a temporary that ends with the call, so a visitor must copy what it wants to
      // keep.
      visit(BoardTileView{tile.tileID, tile.state, tile.level, tile.goods, tile.goodID});
    }
  }
  void StopHero() override { ++heroStops; }
  // Any interior other than the home gives null, and so does the home until a test sets one.
  IInteriorManager* GetInteriorManager(EInteriorType type) const override {
    return type == EInteriorType::Home ? home : nullptr;
  }
};


// The level is the one answer a test can set; the level infos are default values.
class FakeHero final : public IHeroController {
 public:
  std::int32_t level = 1;
  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return level; }
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 1; }
};

// Changing the authority does not publish on changed. A test that wants a tracker to react has to
// set the number and send the pair through the subject itself.
class FakeAuthority final : public IAuthorityController {
 public:
  std::int32_t authority = 0;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return authority; }
  void Init() override {}
  void SetAuthority(std::int32_t value) override { authority = value; }
  // Adds without a lower bound, so a negative value can take the authority below zero.
  void AddAuthority(std::int32_t value) override { authority += value; }
  float GetProfitPercent() const override { return 0; }
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
};

// The two fields are independent: maxLevel is returned even when rooms is false, so a test sets
// each to describe the state it needs. The setters do nothing, and -1 stands for an unknown room
// or furniture.
class FakeHomeSave final : public IHomeInteriorStorage {
 public:
  bool rooms = false;
  std::int32_t maxLevel = 0;
  bool IsRoomsInitialized() const override { return rooms; }
  std::int32_t GetMaxFurnitureLevel() const override { return maxLevel; }
  // The trackers read only the two above.
  engine::Event<>& OnModelUpdated() override { return updated; }
  void SetRooms(std::vector<HomeInteriorRoomModel>) override {}
  std::int32_t CurrentRoomIndex() const override { return 0; }
  void SetCurrentRoomIndex(std::int32_t) override {}
  bool IsRoomUnlocked(std::int32_t) const override { return false; }
  void SetRoomUnlocked(std::int32_t, bool) override {}
  std::int32_t GetRoomId(std::int32_t) const override { return -1; }
  std::int32_t GetFurnitureLevel(std::int32_t, std::int32_t) const override { return -1; }
  void SetFurnitureLevel(std::int32_t, std::int32_t, std::int32_t) override {}
  std::int32_t RoomCount() const override { return 0; }
  std::int32_t FurnitureCount(std::int32_t) const override { return 0; }
  void EnsureFurniture(std::int32_t, std::int32_t, std::int32_t) override {}
  engine::Event<> updated;
};

// Every fake bound; the bus is cleared on both sides of a test.
class TrackerWorld {
 public:
  // The fakes declared below already exist here, since member initialisers run before the body.
  // The bus is cleared first, so that handlers left by an earlier test cannot react, and the
  // locator comes last, over a container with its bindings in place.
  TrackerWorld() {
    MEvent::ClearAll();
    Bind<IGameBoard>(board);
    Bind<IDistrictsTileDataController>(tileRecords);
    Bind<IDistrictsEconomyController>(economyRecords);
    Bind<IDistrictsBattleDataController>(battleRecords);
    Bind<IDistrictsCompletedDataController>(completedRecords);
    Bind<IDistrictsGoodsDataController>(goodsRecords);
    Bind<IDistrictsDromakDataController>(cardRecords);
    Bind<IDistrictsStorage>(districts);
    Bind<IHeroController>(hero);
    Bind<IAuthorityController>(authority);
    Bind<IHomeInteriorStorage>(homeSave);
    Bind<IDromaksController>(roster);
    // The economy storage is the real class, not a fake. It is bound under its interfaces, which
    // is how SetBalance reaches it.
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    locator = std::make_unique<ServiceLocator>(container);
  }
  ~TrackerWorld() {
    // Handlers go before the locator, so no event can reach a tracker once the services behind it
    // are gone.
    MEvent::ClearAll();
    locator.reset();
  }

  // A tracker of the kind, initialised with the row; each callback is counted.
  std::unique_ptr<EventTracker> Make(EEventTrackerType type, const std::string& item, int value,
                                     const std::string& progressCheck = "") {
    auto tracker = EventTracker::CreateEventTracker(type);
    // A kind that the factory does not know gives null, passed on for the test to notice.
    if (!tracker) return nullptr;
    EventTrackerInfo info;
    info.type = type;
    info.item = item;
    info.value = value;
    info.progressCheck = progressCheck;
    info.Id = "row_1";
    // Init does not activate: the test calls Activate once its data is in place. The lambda holds
    // this, and the counter is shared by the trackers of one world, so a test with several should
    // deactivate those it has finished with.
    tracker->Init(info, [this](EventTracker&) { ++callbacks; });
    return tracker;
  }

  // Sets the amount outright instead of adding to it, by way of the storage that the locator hands
  // out.
  void SetBalance(EItemType type, int amount) {
    locator->Get<IEconomyStorage>()->SetCurrency(Currency(type, amount));
  }

  // Declared before the locator and so destroyed after it, as the locator is built over this
  // container.
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  // Held by its concrete type, like the fakes that follow, so a test can reach the public fields
  // while trackers see the same object through its interface.
  std::shared_ptr<FakeBoard> board = std::make_shared<FakeBoard>();
  std::shared_ptr<FakeTileRecords> tileRecords = std::make_shared<FakeTileRecords>();
  std::shared_ptr<FakeEconomyRecords> economyRecords = std::make_shared<FakeEconomyRecords>();
  std::shared_ptr<FakeBattleRecords> battleRecords = std::make_shared<FakeBattleRecords>();
  std::shared_ptr<FakeCompletedRecords> completedRecords = std::make_shared<FakeCompletedRecords>();
  std::shared_ptr<FakeGoodsRecords> goodsRecords = std::make_shared<FakeGoodsRecords>();
  std::shared_ptr<FakeCardRecords> cardRecords = std::make_shared<FakeCardRecords>();
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<FakeHero> hero = std::make_shared<FakeHero>();
  std::shared_ptr<FakeAuthority> authority = std::make_shared<FakeAuthority>();
  std::shared_ptr<FakeHomeSave> homeSave = std::make_shared<FakeHomeSave>();
  std::shared_ptr<testing_support::DromaksControllerStub> roster =
      std::make_shared<testing_support::DromaksControllerStub>();
  int callbacks = 0;

 private:
  // Shares ownership of the one instance with the container instead of copying it, so a change a
  // test makes to a fake is seen by the code that resolves I. The static cast requires T to derive
  // from I.
  template <class I, class T>
  void Bind(const std::shared_ptr<T>& instance) {
    container.Bind<I>().FromInstance(std::static_pointer_cast<I>(instance));
  }
};

}  // namespace tracker_world

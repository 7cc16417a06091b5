/*
 * Sets up a small playable board for tests, with doubles for the services its tiles ask for. The
 * doubles answer from public containers that a test fills, or write each call of interest into a
 * public list that a test reads back. The fixture binds them in the container, fills in goods and
 * building rows, loads the ring of tiles and then attaches a Game component by hand. Play events
 * and changes of goods are gathered as short text lines. Some of this state is static, so the
 * destructor has to undo it before the next test builds its own world.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameEventManager.h"
#include "board/GoodsManager.h"
#include "board/IBuildingsDataProvider.h"
#include "board/MapTile_Business.h"
#include "board/MapTile_Chance.h"
#include "board/MapTile_Fight.h"
#include "board/MapTile_Kiosk.h"
#include "board/tests/BoardFixture.h"
#include "core/IPlayerStatsStorage.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStack.h"
#include "engine/rx/Subject.h"
#include "features/minigames/IMinigameHubController.h"
#include "tests/support/MinigameHubStub.h"
#include "fight/FightStorage.h"
#include "fight/IBossController.h"
#include "fight/IBossDataProvider.h"
#include "fight/IMobGenerationService.h"
#include "hud/GameUI.h"
#include "player/IAuthorityController.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "worldmap/districts/MapsBalanceStorage.h"
#include "worldmap/records/DistrictsStats.h"

namespace board_testing {

// Building data that tests write straight into the public maps. The getters hand out the stored
// object itself, so an edit to a row is visible to whoever already holds it.
class FakeBuildings final : public IBuildingsDataProvider {
 public:
  std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view id) const override {
    return Find(kiosks, id);
  }
  std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view id) const override {
    return Find(businesses, id);
  }
  std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view id) const override {
    return Find(rows, id);
  }
  std::shared_ptr<const WarehouseInfo> GetWarehouseInfo(std::string_view id) const override {
    return Find(warehouses, id);
  }
  // The pointers are to mutable rows while the getters return const ones: a test may change a row
  // after the board is loaded, code under test may not. The std::less<> comparator lets Find look
  // up a string_view without building a string.
  std::map<std::string, std::shared_ptr<KioskInfo>, std::less<>> kiosks;
  std::map<std::string, std::shared_ptr<BusinessInfo>, std::less<>> businesses;
  std::map<std::string, std::shared_ptr<BuildingsData>, std::less<>> rows;
  std::map<std::string, std::shared_ptr<WarehouseInfo>, std::less<>> warehouses;

 private:
  // One lookup for the four maps. An unknown id gives a null pointer, which is how a tile without
  // a row is set up.
  template <class T>
  static std::shared_ptr<const T> Find(const std::map<std::string, std::shared_ptr<T>, std::less<>>& rows,
                                       std::string_view id) {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
  }
};

// Goods in two views of the same objects: by id for GetGood, and as an ordered list for the
// district's goods.
class FakeGoods final : public IGoodsController {
 public:
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    // This map has the default comparator, so the id has to become a std::string first.
    const auto found = goods.find(std::string(id));
    return found == goods.end() ? nullptr : found->second;
  }
  // Not random at all: the first good added is returned each time, so tests can rely on it. In the
  // fixture that is fish. With no goods added the result is null.
  std::shared_ptr<const GoodInfo> GetRandomGood() const override {
    return mapGoods.empty() ? nullptr : mapGoods.front();
  }
  // The district number is ignored; all districts share one list.
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return mapGoods; }
  GoodInfoList GetMapGoodInfos() const override { return mapGoods; }
  // Puts one shared object into both views. Adding the same id again replaces the entry in the map
  // but appends a second one to the list, so an id should be added once.
  void Add(const std::string& id, std::int32_t buy, std::int32_t sell) {
    auto good = std::make_shared<GoodInfo>();
    good->goodID = id;
    good->buyPrice = CurrencyContainer::RUB(buy);
    good->sellPrice = CurrencyContainer::RUB(sell);
    goods[id] = good;
    mapGoods.push_back(good);
  }
  // The entries are const, so a test that needs another price puts a new GoodInfo under the id.
  // The list below goes on holding the old object unless it is changed as well.
  std::map<std::string, std::shared_ptr<const GoodInfo>> goods;
  // The district's goods, in the order added.
  GoodInfoList mapGoods;
};

// Authority stays at 0 whatever is set or added, and none of the setters raises the change event.
// A test that needs the event raises it on `changed` itself.
class FakeAuthority final : public IAuthorityController {
 public:
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return 0; }
  void Init() override {}
  void SetAuthority(std::int32_t) override {}
  void AddAuthority(std::int32_t) override {}
  float GetProfitPercent() const override { return factor; }
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
  // GetProfitPercent returns this as it stands, so a test changes the profit by assigning to it.
  float factor = 1;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;
};

// Makes gangs of one card whose ID tells which call produced them. The third attack gang has ID 3
// and the second claim gang ID 2, counted separately; the other kinds have ID 0.
class CountingMobs final : public IMobGenerationService {
 public:
  MobData GenerateForAttack() override { return Gang(EFightType::Attack, ++attacks); }
  MobData GenerateForClaim(const std::vector<std::string>& presets, std::string_view) override {
    // Stored before the gang is made, so the size already includes this call and the first claim
    // gets ID 1, not 0.
    claimPresets.push_back(presets);
    return Gang(EFightType::Claim, static_cast<std::int32_t>(claimPresets.size()));
  }
  MobData GenerateForDefence() override { return Gang(EFightType::Defence, 0); }
  MobData GenerateForBossfight(const std::vector<std::string>&) override { return Gang(EFightType::Bossfight, 0); }
  MobData GenerateForBossfightFromInfo(const MobInfo&) override { return Gang(EFightType::Bossfight, 0); }
  MobData GenerateForRaid(const std::vector<std::string>&, std::int32_t) override { return Gang(EFightType::Raid, 0); }
  // Both PvP calls answer that there is no opponent.
  std::optional<MobData> GenerateForPvp(std::int32_t) override { return std::nullopt; }
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo&) override { return std::nullopt; }
  static MobData Gang(EFightType type, std::int32_t cardId) {
    MobData gang;
    gang.type = type;
    gang.mobsters.push_back(DromakCard{});
    gang.mobsters.back().ID = cardId;
    return gang;
  }
  int attacks = 0;
  std::vector<std::vector<std::string>> claimPresets;
};

// Keeps each request to open a minigame as one line: the type's name, the place it came from and,
// for a free game, the word free at the end.
class RecordingHub final : public testing_support::MinigameHubStub {
 public:
  void Open(EMinigameType type, std::string_view from, bool isFree) override {
    opened.push_back(engine::Enum::ToString(type) + " " + std::string(from) + (isFree ? " free" : ""));
  }
  std::vector<std::string> opened;
};

// One object plays both boss roles, so a test can supply the boss data and check the calls made
// about it in the same place.
class FakeBosses final : public IBossDataProvider, public IBossController {
 public:
  std::shared_ptr<const BossData> GetBossData(std::int32_t district) const override {
    const auto found = bosses.find(district);
    return found == bosses.end() ? nullptr : found->second;
  }
  void ShowBossAnnouncement(std::int32_t district) override { announced.push_back(district); }
  void GenerateBoss(std::int32_t district) override { generated.push_back(district); }
  // Leaves no trace, so a test can't tell from this double that a fight was started.
  void StartBossFight(std::int32_t) override {}
  std::map<std::int32_t, std::shared_ptr<const BossData>> bosses;
  std::vector<std::int32_t> announced;
  std::vector<std::int32_t> generated;
};

// Keeps integer stats only. Date stats are dropped on writing and read back as the minimum date,
// and the time in game is zero.
class CountingStats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt stat) const override {
    // Looked up with find rather than operator[], which would insert and can't be used in a const
    // method. A stat that was never set reads as 0.
    const auto found = ints.find(stat);
    return found == ints.end() ? 0 : found->second;
  }
  void SetStat(EPlayerStatInt stat, std::int32_t value) override { ints[stat] = value; }
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
  std::map<EPlayerStatInt, std::int32_t> ints;
};

// The HUD's board calls, as lines.
class WatchedGameUI final : public GameUI {
 public:
  // These overrides only record and don't call the base class, so no HUD objects are drawn.
  void DrawArea() override { calls.push_back("draw area"); }
  void ShowAreaCompletionScreen() override { calls.push_back("completion"); }
  void ShowTilePanel(bool show) override { calls.push_back(show ? "show panel" : "hide panel"); }
  void DrawTilePanel(MapTile& tile, std::function<void()> openWindow) override {
    calls.push_back("panel " + tile.tileID);
    // Kept so that a test can run it later. Each drawn panel replaces the callback of the one
    // before.
    lastOpenWindow = std::move(openWindow);
  }
  std::vector<std::string> calls;
  std::function<void()> lastOpenWindow;
};

// A list table of ints, one value per step.
inline std::shared_ptr<const StatContainerBase> Ints(EStatType type, std::vector<std::int32_t> values) {
  // The first value belongs to step 1. With {8, 16, 24} for Capacity, a kiosk put on step 2 holds
  // 16.
  auto table = std::make_shared<StatContainer<std::int32_t>>(type);
  for (auto v : values) table->values.push_back({v});
  return table;
}

// A list table of currency bags, one per level.
inline std::shared_ptr<const StatContainerBase> Bags(EStatType type, std::vector<CurrencyContainer> values) {
  auto table = std::make_shared<StatContainer<CurrencyContainer>>(type);
  for (auto& v : values) table->values.push_back({v});
  return table;
}

// The board of tile kinds with building rows, goods, money and a game root that never starts, reached
// through the service locator as in the game. Tiles 1, 3 and 6 sell fish; tile 9 has no building row.
class TileWorldTest : public BoardTest {
 protected:
  // A tile's number is its index here, counted from 0, so T1_04, the kvass kiosk, is tile 8. B1_09
  // at tile 10 gets no business row from the constructor either.
  static inline const std::vector<std::string> kRing = {"X1",    "T1_01", "B1_01", "T1_02", "C1_01", "F1_01",
                                                        "T1_03", "B1_02", "T1_04", "T1_09", "B1_09", "E1_01"};

  // Services are bound and rows filled in before the tiles are loaded, since the tiles find both
  // through the container. A derived fixture that adds rows or changes the ring has to load the
  // tiles again.
  TileWorldTest() {
    // Each double is bound as its interface, while the fixture's own member keeps the concrete
    // type, through which tests fill it and read it.
    container.BindInstance(std::static_pointer_cast<IBuildingsDataProvider>(buildings));
    container.BindInstance(std::static_pointer_cast<IGoodsController>(goods));
    container.BindInstance(std::static_pointer_cast<IAuthorityController>(authority));
    container.BindInstance(std::static_pointer_cast<IMobGenerationService>(mobs));
    container.BindInstance(std::static_pointer_cast<IMinigameHubController>(hub));
    container.BindInstance(std::static_pointer_cast<IFightStorage>(fights));
    container.BindInstance(std::static_pointer_cast<IPlayerStatsStorage>(stats));
    container.BindInstance(std::static_pointer_cast<IDistrictsStatsStorage>(districtStats));
    // The same object is bound twice, once for each of its interfaces.
    container.BindInstance(std::static_pointer_cast<IBossDataProvider>(bosses));
    container.BindInstance(std::static_pointer_cast<IBossController>(bosses));
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.Install<EconomyInstaller>();

    goods->Add("fish", 20, 30);
    goods->Add("kvass", 7, 11);
    // These three kiosks share one good, and kvass has a single kiosk.
    for (const char* id : {"T1_01", "T1_02", "T1_03"}) AddKiosk(id, "fish");
    AddKiosk("T1_04", "kvass");
    for (const char* id : {"B1_01", "B1_02"}) AddBusiness(id);

    SetRings({kRing});
    board->LoadMapTiles(0);
    harness.RunFor(1);

    auto& root = engine::GameObject::Create("game");
    // The object is switched off before Game is added to it, so that the component doesn't start.
    // The steps below therefore do by hand what the tests need: set the static instance, inject
    // the dependencies and assign the board.
    root.SetActive(false);
    game = &root.AddComponent<Game>();
    Game::inst = game;
    container.Inject(*game);
    game->map = board;

    // The handlers capture `this`, so they must not outlive the fixture; the destructor clears
    // them. Each line is a word and an id, such as "get T1_01".
    MEvent::Subscribe<PlayEvent_GetVovurido>(
        this, [this](const PlayEvent_GetVovurido& e) { events.push_back("monopoly " + e.goodsID); });
    MEvent::Subscribe<PlayEvent_GetKiosk>(
        this, [this](const PlayEvent_GetKiosk& e) { events.push_back("get " + e.kioskID); });
    MEvent::Subscribe<PlayEvent_ClaimKiosk>(
        this, [this](const PlayEvent_ClaimKiosk& e) { events.push_back("claim " + e.kioskID); });
    MEvent::Subscribe<PlayEvent_ReachTile>(
        this, [this](const PlayEvent_ReachTile& e) { events.push_back("reach " + e.tileID); });
    goodsNotices = GoodsManager::OnGoodsChanged.Subscribe(
        [this](const std::string& id, std::int32_t before, std::int32_t now) {
          // Reads like "fish 8->10": the good, then its amount before and after.
          notices.push_back(id + " " + std::to_string(before) + "->" + std::to_string(now));
        });
  }
  // Undoes what is static. A handler left subscribed would write into a destroyed fixture, and
  // leftover modifiers or a stale Game::inst would leak into the next test.
  ~TileWorldTest() override {
    GoodsManager::OnGoodsChanged.Unsubscribe(goodsNotices);
    ModifierStacksManager::modifierStacks().clear();
    Game::inst = nullptr;
    MEvent::ClearAll();
    container.Dispose();
  }

  // Fee RUB 33·level and USD 5·level; Capacity 5, 10, 15 and Sales 2, 4, 6 by step.
  void AddKiosk(const std::string& id, const std::string& goodsID) {
    // Calling this again with the same id replaces the whole row.
    auto info = std::make_shared<KioskInfo>();
    info->ID = id;
    info->goods = goodsID;
    info->bannerImageID = 7;
    // Built from the id, so each kiosk has a preset list of its own, such as preset_T1_01.
    info->GangPresetIds = {"preset_" + id};
    info->stats[EStatType::Fee] =
        Bags(EStatType::Fee, {CurrencyContainer::RUB_USD(33, 5), CurrencyContainer::RUB_USD(66, 10),
                              CurrencyContainer::RUB_USD(99, 15), CurrencyContainer::RUB_USD(132, 20)});
    // Unlike the fee, with its four levels, these have three steps, and each stat moves through
    // its steps on its own.
    info->upgradableStats[EStatType::Capacity] = Ints(EStatType::Capacity, {5, 10, 15});
    info->upgradableStats[EStatType::Sales] = Ints(EStatType::Sales, {2, 4, 6});
    buildings->kiosks[id] = info;
  }

  // Fee RUB 33·level.
  void AddBusiness(const std::string& id) {
    auto info = std::make_shared<BusinessInfo>();
    info->ID = id;
    info->bannerImageID = 3;
    info->stats[EStatType::Fee] =
        Bags(EStatType::Fee, {CurrencyContainer::RUB(33), CurrencyContainer::RUB(66)});
    // A range table rather than a list: only its type and highest level are set here, and the rest
    // keeps the container's defaults.
    auto upgrade = std::make_shared<StatContainerRange<CurrencyContainer>>(EStatType::UpgradePrice);
    upgrade->maxLevel = 5;
    info->stats[EStatType::UpgradePrice] = upgrade;
    buildings->businesses[id] = info;
  }

  // The cast is unchecked, so the number must belong to a tile of type T. On kRing, Kiosk(1) is
  // valid but Kiosk(2) is not, as B1_01 stands there.
  template <class T>
  T& TileAs(int number) {
    return static_cast<T&>(Tile(number));
  }
  MapTile_Kiosk& Kiosk(int number) { return TileAs<MapTile_Kiosk>(number); }
  MapTile_Business& Business(int number) { return TileAs<MapTile_Business>(number); }

  // Reads the balance at the moment of the call, so it can be compared directly after a purchase.
  static std::int32_t Rub() { return Economy::Get(EItemType::RUB).amount; }
  static std::int32_t Usd() { return Economy::Get(EItemType::USD).amount; }
  static void Credit(std::int32_t rub) { Economy::Add(CurrencyContainer::RUB(rub)); }

  // Created by member initialisers, so they exist before the constructor body binds them, and they
  // are destroyed only after the destructor body has disposed of the container.
  std::shared_ptr<FakeBuildings> buildings = std::make_shared<FakeBuildings>();
  std::shared_ptr<FakeGoods> goods = std::make_shared<FakeGoods>();
  std::shared_ptr<FakeAuthority> authority = std::make_shared<FakeAuthority>();
  std::shared_ptr<CountingMobs> mobs = std::make_shared<CountingMobs>();
  std::shared_ptr<RecordingHub> hub = std::make_shared<RecordingHub>();
  std::shared_ptr<FightStorage> fights = std::make_shared<FightStorage>();
  std::shared_ptr<CountingStats> stats = std::make_shared<CountingStats>();
  std::shared_ptr<DistrictsStatsStorage> districtStats = std::make_shared<DistrictsStatsStorage>();
  std::shared_ptr<FakeBosses> bosses = std::make_shared<FakeBosses>();
  // Not owned: it points at the component on the scene object made in the constructor.
  Game* game = nullptr;
  std::vector<std::string> events;
  std::vector<std::string> notices;
  // Needed to unsubscribe, because GoodsManager::OnGoodsChanged is static and MEvent::ClearAll is
  // called for the MEvent handlers.
  engine::SubscriptionToken goodsNotices = 0;
};

}  // namespace board_testing

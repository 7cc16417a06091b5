/*
 * Runs game events by id through the event manager on a small board and checks what each does to
 * balances, kiosks, prices and energy, and what it tells its screen. A row of the JSON table picks
 * a template by its Subtype, the manager starts a copy of it, and a recording screen controller
 * keeps what was opened. Lap events stay in the active list and go on changing fees and prices
 * until removed, while one-off events act at once and are not listed. The one-off kinds share one
 * parameterised body that runs a table of cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "board/GameEventManager.h"
#include "board/MapLocalizationProvider.h"
#include "board/events/GameEventKinds.h"
#include "board/events/GameEventTemplates.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/GameEvent_ChangeFee.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "board/events/IGameEventScreenController.h"
#include "board/tests/EventsWorld.h"
#include "core/VezaDB.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "playerdata/SaveJsonSettings.h"
#include "tests/support/SourceTree.h"

namespace game_event_kinds_tests {

using board_testing::EventsWorldTest;
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::MatchesRegex;

// The screens asked for, by event id.
class CountingScreens final : public IGameEventScreenController {
 public:
  bool IsVisible() const override { return false; }
  // There is nothing to wait for inside, so the id is recorded by the time the call returns and a
  // test can read it right after GenerateGameEvent, without running frames.
  engine::Task<> OpenAsync(std::shared_ptr<GameEventWindowData> data) override {
    opened.push_back(data->gameEvent->id());
    last = data->gameEvent;
    co_return;
  }
  void Hide() override {}
  std::vector<std::int32_t> opened;
  // Keeps the shown event alive for the checks: a one-off event is not in the manager's active
  // list, so this is where a test can still reach its texts and fields.
  std::shared_ptr<GameEventSO> last;
};

// One row per kind, each drawing a fixed value; the shipped templates run them.
constexpr const char* kRows = R"([
  {"Id":1,"Type":"Lap","Subtype":"ChangeFee","MinValue":0.2,"MaxValue":0.2,"MaxMapID":2,"Weight":1,"Duration":3},
  {"Id":2,"Type":"Lap","Subtype":"ChangeFee","MinValue":0.2,"MaxValue":0.2,"MaxMapID":2,"Weight":1,"Duration":3},
  {"Id":3,"Type":"Lap","Subtype":"ChangeSellPrice","Arguments":"0,-1,x,2,7","MinValue":0.3,"MaxValue":0.3,"MaxMapID":2,"Weight":1,"Duration":3,"LocalizationKey":"k.sell"},
  {"Id":4,"Type":"Lap","Subtype":"ChangePurchasePrice","Arguments":"0","MinValue":0.5,"MaxValue":0.5,"MaxMapID":2,"Weight":1,"Duration":3},
  {"Id":5,"Type":"Lap","Subtype":"ChangeSellPrice","Arguments":"0","MinValue":-0.3,"MaxValue":-0.3,"MaxMapID":2,"Weight":1,"Duration":3},
  {"Id":6,"Type":"Lap","Subtype":"ChangeSellPrice","Arguments":"","MinValue":-2,"MaxValue":-0.85,"MaxMapID":2,"Weight":1,"Duration":2,"LocalizationKey":"k.sell"},
  {"Id":20,"Type":"Once","Subtype":"TakeRoubles","MinValue":-0.5,"MaxValue":-0.5,"MaxMapID":2,"Weight":1,"Relation":1},
  {"Id":21,"Type":"Once","Subtype":"GiveTickets","Arguments":"5","MinValue":2.4,"MaxValue":2.4,"MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":22,"Type":"Once","Subtype":"GiveTickets","Arguments":"5","MinValue":0,"MaxValue":0,"MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":23,"Type":"Once","Subtype":"GoodsUp","Arguments":"fish","MinValue":0.5,"MaxValue":0.5,"MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":24,"Type":"Once","Subtype":"GoodsDown","Arguments":"fish","MinValue":-0.5,"MaxValue":-0.5,"MaxMapID":2,"Weight":1,"Relation":1},
  {"Id":25,"Type":"Once","Subtype":"GetGoods","Arguments":"x_kvass","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":26,"Type":"Once","Subtype":"GetGoods","Arguments":"","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":27,"Type":"Once","Subtype":"KioskForFree","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":28,"Type":"Once","Subtype":"BusinessForFree","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":29,"Type":"Once","Subtype":"UpgradeKiosk","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":30,"Type":"Once","Subtype":"UpgradeBusiness","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":31,"Type":"Once","Subtype":"MoveTo","Arguments":"Fight","MaxMapID":2,"Weight":1},
  {"Id":32,"Type":"Once","Subtype":"MoveTo","Arguments":"Business","MaxMapID":2,"Weight":1},
  {"Id":33,"Type":"Once","Subtype":"AddMoves","MinValue":3,"MaxValue":3,"MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":34,"Type":"Once","Subtype":"TakeMoves","MinValue":-4,"MaxValue":-4,"MaxMapID":2,"Weight":1,"Relation":1},
  {"Id":35,"Type":"Once","Subtype":"SellAllGoods","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":36,"Type":"Once","Subtype":"Enemies","MinValue":1,"MaxValue":2,"MaxMapID":2,"Weight":1},
  {"Id":37,"Type":"Once","Subtype":"Cards","MaxMapID":2,"Weight":1},
  {"Id":38,"Type":"Once","Subtype":"Rescue","MaxMapID":2,"Weight":1,"Relation":2},
  {"Id":39,"Type":"Once","Subtype":"Power","MaxMapID":2,"Weight":1,"Relation":2,"LocalizationKey":"k.power"}])";

// Reads and parses the file anew on each call, so the fixture can append to its own list without
// changing what another call gets.
std::vector<std::shared_ptr<GameEventSO>> ShippedTemplates() {
  return GameEventTemplates::Parse(engine::json::Parse(
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/content/event_templates.json")));
}

class GameEventKindsTest : public EventsWorldTest {
 protected:
  // The rows go to the base fixture, while this constructor adds what the kinds need around them.
  // The member initialisers below have already run at this point, so screens and artDB can be used
  // in the body.
  GameEventKindsTest() : EventsWorldTest(kRows) {
    container.BindInstance(std::static_pointer_cast<IGameEventScreenController>(screens));
    hud = &engine::GameObject::Create("hud").AddComponent<board_testing::WatchedGameUI>();
    // Tea becomes the third goods of the district, at index 2 after fish at 0. That makes the 2 in
    // row 3 a valid index and leaves 7 out of range.
    goods->Add("tea", 40, 105);
    manager->gameEventTemplates = ShippedTemplates();
    // Rows 36 to 39 look their templates up by these names, while the kind decides which event
    // class is built. The name and the kind differ here, so a lookup by kind would not find them.
    for (const auto& extra : GameEventTemplates::Parse(engine::json::Parse(
             R"([{"name":"Enemies","kind":"AddEnemies"},{"name":"Rescue","kind":"RemoveEnemies"},
                 {"name":"Cards","kind":"UpgradeDromak"},{"name":"Power","kind":"PowerChange"}])")))
      manager->gameEventTemplates.push_back(extra);
    manager->Init();
    // The value texts take the impact colours of the shipped art database and name tiles as the game does.
    VezaDB::TryInit(artDB);
    container.BindInterfacesTo<MapLocalizationProvider>().AsSingle();
    // Every tile gets a name under both the kiosk and the business key, because an event may pick
    // its tile at random. Whichever it picks, the text then reads like "Kiosk T1_04" and the
    // patterns in the case table can match it.
    for (const MapTile* tile : board->tiles) {
      texts->terms[DeviceLanguage::English]["Buildings/tochka.name." + tile->tileID] =
          "Kiosk " + tile->tileID;
      texts->terms[DeviceLanguage::English]["Buildings/business.name." + tile->tileID] =
          "Business " + tile->tileID;
    }
  }
  // The HUD is a scene object that the fixture holds by plain pointer, so it has to be destroyed
  // explicitly or it would still be in the scene for the next test.
  ~GameEventKindsTest() override { engine::Object::DestroyImmediate(&hud->gameObject()); }

  std::int32_t Energy() { return container.Resolve<IEnergyController>()->Energy(); }

  std::shared_ptr<VezaDB> artDB = VezaDB::Load(testing_support::ShippedDataFolder() + "/content/vezadb.json");
  std::shared_ptr<CountingScreens> screens = std::make_shared<CountingScreens>();
  board_testing::WatchedGameUI* hud = nullptr;
  // Both snapshots are taken by the parameterised test after a case's set-up and before its event,
  // so a check can subtract them and see the event's change alone.
  std::int32_t rubBefore = 0;
  std::int32_t energyBefore = 0;
};

TEST_F(GameEventKindsTest, TheShippedTemplatesAreAllKnownKindsNamedAsTheShippedRowsAsk) {
  engine::LogCapture log;
  const auto shipped = ShippedTemplates();
  // Has to come before the unknown kind is tried below, since that one logs an error into the same
  // capture.
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  for (const auto* name : {"ChangeFee", "ChangeSellPrice", "ChangePurchasePrice", "ChangeGoodsPrice", "ChangeProfit"})
    EXPECT_TRUE(manager->FindTemplate(name)) << name;
  const auto rows = engine::json::Parse(engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/Events.json"));
  // Ties two shipped files together: each Subtype in the events config must be the name of a
  // template. A row added there without its template fails here with the row's id.
  for (const auto& row : rows) EXPECT_TRUE(manager->FindTemplate(row["Subtype"].get<std::string>())) << row["Id"];
  // An unknown kind gives a null template and an error line, not an exception.
  EXPECT_FALSE(GameEventTemplates::Create("Nothing", "x", engine::Json()));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventTemplates] Template 'x' has an unknown kind 'Nothing'"));
}

// The amount is cut to a whole number after each event, which the roubles show: 33 becomes 39.6,
// cut to 39, then 46.8, cut to 46. One multiplication by 1.44 would give 47. The dollars come to 7
// either way.
TEST_F(GameEventKindsTest, RunningFeeChangesMultiplyThePassedFeeInTurnCutEachStep) {
  Kiosk(1).BuyTile(false, false);
  const std::int32_t rub = Rub(), usd = Usd();
  manager->GenerateGameEvent(1);
  manager->GenerateGameEvent(2);
  Kiosk(1).OnPassThrough();
  EXPECT_EQ(Rub() - rub, 46) << "33 * 1.2 = 39, * 1.2 = 46";
  EXPECT_EQ(Usd() - usd, 7) << "5 * 1.2 = 6, * 1.2 = 7";
  EXPECT_THAT(screens->opened, ElementsAre(1, 2));
  // With the events gone the fee is 33 again, so they change the fee as it is paid and leave the
  // kiosk's own value alone.
  manager->RemoveAllActiveEvents();
  const std::int32_t after = Rub();
  Kiosk(1).OnPassThrough();
  EXPECT_EQ(Rub() - after, 33);
}

// Row 3 has the arguments "0,-1,x,2,7". Indexes 0 and 2 name fish and tea, the -1 and the x add
// nothing, and 7 is reported because the list has three goods.
TEST_F(GameEventKindsTest, APriceEventNamesTheGoodsAtItsIndexesAndChangesOnlyItsDirectionAfterTheStack) {
  engine::LogCapture log;
  manager->GenerateGameEvent(3);  // fish and tea, sell +30 %; index 7 is beyond the list
  std::shared_ptr<GameEvent_ChangeGoodsPrice> sell;
  ASSERT_TRUE(manager->TryGetEvent(sell));
  EXPECT_TRUE(sell->ContainsArg("fish"));
  EXPECT_FALSE(sell->ContainsArg("kvass"));
  EXPECT_TRUE(sell->ContainsArg("tea"));
  EXPECT_EQ(log.Count("[GameEvent_ChangeGoodsPrice] Event 3 names goods 7, but the district has 3"), 1u)
      << "the out-of-range index is told once";
  // Fish sells for 30 and is bought for 20. The sell event gives 30 * 1.3 = 39 and must leave the
  // buying price at 20.
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("fish").Get(EItemType::RUB).amount, 39);
  EXPECT_EQ(GoodsManager::GetGoodsBuyPrice("fish").Get(EItemType::RUB).amount, 20);
  manager->GenerateGameEvent(4);  // fish, buy +50 %
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("fish").Get(EItemType::RUB).amount, 39);
  // 20 * 1.5 = 30 for buying, while the selling price keeps the 39 of the other event.
  EXPECT_EQ(GoodsManager::GetGoodsBuyPrice("fish").Get(EItemType::RUB).amount, 30);
  // The two sell events multiply and do not add up: +30 % and -30 % added together would bring the
  // price back to 30, not to 27.
  manager->GenerateGameEvent(5);  // fish, sell -30 % after the +30 %
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("fish").Get(EItemType::RUB).amount, 27) << "39 * 0.7 = 27.3";

  manager->RemoveAllActiveEvents();
  // A fresh capture, so that the error found below comes from the price lookup of the unknown
  // goods and not from the events above.
  engine::LogCapture missing;
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("caviar").Get(EItemType::RUB).amount, 0);
  EXPECT_TRUE(missing.Contains(engine::LogType::Error, "[GoodsManager] No goods row for 'caviar': its price is zero"));
}

TEST_F(GameEventKindsTest, ARandomGoodsPriceRowNamesItsGoodsInTheTextOnlyAndItsDrawStaysAboveMinusNinetyPercent) {
  // This assignment replaces the whole English table, including the tile names set by the fixture.
  // The sell text has no "{0}", so the description stays the bare word whichever goods the event
  // names.
  texts->terms[DeviceLanguage::English] = {{"k.sell", "sell"}, {"Goods/good.name.fish", "Fish"}};
  engine::LogCapture log;
  manager->GenerateGameEvent(6);
  // Row 6 draws between -2 and -0.85. The lower end is raised to -0.9 with a warning, which leaves
  // a draw between -0.9 and -0.85.
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Game Event ChangeSellPrice has an invalid min value: -2! Resetting to -0.9..."));
  std::shared_ptr<GameEvent_ChangeGoodsPrice> event;
  ASSERT_TRUE(manager->TryGetEvent(event));
  EXPECT_GE(event->amount(), -0.9f);
  EXPECT_LE(event->amount(), -0.85f);
  // Empty arguments make the event pick one goods for its text, but that goods does not count as
  // an argument, so no price follows it. A cut of at least 85 % would have brought fish from 30
  // down to 4 or less.
  EXPECT_EQ(event->Goods().size(), 1u);
  EXPECT_FALSE(event->ContainsArg("fish"));
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("fish").Get(EItemType::RUB).amount, 30);
  EXPECT_EQ(event->GetDescription(), "sell");
}

TEST_F(GameEventKindsTest, ARunningPriceEventKeepsItsSavedChangeAcrossAReload) {
  manager->GenerateGameEvent(3);
  // Copies the saved state while the event is still running. The active list is emptied right
  // after, so the event can come back only from this copy.
  const engine::Json saved = *storage->GetJsonToken();
  manager->activeEvents.clear();
  seen->clear();
  // Generating the event has opened its screen once. Clearing the record makes the empty list at
  // the end speak for the rebuild alone.
  screens->opened.clear();
  // Passes the state through the same JSON settings as a save, so this also covers whether the
  // event's fields survive being written and read. SetData then has to make the event run again,
  // which the price of 39 shows.
  const auto model = ModelType::Of<GameEventsModel>().Read(saved, SaveJsonSettings()).As<GameEventsModel>();
  storage->SetData(ModelObject::Of(model));
  EXPECT_EQ(GoodsManager::GetGoodsSellPrice("fish").Get(EItemType::RUB).amount, 39);
  EXPECT_TRUE(screens->opened.empty()) << "a rebuilt event does not open its screen";
}

// The fixture with what the table's steps reach made public.
class OnceKindProbe : public GameEventKindsTest {
 public:
  using GameEventKindsTest::board;
  using GameEventKindsTest::buildings;
  using GameEventKindsTest::Business;
  using GameEventKindsTest::container;
  using GameEventKindsTest::Credit;
  using GameEventKindsTest::Energy;
  using GameEventKindsTest::energyBefore;
  using GameEventKindsTest::events;
  using GameEventKindsTest::game;
  using GameEventKindsTest::Kiosk;
  using GameEventKindsTest::Rub;
  using GameEventKindsTest::rubBefore;
  using GameEventKindsTest::screens;
  // The method is pure virtual in gtest, so the empty body makes this class complete. The class
  // that TEST_P generates overrides it with the shared steps.
  void TestBody() override {}
};

// `values` and `named` match the texts the shown event gives its screen: its value text and the text that
// stands for "{0}" in its description; `pastAvailability` starts a copy of the template as the manager
// does once the template has said yes, for a kind whose availability asks the defence manager, which this
// fixture's game has none of.
struct OnceCase {
  const char* name;
  std::int32_t id;
  // May be null when the bare fixture will do. It runs before the balances are noted, so money or
  // energy given here is not taken for the event's doing.
  std::function<void(OnceKindProbe&)> setUp;
  // May be null when the shared screen checks are enough.
  std::function<void(OnceKindProbe&)> check;
  // gtest finds this when it prints a parameter. Without it a failing case would be shown as raw
  // bytes.
  friend void PrintTo(const OnceCase& c, std::ostream* out) { *out << c.name; }
  // When false, the event must open no screen. Nothing is then recorded whose texts could be
  // compared, so such cases pass the wildcard for both matchers.
  bool screen;
  ::testing::Matcher<const std::string&> values;
  ::testing::Matcher<const std::string&> named;
  bool pastAvailability = false;
};

// Built once on first use. No fixture exists when the cases are registered, so the steps take it
// as an argument. The amounts in the texts follow different rules: roubles and goods show what was
// really taken (-10 from a balance of 10, -1 goods for a draw of -2), moves show the full draw (-4
// with only 2 left), and a rouble loss without any income shows the minimum of -100 though the
// balance stays at 0.
const std::vector<OnceCase>& OnceCases() {
  static const std::vector<OnceCase> cases = {
      {"a bad rouble share takes half the lap income", 20,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         t.Kiosk(1).SetUpgradableStatValue(EStatType::Sales, 1);
         // Far more than the loss, so the balance does not limit it; the next case gives 10
         // roubles to reach that limit.
         t.Credit(10000);
       },
       [](OnceKindProbe& t) {
         // The expected loss is worked out from the game's own round income, with whole-number
         // division to match the cut. The assertion after it keeps the case from passing on an
         // income of zero.
         const std::int32_t half = t.game->GetRoundIncomeMax(true).Get(EItemType::RUB).amount / 2;
         ASSERT_GT(half, 0);
         EXPECT_EQ(t.Rub(), 10000 - half);
       },
       true, Eq("<color=#EE4444> <sprite name=\"RUB\" > -31</color>"), Eq("")},
      {"a bad rouble share takes no more than the balance", 20,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         t.Kiosk(1).SetUpgradableStatValue(EStatType::Sales, 1);
         t.Credit(10);
       },
       [](OnceKindProbe& t) { EXPECT_EQ(t.Rub(), 0); }, true,
       Eq("<color=#EE4444> <sprite name=\"RUB\" > -10</color>"), Eq("")},
      {"a bad rouble share of nothing is charged the minimum and stays at 0", 20, nullptr,
       [](OnceKindProbe& t) { EXPECT_EQ(t.Rub(), 0); }, true,
       Eq("<color=#EE4444> <sprite name=\"RUB\" > -100</color>"), Eq("")},
      {"tickets cut toward zero", 21, nullptr,
       [](OnceKindProbe&) { EXPECT_EQ(Economy::Get(EItemType::MinigameHubTickets).amount, 2); }, true,
       Eq("<size=180%><voffset=-0.14em><sprite name=MinigameHubTickets, color=#367B47></voffset></size>2"),
       Eq("")},
      {"a zero draw gives the first argument", 22, nullptr,
       [](OnceKindProbe&) { EXPECT_EQ(Economy::Get(EItemType::MinigameHubTickets).amount, 5); }, true,
       Eq("<size=180%><voffset=-0.14em><sprite name=MinigameHubTickets, color=#367B47></voffset></size>5"),
       Eq("")},
      {"goods up add half the capacity", 23,
       [](OnceKindProbe& t) {
         for (int n : {1, 3, 6}) t.Kiosk(n).BuyTile(false, false);
       },
       [](OnceKindProbe& t) {
         // Half of a capacity of 5 is 2.5, cut to 2. Only the sum is checked, so the case holds
         // whichever of these kiosks receive the two units.
         EXPECT_EQ(t.Kiosk(1).GoodsCount() + t.Kiosk(3).GoodsCount() + t.Kiosk(6).GoodsCount(), 2);
       },
       true, Eq("<color=#4CD964><sprite name=\"Good_0\" tint=1> 2</color>"), Eq("")},
      {"goods down take what there is and show what they took", 24,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         // One unit is less than the two the event draws, so the event must take 1, stop at 0 and
         // correct its own amount for the text.
         t.Kiosk(1).SetGoodsCount(1);
       },
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.Kiosk(1).GoodsCount(), 0);
         auto shown = std::dynamic_pointer_cast<GameEvent_GoodsChange>(t.screens->last);
         ASSERT_TRUE(shown);
         EXPECT_EQ(shown->goods, -1) << "the draw was -2";
       },
       true, Eq("<color=#EE4444><sprite name=\"Good_0\" tint=1> -1</color>"), Eq("")},
      {"goods up fill the free space and show what they added", 23,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         // With 4 of 5 places taken there is room for one of the two units drawn, and the event's
         // amount has to drop to 1 as well.
         t.Kiosk(1).SetGoodsCount(4);
       },
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.Kiosk(1).GoodsCount(), 5);
         auto shown = std::dynamic_pointer_cast<GameEvent_GoodsChange>(t.screens->last);
         ASSERT_TRUE(shown);
         EXPECT_EQ(shown->goods, 1) << "the draw was +2";
       },
       true, Eq("<color=#4CD964><sprite name=\"Good_0\" tint=1> 1</color>"), Eq("")},
      {"free goods of the named last part fill those kiosks only", 25,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         t.Kiosk(8).BuyTile(false, false);
       },
       [](OnceKindProbe& t) {
         // The argument "x_kvass" is matched by the part after the underscore. Kiosk 8 sells kvass
         // and is filled to its 5 places, while kiosk 1 sells fish and stays empty.
         EXPECT_EQ(t.Kiosk(8).GoodsCount(), 5);
         EXPECT_EQ(t.Kiosk(1).GoodsCount(), 0);
       },
       true, Eq("<color=#4CD964><sprite name=\"Good_0\" tint=1> 5</color>"), Eq("")},
      {"free goods without arguments fill every acquired kiosk", 26,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         // Different stocks make the two amounts in the text differ: 1 for the kiosk holding 4 and
         // 5 for the empty one, listed with a comma between them.
         t.Kiosk(1).SetGoodsCount(4);
         t.Kiosk(8).BuyTile(false, false);
       },
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.Kiosk(1).GoodsCount(), 5);
         EXPECT_EQ(t.Kiosk(8).GoodsCount(), 5);
       },
       true,
       Eq("<color=#4CD964><sprite name=\"Good_0\" tint=1> 1, <sprite name=\"Good_0\" tint=1> 5</color>"),
       Eq("")},
      {"a free kiosk becomes the player's", 27, nullptr,
       [](OnceKindProbe& t) {
         // No kiosk is acquired beforehand, so a count of 1 means the event gave exactly one. The
         // tile is not fixed, which is why the texts are matched by pattern.
         EXPECT_EQ(t.board->GetTiles(ETileType::Trade, ETileState::Acquired).size(), 1u);
         EXPECT_THAT(t.events, ::testing::Contains(::testing::StartsWith("claim ")));
       },
       true, MatchesRegex("<color=#4CD964>Kiosk T1_[0-9]+</color>"), MatchesRegex("Kiosk T1_[0-9]+")},
      {"a free business becomes the player's", 28, nullptr,
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.board->GetTiles(ETileType::Business, ETileState::Acquired).size(), 1u);
       },
       true, MatchesRegex("<color=#4CD964>Business B1_[0-9]+</color>"), MatchesRegex("Business B1_[0-9]+")},
      {"a kiosk upgrade without a saved step stores step 2", 29,
       [](OnceKindProbe& t) {
         auto row = std::make_shared<BuildingsData>();
         row->Levels = 5;
         // The buildings rows are keyed by tile id, not by board position: T1_04 is the tile that
         // Kiosk(8) returns.
         t.buildings->rows["T1_04"] = row;
         t.Kiosk(8).BuyTile(false, false);
       },
       [](OnceKindProbe& t) {
         const auto steps = t.Kiosk(8).UpgradableStatValues();
         std::int32_t raised = 0;
         // Adds 1 for each stat now at step 2. A stat without a saved step counts as step 1, so
         // its first upgrade stores 2. Counting leaves open which stat was raised, but it must be
         // one only.
         for (const auto& [stat, step] : steps) raised += step == 2;
         EXPECT_EQ(raised, 1);
         EXPECT_EQ(t.Kiosk(8).level(), 2);
       },
       true, Eq("<color=#4CD964>Kiosk T1_04</color>"), Eq("Kiosk T1_04")},
      {"a business upgrade raises its level", 30,
       [](OnceKindProbe& t) { t.Business(2).BuyTile(false, false); },
       [](OnceKindProbe& t) { EXPECT_EQ(t.Business(2).level(), 2); }, true,
       Eq("<color=#4CD964>Business B1_01</color>"), Eq("Business B1_01")},
      {"a move to a fight tile opens no screen", 31, nullptr, nullptr, false, _, _},
      {"a move to a business opens the screen", 32, nullptr,
       [](OnceKindProbe& t) {
         auto moved = std::dynamic_pointer_cast<GameEvent_MoveTo>(t.screens->last);
         // Checks both the cast and the tile, since the next line reads through them.
         ASSERT_TRUE(moved && moved->RandomTile());
         EXPECT_EQ(moved->RandomTile()->type(), ETileType::Business);
       },
       true, Eq(""), MatchesRegex("Business B1_[0-9]+")},
      {"moves are added", 33, nullptr, [](OnceKindProbe& t) { EXPECT_EQ(t.Energy(), t.energyBefore + 3); },
       true, Eq("<color=#4CD964><sprite name=\"Energy\"> 3</color>"), Eq("")},
      {"moves are taken, not below 0", 34,
       [](OnceKindProbe& t) { t.container.Resolve<IEnergyController>()->AddEnergy(2, nullptr); },
       [](OnceKindProbe& t) { EXPECT_EQ(t.Energy(), 0); }, true,
       Eq("<color=#EE4444><sprite name=\"Energy\"> -4</color>"), Eq("")},
      {"sell-all sells every unit", 35,
       [](OnceKindProbe& t) {
         t.Kiosk(1).BuyTile(false, false);
         t.Kiosk(1).SetGoodsCount(5);
       },
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.Kiosk(1).GoodsCount(), 0);
         // Five units at the fish selling price of 30 make 150.
         EXPECT_EQ(t.Rub() - t.rubBefore, 150);
       },
       true, Eq(""), Eq("")},
      {"a power change does nothing but show itself", 39, nullptr,
       [](OnceKindProbe& t) {
         EXPECT_EQ(t.Rub(), t.rubBefore);
         EXPECT_EQ(t.Energy(), t.energyBefore);
         // The texts hold no term for this key, so the description comes back as the key between
         // hash marks.
         EXPECT_EQ(t.screens->last->GetDescription(), "#k.power#") << "the text of its key";
       },
       true, Eq(""), Eq("")},
      {"enemy removal reclaims every captured kiosk and opens no screen", 38,
       [](OnceKindProbe& t) {
         // Kiosks 1 and 6 are captured and 3 is left alone, so the final count of three acquired
         // kiosks shows that both came back and the untouched one was not lost.
         for (int n : {1, 3, 6}) t.Kiosk(n).BuyTile(false, false);
         t.Kiosk(1).CaptureTile();
         t.Kiosk(6).CaptureTile();
       },
       [](OnceKindProbe& t) {
         EXPECT_TRUE(t.board->GetTiles(ETileType::Trade, ETileState::Captured).empty());
         EXPECT_EQ(t.board->GetTiles(ETileType::Trade, ETileState::Acquired).size(), 3u);
       },
       false, _, _, true},
  };
  return cases;
}

// The probe already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GameEventOnceKindTest : public OnceKindProbe, public ::testing::WithParamInterface<OnceCase> {};

TEST_P(GameEventOnceKindTest, ActsOnItsTargetAndOpensTheScreenWhenItShould) {
  const OnceCase& c = GetParam();
  if (c.setUp) c.setUp(*this);
  rubBefore = Rub();
  energyBefore = Energy();
  if (c.pastAvailability) {
    // Takes the manager's steps by hand, without the availability question: the row is found by
    // id, its subtype finds the template, and a clone is given the row and started. Working on the
    // clone keeps the row out of the template that the manager still holds.
    const auto row = provider->GetEventInfoByID(c.id);
    ASSERT_TRUE(row);
    auto copy = manager->FindTemplate(row->EventSubtype())->Clone();
    copy->eventInfo = row;
    copy->OnStart(true);
  } else {
    manager->GenerateGameEvent(c.id);
  }
  // A failed ASSERT inside the lambda leaves only the lambda, so the shared checks below still run
  // and report.
  if (c.check) c.check(*this);
  // Compares the whole list, so a screen opened twice or for another event fails as well as a
  // missing one.
  EXPECT_EQ(screens->opened, c.screen ? std::vector<std::int32_t>{c.id} : std::vector<std::int32_t>{});
  // Stays null in the cases that open no screen, and their texts are skipped.
  if (screens->last) {
    EXPECT_THAT(screens->last->GetValuesAsString(), c.values);
    EXPECT_THAT(screens->last->GetAdditionalLocalisation(), c.named);
  }
  EXPECT_TRUE(manager->activeEvents.empty()) << "one-off events are not listed";
}

// No name generator is given, so gtest numbers the cases in table order. A row put in the middle
// of the table shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(EachKind, GameEventOnceKindTest, ::testing::ValuesIn(OnceCases()));

// The bare fixture is the set-up here: no kiosk acquired or captured, no stock and no energy.
// Several of these ids run in the table above once a case has supplied what they need, such as the
// 2 energy given before event 34.
TEST_F(GameEventKindsTest, KindsWithNothingToActOnAreNotAvailable) {
  struct Case {
    const char* name;
    std::int32_t id;
  } const cases[] = {{"goods up without an acquired kiosk of the goods", 23},
                     {"free goods without acquired kiosks", 25},
                     {"a kiosk upgrade without acquired kiosks", 29},
                     {"a bad move change without energy", 34},
                     {"sell-all without stock", 35},
                     {"enemy attacks while none can be placed", 36},
                     {"a card upgrade while every card is at its maximum", 37},
                     {"enemy removal while no kiosk is captured", 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each id, so one event's refusal cannot stand in for another's.
    engine::LogCapture log;
    manager->GenerateGameEvent(c.id);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventManager]: Event " + std::to_string(c.id) + " is not available!"));
  }
  // Checked once after the loop, as the record covers all the refused events together.
  EXPECT_TRUE(screens->opened.empty());
}

}  // namespace game_event_kinds_tests

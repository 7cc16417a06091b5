/*
 * Exercises the warehouse window, where a player restocks owned kiosks one unit at a time or all
 * at once. The fixture loads a ring with a warehouse on it, and the tests own some kiosks, credit
 * money, open the window by stopping on the tile and tapping it, and then read the rows and
 * buttons. Purchases, reported rouble spending and not-enough-money requests are collected as
 * lists, so tests can check both what was bought and how often it was announced. Money starts at
 * zero, so a test credits exactly what it wants to be spendable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MapTile_Plain.h"
#include "board/tests/TileWindowWorld.h"
#include "board/windows/WarehouseWindow.h"
#include "economy/currency/CurrencyDetails.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "ui/MButton.h"
#include "ui/drawers/MDrawer.h"

namespace warehouse_window_tests {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A warehouse S1_01 (tile 2) selling fish, then kvass, on a ring whose kiosks all hold 8 units and sell 2 a
// lap: fish at tiles 1, 4, 5, 6, 7 and 8 (T1_01, T1_02, T1_03, T1_05, T1_06, T1_07), kvass at tile 3
// (T1_04) ahead of most fish in board order. Fish costs 20 roubles a unit, kvass 7.
class WarehouseWindowTest : public board_testing::TileWindowTest {
 protected:
  // Takes the place of the ring the base fixture loaded, so tile numbers in these tests are
  // indexes into this list.
  static inline const std::vector<std::string> kWarehouseRing = {
      "X1", "T1_01", "S1_01", "T1_04", "T1_02", "T1_03", "T1_05", "T1_06", "T1_07", "B1_01", "C1_01", "E1_01"};

  WarehouseWindowTest() {
    auto& terms = localization->terms[DeviceLanguage::English];
    terms["Main/buy.goods"] = "BUY";
    terms["Main/warehouse.button.buy_all"] = "BUY ALL";
    terms["Main/level_short"] = "Lv. {0}";
    // Has to be in place before the warehouse tile is tapped, since that is where the tests look
    // for the window.
    hud->warehouseWindow = &WarehouseWindow::Build(hud->transform());
    for (const char* id : {"T1_05", "T1_06", "T1_07"}) AddKiosk(id, "fish");
    // Runs after the three extra kiosks are added, so it also overrides the tables of the four
    // from the base fixture. With room for 8, one unit is 12.5%, which brings rounding into the
    // tests.
    for (auto& [id, info] : buildings->kiosks) {
      info->upgradableStats[EStatType::Capacity] = board_testing::Ints(EStatType::Capacity, {8, 16, 24});
      info->upgradableStats[EStatType::Sales] = board_testing::Ints(EStatType::Sales, {2, 4, 6});
    }
    auto row = std::make_shared<WarehouseInfo>();
    row->ID = "S1_01";
    row->bannerImageID = 2;
    row->goods = {"fish", "kvass"};
    buildings->warehouses["S1_01"] = row;
    // The tiles are loaded again only now, when the kiosk and warehouse rows are complete.
    SetRings({kWarehouseRing});
    board->LoadMapTiles(0);
    harness.RunFor(1);
    // The value collected is the change, not the balance: three fish at 20 arrive as -60.
    rubReports = Economy::OnRublesChangeAggregated.Subscribe(
        [this](const RublesDetails& d) { reports.push_back(d.RublesCurrent); });
    MEvent::Subscribe<PlayEvent_BuyGoods>(this, [this](const PlayEvent_BuyGoods& e) {
      purchases.push_back(e.goodID + " " + std::to_string(e.amount));
    });
  }
  // Runs before the members are destroyed, so the handler can't write into a dead list. The MEvent
  // handler is cleared by the base destructor.
  ~WarehouseWindowTest() override { Economy::OnRublesChangeAggregated.Unsubscribe(rubReports); }

  // Owns the kiosk at `number` with `stock` units.
  void Own(int number, std::int32_t stock) {
    // Takes no roubles: a test that owns two kiosks, credits 30 and buys a fish at 20 ends with
    // 10.
    Kiosk(number).BuyTile(false, false);
    Kiosk(number).SetGoodsCount(stock);
  }
  // Goes the player's way, by stopping on the warehouse at tile 2 and tapping, rather than calling
  // the window.
  void Open() { StopAndTap(2); }
  WarehouseWindow& Window() { return static_cast<WarehouseWindow&>(*hud->warehouseWindow); }

  // A copy of what a row shows, so it can be kept and compared with the row after a refresh.
  struct Row {
    std::string id, name, sales, stock, label;
    bool interactable;
  };
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    // The dictionary is read in its own order, which is the order of rows on screen. The texts are
    // name, sales and stock, in that order.
    for (auto& [kiosk, drawer] : Window().drawersDict) {
      MButton& buy = *drawer->buttonArray.front();
      rows.push_back({kiosk->tileID, TextOf(drawer->textArray[0]), TextOf(drawer->textArray[1]),
                      TextOf(drawer->textArray[2]), Label(buy, 0), buy.interactable});
    }
    return rows;
  }
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& row : Rows()) ids.push_back(row.id);
    return ids;
  }
  void TapBuy(const std::string& kioskId) {
    // A missing row and a button of another kind both end up null here and fail the assertion. The
    // assertion leaves only this helper, not the calling test.
    auto* button = dynamic_cast<MButton_Click*>(Window().TryGetBuyButton(kioskId));
    ASSERT_TRUE(button) << kioskId;
    Press(*button);
  }
  // One click stands for one repeat of the held button, followed by a frame. Calling it twice
  // makes two repeats.
  void HoldBuyAll() {
    Window().BuyAllButton()->Click();
    harness.RunFrames(1);
  }
  void Close() { Press(*Window()._exitButton); }

  engine::SubscriptionToken rubReports = 0;
  std::vector<std::int32_t> reports;
  std::vector<std::string> purchases;
};

TEST_F(WarehouseWindowTest, RowsListTheOwnedKiosksOfTheWarehousesGoodsInGoodsOrderThenBoardOrder) {
  Own(1, 1);  // fish 1/8
  Own(3, 3);  // kvass 3/8
  Own(5, 8);  // fish, full
  // No money has been credited, yet the buttons below are expected to be enabled: they depend on
  // room and price, not on the balance.
  Open();
  ASSERT_TRUE(Window().rootIsActive());
  // Board order alone would put T1_04 at tile 3 before T1_03 at tile 5, so this shows that goods
  // are sorted first.
  EXPECT_THAT(RowIds(), ElementsAre("T1_01", "T1_03", "T1_04")) << "fish first, then kvass; T1_02 is not owned";
  const auto rows = Rows();
  EXPECT_THAT(rows[0].name, HasSubstr(", Lv. 1"));
  EXPECT_EQ(rows[0].sales, "2");
  struct Case {
    std::size_t row;
    const char* stock;
    const char* label;
    bool interactable;
  };
  // 12.5 goes to the even 12, 37.5 to 38.
  for (const Case& c : {Case{0, "12%", "BUY", true}, Case{1, "100%", "MAX LEVEL", false}, Case{2, "38%", "BUY", true}}) {
    SCOPED_TRACE(rows[c.row].id);
    EXPECT_EQ(rows[c.row].stock, c.stock);
    EXPECT_EQ(rows[c.row].label, c.label);
    EXPECT_EQ(rows[c.row].interactable, c.interactable);
  }
  EXPECT_TRUE(Window().topGroup->activeSelf());
  EXPECT_FALSE(Window().noGoodsDrawer->activeSelf());
  MButton_Hold& buyAll = *Window().BuyAllButton();
  EXPECT_TRUE(buyAll.gameObject().activeSelf());
  EXPECT_TRUE(buyAll.interactable);
  EXPECT_THAT(Label(buyAll, 0), "BUY ALL");
  EXPECT_THAT(Label(buyAll, 1), HasSubstr("27")) << "a fish and a kvass kiosk with room, at 20 and 7";
  EXPECT_EQ(Window().TryGetBuyButton(""), Window().TryGetBuyButton("T1_01"));
  EXPECT_EQ(Window().TryGetBuyButton("T1_02"), nullptr);
}

TEST_F(WarehouseWindowTest, TheListScrollsFromFiveRowsAndWithoutKiosksOnlyTheNoGoodsViewShows) {
  struct Case {
    std::vector<int> owned;
    bool scrolls;
  };
  // The cases share one board and ownership carries over, so each list has to contain the one
  // before it. Four rows fit without scrolling and six do not.
  for (const Case& c : {Case{{}, false}, Case{{1, 3, 4, 5}, false}, Case{{1, 3, 4, 5, 6, 7}, true}}) {
    SCOPED_TRACE(c.owned.size());
    for (int number : c.owned) Own(number, 0);
    Open();
    EXPECT_EQ(Window().drawersDict.size(), c.owned.size());
    EXPECT_EQ(Window().scrollRect->interactable(), c.scrolls);
    EXPECT_EQ(Window().noGoodsDrawer->activeSelf(), c.owned.empty());
    EXPECT_EQ(Window().topGroup->activeSelf(), !c.owned.empty());
    EXPECT_EQ(Window().BuyAllButton()->gameObject().activeSelf(), !c.owned.empty());
    Close();
  }
}

TEST_F(WarehouseWindowTest, ARowBuysOneUnitAndRefreshesTheRowsInPlace) {
  Own(1, 1);
  Own(4, 7);
  Credit(30);
  Open();
  // Held to show that the very same drawers are there after the purchase. Rows made afresh would
  // look alike but not be equal.
  const std::vector<engine::Ref<MDrawer>> before = {Window().drawersDict[0].second, Window().drawersDict[1].second};
  TapBuy("T1_02");
  // T1_02 held 7 of 8, so this one unit fills it, and its row must now be disabled.
  EXPECT_EQ(Kiosk(4).GoodsCount(), 8);
  EXPECT_EQ(Rub(), 10);
  EXPECT_THAT(purchases, ElementsAre("fish 1"));
  EXPECT_EQ(Window().drawersDict[0].second, before[0]) << "a purchase refreshes the rows in place";
  EXPECT_EQ(Window().drawersDict[1].second, before[1]);
  EXPECT_EQ(Rows()[1].label, "MAX LEVEL");
  EXPECT_FALSE(Rows()[1].interactable);
  EXPECT_EQ(Rows()[1].stock, "100%");
  EXPECT_THAT(Label(*Window().BuyAllButton(), 1), HasSubstr("20")) << "one fish kiosk left with room";
}

// A refresh redraws what changed outside the window too: the stock, the capacity and the level.
TEST_F(WarehouseWindowTest, ARefreshShowsStockAndLevelChangedOutsideTheWindow) {
  Own(1, 0);
  Own(4, 2);
  Open();
  // Taken before the changes to the other kiosk, to show that a refresh leaves this row's texts
  // alone.
  const Row untouched = Rows()[1];
  Kiosk(1).SetGoodsCount(3);
  // Step 2 of Capacity is 16, so 3 units are 18.75%, shown as 19%. Sales stays on its first step,
  // yet the level shown rises to 2.
  Kiosk(1).SetUpgradableStatValue(EStatType::Capacity, 2);
  Window().Refresh();
  EXPECT_EQ(Rows()[0].stock, "19%") << "3 of 16";
  EXPECT_THAT(Rows()[0].name, HasSubstr("Lv. 2"));
  EXPECT_EQ(Rows()[1].stock, untouched.stock);
  EXPECT_EQ(Rows()[1].name, untouched.name);
  // 16 fills the raised capacity, where 8 would have filled the old one.
  Kiosk(1).SetGoodsCount(16);
  Window().Refresh();
  EXPECT_EQ(Rows()[0].label, "MAX LEVEL");
  EXPECT_FALSE(Rows()[0].interactable);
}

TEST_F(WarehouseWindowTest, ARowIsBoughtOnlyWithMoneyAndNotEnoughNamesTheKioskTileType) {
  Own(1, 0);
  Open();
  TapBuy("T1_01");
  EXPECT_EQ(Kiosk(1).GoodsCount(), 0);
  // The request names the currency, the missing amount and the tile type. Nothing may be bought
  // alongside it.
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 20 GoodsTrade"));
  EXPECT_THAT(purchases, IsEmpty());
  Close();
  // Closing reports spending only if there was some.
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(WarehouseWindowTest, BuyAllFillsEveryKioskWithRoomAndStopsWhereTheMoneyRunsOut) {
  Own(1, 0);
  Own(3, 0);  // kvass: filled too, at its own price
  Own(4, 8);  // full: buys nothing
  Own(5, 0);
  Own(6, 0);
  // Fish comes first: T1_01 and T1_03 take 20 each and leave 5, too little for the third fish
  // kiosk and for a kvass at 7.
  Credit(45);
  Open();
  EXPECT_THAT(Label(*Window().BuyAllButton(), 1), HasSubstr("67")) << "three fish kiosks and a kvass one with room";
  // Drops whatever was recorded while the kiosks were being stocked.
  notices.clear();
  HoldBuyAll();
  // The goods bar hears of the repeat once, with the board's fish before and after it.
  EXPECT_THAT(notices, ElementsAre("fish 8->10"));
  EXPECT_EQ(Kiosk(1).GoodsCount(), 1);
  EXPECT_EQ(Kiosk(5).GoodsCount(), 1);
  EXPECT_EQ(Kiosk(6).GoodsCount(), 0) << "the money ran out";
  EXPECT_EQ(Kiosk(3).GoodsCount(), 0) << "and it does not pay the kvass either";
  EXPECT_EQ(Rub(), 5);
  // One request for each good that fell short, in goods order, not one for each kiosk.
  EXPECT_THAT(notEnough->asked, ElementsAre(HasSubstr("Goods fish"), HasSubstr("Goods kvass")));
  EXPECT_THAT(purchases, ElementsAre("fish 2"));
  // Another repeat with 5 roubles left cannot pay a unit: the button's own not-enough flow, nothing bought.
  HoldBuyAll();
  EXPECT_THAT(notEnough->asked, ElementsAre(HasSubstr("Goods fish"), HasSubstr("Goods kvass"), HasSubstr("All Goods")));
  EXPECT_THAT(purchases, ElementsAre("fish 2"));
  Close();
  // Both repeats end in a single report of the 40 roubles actually spent.
  EXPECT_THAT(reports, ElementsAre(-40));
}

TEST_F(WarehouseWindowTest, BuyAllFillsAKioskOfTheLaterGoodsAndARepeatWithNoRoomLeftRaisesNoPurchase) {
  Own(1, 8);  // fish, full
  // With all fish kiosks full, this checks that the window goes on to the later good. One unit of
  // kvass at 7 leaves 93 of the 100 roubles.
  Own(3, 7);  // kvass, one unit short
  Credit(100);
  Open();
  MButton_Hold& buyAll = *Window().BuyAllButton();
  EXPECT_TRUE(buyAll.interactable) << "the kvass kiosk has room";
  EXPECT_THAT(Label(buyAll, 1), HasSubstr("7"));
  HoldBuyAll();
  EXPECT_EQ(Kiosk(3).GoodsCount(), 8);
  EXPECT_THAT(purchases, ElementsAre("kvass 1"));
  EXPECT_EQ(Rub(), 93);
  EXPECT_FALSE(buyAll.interactable) << "no kiosk has room now";
  // Money is plentiful here, so lack of room is what stops the repeat.
  HoldBuyAll();
  EXPECT_THAT(purchases, ElementsAre("kvass 1"));
  EXPECT_EQ(Rub(), 93);
}

TEST_F(WarehouseWindowTest, TheSpendingIsReportedOnceOnCloseOrSoonerOnPauseAndQuit) {
  // `units` is how many fish are bought, `end` is what finishes the visit, and `reports` is what
  // must have arrived by then.
  struct Case {
    const char* name;
    int units;
    std::function<void()> end;
    std::vector<std::int32_t> reports;
  };
  const auto close = [this] { Close(); };
  const std::vector<Case> cases = {
      {"no purchase", 0, close, {}},
      {"three units", 3, close, {-60}},
      {"pause, then close", 2,
       [this] {
         // Going to the background already reports the 40; the close after it must not report them
         // again.
         harness.Background(5);
         Close();
       },
       {-40}},
      {"quit", 1, [] { engine::SceneWorld::Current().SendApplicationQuit(); }, {-20}},
  };
  Own(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture, so each one starts with no reports and an empty kiosk, and is
    // credited exactly the price of its units.
    reports.clear();
    Kiosk(1).SetGoodsCount(0);
    Credit(20 * c.units);
    Open();
    for (int i = 0; i < c.units; ++i) TapBuy("T1_01");
    EXPECT_THAT(reports, IsEmpty()) << "single units are paid quietly";
    c.end();
    EXPECT_EQ(reports, c.reports);
    // Quitting need not close the window, so it is closed here if it is still open.
    if (Window().rootIsActive()) Close();
  }
}

TEST_F(WarehouseWindowTest, APriceInAnotherCurrencyIsReportedAtOnceAndLeftOutOfTheRoubleSum) {
  // The stored good is const, so a copy gets the new price and takes its place under the same id.
  auto dear = std::make_shared<GoodInfo>(*goods->goods["fish"]);
  dear->buyPrice = CurrencyContainer::RUB_USD(20, 1);
  goods->goods["fish"] = dear;
  Own(1, 0);
  Economy::Add(CurrencyContainer::RUB_USD(40, 2));
  std::vector<std::int32_t> dollars;
  // Captures a local list by reference, so it has to be unsubscribed before the test ends.
  const auto usd = Economy::OnUsdChange.Subscribe([&](const USDDetails& d) { dollars.push_back(d.UsdCurrent); });
  Open();
  TapBuy("T1_01");
  EXPECT_THAT(dollars, ElementsAre(-1));
  Close();
  EXPECT_THAT(reports, IsEmpty()) << "that unit's roubles were reported with it";
  Economy::OnUsdChange.Unsubscribe(usd);
}

TEST_F(WarehouseWindowTest, BuysCloserThanTheSoundIntervalPlayOneSound) {
  // Sets up the sound player for this test only. The destructor removes it even when the test
  // leaves early.
  struct SoundLog {
    SoundLog() { MSound::Init(std::make_shared<MSound>()); }
    ~SoundLog() { MSound::inst.reset(); }
  } sounds;
  Own(1, 0);
  Own(4, 0);
  Credit(100);
  Open();
  // Without a sound reference every sound played is logged as missing.
  Window().buyGoodsSoundRef.reset();
  engine::LogCapture log;
  // Steps of 0.01 s put the second buy 0.02 s after the first, inside the interval, and the third
  // 0.03 s after it, outside. The third is only 0.01 s after the second, so the interval runs from
  // the last sound played: a silent buy doesn't restart it.
  harness.SetStep(0.01);
  Window().BuyGoods(Kiosk(1));
  harness.RunFrames(2);
  Window().BuyGoods(Kiosk(4));
  EXPECT_EQ(log.Count("Can't find the sound!"), 1u) << "0.02 s after the one before";
  harness.RunFrames(1);
  Window().BuyGoods(Kiosk(1));
  EXPECT_EQ(log.Count("Can't find the sound!"), 2u);
}

TEST_F(WarehouseWindowTest, AWarehouseWithoutItsRowOpensNothingAndGoodsWithoutARowAreNotSold) {
  Own(1, 0);
  {
    // Kept aside so that it can be put back, since the second half of the test needs the warehouse
    // to open.
    auto row = buildings->warehouses["S1_01"];
    buildings->warehouses.erase("S1_01");
    engine::LogCapture log;
    Open();
    EXPECT_FALSE(Window().rootIsActive());
    EXPECT_TRUE(log.ContainsPart("Couldn't find warehouse info for tile S1_01"));
    buildings->warehouses["S1_01"] = row;
  }
  // GetGood now returns null for fish while the kiosk still lists it. The row is drawn, but with
  // no price it can't be bought.
  goods->goods.erase("fish");
  // Enough for five fish at the old price, so a shortage of money can't explain why nothing is
  // bought.
  Credit(100);
  Open();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_FALSE(Rows()[0].interactable) << "a price read as zero is no price";
  EXPECT_FALSE(Window().BuyAllButton()->interactable);
  EXPECT_FALSE(Window().BuyGoods(Kiosk(1)));
  HoldBuyAll();
  EXPECT_EQ(Kiosk(1).GoodsCount(), 0);
  EXPECT_EQ(Rub(), 100);
}

TEST_F(WarehouseWindowTest, AnOpenWindowIsRedrawnWhenWarehouseDataChange) {
  Own(1, 0);
  Open();
  // A Ref tests false once its object is destroyed, which is how the redraw is detected below.
  const engine::Ref<MDrawer> first = Window().drawersDict[0].second;
  Kiosk(1).SetGoodsCount(4);
  board->UpdateWarehouseData();
  // The check comes a frame later, when the old rows are gone. Unlike a refresh after a purchase,
  // this path replaces the drawers, and the new one shows 4 of 8 as 50%.
  harness.RunFrames(1);
  EXPECT_FALSE(first) << "a redraw makes the rows again";
  EXPECT_EQ(Rows()[0].stock, "50%");
}

}  // namespace warehouse_window_tests

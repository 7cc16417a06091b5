/*
 * Checks how goods are spread over the board's kiosks, counted, listed and sold on a lap. Tests
 * put kiosks into a state, give them stock, then call the board or the static GoodsManager
 * functions. Results are read back from kiosk counts, the recorded sale events, the notices and
 * the change in the RUB balance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GoodsManager.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/tests/TileWorld.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"

namespace goods_manager_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GoodsManagerTest : public TileWorldTest {
 protected:
  // Turns each sale event into one "goodID amount" string, so a single matcher checks order and
  // amounts together.
  GoodsManagerTest() {
    MEvent::Subscribe<PlayEvent_SellGoods>(this, [this](const PlayEvent_SellGoods& e) {
      sales.push_back(e.goodID + " " + std::to_string(e.amount));
    });
  }
  std::vector<std::string> sales;
};

TEST_F(GoodsManagerTest, GoodsGoToTheEmptiestAcquiredKioskFirst) {
  // Tiles 1, 3 and 6 sell fish, five at their first Capacity step; tile 6 stays neutral.
  auto& a = Kiosk(1);
  auto& b = Kiosk(3);
  auto& neutral = Kiosk(6);
  a.SetState(ETileState::Acquired);
  b.SetState(ETileState::Acquired);
  a.SetGoodsCount(3);
  neutral.SetGoodsCount(4);
  // Only the two acquired kiosks count: 2 x 5 = 10 places, less the 3 in stock, leaves 7. The
  // neutral kiosk's 4 changes neither figure.
  EXPECT_EQ(board->GetTotalCapacity("fish"), 10);
  EXPECT_EQ(board->GetTotalFreeSpace("fish"), 7);
  EXPECT_EQ(board->GetTotalFreeSpace("salt"), 0);

  // The empty kiosk b is filled first with 5, and the remaining 2 bring a from 3 to 5.
  board->AddGoods("fish", 7);
  EXPECT_EQ(b.GoodsCount(), 5);
  EXPECT_EQ(a.GoodsCount(), 5);
  EXPECT_EQ(neutral.GoodsCount(), 4);
  // Both kiosks are full now, so the extra 3 are dropped and the total stays at 10.
  board->AddGoods("fish", 3);
  EXPECT_EQ(a.GoodsCount() + b.GoodsCount(), 10);

  a.SetGoodsCount(1);
  b.SetGoodsCount(1);
  board->AddGoods("fish", 2);
  // Equal counts keep ring order: the first takes all it can.
  EXPECT_EQ(a.GoodsCount(), 3);
  EXPECT_EQ(b.GoodsCount(), 1);

  // With b captured, passing false still counts both kiosks, 3 + 1 = 4, while true leaves the
  // captured one out and gives 3.
  b.SetState(ETileState::Captured);
  EXPECT_EQ(board->GetGoodsCount("fish", false), 4);
  EXPECT_EQ(board->GetGoodsCount("fish", true), 3);
  EXPECT_EQ(board->GetGoodsCount("", false), 4);
  EXPECT_EQ(board->GetGoodsCount("salt", false), 0);
}

TEST_F(GoodsManagerTest, TheLapSaleAddsKiosksOfOneGoodsIntoOneNoticeOneEventAndOneIncome) {
  Kiosk(1).BuyTile(false, false);
  Kiosk(1).SetGoodsCount(7);  // Sales 2: keeps 5
  Kiosk(3).BuyTile(false, false);
  Kiosk(3).SetGoodsCount(1);
  Kiosk(8).BuyTile(false, false);  // kvass, empty
  Kiosk(6).SetGoodsCount(4);       // neutral: untouched and not in the board stock
  // Drops whatever the set-up recorded, so that only the sale's own notices are compared.
  notices.clear();
  const std::int32_t rub = Rub();
  GoodsManager::SellGoods(false);
  // Kiosk 1 sells 7 - 5 = 2 and kiosk 3 its single fish, merged into one sale of 3. An acquired
  // kiosk without stock still reports a sale of 0.
  EXPECT_THAT(sales, ElementsAre("fish 3", "kvass 0"));
  EXPECT_THAT(notices, ElementsAre("fish 8->5", "kvass 0->0"));
  EXPECT_EQ(Rub() - rub, 90) << "3 fish at 30, nothing for kvass";
  EXPECT_EQ(Kiosk(1).GoodsCount(), 5);
  EXPECT_EQ(Kiosk(6).GoodsCount(), 4);

  sales.clear();
  // Passing true ignores the amount a kiosk keeps, so the 5 fish left over from the first sale go
  // as well.
  GoodsManager::SellGoods(true);
  EXPECT_THAT(sales, ElementsAre("fish 5", "kvass 0"));
  EXPECT_EQ(Kiosk(1).GoodsCount(), 0);
}

TEST_F(GoodsManagerTest, TheIncomeIsTimesTheProfitFactorThenDoubledAfterADoubleRollEachCut) {
  authority->factor = 1.15f;
  // 99 x 1.15 = 113.85, cut to 113.
  EXPECT_EQ(GoodsManager::AdjustIncome(CurrencyContainer::RUB(99)).Get(EItemType::RUB).amount, 113);
  auto& heroObject = engine::GameObject::Create("hero");
  auto& token = heroObject.AddComponent<HeroBehaviour>();
  game->hero = &token;
  token.hasRolledDouble = true;
  // Doubling works on the already cut 113 and gives 226; doubling 113.85 before cutting would give
  // 227.
  EXPECT_EQ(GoodsManager::AdjustIncome(CurrencyContainer::RUB(99)).Get(EItemType::RUB).amount, 226);
  // Cleared before the object is destroyed, so the game is not left pointing at a dead hero.
  game->hero = nullptr;
  engine::Object::DestroyImmediate(&heroObject);
}

TEST_F(GoodsManagerTest, ALapWithoutAcquiredKiosksSellsNothingAndCreditsNothing) {
  const std::int32_t rub = Rub();
  GoodsManager::SellGoods(false);
  // No event at all here, unlike an acquired but empty kiosk, which reports an amount of 0.
  EXPECT_THAT(sales, IsEmpty());
  EXPECT_EQ(Rub(), rub);
}

TEST_F(GoodsManagerTest, TheBoardGoodsListAcquiredThenCapturedOnlyByAscendingSellPrice) {
  Kiosk(1).BuyTile(false, false);
  Kiosk(1).SetGoodsCount(2);
  Kiosk(3).BuyTile(false, false);
  Kiosk(3).CaptureTile();
  Kiosk(3).SetGoodsCount(4);
  Kiosk(8).BuyTile(false, false);
  Kiosk(8).CaptureTile();
  Kiosk(8).SetGoodsCount(1);
  // Fish adds the acquired 2 and the captured 4; its flag is false because one of its kiosks is
  // acquired. Kvass has only a captured kiosk, so its flag is true.
  EXPECT_THAT(GoodsManager::GetMapGoods(), ElementsAre(MapGoods{"kvass", 1, true}, MapGoods{"fish", 6, false}));
  EXPECT_EQ(GoodsManager::GetGoodsCount("fish"), 6) << "the acquired and the captured kiosk";
  // The one-goods count agrees with the list; goods only neutral kiosks sell, or without a row, are not listed.
  Kiosk(6).SetGoodsCount(5);
  for (const char* id : {"fish", "kvass", "salt", ""}) {
    SCOPED_TRACE(id);
    // Stays 0 for goods missing from the list, so the single count must be 0 for them too.
    std::int32_t listed = 0;
    for (const MapGoods& goods : GoodsManager::GetMapGoods())
      if (goods.goodsID == id) listed = goods.count;
    EXPECT_EQ(GoodsManager::GetMapGoodsCount(id), listed);
  }
  EXPECT_EQ(GoodsManager::GetMapGoodsCount("fish"), 6) << "the neutral kiosk's stock is not counted";
  notices.clear();
  GoodsManager::OnMapChanged();
  EXPECT_THAT(notices, ElementsAre(" 0->0"));
  game->map = nullptr;
  board->gameObject().SetActive(false);
}

TEST_F(GoodsManagerTest, TheBoardGoodsRecordsOfAStateAreDistinctInRingOrder) {
  const auto ids = [this](ETileState state) {
    std::vector<std::string> found;
    for (const auto& good : board->GetGoodInfos(state)) found.push_back(good->goodID);
    return found;
  };
  // Bought in the order 8, 3, 1 on purpose: the result starts with fish, so it follows the ring
  // and not the purchases, and two fish kiosks yield one record.
  Kiosk(8).BuyTile(false, false);  // kvass
  Kiosk(3).BuyTile(false, false);  // fish
  Kiosk(1).BuyTile(false, false);  // fish
  Kiosk(9).BuyTile(false, false);  // no row: sells nothing the catalogue knows
  EXPECT_THAT(ids(ETileState::Acquired), ElementsAre("fish", "kvass"));
  EXPECT_EQ(board->GetGoodInfos(ETileState::Acquired).front(), goods->goods.at("fish")) << "the catalogue's record";
  EXPECT_THAT(ids(ETileState::Neutral), ElementsAre("fish"));
  EXPECT_THAT(ids(ETileState::Captured), IsEmpty());
}

}  // namespace goods_manager_tests

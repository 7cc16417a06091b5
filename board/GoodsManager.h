#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "engine/Event.h"

// One goods on the board: its stock over all kiosks, and whether no kiosk selling it is acquired while
// one at least is captured.
struct MapGoods {
  std::string goodsID;
  std::int32_t count = 0;
  bool allCaptured = false;

  friend bool operator==(const MapGoods&, const MapGoods&) = default;
};

// The goods economy of the board: unit prices through the goods-price stacks and the running goods-price
// events, the lap sale of the acquired kiosks and the loss of the captured ones, the goods on the board
// and the notice of every change of a goods stock. Nothing is cached: a price is computed on each request.
class GoodsManager {
 public:
  // The goods id (empty after a map change), the board's total of it before the change and after.
  static inline engine::Event<const std::string&, std::int32_t, std::int32_t> OnGoodsChanged;

  // The row's price times the goods' price stack, then times (1 + amount) of each running price event
  // of the direction that names the goods, in the order they started; each product cut toward zero. A
  // goods id without a row prices at zero with an error.
  static CurrencyContainer GetGoodsBuyPrice(std::string_view goodsID);
  static CurrencyContainer GetGoodsSellPrice(std::string_view goodsID);

  // The lap sale: every acquired kiosk sells its Sales amount (all of its stock when withoutLimitations);
  // each goods is announced, reported and priced once, the income adjusted; "coin_short_0" plays and
  // the total is credited, flying from the HUD's goods bar when there is a HUD.
  static void SellGoods(bool withoutLimitations);
  // Every captured kiosk loses goods for the lap.
  static void LoseGoods();
  // Times the authority profit factor, then times 2 after a double roll; each cut toward zero.
  static CurrencyContainer AdjustIncome(const CurrencyContainer& income);
  // The board's stock of the goods over kiosks of every state; 0 without a board.
  static std::int32_t GetGoodsCount(std::string_view goodsID);

  // Reports a change of `count` (signed) already made to the stock; while a ChangeBatch is held, the
  // report waits for the batch to end.
  static void ChangeGoods(std::string_view goodsID, std::int32_t count);

  // Held over a run of stock changes (a buy-all fills one kiosk after another): the changes are announced
  // once for each goods when the outermost batch ends, with the board's totals before and after the run,
  // in the order the goods first changed.
  class ChangeBatch {
   public:
    ChangeBatch();
    ~ChangeBatch();
    ChangeBatch(const ChangeBatch&) = delete;
    ChangeBatch& operator=(const ChangeBatch&) = delete;
  };
  static void OnKioskAcquired(std::string_view goodsID) { ChangeGoods(goodsID, 0); }
  static void OnKisokCaptured(std::string_view goodsID) { ChangeGoods(goodsID, 0); }
  // The goods bar redraws: an empty goods id with 0 and 0.
  static void OnMapChanged();
  // The goods of acquired kiosks, then those only captured kiosks sell, by ascending unit sell price
  // (equal prices keep that order).
  static std::vector<MapGoods> GetMapGoods();
  // The count GetMapGoods gives the goods, 0 when it lists none, in one pass over the kiosks.
  static std::int32_t GetMapGoodsCount(std::string_view goodsID);
};

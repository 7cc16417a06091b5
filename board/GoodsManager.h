#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/currency/CurrencyContainer.h"
#include "engine/Event.h"

// The goods on the board: their prices, the lap sale and loss, and the notice that a kiosk's goods
// changed. It works over the current board's kiosks.
//
// Least form until goods trading lands: prices come from the goods records and the goods-price modifier
// stacks (no board event changes them), and the lap sale credits what it sells without popups.
class GoodsManager {
 public:
  // The goods id (empty after a map change), the board's total of it before the change and now.
  static inline engine::Event<const std::string&, std::int32_t, std::int32_t> OnGoodsChanged;

  // The record's price times the goods' price stack for that direction; none for an unknown id.
  static CurrencyContainer GetGoodsBuyPrice(std::string_view goodsID);
  static CurrencyContainer GetGoodsSellPrice(std::string_view goodsID);

  // Every acquired kiosk sells its goods for the lap (all of them when withoutLimitations), and the
  // income, adjusted as the kiosk adjusts its fee, is credited.
  static void SellGoods(bool withoutLimitations);
  // Every captured kiosk loses its goods for the lap.
  static void LoseGoods();

  static void ChangeGoods(std::string_view goodsID, std::int32_t delta);
  static void OnKioskAcquired(std::string_view goodsID) { ChangeGoods(goodsID, 0); }
  static void OnKisokCaptured(std::string_view goodsID) { ChangeGoods(goodsID, 0); }
};

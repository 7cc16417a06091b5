#include "board/GoodsManager.h"

#include <memory>

#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStack.h"
#include "engine/Log.h"
#include "goals/PlayEvent.h"

namespace {

CurrencyContainer Price(std::string_view goodsID, ETransactionType direction) {
  auto* locator = ServiceLocator::Instance();
  const auto goods = locator ? locator->Get<IGoodsController>() : nullptr;
  const auto good = goods ? goods->GetGood(goodsID) : nullptr;
  if (!good) return CurrencyContainer::None();
  const auto& price = direction == ETransactionType::Buy ? good->buyPrice : good->sellPrice;
  const auto key = std::make_shared<MSI_GoodsPrice>(direction, std::string(goodsID));
  return price * ModifierStacksManager::GetModifierStack(key)->GetValue();
}

}  // namespace

CurrencyContainer GoodsManager::GetGoodsBuyPrice(std::string_view goodsID) {
  return Price(goodsID, ETransactionType::Buy);
}

CurrencyContainer GoodsManager::GetGoodsSellPrice(std::string_view goodsID) {
  return Price(goodsID, ETransactionType::Sell);
}

void GoodsManager::SellGoods(bool withoutLimitations) {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired)) {
    const std::int32_t sold = withoutLimitations ? kiosk->SellAllGoods() : kiosk->SellGoods();
    if (sold <= 0) continue;
    const std::string goods = kiosk->GoodsID();
    const std::int32_t total = board->GetGoodsCount(goods, false);
    OnGoodsChanged.Raise(goods, total + sold, total);
    CurrencyOpArgs args;
    args.ObjectName = kiosk->tileID;
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = EMechanicDetail::Kiosk;
    args.ObjectLevel = kiosk->Level();
    Economy::Add(kiosk->AdjustIncome(GetGoodsSellPrice(goods) * sold), args);
    PlayEvent_SellGoods event;
    event.goodID = goods;
    event.amount = sold;
    MEvent::Trigger(event);
  }
}

void GoodsManager::LoseGoods() {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Captured))
    kiosk->LoseGoods();
}

void GoodsManager::ChangeGoods(std::string_view goodsID, std::int32_t delta) {
  const auto* board = MapBehaviour::inst();
  const std::int32_t total = board ? board->GetGoodsCount(goodsID, false) : 0;
  OnGoodsChanged.Raise(std::string(goodsID), total - delta, total);
}

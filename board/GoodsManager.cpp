/*
 * Prices, sells and counts the goods of the board's kiosks and tells the subscribers of
 * OnGoodsChanged about stock changes. The stock itself lives in the kiosks, and prices are worked
 * out on request from the goods row, the modifier stack and the running events. The one piece of
 * state kept here is the set of changes held back by open batches. A kiosk's stock has to change
 * before ChangeGoods is called, because that method reads the new total and derives the old one
 * from it.
 */
#include "board/GoodsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/GameEventManager.h"
#include "board/IBoardHud.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "board/TileIncome.h"
#include "board/events/GameEvent_ChangeGoodsPrice.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/ResourceLogger.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "economy/currency/ModifierStack.h"
#include "engine/HeldNotices.h"
#include "engine/Log.h"
#include "platform/MSound.h"
#include "player/IAuthorityController.h"

namespace {

CurrencyContainer Price(std::string_view goodsID, ETransactionType direction) {
  const auto goods = LocatedService<IGoodsController>();
  const auto good = goods ? goods->GetGood(goodsID) : nullptr;
  if (!good) {
    engine::Log::Error(fmt::format("[GoodsManager] No goods row for '{0}': its price is zero", goodsID));
    return CurrencyContainer::None();
  }
  const bool sell = direction == ETransactionType::Sell;
  const auto key = std::make_shared<MSI_GoodsPrice>(direction, std::string(goodsID));
  CurrencyContainer price = (sell ? good->sellPrice : good->buyPrice) * ModifierStacksManager::GetModifierStack(key)->GetValue();
  const std::string id(goodsID);
  // Events compound, each taking the price the one before it left: a row price of 10 with a stack
  // value of 1.5 gives 15, a first event of +50% makes it 22 and a second one 33. An event counts
  // only if it is set for this direction and names the goods.
  for (const auto& event : GameEventManager::RunningEvents<GameEvent_ChangeGoodsPrice>())
    if ((sell ? event->sellPrice : event->buyPrice) && event->ContainsArg(id)) price = event->ModifyPrice(price);
  return price;
}

// The ids of the distinct goods of the kiosks in the state, in board order.
std::vector<std::string> GoodsOf(const MapBehaviour& board, ETileState state) {
  std::vector<std::string> ids;
  for (const auto& good : board.GetGoodInfos(state)) ids.push_back(good->goodID);
  return ids;
}

}  // namespace

CurrencyContainer GoodsManager::GetGoodsBuyPrice(std::string_view goodsID) {
  return Price(goodsID, ETransactionType::Buy);
}

CurrencyContainer GoodsManager::GetGoodsSellPrice(std::string_view goodsID) {
  return Price(goodsID, ETransactionType::Sell);
}

CurrencyContainer GoodsManager::AdjustIncome(const CurrencyContainer& income) {
  // The temporary shared pointer lives until the call returns, so the raw pointer stays valid
  // throughout Adjust.
  return TileIncome::Adjust(income, LocatedService<IAuthorityController>().get());
}

void GoodsManager::SellGoods(bool withoutLimitations) {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  // A vector, not a map, so the goods are announced and logged in the order their kiosks come from
  // the board.
  std::vector<std::pair<std::string, std::int32_t>> sold;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired)) {
    const std::string goods = kiosk->GoodsID();
    auto entry = std::find_if(sold.begin(), sold.end(), [&](const auto& e) { return e.first == goods; });
    // The insertion may move the elements, so the iterator is taken anew from its result.
    if (entry == sold.end()) entry = sold.insert(sold.end(), {goods, 0});
    // Two kiosks selling 3 and 4 of one goods make a single entry of 7, hence one event, one
    // notice and one rounding of the income.
    entry->second += withoutLimitations ? kiosk->SellAllGoods() : kiosk->SellGoods();
  }
  const auto goodsRows = LocatedService<IGoodsController>();
  CurrencyContainer total = CurrencyContainer::None();
  for (const auto& [id, n] : sold) {
    PlayEvent_SellGoods event;
    event.goodID = id;
    event.amount = n;
    MEvent::Trigger(event);
    // All kiosks have sold by now, so the board's total is final: with 5 left and 7 sold,
    // subscribers hear of 12 going to 5. A goods that sold nothing is still announced, with equal
    // counts.
    ChangeGoods(id, -n);
    const CurrencyContainer income = AdjustIncome(GetGoodsSellPrice(id) * n);
    const auto row = goodsRows ? goodsRows->GetGood(id) : nullptr;
    ResourceLogger::Log("Goods sold", MFormat::GoodsIcon(row ? row->iconID : 0, false), income);
    total = total + income;
  }
  MSound::Play("coin_short_0");
  CurrencyOpArgs args;
  args.MechanicName = EMechanicName::Map;
  args.MechanicDetail = EMechanicDetail::Home;
  const auto hud = LocatedService<IBoardHud>();
  // A HUD that gives no position for the goods bar is treated like a missing HUD: the money is
  // added without particles.
  if (const auto bar = hud ? hud->GoodsContainerPosition() : std::nullopt)
    Economy::AddWithParticles(total, args, *bar);
  else
    Economy::Add(total, args);
}

void GoodsManager::LoseGoods() {
  auto* board = MapBehaviour::inst();
  if (!board) return;
  for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Captured)) kiosk->LoseGoods();
}

std::int32_t GoodsManager::GetGoodsCount(std::string_view goodsID) {
  const auto* board = MapBehaviour::inst();
  return board ? board->GetGoodsCount(goodsID, false) : 0;
}

namespace {

// The changes held back by the open batches: each goods once, with its summed change.
using GoodsChange = std::pair<std::string, std::int32_t>;

engine::HeldNotices<GoodsChange>& HeldChanges() {
  // Built on first use and shared by all batches. The first function merges a new change into a
  // known one, the second delivers a held change through ChangeGoods, which reads the board's
  // total at that moment.
  static engine::HeldNotices<GoodsChange> held(
      engine::HeldNotices<GoodsChange>::JoinWith::Any,
      [](GoodsChange& known, const GoodsChange& change) {
        // Changes of +3 and +2 to one goods become a single +5; false means this entry is for
        // another goods.
        if (known.first != change.first) return false;
        known.second += change.second;
        return true;
      },
      [](const GoodsChange& change) { GoodsManager::ChangeGoods(change.first, change.second); });
  return held;
}

}  // namespace

void GoodsManager::ChangeGoods(std::string_view goodsID, std::int32_t count) {
  // Without subscribers a change is dropped, not held, so one who subscribes later in an open
  // batch does not hear of it.
  if (OnGoodsChanged.SubscriberCount() == 0) return;
  if (auto& held = HeldChanges(); held.Holding() && held.Hold({std::string(goodsID), count})) return;
  // With 12 on the board and a count of 5 the notice says 7 to 12. A count of 0 gives equal
  // numbers, which still tells listeners to look at the goods again.
  const std::int32_t after = GetGoodsCount(goodsID);
  OnGoodsChanged.Raise(std::string(goodsID), after - count, after);
}

GoodsManager::ChangeBatch::ChangeBatch() { HeldChanges().Open(); }

GoodsManager::ChangeBatch::~ChangeBatch() { HeldChanges().Close(); }

// Raised at once even while a batch is open, since it does not pass through the held changes.
void GoodsManager::OnMapChanged() {
  if (OnGoodsChanged.SubscriberCount() == 0) return;
  OnGoodsChanged.Raise(std::string(), 0, 0);
}

std::vector<MapGoods> GoodsManager::GetMapGoods() {
  std::vector<MapGoods> goods;
  const auto* board = MapBehaviour::inst();
  if (!board) return goods;
  const auto acquired = GoodsOf(*board, ETileState::Acquired);
  for (const auto& id : acquired) goods.push_back({id, GetGoodsCount(id), false});
  // A goods sold by both acquired and captured kiosks is already in the list, so it is skipped
  // here and keeps allCaptured false.
  for (const auto& id : GoodsOf(*board, ETileState::Captured))
    if (std::find(acquired.begin(), acquired.end(), id) == acquired.end()) goods.push_back({id, GetGoodsCount(id), true});
  std::vector<std::pair<CurrencyContainer, MapGoods>> priced;
  // Each price is computed once here and not again in every comparison. Reading goodsID beside
  // std::move(g) is fine: the move happens only when the pair is built, after the price is known.
  for (auto& g : goods) priced.emplace_back(GetGoodsSellPrice(g.goodsID), std::move(g));
  std::stable_sort(priced.begin(), priced.end(),
                   [](const auto& a, const auto& b) { return a.first.CompareTo(b.first) < 0; });
  goods.clear();
  for (auto& [price, g] : priced) goods.push_back(std::move(g));
  return goods;
}

std::int32_t GoodsManager::GetMapGoodsCount(std::string_view goodsID) {
  const auto* board = MapBehaviour::inst();
  if (!board) return 0;
  // No listed goods has an empty id.
  if (goodsID.empty()) return 0;
  // Listed are the goods of the kiosks someone holds, and only goods with a row.
  bool listed = false;
  std::int32_t total = 0;
  for (auto* tile : board->GetTiles(ETileType::Trade)) {
    const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(tile);
    if (!kiosk || kiosk->GoodsID() != goodsID || kiosk->GetTileState() == ETileState::Neutral) continue;
    total += kiosk->GoodsCount();
    listed = true;
  }
  const auto goods = LocatedService<IGoodsController>();
  // The row is looked up only if some kiosk matched; a goods without a row counts as 0 whatever
  // the kiosks hold.
  return listed && goods && goods->GetGood(goodsID) ? total : 0;
}

/*
 * Lets the player buy stock for owned kiosks that sell a warehouse's goods. OnShow fixes the set
 * of kiosks, Draw builds their rows from scratch, and Refresh later compares each kiosk's current
 * state with the one remembered in _drawnRows and refills only the rows that differ. drawersDict
 * and _drawnRows run in parallel, so one index must mean the same kiosk in both. Purchases add to
 * two counters, which ReportSpending clears on hide, pause or quit, sending the roubles as one
 * aggregated change.
 */
#include "board/windows/WarehouseWindow.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "board/GoodsManager.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IMapLocalizationProvider.h"
#include "board/MapBehaviour.h"
#include "board/MapTile_Kiosk.h"
#include "board/MapTile_Plain.h"
#include "board/windows/BannerDrawer.h"
#include "core/MEvent.h"
#include "core/MFormat.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IGoodsController.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/MSound.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IMonetizationLocalizationProvider.h"
#include "ui/MButton.h"
#include "ui/MButtonData.h"
#include "ui/drawers/MContainer.h"
#include "ui/drawers/MDrawer.h"

namespace {

// The bar's share of stock: 3 of 12 gives 0.25. A capacity below 1 counts as 1, which avoids a
// division by zero.
float Fill(std::int32_t count, std::int32_t capacity) {
  return static_cast<float>(count) / static_cast<float>(std::max(capacity, 1));
}

// Stock against capacity as a whole percentage; a half goes to the even neighbour.
std::string Percent(std::int32_t count, std::int32_t capacity) {
  // Worked in double so that halves stay exact: 1 of 8 is 12.5 and shows "12%", 3 of 8 is 37.5 and
  // shows "38%".
  const double share = static_cast<double>(count) * 100.0 / std::max(capacity, 1);
  return std::to_string(static_cast<std::int64_t>(std::nearbyint(share))) + "%";
}

}  // namespace

// Each goods' buy price and whether it has a row, read once per redraw: the rows share a few goods.
class WarehouseGoodsPrices {
 public:
  struct Entry {
    std::string goodsID;
    CurrencyContainer price;
    bool hasRow = false;
  };

  // The controller is borrowed, so it must outlive this object. Draw and Refresh each make a new
  // local one, so a price is never carried over from an earlier redraw.
  explicit WarehouseGoodsPrices(const IGoodsController* goods) : goods_(goods) {}

  // Searches the entries read so far and looks the goods up only on a miss. Goods without a row
  // are stored too, so they are not looked up again either.
  const Entry& Of(const std::string& goodsID) {
    for (const Entry& known : known_)
      if (known.goodsID == goodsID) return known;
    known_.push_back({goodsID, GoodsManager::GetGoodsBuyPrice(goodsID), goods_ && goods_->GetGood(goodsID)});
    return known_.back();
  }

 private:
  const IGoodsController* goods_;
  // A deque keeps the entries handed out in place as more are read.
  std::deque<Entry> known_;
};

// The controller is located before the base Awake, so whatever the base runs from there already
// finds it.
void WarehouseWindow::Awake() {
  _goodsController = LocatedService<IGoodsController>();
  TileWindow::Awake();
}

void WarehouseWindow::Init() {
  TileWindow::Init();
  if (buyAllButton) {
    buyAllButton->RegisterAs(BuyAllButtonId);
    // The callback holds a Ref and tests it, so a hold that fires after the window is gone does
    // nothing.
    buyAllButton->OnHoldSet([self = engine::Ref<WarehouseWindow>(this)] {
      if (self) self->BuyAll();
    });
  }
  SetBackButtonId("warehouse_button_back");
}

// Looked up again on each call and not cached. Null means no warehouse or no provider, and callers
// must check for it.
std::shared_ptr<const WarehouseInfo> WarehouseWindow::Info() const {
  const MapTile_Warehouse* warehouse = data.warehouse.get();
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  return warehouse && buildings ? buildings->GetWarehouseInfo(warehouse->tileID) : nullptr;
}

bool WarehouseWindow::HasGoodsRow(const std::string& goodsID) const {
  return _goodsController && _goodsController->GetGood(goodsID);
}

// The kiosk list must be filled before Draw, which builds its rows from it. Kiosks acquired later
// do not appear until the window is shown again.
void WarehouseWindow::OnShow() {
  ResetBuyAllButton();
  acquiredKiosks.clear();
  const auto info = Info();
  if (auto* board = MapBehaviour::inst(); board && info)
    for (auto* kiosk : board->GetTiles<MapTile_Kiosk>(ETileType::Trade, ETileState::Acquired))
      if (std::find(info->goods.begin(), info->goods.end(), kiosk->GoodsID()) != info->goods.end())
        acquiredKiosks.emplace_back(kiosk);
  _buyedInInteraction = 0;
  _spentInInteraction = 0;
  Draw();
  TileWindow::OnShow();
  if (scrollRect) scrollRect->SetValue(1);
}

void WarehouseWindow::OnHide() {
  ReportSpending();
  TileWindow::OnHide();
}

void WarehouseWindow::OnApplicationPause(bool paused) {
  if (paused) ReportSpending();
}

void WarehouseWindow::OnApplicationQuit() { ReportSpending(); }

// The guard tests units, not roubles: units paid for with events leave the rouble count at zero,
// so nothing is sent but both counters still restart. Three units at 40 roubles are sent as -120.
// A second call with no purchase in between returns at once, so a pause followed by a close does
// not report twice.
void WarehouseWindow::ReportSpending() {
  if (_buyedInInteraction <= 0) return;
  if (_spentInInteraction > 0) {
    CurrencyOpArgs args;
    args.MechanicName = EMechanicName::Map;
    args.MechanicDetail = EMechanicDetail::Kiosk;
    Economy::RubChangedAggregated(-_spentInInteraction, args);
  }
  _buyedInInteraction = 0;
  _spentInInteraction = 0;
}

// Goods are the outer loop, so they set the order: with goods A, B and kiosks K1 (B), K2 (A) the
// result is K2, K1. The search in `listed` keeps a kiosk from getting two rows when a goods ID is
// repeated.
std::vector<MapTile_Kiosk*> WarehouseWindow::ListedKiosks(const WarehouseInfo& info) const {
  std::vector<MapTile_Kiosk*> listed;
  for (const auto& goodsID : info.goods)
    for (const auto& kiosk : acquiredKiosks)
      if (kiosk && kiosk->GoodsID() == goodsID &&
          std::find(listed.begin(), listed.end(), kiosk.get()) == listed.end())
        listed.push_back(kiosk.get());
  return listed;
}

WarehouseWindow::RowState WarehouseWindow::StateOf(const MapTile_Kiosk& kiosk, const CurrencyContainer& price,
                                                   bool hasRow) const {
  // One reading supplies all the stock figures. They are matched to RowState's fields by position,
  // and several share a type, so a reordering there must be repeated here or values would swap
  // silently.
  const MapTile_Kiosk::StockReading stock = kiosk.ReadStock();
  return {stock.count, stock.capacity, stock.sales, stock.level, price, hasRow, data.interactable};
}

std::vector<std::any> WarehouseWindow::RowValues(MapTile_Kiosk& kiosk, const RowState& state, DrawnRow& drawn,
                                                 bool fresh) {
  const auto isFull = [](const RowState& of) { return of.capacity - of.count <= 0; };
  // A kiosk whose goods have no row is not sold to: its price would read zero.
  const auto canBuy = [&isFull](const RowState& of) {
    return of.windowInteractable && !isFull(of) && of.hasRow;
  };
  const bool full = isFull(state);
  const bool interactable = canBuy(state);
  // The name depends on the level alone, so it is rebuilt only for a new level. This and the next
  // two checks compare with the previous state, which `drawn` still holds.
  if (fresh || drawn.state.level != state.level)
    drawn.name = kiosk.kioskNameLocalized() + ", " + tile_windows::LevelShortText(state.level);
  if (fresh || isFull(drawn.state) != full) {
    const auto texts = LocatedService<IMonetizationLocalizationProvider>();
    drawn.buyLabel = texts ? (full ? texts->MaxLocalized() : texts->BuyGoodsLocalized()) : std::string();
  }
  // The price text also depends on whether the row can be bought from, so it is remade when the
  // kiosk fills up even though the price is the same.
  if (fresh || !(drawn.state.price == state.price) || canBuy(drawn.state) != interactable)
    drawn.priceLabel = MFormat::CurrencyContainer(state.price, false, !interactable, false);
  // Must stay after the comparisons above; set earlier, they would compare the state with itself
  // and keep stale texts.
  drawn.state = state;
  const engine::Ref<WarehouseWindow> self(this);
  const engine::Ref<MapTile_Kiosk> target(&kiosk);
  UIAction buy([self, target] {
    if (self && target) self->BuyGoods(*target);
  });
  // The row takes these by position: name, sales, stock percentage, buy button.
  return {drawn.name, std::to_string(state.sales), Percent(state.count, state.capacity),
          MButtonData(buy, std::vector<std::string>{drawn.buyLabel, drawn.priceLabel}, interactable)};
}

void WarehouseWindow::FillRow(MDrawer& row, MapTile_Kiosk& kiosk, const RowState& state, DrawnRow& drawn,
                              bool first) {
  if (first) {
    row.Init(RowValues(kiosk, state, drawn, true));
  } else {
    row.Refresh(RowValues(kiosk, state, drawn, false));
  }
  row.SetProgress(Fill(state.count, state.capacity));
  if (first) row.Draw();
  if (_colorPresetBundle) row.SetProgressbarColor(_colorPresetBundle->GetMainColor(EMainColors::Fresh));
}

// Full rebuild, for when the set of rows may differ; Refresh is the cheaper path for changed
// stock.
void WarehouseWindow::Draw() {
  for (auto& container : kioskContainersT)
    if (container) engine::Object::Destroy(container->gameObject());
  for (auto& [kiosk, row] : drawersDict)
    if (row) engine::Object::Destroy(row->gameObject());
  // Cleared together to keep the indexes matched, and only after the objects are destroyed, since
  // these lists are how they are reached.
  drawersDict.clear();
  _drawnRows.clear();
  kioskContainersT.clear();
  const auto info = Info();
  if (!info) return;
  if (bannerDrawer) bannerDrawer->Draw(info->bannerImageID, ETileType::Store).Forget();

  // The picture and price at the top stand for the first goods only, even when the rows below sell
  // several.
  const std::string mainGoods = info->goods.empty() ? std::string() : info->goods.front();
  const auto good = _goodsController ? _goodsController->GetGood(mainGoods) : nullptr;
  if (goodsImage) {
    const auto art = VezaDB::inst();
    goodsImage->SetSprite(good && art ? art->GetGoodIconSprite(good.get()) : nullptr);
  }
  if (buyPriceText)
    buyPriceText->SetText(
        MFormat::CurrencyWithIcon(GoodsManager::GetGoodsBuyPrice(mainGoods).GetFirstCurrency(), true, false, false));

  const std::vector<MapTile_Kiosk*> listed = ListedKiosks(*info);
  if (noGoodsDrawer) noGoodsDrawer->SetActive(listed.empty());
  if (topGroup) topGroup->SetActive(!listed.empty());
  // Four rows leave the scrollbar disabled; a fifth enables it.
  if (scrollRect) scrollRect->SetInteractable(listed.size() > 4);

  if (!_colorPresetBundle) _colorPresetBundle = LocatedService<ColorPresetBundle>();
  WarehouseGoodsPrices prices(_goodsController.get());
  for (MapTile_Kiosk* kiosk : listed) {
    // Without a template or a container no row is made, drawersDict stays empty and the buy-all
    // button is hidden below.
    if (!drawerPrefab || !goodsGroupContainerT) break;
    MDrawer& row = engine::Instantiate(*drawerPrefab, goodsGroupContainerT.get());
    // Woken before it is filled, so its buttons keep the state the values give them.
    row.gameObject().SetActive(true);
    DrawnRow drawn;
    drawn.goodsID = kiosk->GoodsID();
    const auto& goods = prices.Of(drawn.goodsID);
    FillRow(row, *kiosk, StateOf(*kiosk, goods.price, goods.hasRow), drawn, true);
    if (!row.buttonArray.empty() && row.buttonArray.front())
      row.buttonArray.front()->RegisterAs("warehouse_button_buy_" + kiosk->tileID);
    // Both lists grow in the same step, which keeps a row and its remembered state at one index.
    drawersDict.emplace_back(kiosk, &row);
    _drawnRows.push_back(std::move(drawn));
  }
  // Comes last because it adds up the rows just recorded, reusing the prices already read.
  DrawBuyAllButton(*info, prices);
}

void WarehouseWindow::Refresh() {
  WarehouseGoodsPrices prices(_goodsController.get());
  // Makes the indexing below valid whatever the earlier size; entries added here are blank and get
  // their goods ID in the loop.
  _drawnRows.resize(drawersDict.size());
  for (std::size_t i = 0; i < drawersDict.size(); ++i) {
    auto& [kiosk, row] = drawersDict[i];
    if (!kiosk || !row) continue;
    DrawnRow& drawn = _drawnRows[i];
    if (drawn.goodsID.empty()) drawn.goodsID = kiosk->GoodsID();
    const auto& goods = prices.Of(drawn.goodsID);
    const RowState state = StateOf(*kiosk, goods.price, goods.hasRow);
    // If one kiosk of six gained a unit and nothing else changed, one row is refilled and five are
    // left alone.
    if (state == drawn.state) continue;
    FillRow(*row, *kiosk, state, drawn, false);
  }
  if (const auto info = Info()) DrawBuyAllButton(*info, prices);
}

void WarehouseWindow::DrawBuyAllButton(const WarehouseInfo& info, WarehouseGoodsPrices& prices) {
  if (!buyAllButton) return;
  static_cast<void>(info);
  // Shown while a kiosk is listed; it fills every listed kiosk with room by one unit of its own goods, so
  // its total is the sum of their prices. The rows were just drawn from their kiosks' stock.
  std::int32_t open = 0;
  CurrencyContainer total;
  for (std::size_t i = 0; i < drawersDict.size() && i < _drawnRows.size(); ++i) {
    const DrawnRow& drawn = _drawnRows[i];
    const WarehouseGoodsPrices::Entry& price = prices.Of(drawn.goodsID);
    // Skips kiosks that are gone, goods without a row and full kiosks. With prices 40, 40 and 55
    // and the second kiosk full, the total is 95.
    if (!drawersDict[i].first || !price.hasRow || drawn.state.capacity - drawn.state.count <= 0) continue;
    ++open;
    total = total + price.price;
  }
  const bool interactable = open > 0;
  // With no rows the button is hidden; with rows that are all full it stays visible but disabled.
  buyAllButton->gameObject().SetActive(!drawersDict.empty());
  const auto texts = LocatedService<IMapLocalizationProvider>();
  std::vector<std::string> labels{texts ? texts->WarehouseButtonBuyAllLocalized() : std::string(),
                                  MFormat::CurrencyContainer(total, true, !interactable, false)};
  buyAllButton->Refresh(MButtonData(std::move(labels), interactable));
}

MButton* WarehouseWindow::TryGetBuyButton(const std::string& kioskId) const {
  for (const auto& [kiosk, row] : drawersDict) {
    if (!kiosk || !row) continue;
    if (!kioskId.empty() && kiosk->tileID != kioskId) continue;
    // The first matching live row decides: if it has no buttons the result is null and later rows
    // are not tried.
    return row->buttonArray.empty() ? nullptr : row->buttonArray.front().get();
  }
  return nullptr;
}

void WarehouseWindow::ResetBuyAllButton() {
  if (buyAllButton) buyAllButton->ResetButton();
}

// The checks run from goods row to balance to the kiosk itself, and a failure at any of them
// leaves the counters untouched and triggers no purchase event.
bool WarehouseWindow::BuyGoods(MapTile_Kiosk& kiosk) {
  const std::string goodsID = kiosk.GoodsID();
  if (!HasGoodsRow(goodsID)) {
    engine::Log::Error("[WarehouseWindow] No goods row " + goodsID + " for kiosk " + kiosk.tileID);
    return false;
  }
  const CurrencyContainer price = GoodsManager::GetGoodsBuyPrice(goodsID);
  if (!Economy::CanBuy(price)) {
    tile_windows::NotEnoughCurrency(price, "Goods" + engine::Enum::ToString(ETileType::Trade));
    return false;
  }
  if (!kiosk.BuyGoods(1)) return false;
  Refresh();
  PlayBuySound();
  _buyedInInteraction += 1;
  // Only roubles paid without an event are counted, since ReportSpending would otherwise report
  // the same spending again.
  if (!MapTile_Kiosk::PaysGoodsWithEvents(price)) _spentInInteraction += price.Get(EItemType::RUB).amount;
  PlayEvent_BuyGoods bought;
  bought.goodID = goodsID;
  bought.amount = 1;
  MEvent::Trigger(bought);
  return true;
}

void WarehouseWindow::BuyAll() {
  const auto info = Info();
  if (!info || info->goods.empty()) return;
  // Every listed kiosk with room takes one unit of its own goods, in the rows' order. Too little for the
  // first of them opens the not-enough flow for the whole; a later kiosk the balance can no longer pay opens
  // it for itself and buys nothing.
  std::vector<std::size_t> open;
  // Free space is asked of the kiosk now, not taken from the drawn state, so a kiosk that filled
  // up since the last redraw is left out.
  for (std::size_t i = 0; i < drawersDict.size() && i < _drawnRows.size(); ++i)
    if (drawersDict[i].first && HasGoodsRow(_drawnRows[i].goodsID) && drawersDict[i].first->FreeSpace() > 0)
      open.push_back(i);
  if (open.empty()) return;
  const CurrencyContainer first = GoodsManager::GetGoodsBuyPrice(_drawnRows[open.front()].goodsID);
  if (!Economy::CanBuy(first)) {
    tile_windows::NotEnoughCurrency(first, "All Goods");
    return;
  }
  std::vector<std::pair<std::string, std::int32_t>> boughtByGoods;
  std::int32_t bought = 0;
  {
    // The goods bar and the currency bar hear of the repeat once, not once for each kiosk.
    GoodsManager::ChangeBatch goodsBatch;
    Economy::CurrencyEventBatch currencyBatch;
    for (const std::size_t i : open) {
      const std::string& goods = _drawnRows[i].goodsID;
      const CurrencyContainer price = GoodsManager::GetGoodsBuyPrice(goods);
      // A failed purchase skips just this kiosk; the loop goes on, so a cheaper one further down
      // can still be filled.
      if (!drawersDict[i].first || !drawersDict[i].first->BuyGoods(1, price)) continue;
      ++bought;
      if (!MapTile_Kiosk::PaysGoodsWithEvents(price)) _spentInInteraction += price.Get(EItemType::RUB).amount;
      // Counts units by goods in the order first bought: A, B, A becomes A 2, B 1, and so two
      // events.
      auto entry = std::find_if(boughtByGoods.begin(), boughtByGoods.end(),
                                [&goods](const auto& counted) { return counted.first == goods; });
      if (entry == boughtByGoods.end())
        boughtByGoods.emplace_back(goods, 1);
      else
        ++entry->second;
    }
  }
  _buyedInInteraction += bought;
  // One purchase of each goods bought; a repeat that filled nothing is no purchase.
  for (const auto& [goods, amount] : boughtByGoods) {
    PlayEvent_BuyGoods event;
    event.goodID = goods;
    event.amount = amount;
    MEvent::Trigger(event);
  }
  // One refresh after the whole pass, not one for each kiosk.
  Refresh();
  PlayBuySound();
}

// Limits how often the sound starts while purchases repeat quickly. With the default 0.025 s,
// calls at 0, 0.01, 0.02 and 0.03 s play at 0 and 0.03. Skipped calls do not move the stored time,
// so steady repeats cannot silence it for good. Unscaled time keeps the spacing independent of the
// game's time scale.
void WarehouseWindow::PlayBuySound() {
  const float now = engine::Time::unscaledTime();
  if (now - _lastSoundPlayTime < _soundIntervalSeconds) return;
  MSound::Play(buyGoodsSoundRef);
  _lastSoundPlayTime = now;
}

/*
 * Keeps a kiosk's stock, level, income and enemy character on top of the tile's stored record. The
 * record holds upgrade steps rather than stats, so capacity, sales and fee are looked up in the
 * building row's tables at each reading. Methods that trade or lose goods write the new count
 * first and then redraw, and some also pass the change on to GoodsManager. Drawing a captured
 * kiosk starts an asynchronous load of its enemy character, and drawing it in another state
 * removes that character.
 */
#include "board/MapTile_Kiosk.h"

#include <algorithm>
#include <map>
#include <variant>

#include <fmt/format.h>

#include "board/Game.h"
#include "board/GoodsManager.h"
#include "board/IBoardHud.h"
#include "board/IBuildingsDataProvider.h"
#include "board/IMapLocalizationProvider.h"
#include "board/windows/KioskWindow.h"
#include "characters/DromakSO.h"
#include "characters/model/DromakBehaviour.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "core/playevents/PlayEvent.h"
#include "economy/currency/Economy.h"
#include "economy/currency/IGoodsController.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "fight/IMobGenerationService.h"
#include "platform/MSound.h"
#include "ui/components/ObjectProgressbar.h"

namespace {

// A missing table, a step without a value and a value of another type all read as 0, so a caller
// cannot tell them from a real 0.
std::int32_t IntAt(const StatContainerBase* table, std::int32_t step) {
  if (!table) return 0;
  const auto value = table->GetValue(step);
  const auto* number = value ? std::get_if<std::int32_t>(&*value) : nullptr;
  return number ? *number : 0;
}

using StatSteps = std::map<EStatType, std::int32_t>;

// The recorded upgrade step of the stat; 0 (read as the table's first) when none is recorded.
std::int32_t StepIn(const StatSteps& steps, EStatType stat) {
  const auto found = steps.find(stat);
  return found == steps.end() ? 0 : found->second;
}

// 1 plus (step − 1) over every recorded upgrade step.
std::int32_t LevelOf(const StatSteps& steps) {
  // Recorded steps of 3 and 2 give 1 + 2 + 1 = 4, and no recorded steps give 1.
  std::int32_t sum = 1;
  for (const auto& [stat, step] : steps) sum += step - 1;
  return sum;
}

// The stat's upgradable table at its recorded step.
std::int32_t UpgradableAt(const KioskInfo& info, const StatSteps& steps, EStatType stat) {
  return IntAt(info.GetUpgradableStat(stat), StepIn(steps, stat));
}

// The currency counterpart of IntAt, with an empty bag in place of 0 for the same three cases.
CurrencyContainer BagAt(const StatContainerBase* table, std::int32_t level) {
  if (!table) return CurrencyContainer::None();
  const auto value = table->GetValue(level);
  const auto* bag = value ? std::get_if<CurrencyContainer>(&*value) : nullptr;
  return bag ? *bag : CurrencyContainer::None();
}

}  // namespace

void MapTile_Kiosk::OnCreated() {
  MapTile_Earning::OnCreated();
  // Fetched once and kept. Without it GetGoodsInfo and GetGoodSprite return nothing, and BuyGoods
  // treats the goods as having no record.
  _goodsController = LocatedService<IGoodsController>();
}

std::shared_ptr<const KioskInfo> MapTile_Kiosk::Info(bool report) const {
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  auto info = buildings ? buildings->GetKioskInfo(tileID) : nullptr;
  if (!info && report) engine::Log::Error("Couldn't find kiosk info for tile " + tileID);
  return info;
}

std::string MapTile_Kiosk::GoodsID() const {
  const auto info = Info(false);
  return info ? info->goods : std::string();
}

std::shared_ptr<const GoodInfo> MapTile_Kiosk::GetGoodsInfo() const {
  const auto info = Info();
  if (!info || !_goodsController) return nullptr;
  return _goodsController->GetGood(info->goods);
}

std::shared_ptr<engine::Sprite> MapTile_Kiosk::GetGoodSprite() const {
  const auto info = Info(false);
  const auto good = info && _goodsController ? _goodsController->GetGood(info->goods) : nullptr;
  const auto art = VezaDB::inst();
  return good && art ? art->GetGoodIconSprite(good.get()) : nullptr;
}

std::string MapTile_Kiosk::kioskNameLocalized() const {
  const auto texts = LocatedService<IMapLocalizationProvider>();
  // Without the text service the tile's id stands in for the name.
  return texts ? texts->GetTochkaNameLocalized(tileID) : tileID;
}

BannerImage MapTile_Kiosk::GetBannerImage() const {
  const auto info = Info(false);
  return info ? BannerImage::FromID(info->bannerImageID) : BannerImage::None;
}

// Both read the record's steps in place: the rows of an open warehouse ask for them on every refresh.
std::int32_t MapTile_Kiosk::Step(EStatType stat) const {
  return StepIn(TileDataOf<TileData>()->UpgradableStatValues, stat);
}

std::int32_t MapTile_Kiosk::level() const { return LevelOf(TileDataOf<TileData>()->UpgradableStatValues); }

std::int32_t MapTile_Kiosk::MaxLevel() const {
  const auto buildings = LocatedService<IBuildingsDataProvider>();
  const auto row = buildings ? buildings->GetBuildingsData(tileID) : nullptr;
  return row ? row->Levels : 0;
}

std::int32_t MapTile_Kiosk::GetCapacity() const {
  const auto info = Info(false);
  return info ? UpgradableAt(*info, TileDataOf<TileData>()->UpgradableStatValues, EStatType::Capacity) : 0;
}

MapTile_Kiosk::StockReading MapTile_Kiosk::ReadStock() const {
  // All four figures come from this one record, so they agree with each other. Without a building
  // row the count and level are still filled in, while capacity and sales stay at 0.
  const auto record = TileDataOf<KioskTileData>();
  StockReading reading;
  reading.count = record->GoodsCount;
  reading.level = LevelOf(record->UpgradableStatValues);
  if (const auto info = Info(false)) {
    reading.capacity = UpgradableAt(*info, record->UpgradableStatValues, EStatType::Capacity);
    reading.sales = UpgradableAt(*info, record->UpgradableStatValues, EStatType::Sales);
  }
  return reading;
}

std::int32_t MapTile_Kiosk::GetSales() const {
  const auto info = Info(false);
  return info ? UpgradableAt(*info, TileDataOf<TileData>()->UpgradableStatValues, EStatType::Sales) : 0;
}

CurrencyContainer MapTile_Kiosk::Fee(const KioskInfo& info) const {
  // The fee goes by the overall level, while capacity and sales go by their own steps: steps of 3
  // and 2 read the fee at level 4.
  return BagAt(info.GetStat(EStatType::Fee), level());
}

CurrencyContainer MapTile_Kiosk::LevelFee() const {
  const auto info = Info(false);
  return info ? Fee(*info) : CurrencyContainer::None();
}

std::int32_t MapTile_Kiosk::GoodsCount() const {
  return TileDataOf<KioskTileData>()->GoodsCount;
}

// Stores the count as given, without limits or a redraw; callers such as AddGoods and LoseGoods
// work out the bounds and call Draw.
void MapTile_Kiosk::SetGoodsCount(std::int32_t count) {
  auto record = TileDataOf<KioskTileData>();
  record->GoodsCount = count;
  StoreTileData(std::move(record));
}

std::optional<::MobData> MapTile_Kiosk::GetMobData() const {
  return TileDataOf<KioskTileData>()->MobData;
}

void MapTile_Kiosk::SetMobData(std::optional<::MobData> gang) {
  auto record = TileDataOf<KioskTileData>();
  record->MobData = std::move(gang);
  StoreTileData(std::move(record));
}

bool MapTile_Kiosk::BuyGoods(std::int32_t count) { return BuyGoods(count, std::nullopt); }

bool MapTile_Kiosk::BuyGoods(std::int32_t count, const std::optional<CurrencyContainer>& unitPrice) {
  const std::int32_t capacity = GetCapacity();
  if (GoodsCount() >= capacity) {
    SetGoodsCount(capacity);
    return false;
  }
  const std::string goods = GoodsID();
  // Tested before a price is asked for, so goods without a record are neither priced nor charged.
  if (!_goodsController || !_goodsController->GetGood(goods)) {
    engine::Log::Error(fmt::format("[MapTile_Kiosk] No goods record {0} for tile {1}", goods, tileID));
    return false;
  }
  // A unit price from the caller wins over the current one, which keeps a run of purchases at one
  // price even if the goods' price moves in between.
  const CurrencyContainer price = (unitPrice ? *unitPrice : GoodsManager::GetGoodsBuyPrice(goods)) * count;
  if (!Economy::CanBuy(price)) {
    if (const auto hud = LocatedService<IBoardHud>()) hud->NotEnoughCurrencyPopup(price, "Goods " + goods);
    return false;
  }
  auto purchase = std::make_shared<BuyItemInfo>();
  purchase->purchaseItemID = tileID;
  purchase->MechanicName = EMechanicName::Map;
  purchase->MechanicDetail = EMechanicDetail::Store;
  // Every refusal has returned by here, so the payment is followed by both the tile's count and
  // GoodsManager's. The last argument decides whether the payment raises its currency events now.
  Economy::Buy(price, purchase, PaysGoodsWithEvents(price));
  SetGoodsCount(GoodsCount() + count);
  GoodsManager::ChangeGoods(goods, count);
  Draw();
  return true;
}

bool MapTile_Kiosk::PaysGoodsWithEvents(const CurrencyContainer& price) {
  // A price of 50 roubles answers false, and 50 roubles plus 1 of another currency answers true.
  // An entry of another currency with amount 0 does not count.
  for (const auto& [type, currency] : price.dict)
    if (type != EItemType::RUB && currency.amount != 0) return true;
  return false;
}

std::int32_t MapTile_Kiosk::AddGoods(std::int32_t count) {
  const std::int32_t held = GoodsCount();
  // With 8 held and a capacity of 10, adding 5 applies 2 and adding -20 applies -8. An over-full
  // kiosk has negative free space, so with 12 held even a positive count applies -2 and brings the
  // stock back to 10.
  const std::int32_t applied = std::max(-held, std::min(count, FreeSpace()));
  SetGoodsCount(held + applied);
  // GoodsManager gets the applied amount, not the requested one, so its change matches the tile's.
  GoodsManager::ChangeGoods(GoodsID(), applied);
  Draw();
  return applied;
}

// With sales of 3, a stock of 5 drops to 2 and answers 3, while a stock of 2 drops to 0 and
// answers 2. GoodsManager is not told here, unlike in LoseGoods.
std::int32_t MapTile_Kiosk::SellGoods() {
  const std::int32_t held = GoodsCount();
  const std::int32_t left = std::max(0, held - GetSales());
  SetGoodsCount(left);
  Draw();
  return held - left;
}

std::int32_t MapTile_Kiosk::SellAllGoods() {
  const std::int32_t held = GoodsCount();
  SetGoodsCount(0);
  Draw();
  return held;
}

void MapTile_Kiosk::LoseGoods() {
  const std::int32_t held = GoodsCount();
  // With sales of 3 and 2 held, 2 are lost. The clamp needs a held count of at least 0, since its
  // upper bound must not lie below the lower one.
  const std::int32_t lost = std::clamp(GetSales(), 0, held);
  SetGoodsCount(held - lost);
  GoodsManager::ChangeGoods(GoodsID(), -lost);
  Draw();
}

CurrencyContainer MapTile_Kiosk::GetIncomeMax(bool allMax) const {
  if (State() != ETileState::Acquired) return CurrencyContainer::None();
  const auto steps = UpgradableStatValues();
  const auto sales = steps.find(EStatType::Sales);
  if (sales == steps.end()) return CurrencyContainer::None();
  const auto info = Info();
  if (!info) return CurrencyContainer::None();
  // The step number itself counts, not the Sales table's value at that step.
  const std::int32_t n = allMax ? sales->second : std::min(GoodsCount(), sales->second);
  // With a Sales step of 4 and 2 goods held, n is 4 for allMax and 2 otherwise. The fee is added
  // once whatever n is, so an empty kiosk still earns it, and the adjustment applies to the sum.
  return AdjustIncome(GoodsManager::GetGoodsSellPrice(info->goods) * n + Fee(*info));
}

void MapTile_Kiosk::SetTileState(ETileState state, bool animate, bool showWindow) {
  // The lock and the goods notice are dealt with before the base call, so whatever that call sets
  // off already finds them done.
  if (state == ETileState::Acquired) SetLockedForThisVisit(false);
  if (state == ETileState::Captured) GoodsManager::OnKisokCaptured(GoodsID());
  MapTile::SetTileState(state, animate, showWindow);
}

void MapTile_Kiosk::OnAcquired(ETileState oldState, bool animate, bool openWindow) {
  // A reclaimed kiosk was the player's already as far as the goods are concerned.
  if (oldState != ETileState::Captured) GoodsManager::OnKioskAcquired(GoodsID());
  if (animate) AnimateStateChange(openWindow);
}

void MapTile_Kiosk::BuyTile(bool animateStateChange, bool showWindow) {
  // The base purchase runs first, so listeners to the events below find the tile as the purchase
  // left it.
  MapTile::BuyTile(animateStateChange, showWindow);
  PlayEvent_GetKiosk got;
  got.kioskID = tileID;
  MEvent::Trigger(got);
  PlayEvent_BuyKiosk bought;
  bought.tileID = tileID;
  MEvent::Trigger(bought);
  MSound::Play("kiosk_buy");
  if (Game::inst) Game::inst->CheckVovurido(*this);
}

void MapTile_Kiosk::AcquireTile(bool animateStateChange, bool showWindow) {
  SetTileState(ETileState::Acquired, animateStateChange, showWindow);
  PlayEvent_GetKiosk got;
  got.kioskID = tileID;
  MEvent::Trigger(got);
  PlayEvent_ClaimKiosk claimed;
  claimed.kioskID = tileID;
  MEvent::Trigger(claimed);
  PlayEvent_UpgradeTile upgraded;
  upgraded.tileID = tileID;
  // A fixed 1 rather than a reading of level(); it equals the level of a kiosk whose recorded
  // steps are all 1 or absent.
  upgraded.level = 1;
  MEvent::Trigger(upgraded);
  PlayEvent_ConquereKiosk conquered;
  conquered.tileID = tileID;
  MEvent::Trigger(conquered);
  MSound::Play("buy_tile_0");
  if (Game::inst) Game::inst->CheckVovurido(*this);
}

void MapTile_Kiosk::ReclaimTile(bool animateStateChange, bool showWindow) {
  MapTile::ReclaimTile(animateStateChange, showWindow);
  PlayEvent_ReclaimKiosk reclaimed;
  reclaimed.kioskID = tileID;
  MEvent::Trigger(reclaimed);
}

void MapTile_Kiosk::GenerateMobData(bool overwrite) {
  const auto current = GetMobData();
  // A gang of type None counts as no gang and is replaced even when overwrite is off.
  if (current && current->type != EFightType::None && !overwrite) return;
  const auto generator = LocatedService<IMobGenerationService>();
  if (!generator) return;
  const auto info = Info(false);
  // Without a building row the generator gets an empty preset list and has only the tile's id to
  // go by.
  SetMobData(generator->GenerateForClaim(info ? info->GangPresetIds : std::vector<std::string>{}, tileID));
}

void MapTile_Kiosk::InitAfterDeserialize() {
  if (const auto* board = MapBehaviour::inst()) {
    const ESide direction = board->GetClockwiseDirection(this);
    // The four directions fold into two: Down becomes Up and Left becomes Right. This is worked
    // out before the drawing below because DrawMobDromak turns and offsets the character by it.
    _mobDromakSide = direction == ESide::Up || direction == ESide::Down ? ESide::Up : ESide::Right;
  }
  if (State() != ETileState::Neutral) {
    Draw();
  } else {
    // A neutral kiosk is not drawn here, so its bar and level text are cleared by hand.
    if (goodsBar) goodsBar->gameObject().SetActive(false);
    if (levelText) levelText->text.clear();
  }
  if (icon) icon->SetSprite(GetGoodSprite());
}

void MapTile_Kiosk::OnDraw() {
  const ETileState state = State();
  const bool held = state != ETileState::Neutral;
  if (goodsBar) {
    const auto info = Info(false);
    // A missing or lower Capacity step counts as step 1 here. With 3 goods and a capacity of 12
    // the bar of a held kiosk stands at 0.25.
    const std::int32_t capacity =
        info ? IntAt(info->GetUpgradableStat(EStatType::Capacity), std::max(Step(EStatType::Capacity), 1)) : 0;
    // A kiosk without a capacity table shows an empty bar rather than a division by zero.
    if (held) goodsBar->SetValue(capacity > 0 ? static_cast<float>(GoodsCount()) / static_cast<float>(capacity) : 0.0f);
    goodsBar->gameObject().SetActive(held);
    if (const auto* visual = VezaDB::GetTileStateVisual(state)) {
      const engine::Color main = visual->mainColor;
      // The background is the state's main colour at half brightness and full opacity: (0.8, 0.6,
      // 0.4) becomes (0.4, 0.3, 0.2).
      goodsBar->SetBackgroundColor({main.r * 0.5f, main.g * 0.5f, main.b * 0.5f, 1});
    }
  }
  if (levelText) levelText->text = held ? std::to_string(level()) : std::string();
  // Also called when the kiosk is no longer captured but a character is still standing, since that
  // call is what removes it.
  if (state == ETileState::Captured || _mobDromak) DrawMobDromak(state == ETileState::Captured);
}

void MapTile_Kiosk::DrawMobDromak(bool draw) {
  if (!draw) {
    if (_mobDromak) engine::Object::Destroy(_mobDromak.get());
    // Cleared so that the next capture makes a new character instead of trying to pose the old
    // one.
    _mobDromak = {};
    return;
  }
  if (_mobDromak) {
    PoseMobDromak();
    return;
  }
  // Draws can repeat while the character's look is loading; without this test each would start
  // another load.
  if (_mobDromakBeingMade) return;
  const auto gang = GetMobData();
  if (!gang || gang->mobsters.empty()) {
    engine::Log::Info("[MapTile_Kiosk] No mob data for tile " + tileID + ", skipping mob dromak draw");
    return;
  }
  // Set only once a gang is known, so a kiosk that had none can try again at a later draw.
  _mobDromakBeingMade = true;
  const auto* board = MapBehaviour::inst();
  const bool up = _mobDromakSide == ESide::Up;
  // A kiosk on the right side takes the board's right offset with both signs turned, so (0.5, 0.2)
  // becomes (-0.5, -0.2). Without a board the offset is zero.
  const engine::Vector2 offset = !board ? engine::Vector2{} : up ? board->upMobDromakOffset : board->rightMobDromakOffset * -1.0f;
  // The first mobster stands for the whole gang. Its id, the angle and the offset are settled now,
  // so the task needs the tile again only after the load.
  engine::Task<> showing = ShowMobDromak(engine::Ref<MapTile_Kiosk>(this), gang->mobsters.front().ID, up ? -90.0f : 180.0f, offset);
  showing.Forget();
}

engine::Task<> MapTile_Kiosk::ShowMobDromak(engine::Ref<MapTile_Kiosk> self, std::int32_t cardID, float angle,
                                            engine::Vector2 offset) {
  DromakSORef skin;
  if (const auto visuals = LocatedService<IDromakVisualProvider>()) {
    engine::Task<DromakSORef> load = visuals->GetDromakVisualData(cardID);
    skin = co_await load;
  }
  // The tile may have been destroyed during the load, so none of its members are touched before
  // this test.
  if (!self) co_return;
  // Cleared before the exits below, so a load that ends without a character does not block later
  // attempts.
  self->_mobDromakBeingMade = false;
  // The kiosk may have been won back while the look was loading, and a character placed then would
  // stand beside a kiosk that is not captured.
  if (self->_mobDromak || self->State() != ETileState::Captured) co_return;
  if (!skin || !skin->Model.IsValid()) {
    engine::Log::Info(fmt::format("[{0}] Missing visual for mob dromak {1} on tile {2}", "MapTile_Kiosk", cardID,
                                  self->tileID));
    co_return;
  }
  engine::GameObject& character = engine::Instantiate(skin->Model, &self->transform());
  // The offset lies in the ground plane, so its y goes to the local z. The height is the tile's
  // own plus 0.01, the same sum that AnimateSlide uses.
  character.transform().SetLocalPosition({offset.x, self->GetTileHeight() + 0.01f, offset.y});
  character.transform().SetLocalRotation(engine::Quaternion::Euler(0, angle, 0));
  self->_mobDromak = &character;
  if (auto* model = character.GetComponent<DromakBehaviour>()) {
    // The look is assigned first so that it is in place when Init runs.
    model->dromakSO = skin;
    model->Init();
  }
  // Has to follow the assignment of _mobDromak, because PoseMobDromak does nothing while that is
  // empty.
  self->PoseMobDromak();
}

void MapTile_Kiosk::PoseMobDromak() {
  if (!_mobDromak) return;
  if (auto* model = _mobDromak->GetComponent<DromakBehaviour>()) model->SetCaptureIndex(1);
}

void MapTile_Kiosk::OnEnable() {
  MapTile::OnEnable();
  // A character that was already standing is posed again after the tile is enabled, one frame
  // later.
  if (_mobDromak) StartRoutine(PoseMobDromakNextFrame());
}

engine::Routine MapTile_Kiosk::PoseMobDromakNextFrame() {
  co_await engine::NextFrame();
  // Tested again after the wait, as the character may have been removed or the kiosk won back
  // within that frame.
  if (_mobDromak && State() == ETileState::Captured) PoseMobDromak();
}

void MapTile_Kiosk::AnimateSlide(float progress) {
  // The base slide comes first so that GetTileHeight below is read after it.
  MapTile::AnimateSlide(progress);
  if (!_mobDromak) return;
  auto position = _mobDromak->transform().localPosition();
  // Only the height follows the slide; x and z keep the offset given when the character was
  // placed.
  position.y = GetTileHeight() + 0.01f;
  _mobDromak->transform().SetLocalPosition(position);
}

void MapTile_Kiosk::OpenTileWindow(IBoardHud& ui) {
  // The cast gives null both for a missing window and for one of another type, and then nothing
  // opens.
  auto* window = dynamic_cast<KioskWindow*>(ui.KioskWindow());
  if (!window) return;
  KioskWindowData record;
  record.kiosk = this;
  window->Open(std::move(record));
}

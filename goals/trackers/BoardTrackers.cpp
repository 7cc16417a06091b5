/*
 * Turns play events into counts and tells the owner when a count or flag has been updated. For the
 * currency trackers, OnInit lays down the keys the row lists, or the key None for an empty item;
 * an event then looks up its key, adds its amount and ends in Notify, or is dropped when it has no
 * key. Recounts read the district records or the board in play instead, and replace what was
 * counted. SetData has to follow Init, because OnInit writes its starting keys into whatever
 * record is held at that time.
 */
#include "goals/trackers/BoardTrackers.h"

#include <algorithm>
#include <memory>

#include "economy/currency/Economy.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/Enum.h"
#include "goals/trackers/TrackerKeys.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace {

// With an empty item the single key None starts at 0, so the record has one value for the progress
// formula to divide by.
template <class Data>
void InitCollectables(Data& data, const EventTrackerInfo& info, const char* owner) {
  if (info.item.empty()) {
    data.collectables.Set(Collectable::None, 0);
  } else {
    TrackerKeys::AddEnumKeys(data.collectables, info.item, owner, info.Id);
  }
}

// Earned minus spent per key, in the scope's district or over all districts; `floorAtZero` for gains.
template <class Data>
void RecountCollectables(Data& data, std::int32_t mapIndex, bool floorAtZero) {
  const auto economy = TrackerDetail::Located<IDistrictsEconomyController>();
  // Without the service the counts stay as they are; they are not zeroed.
  if (!economy) return;
  // Set replaces the number under each key already in the record, so a second recount doubles
  // nothing.
  for (const Collectable key : data.collectables.Keys()) {
    // District 0 is a real scope, hence the test against 0 with >=; -1 takes the sum.
    int count = mapIndex >= 0 ? economy->GetCollectableCount(mapIndex, key) : economy->GetCollectableCountSum(key);
    // A net of -30 stays -30 for EventTracker_Own but becomes 0 for EventTracker_Collect.
    if (floorAtZero) count = std::max(count, 0);
    data.collectables.Set(key, count);
  }
}

// The key an event of the collectable counts under; none when the row lists others.
template <class Data>
int* CollectableCounter(Data& data, const EventTrackerInfo& info, Collectable entity) {
  // The row's item decides, not the keys in the record. A record put in by SetData may lack None,
  // so GetOrAdd supplies it. The pointer leads into the dictionary: use it before anything else
  // changes the keys.
  if (info.item.empty()) return &data.collectables.GetOrAdd(Collectable::None);
  return data.collectables.Find(entity);
}

// True means that `board` is set and has a board to walk. On false it may still be null, so
// callers must not use it. The caller's shared pointer keeps the object alive during the walk.
bool TrackerBoardPresent(std::shared_ptr<IGameBoard>& board) {
  board = TrackerDetail::Located<IGameBoard>();
  return board && board->HasBoard();
}

// On the board: the acquired tiles of the type (the catch-all key), or 1 when the listed tile is one.
int TrackerAcquiredOnBoard(const IGameBoard& board, ETileType type, const std::string& tileID) {
  int count = 0;
  board.VisitTiles(type, [&](const BoardTileView& tile) {
    if (tile.state != ETileState::Acquired) return;
    if (tileID.empty() || tile.tileID == tileID) ++count;
  });
  // A listed tile is a yes or no, so two matching views still give 1; the catch-all keeps its full
  // number, such as 3.
  return tileID.empty() ? count : std::min(count, 1);
}

// The tile record of the key (the sum over the type's tiles for the catch-all key) in the scope.
MapTileData TrackerTileRecord(const std::shared_ptr<IDistrictsTileDataController>& records, std::int32_t mapIndex,
                       ETileType type, const std::string& tileID) {
  if (!records) return {};
  // An empty tileID selects by type; otherwise the id alone selects and the type goes unused.
  if (tileID.empty()) return mapIndex >= 0 ? records->GetAllTileData(mapIndex, type) : records->GetAllTileDataSum(type);
  return mapIndex >= 0 ? records->GetTileData(mapIndex, tileID) : records->GetTileDataSum(tileID);
}

GoodsData TrackerGoodsRecord(const std::shared_ptr<IDistrictsGoodsDataController>& records, std::int32_t mapIndex,
                      const std::string& goodsID) {
  if (!records) return {};
  // Goods have no type to filter by, so the catch-all key takes all goods of the scope.
  if (goodsID.empty()) return mapIndex >= 0 ? records->GetAllGoodsData(mapIndex) : records->GetAllGoodsDataSum();
  return mapIndex >= 0 ? records->GetGoodsData(mapIndex, goodsID) : records->GetGoodsDataSum(goodsID);
}

// Unlike TrackerDetail::OverGoal this stays within 0..1: 50 of 200 gives 0.25, 300 of 200 gives 1,
// and a negative count gives 0.
float TrackerShareOfGoal(int count, int goal) {
  if (goal <= 0) return 0.0f;
  return TrackerDetail::Clamp(static_cast<float>(count) / static_cast<float>(goal), 0.0f, 1.0f);
}

}  // namespace

void EventTracker_Own::OnInit() { InitCollectables(*data, info, "EventTracker_Own"); }
void EventTracker_Own::OldProgressCheck() { RecountCollectables(*data, mapIndex, false); }
void EventTracker_Own::Callback(const PlayEvent_Collect& e) {
  // Amounts of either sign are added: +50 and then -20 leave 30 here, while EventTracker_Collect
  // skips the loss and keeps 50.
  int* counter = CollectableCounter(*data, info, e.entity);
  if (!counter) return;
  *counter += e.amount;
  Notify();
}

void EventTracker_Collect::OnInit() { InitCollectables(*data, info, "EventTracker_Collect"); }
void EventTracker_Collect::OldProgressCheck() { RecountCollectables(*data, mapIndex, true); }
void EventTracker_Collect::Callback(const PlayEvent_Collect& e) {
  // An amount of 0 passes and still notifies the owner.
  if (e.amount < 0) return;
  int* counter = CollectableCounter(*data, info, e.entity);
  if (!counter) return;
  *counter += e.amount;
  Notify();
}

void EventTracker_ReachMap::Init(const EventTrackerInfo& rowInfo, OnCallbackFn onCallback) {
  // The base Init must go first, since the recount reads info.value. That recount waits neither
  // for Activate nor for a progressCheck text in the row, so a district already reached counts at
  // once.
  BaseEventTracker::Init(rowInfo, std::move(onCallback));
  OldProgressCheck();
}
void EventTracker_ReachMap::OldProgressCheck() {
  // The comparison is assigned, so a recount can also set the flag to false. With no storage bound
  // the flag keeps its value.
  if (const auto districts = TrackerDetail::Located<IDistrictsStorage>())
    data->hasReached = districts->DistrictIndex() >= info.value;
}
void EventTracker_ReachMap::Callback(const PlayEvent_ReachMap& e) {
  // With a goal of 3, an event for district 2 is ignored and one for district 5 completes the
  // goal.
  if (e.mapIndex < info.value) return;
  data->hasReached = true;
  Notify();
}

int EventTracker_ReachTile::GetTileData(const std::string& tileID) {
  // Inside the tile trackers ETileType() calls the virtual method, which hides the enum of the
  // same name; it does not build an enum value.
  return TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID).reachCount;
}
void EventTracker_ReachTile::Callback(const PlayEvent_ReachTile& e) {
  // The result of this OnCallback, which takes a tile and an amount, decides whether the owner is
  // told; Notify then calls the owner's stored function.
  if (OnCallback(e.tileID, 1, true)) Notify();
}

int EventTracker_PassTile::GetTileData(const std::string& tileID) {
  return TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID).passCount;
}
void EventTracker_PassTile::Callback(const PlayEvent_PassTile& e) {
  auto& tiles = Tiles();
  // An event without a tile id skips the lookup, so it can never stop the hero; it counts only
  // when the row lists no tile.
  if (int* counter = e.tileID.empty() ? nullptr : tiles.Find(e.tileID)) {
    ++*counter;
    // The stop comes before Notify, so the owner is called after the hero was told to stop.
    // Without a board the pass still counts.
    if (const auto board = TrackerDetail::Located<IGameBoard>()) board->StopHero();
  } else if (info.item.empty()) {
    ++tiles.GetOrAdd(std::string());
  } else {
    return;
  }
  Notify();
}

void EventTracker_BuyTile::Activate(bool progressCheck) {
  // Runs whatever the flag or the row says, whereas the base recounts only when both ask for it.
  OldProgressCheck();
  EventTracker_Tile::Activate(progressCheck);
}
int EventTracker_BuyTile::GetTileData(const std::string& tileID) {
  std::shared_ptr<IGameBoard> board;
  // A board in play takes precedence, and its answer does not depend on mapIndex; the records
  // serve only when there is no board.
  if (TrackerBoardPresent(board)) return TrackerAcquiredOnBoard(*board, ETileType(), tileID);
  return TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID).bought;
}
void EventTracker_BuyTile::Callback(const PlayEvent_BuyTile& e) {
  if (OnCallback(e.tileID, 1, true)) Notify();
}

void EventTracker_GetKiosk::Activate(bool progressCheck) {
  // Needs the caller's flag but, unlike the base, no progressCheck text in the row.
  if (progressCheck) OldProgressCheck();
  EventTracker_Tile::Activate(progressCheck);
}
int EventTracker_GetKiosk::GetTileData(const std::string& tileID) {
  std::shared_ptr<IGameBoard> board;
  if (TrackerBoardPresent(board)) return TrackerAcquiredOnBoard(*board, ETileType(), tileID);
  const MapTileData record = TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID);
  // Both ways of getting a kiosk add up: 2 bought and 1 claimed give 3.
  return record.bought + record.claimed;
}
void EventTracker_GetKiosk::Callback(const PlayEvent_GetKiosk& e) {
  if (OnCallback(e.kioskID, 1, true)) Notify();
}

int EventTracker_ClaimKiosk::GetTileData(const std::string& tileID) {
  // Reads the records even while a board is in play.
  return TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID).claimed;
}
void EventTracker_ClaimKiosk::Callback(const PlayEvent_ClaimKiosk& e) {
  if (OnCallback(e.kioskID, 1, true)) Notify();
}

int EventTracker_ReclaimKiosk::GetTileData(const std::string& tileID) {
  return TrackerTileRecord(_districtsTileDataController(), mapIndex, ETileType(), tileID).reclaimCount;
}
void EventTracker_ReclaimKiosk::Callback(const PlayEvent_ReclaimKiosk& e) {
  if (OnCallback(e.kioskID, 1, true)) Notify();
}

int EventTracker_BuyGoods::GetGoodsData(const std::string& goodsID) {
  return TrackerGoodsRecord(_districtsGoodsDataController(), mapIndex, goodsID).buyCount;
}
void EventTracker_BuyGoods::Callback(const PlayEvent_BuyGoods& e) {
  // Counts units, not trades: one event with an amount of 5 adds 5.
  if (OnCallback(e.goodID, e.amount)) Notify();
}

int EventTracker_SellGoods::GetGoodsData(const std::string& goodsID) {
  return TrackerGoodsRecord(_districtsGoodsDataController(), mapIndex, goodsID).sellCount;
}
void EventTracker_SellGoods::Callback(const PlayEvent_SellGoods& e) {
  if (OnCallback(e.goodID, e.amount)) Notify();
}

// The caller's flag is dropped and the base merely subscribes, so earlier spending can come back
// only through a record given to SetData.
void EventTracker_Spend::Activate(bool) { BaseEventTracker::Activate(false); }
void EventTracker_Spend::OnInit() {
  if (!info.item.empty()) TrackerKeys::AddEnumKeys(data->spent, info.item, "EventTracker_Spend", info.Id);
  // Also covers an item text that yielded no key. Callback goes by info.item, so None does not
  // become a catch-all in that case.
  if (data->spent.Empty()) data->spent.Set(EItemType::None, 0);
}
void EventTracker_Spend::Callback(const PlayEvent_Spend& e) {
  int* counter = info.item.empty() ? &data->spent.GetOrAdd(EItemType::None) : data->spent.Find(e.entity);
  if (!counter) return;
  *counter += e.amount;
  Notify();
}

void EventTracker_SpendShop::Activate(bool) { BaseEventTracker::Activate(false); }
float EventTracker_SpendShop::Progress() { return TrackerShareOfGoal(data->spend, info.value); }
void EventTracker_SpendShop::Callback(const PlayEvent_SpendShop& e) {
  // Zero and negative amounts neither change the total nor reach the owner.
  if (e.amount <= 0) return;
  data->spend += e.amount;
  Notify();
}

void EventTracker_ThrowDouble::Activate(bool) { BaseEventTracker::Activate(false); }
float EventTracker_ThrowDouble::Progress() { return TrackerShareOfGoal(data->count, info.value); }
void EventTracker_ThrowDouble::Callback(const PlayEvent_ThrowDouble&) {
  // The event's content is not read; its arrival is the count.
  ++data->count;
  Notify();
}

float EventTracker_OwnANDPay::Progress() {
  EItemType type = EItemType::None;
  // An item text that does not parse as an item type leaves the progress at 0.
  if (info.value <= 0 || !engine::Enum::TryParse(info.item, type, true)) return 0.0f;
  // Without the purse there is no balance to read.
  if (!TrackerDetail::Located<IEconomyStorage>()) return 0.0f;
  // No amount is stored, so progress can fall: a balance of 80 against 100 gives 0.8, and 0.3 once
  // 50 of it is gone.
  return TrackerShareOfGoal(Economy::Get(type).amount, info.value);
}
// There is no count to update; the call just tells the owner that the balance may give another
// answer.
void EventTracker_OwnANDPay::Callback(const PlayEvent_OwnANDPay&) { Notify(); }

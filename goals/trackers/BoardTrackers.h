/*
 * Ties each kind of goal to one play event class and one record class through BaseEventTracker.
 * The base subscribes and hands each event to Callback, which updates the record where the kind
 * keeps one; Progress is worked out anew whenever it is asked for. The tile and goods kinds get
 * their record from EventTracker_Tile or EventTracker_Goods and supply the lookup that reads a
 * stored count. GetData gives the live record out and SetData takes one back, but only of exactly
 * the tracker's own record class.
 */
#pragma once

#include <string>

#include "board/IGameBoard.h"
#include "core/EItemType.h"
#include "core/playevents/Collectable.h"
#include "core/playevents/PlayEvent.h"
#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/EventTracker_Goods.h"
#include "goals/trackers/EventTracker_Tile.h"

// The trackers of currencies, dice, districts, board tiles and warehouse goods.

struct EventTracker_OwnData : EventTrackerData {
  // The keys laid down at Init are the set that Progress averages over, so a listed key still at 0
  // holds the share down.
  engine::OrderedDictionary<Collectable, int> collectables;
  DROMAK_DERIVED_RECORD(EventTracker_OwnData, EventTrackerData, collectables)
};
// The net amount of the listed collectables (None alone, for all of them, with an empty `item`).
class EventTracker_Own : public BaseEventTracker<PlayEvent_Collect, EventTracker_OwnData> {
 public:
  using Data = EventTracker_OwnData;
  // Each count is cut to 0..goal before the average. With a goal of 10, counts of 5 and 20 give (5
  // + 10) / 20 = 0.75: a surplus of one collectable does not make up for another.
  float Progress() override { return ProgressOfMap(data->collectables); }

 protected:
  void OnInit() override;
  // Activate reaches this only if the row has a progressCheck text and the caller asks;
  // CallOldProgressCheck reaches it regardless.
  void OldProgressCheck() override;
  void Callback(const PlayEvent_Collect& e) override;
  // Collect counts gains only and recounts no negative number.
  virtual bool CountsGainsOnly() const { return false; }
};

// Adds no field but is a class of its own on purpose of type checks: SetData compares exact types,
// so a tracker of gains refuses an EventTracker_OwnData record.
struct EventTracker_CollectData : EventTracker_OwnData {
  DROMAK_DERIVED_RECORD(EventTracker_CollectData, EventTracker_OwnData)
};
// The gains of the listed collectables.
class EventTracker_Collect : public BaseEventTracker<PlayEvent_Collect, EventTracker_CollectData> {
 public:
  using Data = EventTracker_CollectData;
  // Same average as in EventTracker_Own; with a goal of 10, gains of 10 and 0 give 0.5.
  float Progress() override { return ProgressOfMap(data->collectables); }

 protected:
  void OnInit() override;
  void OldProgressCheck() override;
  void Callback(const PlayEvent_Collect& e) override;
};

struct EventTracker_ReachMapData : EventTrackerData {
  // Once set by an event it stays set until a recount or SetData replaces it.
  bool hasReached = false;
  DROMAK_DERIVED_RECORD(EventTracker_ReachMapData, EventTrackerData, hasReached)
};
// Reaching the district whose index is the goal, or a later one.
class EventTracker_ReachMap : public BaseEventTracker<PlayEvent_ReachMap, EventTracker_ReachMapData> {
 public:
  using Data = EventTracker_ReachMapData;
  // Extends the base Init with a recount, so Progress can already answer 1 before the first
  // Activate.
  void Init(const EventTrackerInfo& rowInfo, OnCallbackFn onCallback) override;
  // There is no partial share: being in district 4 with a goal of 5 still gives 0.
  float Progress() override { return data->hasReached ? 1.0f : 0.0f; }

 protected:
  void OldProgressCheck() override;
  void Callback(const PlayEvent_ReachMap& e) override;
};

// Stops per tile.
class EventTracker_ReachTile : public EventTracker_Tile<PlayEvent_ReachTile> {
 protected:
  // Answers the stored reachCount of one tile, or the sum for the kind's type when the id is
  // empty.
  int GetTileData(const std::string& tileID) override;
  void Callback(const PlayEvent_ReachTile& e) override;
};

// Passes per listed tile, stopping the hero on a listed tile; every pass with an empty `item`.
class EventTracker_PassTile : public EventTracker_Tile<PlayEvent_PassTile> {
 protected:
  int GetTileData(const std::string& tileID) override;
  // Goes beyond counting: it also acts on the board, so the order of its steps matters to the
  // game.
  void Callback(const PlayEvent_PassTile& e) override;
};

// Purchases per tile of the kind's type, recounted from the board (or the records) at every activation.
class EventTracker_BuyTile : public EventTracker_Tile<PlayEvent_BuyTile> {
 public:
  // Recounts before the inherited Activate, and so also when the tracker is subscribed already.
  void Activate(bool progressCheck) override;

 protected:
  int GetTileData(const std::string& tileID) override;
  void Callback(const PlayEvent_BuyTile& e) override;
};
// Differs from EventTracker_BuyBusiness in the tile type alone; both hear PlayEvent_BuyTile and
// share one record class. The leading :: is needed because the method carries the enum's name and
// hides it.
class EventTracker_BuyKiosk : public EventTracker_BuyTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }
};
// The inherited GetTileData picks the type up through the virtual call, so this override is all
// the kind needs.
class EventTracker_BuyBusiness : public EventTracker_BuyTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Business; }
};

// Kiosks obtained, bought or won; recounted whenever the activation asks.
class EventTracker_GetKiosk : public EventTracker_Tile<PlayEvent_GetKiosk> {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }
  void Activate(bool progressCheck) override;

 protected:
  // Counts acquired tiles on a board in play, else bought plus claimed from the records.
  int GetTileData(const std::string& tileID) override;
  void Callback(const PlayEvent_GetKiosk& e) override;
};

// Kiosks claimed, without the bought ones that EventTracker_GetKiosk adds in.
class EventTracker_ClaimKiosk : public EventTracker_Tile<PlayEvent_ClaimKiosk> {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }

 protected:
  int GetTileData(const std::string& tileID) override;
  void Callback(const PlayEvent_ClaimKiosk& e) override;
};

// Reclaims have a stored number of their own, reclaimCount, so they do not mix with the claims.
class EventTracker_ReclaimKiosk : public EventTracker_Tile<PlayEvent_ReclaimKiosk> {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }

 protected:
  int GetTileData(const std::string& tileID) override;
  void Callback(const PlayEvent_ReclaimKiosk& e) override;
};

// Units bought per listed goods, or of all goods under the empty key; a recount takes buyCount
// from the goods record.
class EventTracker_BuyGoods : public EventTracker_Goods<PlayEvent_BuyGoods> {
 protected:
  int GetGoodsData(const std::string& goodsID) override;
  void Callback(const PlayEvent_BuyGoods& e) override;
};

// The counterpart for sales: same goods record, but sellCount.
class EventTracker_SellGoods : public EventTracker_Goods<PlayEvent_SellGoods> {
 protected:
  int GetGoodsData(const std::string& goodsID) override;
  void Callback(const PlayEvent_SellGoods& e) override;
};

struct EventTracker_SpendData : EventTrackerData {
  // EItemType::None collects every type when the row lists no item.
  engine::OrderedDictionary<EItemType, int> spent;
  DROMAK_DERIVED_RECORD(EventTracker_SpendData, EventTrackerData, spent)
};
// The amounts spent of the listed item types; never recounts.
class EventTracker_Spend : public BaseEventTracker<PlayEvent_Spend, EventTracker_SpendData> {
 public:
  using Data = EventTracker_SpendData;
  void Activate(bool progressCheck) override;
  // Each listed type has to reach the goal: with a goal of 100, spending 100 of one and 0 of
  // another gives 0.5.
  float Progress() override { return ProgressOfMap(data->spent); }

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_Spend& e) override;
};

struct EventTracker_SpendShopData : EventTrackerData {
  // One total without keys, so the row's item has no effect on it.
  int spend = 0;
  DROMAK_DERIVED_RECORD(EventTracker_SpendShopData, EventTrackerData, spend)
};
// Dollars paid for shop items; never recounts.
class EventTracker_SpendShop : public BaseEventTracker<PlayEvent_SpendShop, EventTracker_SpendShopData> {
 public:
  using Data = EventTracker_SpendShopData;
  void Activate(bool progressCheck) override;
  // The total over the goal, held within 0..1; a goal of 0 or less gives 0.
  float Progress() override;

 protected:
  void Callback(const PlayEvent_SpendShop& e) override;
};

struct EventTracker_ThrowDoubleData : EventTrackerData {
  // Lives in the record, not in the tracker, so that GetData and SetData carry it.
  int count = 0;
  DROMAK_DERIVED_RECORD(EventTracker_ThrowDoubleData, EventTrackerData, count)
};
// Doubles thrown; never recounts.
class EventTracker_ThrowDouble : public BaseEventTracker<PlayEvent_ThrowDouble, EventTracker_ThrowDoubleData> {
 public:
  using Data = EventTracker_ThrowDoubleData;
  void Activate(bool progressCheck) override;
  // With a goal of 4, three doubles give 0.75; more than four still give 1.
  float Progress() override;

 protected:
  void Callback(const PlayEvent_ThrowDouble& e) override;
};

// The balance of one item type against the goal, read from the purse at each query.
class EventTracker_OwnANDPay : public BaseEventTracker<PlayEvent_OwnANDPay, EventTrackerData> {
 public:
  // Needs an info.item that names an item type and a goal above 0, else it answers 0. The record
  // is the plain base class, as there is nothing to keep.
  float Progress() override;

 protected:
  void Callback(const PlayEvent_OwnANDPay& e) override;
};

// The names follow .NET reflection style: a plus sign before a nested class, a backtick and 1 for
// one type argument, and the argument with its assembly in double brackets. Each template instance
// is a separate C++ type and so has its own line; EventTracker_BuyKiosk and
// EventTracker_BuyBusiness share the one for PlayEvent_BuyTile.
DROMAK_TYPE(EventTracker_Own::Data, "EventTracker_Own+Data")
DROMAK_TYPE(EventTracker_Collect::Data, "EventTracker_Collect+Data")
DROMAK_TYPE(EventTracker_ReachMap::Data, "EventTracker_ReachMap+Data")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_ReachTile>::Data, "EventTracker_Tile`1+Data[[PlayEvent_ReachTile, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_PassTile>::Data, "EventTracker_Tile`1+Data[[PlayEvent_PassTile, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_BuyTile>::Data, "EventTracker_Tile`1+Data[[PlayEvent_BuyTile, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_GetKiosk>::Data, "EventTracker_Tile`1+Data[[PlayEvent_GetKiosk, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_ClaimKiosk>::Data,
            "EventTracker_Tile`1+Data[[PlayEvent_ClaimKiosk, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Tile<PlayEvent_ReclaimKiosk>::Data,
            "EventTracker_Tile`1+Data[[PlayEvent_ReclaimKiosk, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Goods<PlayEvent_BuyGoods>::Data, "EventTracker_Goods`1+Data[[PlayEvent_BuyGoods, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Goods<PlayEvent_SellGoods>::Data,
            "EventTracker_Goods`1+Data[[PlayEvent_SellGoods, Dromak.Game]]")
DROMAK_TYPE(EventTracker_Spend::Data, "EventTracker_Spend+Data")
DROMAK_TYPE(EventTracker_SpendShop::Data, "EventTracker_SpendShop+Data")
DROMAK_TYPE(EventTracker_ThrowDouble::Data, "EventTracker_ThrowDouble+Data")

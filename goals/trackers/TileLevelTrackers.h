#pragma once

#include <string>
#include <vector>

#include "core/playevents/PlayEvent.h"
#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/EventTracker_Tile.h"

// The trackers of kiosk and business levels, kiosk levels per goods kind, and monopolies.

// Levels (or, with `useUpgradeCount`, upgrades) of the tiles of one type, recounted from the board (or
// the records) at every activation.
class EventTracker_UpgradeTile : public EventTracker_Tile<PlayEvent_UpgradeTile> {
 public:
  // True for the kinds that count upgrades instead of keeping a level per tile.
  virtual bool useUpgradeCount() const { return false; }

  int Goal() override;
  float Progress() override;
  void Activate(bool progressCheck) override;

 protected:
  void Callback(const PlayEvent_UpgradeTile& e) override;
  int GetTileData(const std::string& tileID) override;
  void GetMaxTilesData() override;
};
class EventTracker_UpgradeKiosk : public EventTracker_UpgradeTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }
};
class EventTracker_UpgradeBusiness : public EventTracker_UpgradeTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Business; }
};
class EventTracker_UpgradeKioskTotal : public EventTracker_UpgradeTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Trade; }
  bool useUpgradeCount() const override { return true; }
};
class EventTracker_UpgradeBusinessTotal : public EventTracker_UpgradeTile {
 public:
  ::ETileType ETileType() const override { return ::ETileType::Business; }
  bool useUpgradeCount() const override { return true; }
};

struct EventTracker_GetVovuridoData : EventTrackerData {
  engine::OrderedDictionary<std::string, bool> monopolies;
  int totalMonopolies = 0;
  DROMAK_DERIVED_RECORD(EventTracker_GetVovuridoData, EventTrackerData, monopolies, totalMonopolies)
};
// Monopolies: goods kinds all of whose kiosks on the board are the player's.
class EventTracker_GetVovurido : public BaseEventTracker<PlayEvent_GetVovurido, EventTracker_GetVovuridoData> {
 public:
  using Data = EventTracker_GetVovuridoData;
  float Progress() override;

 protected:
  void OnInit() override;
  void OldProgressCheck() override;
  void Callback(const PlayEvent_GetVovurido& e) override;
};

struct EventTracker_UpgradeKioskbyGoodsIDData : EventTrackerData {
  std::vector<std::string> goodsIDs;
  DROMAK_DERIVED_RECORD(EventTracker_UpgradeKioskbyGoodsIDData, EventTrackerData, goodsIDs)
};
// The listed goods kinds whose best kiosk on the board has reached the goal level, read at each query.
class EventTracker_UpgradeKioskbyGoodsID
    : public BaseEventTracker<PlayEvent_UpgradeKioskbyGoodsID, EventTracker_UpgradeKioskbyGoodsIDData> {
 public:
  using Data = EventTracker_UpgradeKioskbyGoodsIDData;
  float Progress() override;

 protected:
  void OnInit() override;
  void Callback(const PlayEvent_UpgradeKioskbyGoodsID& e) override;
};

DROMAK_TYPE(EventTracker_Tile<PlayEvent_UpgradeTile>::Data,
            "EventTracker_Tile`1+Data[[PlayEvent_UpgradeTile, Dromak.Game]]")
DROMAK_TYPE(EventTracker_GetVovurido::Data, "EventTracker_GetVovurido+Data")
DROMAK_TYPE(EventTracker_UpgradeKioskbyGoodsID::Data, "EventTracker_UpgradeKioskbyGoodsID+Data")

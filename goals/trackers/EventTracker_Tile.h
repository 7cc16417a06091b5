#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/ETileType.h"
#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/TrackerKeys.h"

// The record of the tile base over one event class: one counter per tile id, the empty id being the
// catch-all key.
template <class T>
struct EventTracker_TileData : EventTrackerData {
  engine::OrderedDictionary<std::string, int> tiles;
  DROMAK_DERIVED_RECORD(EventTracker_TileData, EventTrackerData, tiles)
};

// Counts per tile: every accepted tile under one key (empty `item`), the listed tiles (`item` a list), or
// the best N distinct tiles (`item` the whole number N, count mode). A kind may accept one tile type only.
template <class T>
class EventTracker_Tile : public BaseEventTracker<T, EventTracker_TileData<T>> {
  using Base = BaseEventTracker<T, EventTracker_TileData<T>>;

 public:
  using Data = EventTracker_TileData<T>;

  // N in count mode, -1 otherwise.
  int tileCount = -1;

  // The tile type the kind accepts; Empty accepts every tile.
  virtual ::ETileType ETileType() const { return ::ETileType::Empty; }

  int Goal() override { return this->info.value != 0 ? this->info.value : static_cast<int>(Tiles().Count()); }
  float Progress() override { return this->ProgressOfMap(Tiles(), tileCount); }

  // Hands one event's contribution over; true when the event was taken.
  bool OnCallback(const std::string& tileID, int value, bool add) {
    if (value == -1) return false;
    const ::ETileType accepted = ETileType();
    if (accepted != ::ETileType::Empty && !tileID.empty() && TileTypes::GetTileType(tileID) != accepted) return false;
    auto& tiles = Tiles();
    if (this->info.item.empty()) {
      if (accepted != ::ETileType::Empty && TileTypes::GetTileType(tileID) != accepted) return false;
      int& counter = tiles.GetOrAdd(std::string());
      if (add) {
        counter += value;
      } else if (counter < value) {
        counter = value;
      }
      return true;
    }
    if (int* counter = tiles.Find(tileID)) {
      if (add) {
        *counter += value;
      } else {
        *counter = value;
      }
      return true;
    }
    if (tileCount == -1) return false;
    if (tiles.Remove(std::string())) {
      tiles.Set(tileID, value);
      return true;
    }
    if (static_cast<std::int64_t>(tiles.Count()) < tileCount) {
      tiles.Set(tileID, value);
      return true;
    }
    const std::string* lowest = nullptr;
    int lowestCount = 0;
    for (const auto& [key, counter] : tiles) {
      if (!lowest || counter < lowestCount) {
        lowest = &key;
        lowestCount = counter;
      }
    }
    if (!lowest || lowestCount >= value) return false;
    tiles.Remove(std::string(*lowest));
    tiles.Set(tileID, value);
    return true;
  }

 protected:
  engine::OrderedDictionary<std::string, int>& Tiles() const { return this->data->tiles; }

  // One tile's count from the game state; the catch-all key asks for the empty id.
  virtual int GetTileData(const std::string&) { return 0; }
  // The count mode recount.
  virtual void GetMaxTilesData() {}

  void OnInit() override {
    const std::string& item = this->info.item;
    if (item.empty()) {
      Tiles().Set(std::string(), 0);
    } else if (const auto number = TrackerKeys::WholeNumber(item)) {
      tileCount = *number;
      Tiles().Set(std::string(), 0);
    } else {
      tileCount = -1;
      TrackerKeys::AddTextKeys(Tiles(), item, "EventTracker_Tile", this->info.Id);
    }
  }

  void OldProgressCheck() override {
    if (tileCount != -1) {
      GetMaxTilesData();
      return;
    }
    for (const std::string& key : Tiles().Keys()) Tiles().Set(key, GetTileData(key));
  }
};

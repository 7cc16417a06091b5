#pragma once

#include <cstdint>

#include "engine/collections/OrderedDictionary.h"
#include "goals/trackers/BaseEventTracker.h"
#include "goals/trackers/TrackerKeys.h"

// The record of the card base over one event class: one counter per card id, card 0 being the catch-all
// key.
template <class T>
struct EventTracker_DromakData : EventTrackerData {
  engine::OrderedDictionary<std::int32_t, int> dromaks;
  DROMAK_DERIVED_RECORD(EventTracker_DromakData, EventTrackerData, dromaks)
};

// Counts per character card: every card under key 0 (empty `item`) or the listed card ids.
template <class T>
class EventTracker_Dromak : public BaseEventTracker<T, EventTracker_DromakData<T>> {
 public:
  using Data = EventTracker_DromakData<T>;

  float Progress() override { return this->ProgressOfMap(this->data->dromaks); }

  // `add` adds to the counter; without it the counter takes the number, and under the catch-all key only
  // when that raises it (an event that does not is refused).
  bool OnCallback(std::int32_t dromakID, int value, bool add) {
    if (value == -1) return false;
    auto& dromaks = this->data->dromaks;
    if (this->info.item.empty()) {
      int& counter = dromaks.GetOrAdd(0);
      if (add) {
        counter += value;
        return true;
      }
      if (counter >= value) return false;
      counter = value;
      return true;
    }
    int* counter = dromaks.Find(dromakID);
    if (!counter) return false;
    if (add) {
      *counter += value;
    } else {
      *counter = value;
    }
    return true;
  }

 protected:
  // One card's count from the game state; `all` asks for the catch-all key, over the whole roster.
  virtual int GetDromakData(std::int32_t, bool) { return 0; }

  void OnInit() override {
    if (this->info.item.empty()) {
      this->data->dromaks.Set(0, 0);
    } else {
      TrackerKeys::AddNumberKeys(this->data->dromaks, this->info.item, "EventTracker_Dromak", this->info.Id);
    }
  }

  void OldProgressCheck() override {
    const bool all = this->info.item.empty();
    for (const std::int32_t key : this->data->dromaks.Keys()) this->data->dromaks.Set(key, GetDromakData(key, all));
  }
};

/*
 * Reads and writes the timed events of the save model. Reads treat a missing model as empty, while
 * Add and Set create it through EditModel; changes are announced with InvokeOnChange, except in
 * ReplaceInPlace.
 */
#include "core/TimeProviderStorage.h"

#include <memory>

std::vector<std::string> TimeProviderStorage::AllKeys() const {
  return Model ? Model->TimeEvents.Keys() : std::vector<std::string>();
}

void TimeProviderStorage::CopyKeys(std::vector<std::string>& keys) const {
  std::size_t count = 0;
  if (Model) {
    for (const auto& entry : Model->TimeEvents) {
      // Assigned over the strings already there, so unchanged keys cost no allocation.
      if (count < keys.size())
        keys[count] = entry.first;
      else
        keys.push_back(entry.first);
      ++count;
    }
  }
  // Drops leftovers from a longer earlier list: with five old strings and three events, three are
  // overwritten and two cut.
  keys.resize(count);
}

bool TimeProviderStorage::TryGet(const std::string& key, EventModel& model) const {
  return Model && Model->TimeEvents.TryGetValue(key, model);
}

void TimeProviderStorage::Add(const std::string& key, const EventModel& model) {
  EditModel().TimeEvents.TryAdd(key, model);
  InvokeOnChange(*this);
}

void TimeProviderStorage::Set(const std::string& key, const EventModel& model) {
  EditModel().TimeEvents.Set(key, model);
  InvokeOnChange(*this);
}

void TimeProviderStorage::Remove(const std::string& key) {
  // Announces only a real removal; an absent key neither notifies nor creates a model.
  if (Model && Model->TimeEvents.Remove(key)) InvokeOnChange(*this);
}

// Overwrites an existing event without announcing the change; returns false and adds nothing when
// the key is absent.
bool TimeProviderStorage::ReplaceInPlace(const std::string& key, const EventModel& model) {
  if (!Model || !Model->TimeEvents.ContainsKey(key)) return false;
  Model->TimeEvents.Set(key, model);
  return true;
}

TimeProviderModel& TimeProviderStorage::EditModel() {
  if (!Model) Model = std::make_shared<TimeProviderModel>();
  return *Model;
}

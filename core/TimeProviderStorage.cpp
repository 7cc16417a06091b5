#include "core/TimeProviderStorage.h"

#include <memory>

std::vector<std::string> TimeProviderStorage::AllKeys() const {
  return Model ? Model->TimeEvents.Keys() : std::vector<std::string>();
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
  if (Model && Model->TimeEvents.Remove(key)) InvokeOnChange(*this);
}

TimeProviderModel& TimeProviderStorage::EditModel() {
  if (!Model) Model = std::make_shared<TimeProviderModel>();
  return *Model;
}

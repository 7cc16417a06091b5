#pragma once

#include <string>
#include <vector>

#include "core/TimeProviderModel.h"
#include "engine/Event.h"

// The saved timed events. Every change is reported to the save system, which queues the model for writing.
class ITimeProviderStorage {
 public:
  virtual ~ITimeProviderStorage() = default;

  virtual engine::Event<>& OnModelUpdated() = 0;
  // In the order the keys were stored.
  virtual std::vector<std::string> AllKeys() const = 0;
  // The same keys into `keys`, reusing its storage: the every-second tick walks them.
  virtual void CopyKeys(std::vector<std::string>& keys) const { keys = AllKeys(); }
  virtual bool TryGet(const std::string& key, EventModel& model) const = 0;
  // Keeps a stored event as it is; reports a change either way.
  virtual void Add(const std::string& key, const EventModel& model) = 0;
  // Adds or replaces.
  virtual void Set(const std::string& key, const EventModel& model) = 0;
  // Reports a change only when the key was stored.
  virtual void Remove(const std::string& key) = 0;
  // Replaces a stored event without reporting a change, so it is written with the next reported one; false,
  // changing nothing, when the key is not stored.
  virtual bool ReplaceInPlace(const std::string& key, const EventModel& model) = 0;
};

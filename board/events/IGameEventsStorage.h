#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"

struct GameEventModel;

// The saved running board events and the queue of forced ones.
class IGameEventsStorage {
 public:
  virtual ~IGameEventsStorage() = default;
  // Raised when the whole model was replaced.
  virtual engine::Event<>& OnModelUpdated() = 0;
  virtual std::vector<std::int32_t> AllIds() const = 0;
  virtual bool TryGetEvent(std::int32_t id, std::shared_ptr<GameEventModel>& data) const = 0;
  // True when the entry under the id is a T or derives from it.
  template <class T>
  bool TryGetEvent(std::int32_t id, std::shared_ptr<T>& data) const {
    std::shared_ptr<GameEventModel> stored;
    data = TryGetEvent(id, stored) ? std::dynamic_pointer_cast<T>(stored) : nullptr;
    return data != nullptr;
  }
  // Adds or replaces, then raises the change notification.
  virtual void SetEvent(std::int32_t id, std::shared_ptr<GameEventModel> data) = 0;
  // Raises the change notification only when an entry was removed.
  virtual void RemoveEvent(std::int32_t id) = 0;
  // The first queued id, or -1 when the queue is empty.
  virtual bool TryGetFirstWaitedEventId(std::int32_t& eventId) const = 0;
  virtual void EventToQueue(std::int32_t eventId) = 0;
  // Removes the first occurrence; an id not queued is logged.
  virtual void EventDequeue(std::int32_t eventId) = 0;
};

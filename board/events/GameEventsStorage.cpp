/*
 * Keeps the running events and the forced queue in one model that is created on the first edit.
 * Reads fall back to a shared empty model, so asking never creates one. Edits that change
 * something end with the change notification.
 */
#include "board/events/GameEventsStorage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Log.h"

// Do not hold the returned reference across Edit(), which may create the real model while the
// reference still points at the empty one.
const GameEventsModel& GameEventsStorage::Read() const {
  static const GameEventsModel kFresh;
  return Model ? *Model : kFresh;
}

GameEventsModel& GameEventsStorage::Edit() {
  if (!Model) Model = std::make_shared<GameEventsModel>();
  return *Model;
}

void GameEventsStorage::OnValidateData() {
  if (!Model) return;
  // An entry read as null holds nothing to run.
  std::erase_if(Model->ActiveEvents, [](const auto& entry) { return !entry.second; });
}

std::vector<std::int32_t> GameEventsStorage::AllIds() const {
  std::vector<std::int32_t> ids;
  // The ids are copied out in ascending order, so a caller may set or remove events while walking
  // them.
  for (const auto& [id, model] : Read().ActiveEvents) ids.push_back(id);
  return ids;
}

bool GameEventsStorage::TryGetEvent(std::int32_t id, std::shared_ptr<GameEventModel>& data) const {
  const auto& events = Read().ActiveEvents;
  const auto found = events.find(id);
  data = found == events.end() ? nullptr : found->second;
  return data != nullptr;
}

void GameEventsStorage::SetEvent(std::int32_t id, std::shared_ptr<GameEventModel> data) {
  Edit().ActiveEvents[id] = std::move(data);
  InvokeOnChange();
}

void GameEventsStorage::RemoveEvent(std::int32_t id) {
  if (Edit().ActiveEvents.erase(id) > 0) InvokeOnChange();
}

bool GameEventsStorage::TryGetFirstWaitedEventId(std::int32_t& eventId) const {
  // This only peeks: the id stays at the front until EventDequeue takes it out.
  const auto& queue = Read().WaitedEvents;
  eventId = queue.empty() ? -1 : queue.front();
  return !queue.empty();
}

void GameEventsStorage::EventToQueue(std::int32_t eventId) {
  Edit().WaitedEvents.push_back(eventId);
  InvokeOnChange();
}

void GameEventsStorage::EventDequeue(std::int32_t eventId) {
  auto& queue = Edit().WaitedEvents;
  // Dequeuing 3 from 3, 5, 3 leaves 5, 3. An id that is not queued changes nothing and raises no
  // notification.
  const auto found = std::find(queue.begin(), queue.end(), eventId);
  if (found == queue.end()) {
    engine::Log::Error(fmt::format("{0}: have not waited {1}", "GameEventsStorage", eventId));
    return;
  }
  queue.erase(found);
  InvokeOnChange();
}

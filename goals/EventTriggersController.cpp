/*
 * Indexes the injected listeners by trigger type once, at construction, then routes each published
 * trigger through that map. The listener runs inside PublishTrigger, before it returns.
 */
#include "goals/EventTriggersController.h"

#include <fmt/format.h>

#include "engine/Log.h"

EventTriggersController::EventTriggersController(engine::di::List<ITriggerListener> listeners) {
  // Null entries are skipped, and emplace leaves an already registered type untouched.
  for (const std::shared_ptr<ITriggerListener>& listener : listeners)
    if (listener) _listeners.emplace(listener->TriggerType(), listener);
}

void EventTriggersController::PublishTrigger(ETriggerType type) {
  auto it = _listeners.find(type);
  if (it == _listeners.end()) {
    engine::Log::Error(fmt::format("Trigger type {} is not supported.", engine::Enum::ToString(type)));
    return;
  }
  it->second->OnTriggered();
}

void EventTriggersController::Dispose() { _listeners.clear(); }

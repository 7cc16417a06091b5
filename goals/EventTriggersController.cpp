#include "goals/EventTriggersController.h"

#include <fmt/format.h>

#include "engine/Log.h"

EventTriggersController::EventTriggersController() {
  _listeners[ETriggerType::GameEnter] = [] {};
}

void EventTriggersController::PublishTrigger(ETriggerType type) {
  auto it = _listeners.find(type);
  if (it == _listeners.end()) {
    engine::Log::Error(fmt::format("Trigger type {} is not supported.", engine::Enum::ToString(type)));
    return;
  }
  it->second();
}

#include "goals/EventTriggersController.h"

#include <fmt/format.h>

#include "engine/Log.h"

EventTriggersController::EventTriggersController() {
  _listeners[ETriggerType::GameEnter] = [] {};
  // A shortfall of currency starts no live-ops event; the listener stands so the HUD's trigger is known.
  _listeners[ETriggerType::CurrencyNotEnough] = [] {};
}

void EventTriggersController::PublishTrigger(ETriggerType type) {
  auto it = _listeners.find(type);
  if (it == _listeners.end()) {
    engine::Log::Error(fmt::format("Trigger type {} is not supported.", engine::Enum::ToString(type)));
    return;
  }
  it->second();
}

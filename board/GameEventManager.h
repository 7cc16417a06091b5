#pragma once

#include <vector>

#include "economy/currency/CurrencyContainer.h"
#include "board/events/GameEventTypes.h"
#include "engine/task/Task.h"

// A board event that changes the fees of the tiles the hero passes.
struct GameEvent_ChangeFee {
  // +0.5 raises a fee by half.
  float amount = 0;
  // Each amount times (1 + amount), in single precision, truncated toward zero.
  CurrencyContainer ModifyPrice(const CurrencyContainer& price) const { return price * (1.0f + amount); }
};

// The board events: the active ones and the start of new ones.
//
// Least form until board events land: no event is ever active, and a new one-off event is only logged.
class GameEventManager {
 public:
  // Always true; the active change-fee events in the manager's order.
  static bool TryGetEvents(std::vector<GameEvent_ChangeFee>& events) {
    events.clear();
    return true;
  }
  static engine::Task<> GenerateGameEvent(EGameEventType type);
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/events/GameEventModels.h"
#include "engine/serialization/Record.h"

// The running board events by id (each entry keeps its class) and the queue of forced event ids,
// oldest first, duplicates allowed.
struct GameEventsModel {
  std::string Version = "1.36.0";
  std::map<std::int32_t, std::shared_ptr<GameEventModel>> ActiveEvents;
  std::vector<std::int32_t> WaitedEvents;

  DROMAK_RECORD(GameEventsModel, Version, ActiveEvents, WaitedEvents)
};

DROMAK_TYPE(GameEventsModel, "GameEvents.Data.GameEventsModel")

#pragma once

#include <cstdint>

#include "engine/task/TaskFwd.h"

// The granny tile's reward for its roll.
class IGrannyController {
 public:
  virtual ~IGrannyController() = default;
  // Grants the seeds of the roll (twice as many on a double) and hands their presentation over; completes
  // once both are done.
  virtual engine::Task<> OnRollDice(std::int32_t dieA, std::int32_t dieB) = 0;
};

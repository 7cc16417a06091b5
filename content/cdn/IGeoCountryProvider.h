#pragma once

#include <optional>
#include <string>

#include "engine/task/TaskFwd.h"

// The player's country from the country look-up service.
class IGeoCountryProvider {
 public:
  virtual ~IGeoCountryProvider() = default;
  // A normalized two-letter code, or none when every attempt failed.
  virtual engine::Task<std::optional<std::string>> GetCountryCodeAsync() = 0;
};

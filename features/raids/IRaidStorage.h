#pragma once

#include <cstdint>

// The saved raid progress.
class IRaidStorage {
 public:
  virtual ~IRaidStorage() = default;
  // The highest raid difficulty completed so far.
  virtual std::int32_t MaxCompletedDifficulty() const = 0;
};

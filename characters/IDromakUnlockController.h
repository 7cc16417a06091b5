#pragma once

#include <cstdint>
#include <vector>

// Which characters take part in the game now.
class IDromakUnlockController {
 public:
  virtual ~IDromakUnlockController() = default;
  // The unlocked ids, a new list each call. The set only grows while the app runs; the rows and the
  // district's boss presets are evaluated once per district index seen.
  virtual std::vector<std::int32_t> GetUnlockedDromaks() = 0;
};

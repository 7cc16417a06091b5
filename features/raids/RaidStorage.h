#pragma once

#include "features/raids/IRaidStorage.h"

// The least form until raids land: no raid was completed.
class RaidStorage final : public IRaidStorage {
 public:
  std::int32_t MaxCompletedDifficulty() const override { return 0; }
};

#pragma once

#include "features/raids/IRaidStorage.h"

// Least form until IRaidController exists. No raid was completed.
class RaidStorage final : public IRaidStorage {
 public:
  std::int32_t MaxCompletedDifficulty() const override { return 0; }
};

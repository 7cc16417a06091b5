#pragma once

#include <cstdint>
#include <vector>

#include "core/playevents/EFightType.h"

// The stored squad of one fight type: it pre-fills the slots when a fight opens and receives the squad when the
// fight starts and when it closes.
class IFightSquad {
 public:
  virtual ~IFightSquad() = default;
  // None marks the squad that serves every type without a squad of its own.
  virtual EFightType Type() const = 0;
  virtual std::vector<std::int32_t> Load() const = 0;
  virtual void Save(const std::vector<std::int32_t>& dromakIds) = 0;
};

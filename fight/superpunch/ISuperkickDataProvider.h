#pragma once

#include <cstdint>

#include "fight/superpunch/SuperkickData.h"

// The Superkick rows by hero level.
class ISuperkickDataProvider {
 public:
  virtual ~ISuperkickDataProvider() = default;
  // The row of exactly that level; an all-zero row, with an error, when there is none.
  virtual SuperkickData GetData(std::int32_t level) = 0;
};

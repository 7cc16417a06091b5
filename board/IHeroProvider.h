#pragma once

#include <cstdint>
#include <vector>

#include "board/HeroData.h"

// The hero level table.
class IHeroProvider {
 public:
  virtual ~IHeroProvider() = default;
  // The rows in table order; empty when the table is missing or empty.
  virtual const std::vector<HeroData>& GetData() const = 0;
  // The first row's Rubles and Dollars, read once in the configuration phase; 0 without a first row.
  virtual std::int32_t GetRubles() const = 0;
  virtual std::int32_t GetDollars() const = 0;
};

#pragma once

#include <cstdint>
#include <map>

// The settings of the doubles bonus, read from the Misc table in the configuration phase.
class IDiceDoubleBonusDataProvider {
 public:
  virtual ~IDiceDoubleBonusDataProvider() = default;
  // DoubleCoef above 0.
  virtual bool IsEnabled() const = 0;
  // The lowest base bonus in roubles.
  virtual std::int32_t MinIncome() const = 0;
  // The number of multipliers: the doubles in a row that pay.
  virtual std::int32_t MaxStrike() const = 0;
  // The share of the lap income a double pays.
  virtual float DoubleCoef() const = 0;
  // The bonus multiplier by the doubles in a row so far.
  virtual const std::map<std::int32_t, float>& Multipliers() const = 0;
};

// Listens to the move rolls and pays the doubles bonus; nothing to call.
class IDiceDoubleBonusController {
 public:
  virtual ~IDiceDoubleBonusController() = default;
};

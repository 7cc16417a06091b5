#pragma once

#include <string>

// What premium gives, from the first row of the Premium table, and whether its offer may be shown.
class IPremiumDataProvider {
 public:
  virtual ~IPremiumDataProvider() = default;
  virtual float GetMaxFightSpeed() const = 0;
  // The factor of the maximum energy while premium is active.
  virtual float GetMaxDicesMultiplier() const = 0;
  // The factor of the energy cooldown while premium is active (below 1 is faster).
  virtual float GetDiceRegenerationMultiplier() const = 0;
  virtual std::string GetConditionStart() const = 0;
  virtual std::string GetConditionEnd() const = 0;
  // The start condition holds (or there is none) and the end condition does not (or there is none).
  virtual bool IsConditionsSatisfied() const = 0;
};

#pragma once

// The premium's factors from its table.
class IPremiumDataProvider {
 public:
  virtual ~IPremiumDataProvider() = default;
  // The factor of the energy cooldown while premium is active.
  virtual float GetDiceRegenerationMultiplier() const = 0;
  // The factor of the maximum energy while premium is active.
  virtual float GetMaxDicesMultiplier() const = 0;
};

/*
 * Gives the authority rules their limits, range bounds and factors, without showing them how the
 * row is loaded.
 */
#pragma once

#include <cstdint>

// The first row of the Authority table.
class IAuthorityDataProvider {
 public:
  virtual ~IAuthorityDataProvider() = default;
  virtual std::int32_t GetMaxOnStart() const = 0;
  virtual std::int32_t GetOnStart() const = 0;
  virtual float GetKnockdownLossesPercent() const = 0;
  // Range1 has to lie below Range2, or no authority reaches the second factor.
  virtual std::int32_t GetRange1() const = 0;
  virtual std::int32_t GetRange2() const = 0;
  virtual float GetProfitPercent1() const = 0;
  virtual float GetProfitPercent2() const = 0;
  virtual float GetProfitPercent3() const = 0;
  virtual float GetLossesInFights() const = 0;
  virtual float GetReceivedInFights() const = 0;
};

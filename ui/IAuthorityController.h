#pragma once

#include <cstdint>

// The hero's authority.
class IAuthorityController {
 public:
  virtual ~IAuthorityController() = default;
  virtual std::int32_t Authority() const = 0;
  // Authority + value (negative too), then a collect play event of authority with the value.
  virtual void AddAuthority(std::int32_t value) = 0;
  // The profit factor of the player's authority tier.
  virtual float GetProfitPercent() const = 0;
};

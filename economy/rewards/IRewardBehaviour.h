#pragma once

#include <cstdint>
#include <optional>

// The grant of one reward item. A behaviour draws its amounts when it is made and grants them in Add; it
// is made for one grant and dropped after it.
class IRewardBehaviour {
 public:
  virtual ~IRewardBehaviour() = default;
  virtual void Add() = 0;
  // The amount drawn for this grant; none for a behaviour that grants nothing countable itself (a box,
  // a random character, an offer).
  virtual std::optional<std::int32_t> Amount() const { return std::nullopt; }
};

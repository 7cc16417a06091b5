#pragma once

#include <cstdint>
#include <utility>

// The two die values of a roll.
class IDiceController {
 public:
  virtual ~IDiceController() = default;
  // A stored forced sum once, else two independent dice; die a first.
  virtual std::pair<std::int32_t, std::int32_t> Roll(bool sidesAreRandom) = 0;
};

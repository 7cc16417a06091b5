#pragma once

// The grant of one reward item. A behaviour draws its amounts when it is made and grants them in Add; it
// is made for one grant and dropped after it.
class IRewardBehaviour {
 public:
  virtual ~IRewardBehaviour() = default;
  virtual void Add() = 0;
};

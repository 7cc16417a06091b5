#pragma once

#include "core/playevents/EDiceRollContext.h"

// One roll context of the dice: what a press of the roll button does while it is current.
class IDiceRollState {
 public:
  virtual ~IDiceRollState() = default;
  virtual EDiceRollContext Context() const = 0;
  virtual void Enter() = 0;
  virtual void HandleRoll() = 0;
  virtual void Exit() = 0;
};

#pragma once

#include "core/playevents/EDiceRollContext.h"

class IDiceRollView;

// Hands every roll request to the state of the current roll context.
class IDiceRollStateMachine {
 public:
  virtual ~IDiceRollStateMachine() = default;
  virtual EDiceRollContext CurrentContext() const = 0;
  // One press of the roll button.
  virtual void RequestRoll() = 0;
  // Nothing when `context` is current already; else the old state exits, the new one gets the view
  // (when it takes one) and enters. The view may be null.
  virtual void SwitchTo(EDiceRollContext context, IDiceRollView* view) = 0;
};

#pragma once

#include "features/raids/ERaidState.h"

// One step of a raid run. `Enter` and `Exit` return at once; the state's work runs as a started task.
class IRaidState {
 public:
  virtual ~IRaidState() = default;
  virtual ERaidState StateType() const = 0;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
};

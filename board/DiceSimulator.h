#pragma once

#include "engine/scene/Component.h"

// Least form until the dice land: there is nothing to prepare.
class DiceSimulator : public engine::Component {
 public:
  void Init() { initialized_ = true; }
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

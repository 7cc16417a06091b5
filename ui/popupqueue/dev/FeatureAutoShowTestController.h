#pragma once

#include "engine/Event.h"

// A developer feature that drives one show through the popup queue at a feature's request.
class FeatureAutoShowTestController final {
 public:
  engine::Event<> FeatureAutoShowRequested;
  void RequestFeatureAutoShow() { FeatureAutoShowRequested.Raise(); }
};

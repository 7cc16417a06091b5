#pragma once

#include "engine/Log.h"
#include "features/offers/IStarterPackController.h"

// Least form until StarterPackAutoShowController exists. The offer cannot be listed, so a grant of it says
// so.
class StarterPackController final : public IStarterPackController {
 public:
  void Add() override {
    engine::Log::Warning("[StarterPackController] The starter pack offer is not available yet");
  }
  // No offer is ever stored, so there is none to take back.
  void Confiscate() override {}
};

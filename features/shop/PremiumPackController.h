#pragma once

#include "engine/Log.h"
#include "features/shop/IPremiumPackController.h"

// Least form until PremiumPackPopUpView exists. The offer cannot be listed, so a grant of it says so.
class PremiumPackController final : public IPremiumPackController {
 public:
  void Add() override {
    engine::Log::Warning("[PremiumPackController] The premium pack offer is not available yet");
  }
};

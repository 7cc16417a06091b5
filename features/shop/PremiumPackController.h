#pragma once

#include "engine/Log.h"
#include "features/shop/IPremiumPackController.h"

// Least form until PremiumPackPopUpView exists. The offer cannot be listed or shown, so a grant or an advert
// of it says so.
class PremiumPackController final : public IPremiumPackController {
 public:
  void Add() override {
    engine::Log::Warning("[PremiumPackController] The premium pack offer is not available yet");
  }
  void Show(bool) override {
    engine::Log::Warning("[PremiumPackController] The premium pack offer cannot be shown yet");
  }
};

#pragma once

#include "core/ESpecialOfferType.h"

// Whether a special offer hides the HUD; settings data that nothing reads yet.
struct SpecialOfferHudInfo {
  ESpecialOfferType SpecialOfferType = ESpecialOfferType::StarterPack;
  bool HideHood = false;
};

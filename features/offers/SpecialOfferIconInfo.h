#pragma once

#include "content/AssetReference.h"
#include "core/ESpecialOfferType.h"

// The icon of one special-offer kind: a sprite held in remote content.
struct SpecialOfferIconInfo {
  AssetReference Icon;
  ESpecialOfferType Type = ESpecialOfferType::StarterPack;
};

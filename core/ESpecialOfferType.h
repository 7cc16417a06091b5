#pragma once

#include "engine/Enum.h"

// The kinds of special offer; a special-offer reward names one in its first payload entry.
DROMAK_ENUM(ESpecialOfferType, int, StarterPack = 0, PremiumPack = 1)

#pragma once

#include <cstdint>

#include "engine/Enum.h"

// The keys of the HUD widget view templates: each key's template is loaded through the view provider as a
// SlotWidgetView.
DROMAK_ENUM(EHudWidget, std::int32_t, None = 0, OfflineBonus = 1, Minigames = 2, Taxi = 3, StarterPack = 4,
            PremiumPack = 5, CalendarBonus = 6, PiggyBank = 7, GiftForPurchase = 8, Boss = 9,
            NextDistrict = 10)

#pragma once

#include "engine/Enum.h"
#include "engine/serialization/Record.h"

// Every kind of item the game can hold, grant or charge. Member names double as sprite names and,
// lower-cased, as the currency-name localisation keys, so they keep the stored spelling.
DROMAK_ENUM(EItemType, int, None = 0, RUB = 1, USD = 2, Seeds = 3, Ads = 4, Energy = 5, IAP = 6, Exp = 7,
            Authority = 8, Goods = 9, ConcreteDromak = 10, RandomDromak = 11, Lootbox = 12, Business = 13,
            MinigameHubTickets = 14, Kiosk = 15, Store = 16, SpecialOffer = 17, Subscription = 18, BPexp = 19,
            CommonShards = 20, RareShards = 21, EpicShards = 22, LegendaryShards = 23,
            ConcreteDromakShards = 24, RandomDromakShards = 25, PvpTickets = 26)

DROMAK_TYPE(EItemType, "EItemType")

#pragma once

#include "engine/Enum.h"

// How the premium pack is sold: a one-time pack of a configured number of days, or a renewing store
// subscription.
DROMAK_ENUM(ESubscriptionType, int, IAP = 0, Subscription = 1)

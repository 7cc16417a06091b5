#pragma once

#include <string>

#include "engine/serialization/Record.h"

// The gift-for-purchase event's row of the GiftForPurchase table (only the first row counts): the event's
// id, which is also its HUD widget slot, the reward catalogue's bundle it grants, the gift character
// ("-1" keeps the widget's own picture) and the condition that must hold for the widget (empty: always).
struct GiftForPurchaseEventData {
  std::string EventId;
  std::string RewardsId;
  std::string CharacterId;
  std::string Conditions;

  DROMAK_RECORD(GiftForPurchaseEventData, EventId, RewardsId, CharacterId, Conditions)
};

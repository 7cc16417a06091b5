#pragma once

#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/premium/EPremiumSource.h"
#include "features/premium/PremiumSourceJsonConverter.h"

// The saved premium entitlement: its end as recorded by the last grant and what granted it.
struct PremiumEntitlementSaveData {
  // The zero date-time: none.
  engine::DateTime EndUtc;
  EPremiumSource Source = EPremiumSource::None;
  // Meaningful for a store subscription only.
  bool AutoRenewing = false;
  // Kept for a store subscription only; empty otherwise.
  std::string SubscriptionSku;
  // The game clock's now at the last grant that moved the end.
  engine::DateTime GrantedUtc;
  // That grant was worked out before server time confirmed the clock, so it is re-anchored once it is.
  bool GrantedOnUnverifiedClock = false;

  DROMAK_RECORD(PremiumEntitlementSaveData, EndUtc, Source, AutoRenewing, SubscriptionSku, GrantedUtc,
                GrantedOnUnverifiedClock)

  friend bool operator==(const PremiumEntitlementSaveData&, const PremiumEntitlementSaveData&) = default;
};

#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/DateTime.h"
#include "engine/serialization/Record.h"
#include "features/offers/EAdTarget.h"

// The rewarded-ad budget of one target: views left now, views since the last daily reset, and the anchor of
// the regeneration clock.
struct AdPermissionData {
  std::int32_t CountLeft = 0;
  std::int32_t CountShowed = 0;
  engine::DateTime LastShowTime = engine::DateTime::MinValue();
  DROMAK_RECORD(AdPermissionData, CountLeft, CountShowed, LastShowTime)

  friend bool operator==(const AdPermissionData&, const AdPermissionData&) = default;
};

DROMAK_TYPE(AdPermissionData, "Ads.AdPermissionData")

// The saved budgets of every target that has one, keyed by the target's name.
struct AdRewardsModel {
  std::string Version = "1.36.0";
  std::map<EAdTarget, AdPermissionData> AdPermissions;
  DROMAK_RECORD(AdRewardsModel, Version, AdPermissions)
};

DROMAK_TYPE(AdRewardsModel, "Ads.AdRewardsModel")

#pragma once

#include <vector>

#include "engine/Event.h"
#include "features/ads/AdRewardsModel.h"
#include "features/offers/EAdTarget.h"

// The saved rewarded-ad budgets, one record per target.
class IAdRewardsStorage {
 public:
  virtual ~IAdRewardsStorage() = default;
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The targets that have a stored record.
  virtual std::vector<EAdTarget> AllPermissionTargets() const = 0;
  virtual bool TryGetPermission(EAdTarget target, AdPermissionData& data) const = 0;
  // The stored record; a target without one is an error, answered with an empty record.
  virtual AdPermissionData GetPermission(EAdTarget target) const = 0;
  // Stores the record and queues the save.
  virtual void SetPermission(EAdTarget target, const AdPermissionData& data) = 0;
};

/*
 * Joins the generic save storage with the budget interface, so one object serves both the save
 * system and the ad permissions.
 */
#pragma once

#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/ads/AdRewardsModel.h"
#include "features/ads/IAdRewardsStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps AdRewardsModel.save: one budget record per target, each change queued for writing.
class AdRewardsStorage final : public AbstractPlayerDataStorage<AdRewardsModel>, public IAdRewardsStorage {
 public:
  using Interfaces = engine::di::Implements<IAdRewardsStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified call reaches the base's event; without the qualifier the method would call
  // itself.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::vector<EAdTarget> AllPermissionTargets() const override;
  bool TryGetPermission(EAdTarget target, AdPermissionData& data) const override;
  AdPermissionData GetPermission(EAdTarget target) const override;
  void SetPermission(EAdTarget target, const AdPermissionData& data) override;

 private:
  // Creates the model when there is none; only SetPermission uses it.
  AdRewardsModel& Ensure();
};

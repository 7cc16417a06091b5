/*
 * Holds the rewarded-ad table in two forms, filled together by InitializeConfig: a list in table
 * order and a map for lookups by target. The getters only read them, and which rewards may be
 * multiplied does not depend on the table at all.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "features/ads/IRewardAdSettingsProvider.h"
#include "startup/foundation/Initializables.h"

// Reads the AdRewardSettings table once, in the configuration phase. A table that cannot be read, or one
// naming a target twice, leaves the provider uninitialised with an error.
class RewardAdSettingsProvider final : public IRewardAdSettingsProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IRewardAdSettingsProvider, IConfigDataProviderInitializer>;

  explicit RewardAdSettingsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs);

  void InitializeConfig() override;

  bool IsInitialized() const override { return _isInitialized; }
  // Empty until InitializeConfig succeeds. The reference shows the member itself, so a later run
  // changes what it refers to.
  const std::vector<AdRewardSettingsData>& GetAllSettings() const override { return _rows; }
  const AdRewardSettingsData* GetSettings(EAdTarget target) const override;
  bool IsMultipliable(const RewardContainer& reward) const override;
  bool IsMultipliable(const std::vector<RewardContainer>& rewards) const override;
  float GetRewardValue(EAdTarget target) const override;

 private:
  // Item types listed here are refused by IsMultipliable; a type not listed is multipliable,
  // including any added to the enum later.
  std::set<EItemType> _notMultipliable{EItemType::RandomDromak, EItemType::ConcreteDromak, EItemType::SpecialOffer,
                                       EItemType::Subscription,  EItemType::USD,            EItemType::Lootbox};
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<AdRewardSettingsData> _rows;
  std::map<EAdTarget, AdRewardSettingsData> _byTarget;
  bool _isInitialized = false;
};

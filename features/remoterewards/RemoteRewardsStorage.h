#pragma once

#include <string>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/remoterewards/IRemoteRewardsStorage.h"
#include "features/remoterewards/RemoteRewardsModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the granted, unconfirmed gift entries in "RemoteRewardsModel.save"; every change is written at once,
// so that a gift recorded before its grant is never granted again after a crash.
class RemoteRewardsStorage final : public AbstractPlayerDataStorage<RemoteRewardsModel>, public IRemoteRewardsStorage {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IRemoteRewardsStorage, IPlayerDataStorage, engine::IDisposable>;

  std::vector<std::string> GrantedRewards() const override;
  void SetGrantedRewards(std::vector<std::string> rewards) override;
};

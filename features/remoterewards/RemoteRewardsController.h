#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/functions/IBackendController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/remoterewards/IRemoteRewardsController.h"
#include "features/remoterewards/IRemoteRewardsStorage.h"

// Keeps the issued gift ids the reward catalogue knows and claims the backend's own list once the gift was
// taken. A gift is recorded as granted on disk before it is granted, and a claim that fails keeps its list
// so: the next check, in this run or a later one, retries the claim, and its ids are not offered again,
// since the player already has them.
class RemoteRewardsController final : public IRemoteRewardsController,
                                      public std::enable_shared_from_this<RemoteRewardsController> {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IBackendController>, engine::di::Lazy<IRewardController>,
                                  IRemoteRewardsStorage>;
  using Interfaces = engine::di::Implements<IRemoteRewardsController>;

  // Without a storage the granted lists are kept in memory only.
  RemoteRewardsController(engine::di::Lazy<IBackendController> backendController,
                          engine::di::Lazy<IRewardController> rewardController,
                          std::shared_ptr<IRemoteRewardsStorage> storage = nullptr);

  const std::optional<std::vector<std::string>>& IssuedRewards() const override { return _issuedRewards; }
  void SetIssuedRewards(std::vector<std::string> issuedRewards) override;
  engine::Task<> ClaimRewards() override;
  void MarkGranted() override;

  // The list last passed to SetIssuedRewards, unchanged.
  const std::vector<std::string>& OriginalRewards() const { return originalRewards; }
  // The backend's lists granted or claimed in vain, waiting for a claim that lands.
  std::vector<std::string> UnclaimedRewards() const { return _storage->GrantedRewards(); }

  // The ids an issued list stands for: each element trimmed, its spaces removed and split at every comma,
  // empty pieces included.
  static std::vector<std::string> SplitIds(const std::vector<std::string>& issuedRewards);

 private:
  using Self = RemoteRewardsController;

  static engine::Task<> ClaimBody(std::shared_ptr<Self> self);
  static engine::Task<> RetryUnclaimedBody(std::shared_ptr<Self> self);
  void KeepUnclaimed(const std::vector<std::string>& rewards);
  void ForgetUnclaimed(const std::vector<std::string>& rewards);

  std::optional<std::vector<std::string>> _issuedRewards;
  std::vector<std::string> originalRewards;
  bool _retryRunning = false;
  engine::di::Lazy<IBackendController> _backendController;
  engine::di::Lazy<IRewardController> _rewardController;
  std::shared_ptr<IRemoteRewardsStorage> _storage;
};

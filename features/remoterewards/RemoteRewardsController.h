#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/functions/IBackendController.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/remoterewards/IRemoteRewardsController.h"

// Keeps the issued gift ids the reward catalogue knows and claims the backend's own list once the gift was
// taken. A claim that fails keeps its list as unclaimed: the next check retries it, and its ids are not
// offered again, since the player already has them. Nothing is saved.
class RemoteRewardsController final : public IRemoteRewardsController,
                                      public std::enable_shared_from_this<RemoteRewardsController> {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IBackendController>, engine::di::Lazy<IRewardController>>;
  using Interfaces = engine::di::Implements<IRemoteRewardsController>;

  RemoteRewardsController(engine::di::Lazy<IBackendController> backendController,
                          engine::di::Lazy<IRewardController> rewardController);

  const std::optional<std::vector<std::string>>& IssuedRewards() const override { return _issuedRewards; }
  void SetIssuedRewards(std::vector<std::string> issuedRewards) override;
  engine::Task<> ClaimRewards() override;

  // The list last passed to SetIssuedRewards, unchanged.
  const std::vector<std::string>& OriginalRewards() const { return originalRewards; }
  // The backend's lists whose claim failed, waiting for the next check.
  const std::vector<std::string>& UnclaimedRewards() const { return _unclaimedRewards; }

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
  std::vector<std::string> _unclaimedRewards;
  bool _retryRunning = false;
  engine::di::Lazy<IBackendController> _backendController;
  engine::di::Lazy<IRewardController> _rewardController;
};

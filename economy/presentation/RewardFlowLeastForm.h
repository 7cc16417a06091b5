#pragma once

#include "economy/presentation/IRewardPopupController.h"

// Least form until the reward window lands: a show builds the base window's display list of what was
// granted (random wrappers replaced by what they drew), writes it to the log and completes at once.
class RewardFlowLeastForm final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return _hasCompletedShowCycle; }
  engine::Task<> Show(RewardNodeList nodes) override;
  engine::Task<> Show(RewardNodePtr rootReward) override;
  engine::Task<> Show(std::optional<RewardContainerList> rootReward) override;
  engine::Task<> Show(RewardContainerPtr rootReward) override;

 private:
  bool _hasCompletedShowCycle = false;
};

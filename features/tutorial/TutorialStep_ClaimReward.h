#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"

class IRewardController;

// Grants the reward container named by the first entry of the row's payload, shown by its popup without
// being awaited, and completes at once. A missing entry, or an id the reward catalogue does not hold, fails
// the step and grants nothing.
class TutorialStep_ClaimReward final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRewardController>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;

  explicit TutorialStep_ClaimReward(engine::di::Lazy<IRewardController> rewardController);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return _haveNoDelay; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<IRewardController> _rewardController;
  bool _stepFailed = false;
  bool _haveNoDelay = false;
};

/*
 * Runs a reward step by taking the first payload entry as the reward id, checking it with the
 * reward controller and claiming it. The outcome is left in a flag that StepFailed reports after
 * Execute.
 */
#include "features/tutorial/TutorialStep_ClaimReward.h"

#include <string>
#include <utility>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "features/tutorial/TutorialSteps.h"
#include "platform/AnalyticsMechanics.h"
#include "ui/tutorial/TutorialStepData.h"

TutorialStep_ClaimReward::TutorialStep_ClaimReward(engine::di::Lazy<IRewardController> rewardController)
    : _rewardController(std::move(rewardController)) {}

engine::Task<> TutorialStep_ClaimReward::Execute(const TutorialStepData& step, const engine::CancellationToken&) {
  const std::vector<std::string> pieces = TutorialSteps::SplitPayload(step.Payload);
  const std::string rewardId = pieces.empty() ? std::string() : pieces.front();
  // The lazy controller is resolved only when there is an id; an empty payload leaves the pointer
  // null and takes the failure branch.
  const std::shared_ptr<IRewardController> rewards = rewardId.empty() ? nullptr : _rewardController.Value();
  // An id the catalogue lacks would grant nothing and pass unnoticed, so it fails the step before the claim.
  if (!rewards || !rewards->IsContainsReward(rewardId)) {
    engine::Log::Error(step.Payload + " is not a valid reward");
    _stepFailed = true;
    co_return;
  }
  CurrencyOpArgs args;
  args.ObjectName = "TutorialReward";
  args.MechanicName = EMechanicName::Tutorial;
  args.MechanicDetail = EMechanicDetail::Tutorial;
  rewards->Claim(rewardId, args, false);
  // The step object is shared between rows, so success has to clear a failure left by an earlier
  // one.
  _stepFailed = false;
}

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"
#include "ui/tutorial/EPlaceHolder.h"

class IRewardPopupController;
class ITutorialInputAreaController;
class ITutorialRewardShowStarter;

// Follows a reward popup from its start to its close under the tutorial's screen cover. When no show has
// started and a show starter names a spot (the granny's throw button), it guides the player's click there
// first. Fails, lifting the cover, when the popup does not open within 12 s of game time, keeps loading
// past 60 s, or stays open past 120 s; never closes the popup itself.
class TutorialStep_WaitForRewardClaiming final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRewardPopupController>,
                                  engine::di::Lazy<ITutorialInputAreaController>,
                                  engine::di::Lazy<engine::di::List<ITutorialRewardShowStarter>>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  static constexpr int OpenSeconds = 12;
  static constexpr int LoadingSeconds = 60;
  static constexpr int CloseSeconds = 120;

  TutorialStep_WaitForRewardClaiming(
      engine::di::Lazy<IRewardPopupController> rewardPopupController,
      engine::di::Lazy<ITutorialInputAreaController> inputAreaController,
      engine::di::Lazy<engine::di::List<ITutorialRewardShowStarter>> showStarters);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return false; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  // True when `condition` holds before `seconds` of game time have passed; the loser is stopped.
  static engine::Task<bool> ConditionBeforeTime(std::function<bool()> condition, int seconds,
                                                engine::CancellationToken token);
  // The popup opened or the show ended within the time; past it, whether the popup is open, no show runs
  // or the last show cycle completed.
  static engine::Task<bool> WaitUntilOpenedOrShowFinished(std::shared_ptr<IRewardPopupController> popup,
                                                          int timeoutSeconds, engine::CancellationToken token);
  // The guided click on `clickTarget` against the popup's start: the click's answer when it ends first,
  // true when the popup starts first (the pending click is then called off).
  static engine::Task<bool> WaitForShowClickOrShowStarted(std::shared_ptr<IRewardPopupController> popup,
                                                          std::shared_ptr<ITutorialInputAreaController> input,
                                                          EPlaceHolder clickTarget, engine::CancellationToken token);
  EPlaceHolder TryGetShowClickTarget();
  void FailOpen(const std::string& stepId, const IRewardPopupController& popup, ITutorialInputAreaController& input,
                const std::string& reason);

  engine::di::Lazy<IRewardPopupController> _rewardPopupController;
  engine::di::Lazy<ITutorialInputAreaController> _inputAreaController;
  engine::di::Lazy<engine::di::List<ITutorialRewardShowStarter>> _showStarters;
  bool _stepFailed = false;
};

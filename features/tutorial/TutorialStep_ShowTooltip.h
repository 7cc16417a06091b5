#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"
#include "ui/tutorial/EPlaceHolder.h"

class ITooltipController;

// Shows the row's tooltip 0.9 s of game time later and lets the tutorial go on at once; a run cancelled in
// the meantime shows nothing.
class TutorialStep_ShowTooltip final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ITooltipController>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;
  static constexpr float ShowDelaySeconds = 0.9f;

  explicit TutorialStep_ShowTooltip(engine::di::Lazy<ITooltipController> tooltipController);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return true; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  static engine::Task<> ShowWithDelay(engine::di::Lazy<ITooltipController> tooltips, EPlaceHolder tooltipId,
                                      std::string placeId, float delay, engine::CancellationToken token);

  engine::di::Lazy<ITooltipController> _tooltipController;
  bool _stepFailed = false;
};

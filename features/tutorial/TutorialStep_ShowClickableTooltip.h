#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "features/tutorial/ITutorialStep.h"

class ITooltipController;
class ITutorialInputAreaController;

// Shows the row's tooltip and holds the tutorial until a tooltip closes (a close raised by the request
// itself, for a missing row or place, counts); a cancelled run fails and leaves the tooltip up. A row that
// highlights lights the control the tooltip points at, with the cover's hole over it, so the player's tap
// reaches it: that tap closes the tooltip too.
class TutorialStep_ShowClickableTooltip final : public ITutorialStep {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<ITooltipController>, engine::di::Lazy<ITutorialInputAreaController>>;
  using Interfaces = engine::di::Implements<ITutorialStep>;

  TutorialStep_ShowClickableTooltip(engine::di::Lazy<ITooltipController> tooltipController,
                                    engine::di::Lazy<ITutorialInputAreaController> inputArea);

  bool StepFailed() const override { return _stepFailed; }
  bool HaveNoDelay() const override { return false; }
  engine::Task<> Execute(const TutorialStepData& step, const engine::CancellationToken& token) override;

 private:
  engine::di::Lazy<ITooltipController> _tooltipController;
  engine::di::Lazy<ITutorialInputAreaController> _inputArea;
  bool _stepFailed = false;
};

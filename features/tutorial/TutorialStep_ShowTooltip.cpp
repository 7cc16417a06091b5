/*
 * Starts a delayed tooltip in the background and completes without waiting for it. Execute hands
 * the row's values to ShowWithDelay and forgets the task, so the step reports success whatever
 * happens to the tooltip later.
 */
#include "features/tutorial/TutorialStep_ShowTooltip.h"

#include <exception>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/TutorialStepData.h"

TutorialStep_ShowTooltip::TutorialStep_ShowTooltip(engine::di::Lazy<ITooltipController> tooltipController)
    : _tooltipController(std::move(tooltipController)) {}

engine::Task<> TutorialStep_ShowTooltip::Execute(const TutorialStepData& step, const engine::CancellationToken& token) {
  engine::Task<> show = ShowWithDelay(_tooltipController, step.Target, step.Payload, ShowDelaySeconds, token);
  show.Forget();
  _stepFailed = false;
  co_return;
}

// Static with by-value parameters: the coroutine outlives Execute, so it must hold its own copies
// and use neither the row nor the step object.
engine::Task<> TutorialStep_ShowTooltip::ShowWithDelay(engine::di::Lazy<ITooltipController> tooltips,
                                                       EPlaceHolder tooltipId, std::string placeId, float delay,
                                                       engine::CancellationToken token) {
  try {
    const bool cancelled =
        co_await engine::Delay(engine::TimeSpan::FromSeconds(delay), engine::TimeKind::Scaled, token)
            .SuppressCancellation();
    // The token is asked again because a cancellation can arrive after the delay has ended but
    // before this code resumes.
    if (cancelled || token.IsCancellationRequested()) co_return;
    if (const auto controller = tooltips.Value()) controller->Show(tooltipId, placeId);
  } catch (...) {
    // Nobody awaits the forgotten task, so an exception is logged here.
    engine::Log::Exception(std::current_exception());
  }
}

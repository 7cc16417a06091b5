#include "features/tutorial/TutorialStep_ShowClickableTooltip.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/TutorialStepData.h"

TutorialStep_ShowClickableTooltip::TutorialStep_ShowClickableTooltip(
    engine::di::Lazy<ITooltipController> tooltipController)
    : _tooltipController(std::move(tooltipController)) {}

engine::Task<> TutorialStep_ShowClickableTooltip::Execute(const TutorialStepData& step,
                                                          const engine::CancellationToken& token) {
  const auto tooltips = _tooltipController.Value();
  if (!tooltips) {
    _stepFailed = false;
    co_return;
  }
  auto closed = std::make_shared<bool>(false);
  // Subscribed before the request, so a close raised from within it counts.
  const engine::SubscriptionToken subscription = tooltips->OnClosed().Subscribe([closed] { *closed = true; });
  bool cancelled = false;
  try {
    tooltips->Show(step.Target, step.Payload);
    std::function<bool()> done = [closed] { return *closed; };
    cancelled = co_await engine::WaitUntil(done, token).SuppressCancellation();
  } catch (...) {
    tooltips->OnClosed().Unsubscribe(subscription);
    throw;
  }
  tooltips->OnClosed().Unsubscribe(subscription);
  _stepFailed = cancelled;
}

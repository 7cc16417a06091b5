/*
 * Shows a tooltip and suspends until its closed event sets a shared flag. Without a highlight,
 * that flag or the run's cancellation ends the wait. With one, a guided click races against the
 * flag, and whichever side loses is ended by hand. The event subscription spans the whole wait and
 * is removed on the normal and the exception path alike.
 */
#include "features/tutorial/TutorialStep_ShowClickableTooltip.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/task/WhenAny.h"
#include "features/tutorial/TutorialSteps.h"
#include "ui/tutorial/ITooltipController.h"
#include "ui/tutorial/ITutorialInputAreaController.h"
#include "ui/tutorial/TutorialStepData.h"

TutorialStep_ShowClickableTooltip::TutorialStep_ShowClickableTooltip(
    engine::di::Lazy<ITooltipController> tooltipController, engine::di::Lazy<ITutorialInputAreaController> inputArea)
    : _tooltipController(std::move(tooltipController)), _inputArea(std::move(inputArea)) {}

engine::Task<> TutorialStep_ShowClickableTooltip::Execute(const TutorialStepData& step,
                                                          const engine::CancellationToken& token) {
  const auto tooltips = _tooltipController.Value();
  // Without a tooltip controller there is nothing to wait for, so the step ends at once as a
  // success.
  if (!tooltips) {
    _stepFailed = false;
    co_return;
  }
  // Both parameters are references, so they are copied before the first co_await and the resumed
  // code does not depend on the caller's objects.
  const TutorialStepData row = step;
  const engine::CancellationToken runToken = token;
  auto closed = std::make_shared<bool>(false);
  // Subscribed before the request, so a close raised from within it counts.
  const engine::SubscriptionToken subscription = tooltips->OnClosed().Subscribe([closed] { *closed = true; });
  bool cancelled = false;
  try {
    tooltips->Show(row.Target, row.Payload);
    std::function<bool()> done = [closed] { return *closed; };
    const std::shared_ptr<ITutorialInputAreaController> input = row.Highlight ? _inputArea.Value() : nullptr;
    // If Show has already raised the close, no click is requested; the plain wait below then finds
    // the flag set.
    if (input && !*closed) {
      // The control under the tooltip is lit and takes the player's tap; whichever comes first, the tap or
      // the tooltip's own close (a window the tap opened changes the HUD's state), ends the step.
      const std::vector<std::string> pieces = TutorialSteps::SplitPayload(row.Payload);
      const std::string placeId = pieces.empty() ? std::string() : pieces.front();
      engine::CancellationTokenRegistration registration =
          runToken.Register([input] { input->CancelPendingClick(); });
      engine::Task<bool> click = input->WaitClickToAllowedPlace(row.Target, true, placeId);
      // Gives the close wait the same result type as the click. The lambda captures nothing
      // because its temporary closure is gone before the coroutine finishes; the task lives on as
      // a parameter.
      engine::Task<bool> close = [](engine::Task<bool> wait) -> engine::Task<bool> {
        co_await wait;
        co_return true;
      }(engine::WaitUntil(done, runToken).SuppressCancellation());
      auto race = engine::WhenAny(std::move(click), std::move(close));
      const auto answer = co_await race;
      registration.Dispose();
      // Index 0 is the click, the first argument of WhenAny. The tooltip is hidden only if that
      // tap has not closed it already.
      if (answer.first == 0) {
        if (!*closed) tooltips->Hide();
      } else {
        input->CancelPendingClick();
      }
      input->DisableDark().Forget();
      // The race's answer does not tell a cancellation apart, so the token is asked.
      cancelled = runToken.IsCancellationRequested();
    } else {
      cancelled = co_await engine::WaitUntil(done, runToken).SuppressCancellation();
    }
  } catch (...) {
    tooltips->OnClosed().Unsubscribe(subscription);
    throw;
  }
  tooltips->OnClosed().Unsubscribe(subscription);
  _stepFailed = cancelled;
}

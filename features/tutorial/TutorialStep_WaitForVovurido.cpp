/*
 * Waits for the HUD to report the board state with no window open, and forces the windows shut
 * once if that takes too long. Execute runs WaitReady twice, before and after closing the windows,
 * so a run fails after about 20 s at the latest. WaitReady tells its time-out, which gives false,
 * from the run's own cancellation, which throws and leaves the failed flag cleared.
 */
#include "features/tutorial/TutorialStep_WaitForVovurido.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

#include "engine/DateTime.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "features/tutorial/ITutorialHud.h"
#include "ui/EGameUIState.h"
#include "ui/tutorial/TutorialStepData.h"

TutorialStep_WaitForVovurido::TutorialStep_WaitForVovurido(std::shared_ptr<ITutorialHud> hud) : _hud(std::move(hud)) {}

bool TutorialStep_WaitForVovurido::IsReady(const ITutorialHud& hud) {
  if (!hud.HudExists()) return false;
  // State is optional, and an empty optional never equals a value, so an unknown state counts as
  // not ready.
  return hud.State() == EGameUIState::Vovurido && hud.AreAllWindowsClosed();
}

std::string TutorialStep_WaitForVovurido::DescribeState(const ITutorialHud& hud) {
  if (!hud.HudExists()) return "GameUI=null";
  const std::optional<EGameUIState> state = hud.State();
  // An unknown state prints as nothing: "state=, allWindowsClosed=True".
  return fmt::format("state={0}, allWindowsClosed={1}", state ? engine::Enum::ToString(*state) : std::string(),
                     hud.AreAllWindowsClosed() ? "True" : "False");
}

engine::Task<bool> TutorialStep_WaitForVovurido::WaitReady(std::shared_ptr<ITutorialHud> hud, int timeoutSeconds,
                                                           engine::CancellationToken token) {
  if (IsReady(*hud)) co_return true;
  // The time-out runs on unscaled time, so a stopped game still gives up on time.
  engine::CancellationTokenSource timeout = engine::CancellationTokenSource::CreateLinked(token);
  timeout.CancelAfter(engine::TimeSpan::FromSeconds(timeoutSeconds), engine::TimeKind::Unscaled);
  std::function<bool()> ready = [hud] { return IsReady(*hud); };
  std::exception_ptr failure;
  try {
    // The linked token ends this wait on a time-out as well as on the run's cancellation. Both are
    // silenced here and told apart below.
    engine::Task<bool> wait = engine::WaitUntil(ready, timeout.Token()).SuppressCancellation();
    co_await wait;
  } catch (...) {
    failure = std::current_exception();
  }
  timeout.Dispose();
  if (failure) std::rethrow_exception(failure);
  // Asks the run's token, not the linked one: a cancelled run throws, while a time-out goes on to
  // the last look.
  token.ThrowIfCancellationRequested();
  co_return IsReady(*hud);
}

engine::Task<> TutorialStep_WaitForVovurido::Execute(const TutorialStepData& step,
                                                     const engine::CancellationToken& token) {
  // Token and row are references, so what is needed after the first wait is copied now.
  const engine::CancellationToken runToken = token;
  const std::string stepId = step.StepId;
  const std::shared_ptr<ITutorialHud> hud = _hud;
  _stepFailed = false;
  engine::Task<bool> first = WaitReady(hud, FirstWaitSeconds, runToken);
  if (co_await first) co_return;
  engine::Log::Warning(fmt::format("[{0}] Not in Vovurido after {1}s ", "TutorialStep_WaitForVovurido",
                                   FirstWaitSeconds) +
                       "for step '" + stepId + "' (" + DescribeState(*hud) + "), closing all windows.");
  // The HUD may have been missing throughout the first wait, so it is checked before it is used.
  // The second wait runs either way and gives a missing HUD 5 s more to appear.
  if (hud->HudExists()) hud->CloseAllWindows(true);
  engine::Task<bool> second = WaitReady(hud, AfterCloseWaitSeconds, runToken);
  if (co_await second) co_return;
  engine::Log::Error("[TutorialStep_WaitForVovurido] Not in Vovurido after closing windows for step '" + stepId +
                     "' (" + DescribeState(*hud) + ").");
  _stepFailed = true;
}

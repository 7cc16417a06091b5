/*
 * Works out which labels of a feature are still missing, loads them while input is blocked, and
 * only then lets the caller go on. The public methods all wait through CoverAsync, which takes the
 * input lock, priority mark and spinner, races the given wait against a time limit, and gives
 * everything back before it reports a failure or asks the player. A wait shares a `stopped` flag
 * with its cover, which is how an abandoned one learns to end. Readiness is asked of the assets
 * manager each time, so no label state is kept here.
 */
#include "content/DemandLoader.h"

#include <exception>
#include <utility>

#include "core/RetryBackoff.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "engine/task/Tasks.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"

DemandLoader::DemandLoader(std::shared_ptr<IRemoteAssetsManager> remoteAssets, std::shared_ptr<ILoadingSpinner> spinner,
                           engine::di::Lazy<IContentPopups> popups)
    : _remoteAssets(std::move(remoteAssets)), _spinner(std::move(spinner)), _popups(std::move(popups)) {}

// Asks about each label on its own and keeps order and repeats: with A loaded and B not, {A,
// blank, B} gives {B}.
std::vector<std::string> DemandLoader::Pending(const std::vector<std::string>& labels) const {
  std::vector<std::string> pending;
  for (const auto& label : labels)
    if (!engine::text::IsNullOrWhiteSpace(label) && !_remoteAssets->IsGroupLoaded({label})) pending.push_back(label);
  return pending;
}

engine::Task<bool> DemandLoader::NeedsNetworkAsync(std::vector<std::string> pending) {
  if (pending.empty()) co_return false;
  try {
    engine::Task<std::int64_t> size = _remoteAssets->GetGroupsDownloadSizeAsync(std::move(pending));
    // A size of 0 means that nothing is left to fetch and answers false; a single byte is enough
    // for true.
    co_return co_await size >= 1;
  } catch (const std::exception&) {
    // Unknown size: better a spinner at once than a frozen screen.
    co_return true;
  }
}

// Static and given shared pointers because the task is forgotten: it may still be waiting when the
// cover that started it has ended.
engine::Task<> DemandLoader::ShowSpinnerLaterAsync(std::shared_ptr<ILoadingSpinner> spinner, std::shared_ptr<bool> shown,
                                                   engine::CancellationToken token) {
  engine::Wait delay = engine::Delay(CachedLoadSpinnerDelaySeconds, engine::TimeKind::Realtime, token);
  const bool cancelled = co_await std::move(delay).SuppressCancellation();
  // The delay can run out just as the token is cancelled, so the token is checked too; a Show
  // after the cover has read `shown` would never be matched by a Hide.
  if (cancelled || token.IsCancellationRequested()) co_return;
  spinner->Show();
  *shown = true;
}

engine::Task<> DemandLoader::CoverAsync(std::vector<std::string> pending, Wait wait,
                                        std::function<engine::Task<>()> after) {
  const std::shared_ptr<ILoadingSpinner> spinner = _spinner;
  const std::shared_ptr<IRemoteAssetsManager> assets = _remoteAssets;
  for (;;) {
    // Both flags are new in each round. A wait abandoned in an earlier round keeps its own
    // `stopped` at true and is not revived by the next one.
    auto shown = std::make_shared<bool>(false);
    auto stopped = std::make_shared<bool>(false);
    bool timedOut = false;
    std::exception_ptr error;
    spinner->LockInput();
    assets->PushPriorityLoad();
    engine::CancellationTokenSource showCts;
    try {
      // Passes a copy, since `pending` is needed again for the messages and the next round.
      engine::Task<bool> network = NeedsNetworkAsync(pending);
      if (co_await network) {
        spinner->Show();
        *shown = true;
        // One frame, so that the spinner is drawn before the work starts.
        co_await engine::Yield(engine::PlayerLoopTiming::Update);
      } else {
        // Runs beside the load: one that takes 0.3 s from here shows no spinner, one that takes 2
        // s shows it from 0.5 s on.
        engine::Task<> later = ShowSpinnerLaterAsync(spinner, shown, showCts.Token());
        later.Forget();
      }
      engine::CancellationTokenSource limitCts;
      engine::Task<> running = wait(stopped);
      // The limit starts only here, so the time spent on the size query does not count towards it.
      engine::Task<> limit = engine::Delay(CoverTimeLimitSeconds, engine::TimeKind::Realtime, limitCts.Token()).AsTask();
      engine::Task<std::size_t> first = engine::WhenAny(std::vector<engine::Task<>>{running, limit});
      const std::size_t winner = co_await first;
      limitCts.Cancel();
      // Index 1 is the limit. A wait that has completed by now still counts as done, even if the
      // limit was reported first.
      if (winner == 1 && !running.IsCompleted()) {
        *stopped = true;
        timedOut = true;
      } else {
        // Already complete here; awaiting it brings out its error, so `after` does not run on a
        // failed wait.
        co_await running;
        if (after) {
          engine::Task<> next = after();
          co_await next;
        }
      }
    } catch (...) {
      // Kept for later because a catch block cannot co_await, and Hide must be awaited before the
      // error goes on.
      error = std::current_exception();
    }
    // Must come before `shown` is read, so that the delayed spinner cannot appear once that
    // decision is made.
    showCts.Cancel();
    assets->PopPriorityLoad();
    // The spinner counts its users, so a Hide without an own Show would take away another user's.
    if (*shown) {
      engine::Task<> hide = spinner->Hide();
      co_await hide;
    }
    spinner->UnlockInput();
    if (error) std::rethrow_exception(error);
    if (!timedOut) co_return;
    const std::string waiting = engine::text::Join(", ", pending);
    engine::Log::Warning("[DemandLoader] Still not ready after 60 s, asking the player: [" + waiting + "]");
    // Asked only after the lock and spinner are released, so that this cover does not block the
    // popup's buttons.
    engine::Task<bool> ask = AskRetryAsync();
    if (!co_await ask)
      throw engine::TimeoutError("[DemandLoader] Gave up waiting on resource(s) after 60 s: [" + waiting + "]");
    // Labels that came in while the popup was open drop out; with none left, the next round skips
    // the size query and the wait can finish quickly.
    pending = Pending(pending);
  }
}

// The popups are resolved on first need. If that fails or gives none, the answer counts as no, and
// the cover ends with its time-out error.
engine::Task<bool> DemandLoader::AskRetryAsync() {
  std::shared_ptr<IContentPopups> popups;
  try {
    popups = _popups.Value();
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
  if (!popups) co_return false;
  engine::Task<bool> answer =
      popups->AskChoice("PopupInfo/retry_popup_description", "PopupInfo/retry_popup_ok", "PopupInfo/modal.no");
  co_return co_await answer;
}

engine::Task<> DemandLoader::LoadUntilReadyAsync(std::vector<std::string> labels, std::shared_ptr<bool> stopped) {
  const std::vector<std::string> pending = Pending(labels);
  if (pending.empty()) co_return;
  engine::Task<std::vector<std::string>> lookup = _remoteAssets->GetUnresolvedLabelsAsync(pending);
  const std::vector<std::string> unresolved = co_await lookup;
  // One unknown label fails the whole request at once, since repeating the load would not add it
  // to the catalogue.
  if (!unresolved.empty()) {
    const std::string message =
        "[DemandLoader] Requested label(s) not found in the current Addressables catalog (typo, renamed label, or "
        "missing content build) — giving up: [" +
        engine::text::Join(", ", unresolved) + "]";
    engine::Log::Error(message);
    throw engine::InvalidOperation(message);
  }
  const std::string waitingFor = engine::text::Join(", ", pending);
  engine::Log::Warning("[DemandLoader] Waiting on unloaded resource(s): [" + waitingFor +
                       "] — force-loading, overlay locked until ready.");
  const std::shared_ptr<IRemoteAssetsManager> assets = _remoteAssets;
  // The attempts use the loader through a raw pointer, so it must outlive them, including those of
  // a wait the cover has abandoned.
  DemandLoader* self = this;
  std::function<engine::Task<std::shared_ptr<const void>>()> attempt =
      [self, assets, labels]() -> engine::Task<std::shared_ptr<const void>> {
    try {
      // Asks only for what is missing now: if A of {A, B} came in last time, this attempt requests
      // B alone.
      engine::Task<> load = assets->LoadGroupsAsync(self->Pending(labels), EAddressablePriority::Low, false);
      co_await load;
    } catch (const std::exception&) {
      // A failed load is retried after the back-off.
    }
    // Success is judged by the labels themselves, not by how the load ended; null asks for another
    // attempt.
    co_return self->Pending(labels).empty() ? RetryBackoff::SuccessSentinel() : nullptr;
  };
  engine::Task<std::shared_ptr<const void>> retried = RetryBackoff::UntilNotNull<std::shared_ptr<const void>>(
      attempt, RetryBackoff::InteractiveMaxDelaySeconds, [stopped] { return *stopped; });
  const std::shared_ptr<const void> done = co_await retried;
  // Ends without an error when the retries were stopped, so a normal return does not prove that
  // the labels are loaded.
  if (!done) co_return;
  engine::Log::Warning("[DemandLoader] Resource(s) loaded, releasing overlay: [" + waitingFor + "].");
}

// Checks `stopped` after the load because that also returns normally when abandoned. The poll
// tests it first as well, so `isReady` is not called for a cover that has given up.
engine::Task<> DemandLoader::LoadThenWaitReadyAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                                    std::shared_ptr<bool> stopped) {
  engine::Task<> load = LoadUntilReadyAsync(std::move(labels), stopped);
  co_await load;
  // The screen's controller prepares its views once the content is there.
  if (isReady && !*stopped && !isReady()) {
    engine::Wait ready = engine::WaitUntil([isReady, stopped] { return *stopped || isReady(); });
    co_await ready;
  }
}

engine::Task<> DemandLoader::EnsureReadyAsync(std::vector<std::string> labels) {
  std::vector<std::string> pending = Pending(labels);
  if (pending.empty()) co_return;
  // The wait gets the full label list and filters it again in each round; `pending` serves only
  // the size query and the messages.
  engine::Task<> cover = CoverAsync(
      std::move(pending), [this, labels](std::shared_ptr<bool> stopped) { return LoadUntilReadyAsync(labels, stopped); },
      nullptr);
  co_await cover;
}

engine::Task<> DemandLoader::EnsureReadyAndOpenAsync(std::vector<std::string> labels, std::function<bool()> isReady,
                                                     std::function<void()> open) {
  if (!open) co_return;
  std::vector<std::string> pending = Pending(labels);
  // With every label loaded but the controller not ready, the cover still runs, with an empty
  // `pending` and so with the delayed spinner.
  if (!pending.empty() || (isReady && !isReady())) {
    try {
      Wait wait = [this, labels, isReady](std::shared_ptr<bool> stopped) {
        return LoadThenWaitReadyAsync(labels, isReady, std::move(stopped));
      };
      engine::Task<> cover = CoverAsync(std::move(pending), std::move(wait), nullptr);
      co_await cover;
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      // A time-out the player declined to retry ends here too.
      co_return;
    }
  }
  open();
}

engine::Task<> DemandLoader::OpenGuardedAsync(std::vector<std::string> labels,
                                              std::function<engine::Task<>()> openAsync) {
  if (!openAsync) co_return;
  std::vector<std::string> pending = Pending(labels);
  if (!pending.empty()) {
    try {
      engine::Task<> cover = CoverAsync(
          std::move(pending),
          [this, labels](std::shared_ptr<bool> stopped) { return LoadUntilReadyAsync(labels, stopped); }, nullptr);
      co_await cover;
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
      co_return;
    }
  }
  // Runs after the cover is gone, so neither the input lock nor the time limit applies to it.
  engine::Task<> open = openAsync();
  co_await open;
}

engine::Task<> DemandLoader::LoadGuardedAsync(std::vector<std::string> labels,
                                              std::function<engine::Task<>()> loadAsync) {
  if (!loadAsync) co_return;
  try {
    // Taken even when nothing is pending, because `loadAsync` itself runs under the cover. It
    // starts only in the round whose wait succeeded, so it runs at most once.
    engine::Task<> cover = CoverAsync(
        Pending(labels), [this, labels](std::shared_ptr<bool> stopped) { return LoadUntilReadyAsync(labels, stopped); },
        loadAsync);
    co_await cover;
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

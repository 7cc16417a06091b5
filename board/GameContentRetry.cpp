// Content loads of the start-up never stop it: a failed load is retried after a pause, on the next content
// delivery provider and a fresh catalogue, until it succeeds.

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "board/Game.h"
#include "content/ContentCatalogUpdates.h"
#include "content/cdn/ICdnRouteResolver.h"
#include "engine/Exception.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "startup/foundation/StartupBlackBox.h"

// Takes a factory rather than a task, because each attempt needs a newly started load. It returns
// only after a success; there is no attempt limit. Both parameters are taken by value so that the
// coroutine frame owns them across the waits.
engine::Task<> Game::RunContentLoadWithSilentRetryAsync(std::function<engine::Task<>()> load,
                                                        std::string stageName) {
  int attempt = 0;
  int failuresInARow = 0;
  for (;;) {
    ++attempt;
    MarkGuardStage(stageName);
    // The failure is copied out of the handler because co_await is not allowed inside a catch
    // block, and the pause, the prompt and the refresh below all wait.
    std::optional<std::string> failedType;
    std::string failedMessage;
    try {
      engine::Task<> running = load();
      co_await running;
      if (attempt >= 2)
        engine::Log::Info(fmt::format("[Game] '{0}' succeeded on attempt {1}.", stageName, attempt));
      co_return;
    } catch (const std::exception& e) {
      failedType = engine::ExceptionTypeName(e);
      failedMessage = e.what();
    }
    StartupBlackBox::Record(stageName + "_retry", fmt::format("{0}:{1}", attempt, *failedType));
    engine::Log::Error(fmt::format("[Game] '{0}' failed on attempt {1}. Retrying in {2:.0f}s. Error: {3}",
                                   stageName, attempt, ContentRetryDelay.TotalSeconds(), failedMessage));
    engine::Wait pause = engine::Delay(ContentRetryDelay, engine::TimeKind::Realtime);
    co_await pause;
    // After a run of silent failures the player is asked before the next attempt; the count starts over.
    if (++failuresInARow >= SilentContentAttemptsBeforePrompt) {
      failuresInARow = 0;
      engine::Task<> prompt = AwaitContentRetryPromptAsync(stageName);
      co_await prompt;
    }
    // The provider changes before the catalogue refresh, so the refresh and the next load both run
    // after the switch.
    if (_cdnRouteResolver) {
      const ECdnProvider before = _cdnRouteResolver->CurrentProvider();
      const ECdnProvider now = _cdnRouteResolver->SwitchToNextProvider();
      if (now != before) StartupBlackBox::Record("cdn_provider_switch", engine::Enum::ToString(now));
    }
    engine::Task<> refresh = RefreshContentCatalogAsync(stageName);
    co_await refresh;
  }
}

// Catches standard exceptions itself, so a failed refresh costs only a warning and the retry loop
// goes on to its next attempt. An empty optional from the check ends it without a record, while an
// empty list is recorded as "none".
engine::Task<> Game::RefreshContentCatalogAsync(std::string stageName) {
  try {
    engine::Task<std::optional<std::vector<std::string>>> check = ContentCatalogUpdates::CheckForCatalogUpdatesAsync();
    const std::optional<std::vector<std::string>> catalogs = co_await check;
    if (!catalogs) co_return;
    if (catalogs->empty()) {
      StartupBlackBox::Record(stageName + "_catalog_update", "none");
      co_return;
    }
    engine::Task<bool> update = ContentCatalogUpdates::UpdateCatalogsAsync(*catalogs);
    const bool updated = co_await update;
    StartupBlackBox::Record(stageName + "_catalog_update", updated ? "ok" : "failed");
  } catch (const std::exception& e) {
    engine::Log::Warning("[Game] '" + stageName + "' catalog refresh failed: " + e.what());
  }
}

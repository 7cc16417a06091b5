/*
 * Turns the outcomes of the profile sync into named events with typed parameters. The public
 * methods build the parameter list and pass it to Send, which resolves the dispatcher and hands
 * the event on, or drops it when there is none.
 */
#include "backend/profile/MetaProfileAnalytics.h"

#include <exception>
#include <utility>

#include "engine/text/Utf.h"

void MetaProfileAnalytics::LoadFailed(const std::string& code, std::int32_t attempt) {
  Send(LoadFailedEvent, {{CodeParameter, engine::Value(code)}, {AttemptParameter, engine::Value(attempt)}});
}

// A missing reason goes out as empty text, so the event has its Reason parameter either way. A
// reason of 300 UTF-16 units is cut to its first 120.
void MetaProfileAnalytics::ApplyFailed(const std::optional<std::string>& reason) {
  Send(ApplyFailedEvent,
       {{ReasonParameter,
         engine::Value(reason ? engine::text::Utf16Left(*reason, MaxReasonLength) : std::string())}});
}

void MetaProfileAnalytics::SaveFailed(const std::string& code, std::int32_t attempt) {
  Send(SaveFailedEvent, {{CodeParameter, engine::Value(code)}, {AttemptParameter, engine::Value(attempt)}});
}

void MetaProfileAnalytics::SaveBlockedShrunk(std::int32_t serverModels, std::int32_t localModels) {
  Send(SaveBlockedShrunkEvent, {{ServerModelsParameter, engine::Value(serverModels)},
                                {LocalModelsParameter, engine::Value(localModels)}});
}

void MetaProfileAnalytics::LocalKept(const std::string& reason) {
  Send(LocalKeptEvent, {{ReasonParameter, engine::Value(reason)}});
}

void MetaProfileAnalytics::LocalOverridden(const std::string& reason) {
  Send(LocalOverriddenEvent, {{ReasonParameter, engine::Value(reason)}});
}

void MetaProfileAnalytics::RestoreFailed(const std::string& status, std::int32_t attempt) {
  Send(RestoreFailedEvent,
       {{StatusParameter, engine::Value(status)}, {AttemptParameter, engine::Value(attempt)}});
}

void MetaProfileAnalytics::RestoreRecovered(std::int32_t attempt) {
  Send(RestoreRecoveredEvent, {{AttemptParameter, engine::Value(attempt)}});
}

void MetaProfileAnalytics::Send(const char* eventName, std::vector<AnalyticsParameter> parameters) {
  std::shared_ptr<IAnalyticsEventDispatcher> dispatcher;
  try {
    dispatcher = _dispatcher.Value();
  } catch (const std::exception&) {
    // A dispatcher that cannot be resolved costs this event and nothing more: the callers are
    // often handling a failure already and must be able to go on.
    return;
  }
  // The resolved pointer may still be null, because the dependency is optional.
  if (dispatcher) dispatcher->LogEvent(eventName, parameters);
}

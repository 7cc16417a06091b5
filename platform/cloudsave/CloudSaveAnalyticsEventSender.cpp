/*
 * Reports cloud-save events to analytics without letting a missing dispatcher disturb the caller.
 * Each Log method picks a fixed event name, packs its facts into parameters where it has some, and
 * calls Send. Send looks the dispatcher up through DispatcherOrNull and logs only when there is
 * one.
 */
#include "platform/cloudsave/CloudSaveAnalyticsEventSender.h"

#include <exception>
#include <utility>

#include "engine/numeric/Math.h"
#include "platform/AnalyticsParameters.h"

CloudSaveAnalyticsEventSender::CloudSaveAnalyticsEventSender(Dispatcher analyticsEventDispatcher)
    : _analyticsEventDispatcher(std::move(analyticsEventDispatcher)) {}

// For example, 2.5 gives 2 and 3.5 gives 4.
std::int32_t CloudSaveAnalyticsEventSender::WholeSeconds(float waitSeconds) {
  // Saturates (NaN gives 0) where a checked conversion would throw: an odd wait never stops the report.
  return engine::Math::RoundToInt(waitSeconds);
}

// A throwing look-up and an empty one both come out as null, so the Send overloads need just one
// check.
std::shared_ptr<IAnalyticsEventDispatcher> CloudSaveAnalyticsEventSender::DispatcherOrNull() {
  try {
    return _analyticsEventDispatcher.Value();
  } catch (const std::exception&) {
    return nullptr;
  }
}

void CloudSaveAnalyticsEventSender::Send(const std::string& eventName) {
  // Only the look-up is guarded: an exception from LogEvent itself would reach the caller.
  if (auto dispatcher = DispatcherOrNull()) dispatcher->LogEvent(eventName);
}

void CloudSaveAnalyticsEventSender::Send(const std::string& eventName,
                                         const std::vector<AnalyticsParameter>& parameters) {
  if (auto dispatcher = DispatcherOrNull()) dispatcher->LogEvent(eventName, parameters);
}

void CloudSaveAnalyticsEventSender::LogWaitWindowShown() { Send("cloud_save_wait_shown"); }

// A wait of 7.6 seconds is sent as 8.
void CloudSaveAnalyticsEventSender::LogWaitWindowKeepLocal(float waitSeconds) {
  AnalyticsParametersContainer parameters;
  parameters.AddCustomParameter("wait_seconds", WholeSeconds(waitSeconds));
  Send("cloud_save_wait_keep_local", parameters.Parameters);
}

// Uses the same wait_seconds parameter as the keep-local event, so the two outcomes can be
// compared.
void CloudSaveAnalyticsEventSender::LogWaitWindowCloudAnswered(float waitSeconds) {
  AnalyticsParametersContainer parameters;
  parameters.AddCustomParameter("wait_seconds", WholeSeconds(waitSeconds));
  Send("cloud_save_wait_cloud_answered", parameters.Parameters);
}

void CloudSaveAnalyticsEventSender::LogKnownSaveShown() { Send("cloud_save_known_shown"); }

void CloudSaveAnalyticsEventSender::LogKnownSaveKeepLocal() { Send("cloud_save_known_keep_local"); }

void CloudSaveAnalyticsEventSender::LogKnownSaveLoadCloud() { Send("cloud_save_known_load_cloud"); }

void CloudSaveAnalyticsEventSender::LogGameCenterError(const std::string& stage, EGameCenterError error,
                                                       const std::optional<std::string>& errorName) {
  AnalyticsParametersContainer parameters;
  // The error_name parameter is added in either case; without a name it is sent as an empty
  // string.
  parameters.AddCustomParameter("stage", stage)
      .AddCustomParameter("error", engine::Enum::ToString(error))
      .AddCustomParameter("error_name", errorName.value_or(std::string()));
  Send("cloud_save_gamecenter_error", parameters.Parameters);
}

void CloudSaveAnalyticsEventSender::LogGameCenterConflictResolved(bool remoteWasNewer) {
  AnalyticsParametersContainer parameters;
  // Sent as a 32-bit 1 or 0 rather than as a bool.
  parameters.AddCustomParameter("remote_newer", std::int32_t{remoteWasNewer ? 1 : 0});
  Send("cloud_save_gamecenter_conflict", parameters.Parameters);
}

// The size is passed on as given, with no check or rounding.
void CloudSaveAnalyticsEventSender::LogGameCenterPayloadSize(std::int32_t syncInputBytes) {
  AnalyticsParametersContainer parameters;
  parameters.AddCustomParameter("size_bytes", syncInputBytes);
  Send("cloud_save_gamecenter_payload_size", parameters.Parameters);
}

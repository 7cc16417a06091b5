/*
 * Sends analytics events, ad impressions and crash messages to the cloud SDK, holding them back
 * until its dependency check has answered. The event and crash methods wrap their work in a
 * closure and pass it to SendOrDefer, which runs it, queues it or refuses it. The first queued
 * closure starts WaitAndFlushAsync, which awaits the check and then sends, keeps or drops the
 * queue. Both work on one shared SendState, whose ready and unavailable flags are never cleared
 * once set.
 */
#include "platform/CloudAnalyticsController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "config/ICloudSdkInitializer.h"
#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/ICommonCachedDataProvider.h"
#include "sdk/cloud/CrashReporter.h"

namespace {

constexpr const char* kCloudProviderName = "CloudAnalyticsController";
constexpr const char* kCloudSdkProductName = "Cloud Analytics";

}  // namespace

sdk::analytics::Parameter CloudAnalyticsExtensions::ToCloudParameter(const AnalyticsParameter& parameter) {
  using Kind = engine::Value::Kind;
  const engine::Value& value = parameter.Value;
  sdk::analytics::ParameterValue converted;
  switch (value.GetKind()) {
    case Kind::Null:
      converted = std::string("NULL");
      break;
    case Kind::Double:
      converted = value.As<double>();
      break;
    case Kind::Float:
      // Widening keeps the float's exact value, so 0.1f goes out as about 0.100000001490 and not
      // as 0.1.
      converted = static_cast<double>(value.As<float>());
      break;
    case Kind::Int32:
      converted = static_cast<std::int64_t>(value.As<std::int32_t>());
      break;
    case Kind::Int64:
      converted = value.As<std::int64_t>();
      break;
    case Kind::String:
      converted = value.As<std::string>();
      break;
    case Kind::Bool:
    case Kind::Enum:
    case Kind::DateTime:
    case Kind::TimeSpan:
      // The invariant culture keeps the text the same whatever the device language; otherwise one
      // value could arrive in several spellings.
      converted = value.ToString(engine::CultureInfo::Invariant());
      break;
    default:
      converted = std::string("None");
      break;
  }
  return {parameter.Key, std::move(converted)};
}

CloudAnalyticsController::CloudAnalyticsController(std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                                   std::shared_ptr<ICommonCachedDataProvider> commonCachedDataProvider,
                                                   std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                                                   std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter)
    : _sdkInitializer(std::move(sdkInitializer)),
      _commonCachedDataProvider(std::move(commonCachedDataProvider)),
      _analytics(std::move(analytics)),
      _crashReporter(std::move(crashReporter)) {}

// Answers true when the send ran or was queued, so true does not promise delivery: a queued send
// is still dropped if the check later answers false. When the SDK is ready, an exception from the
// send reaches the caller.
bool CloudAnalyticsController::SendOrDefer(Send send) {
  SendState& state = *_state;
  if (state._sdkReady) {
    send();
    return true;
  }
  if (state._sdkUnavailable) return false;
  // Queued before the wait starts, because the check may already have its answer; the wait can
  // then flush at once and must find this send in the queue.
  state._pendingSends.push_back(std::move(send));
  if (!state._readinessWaitStarted) {
    // One wait serves the whole queue: three events logged before the answer start one wait and
    // leave three entries.
    state._readinessWaitStarted = true;
    WaitAndFlushAsync(_state, _sdkInitializer).Forget();
  }
  return true;
}

// Takes both pointers by value, so the coroutine frame owns them across the await and needs
// nothing from the controller.
engine::Task<> CloudAnalyticsController::WaitAndFlushAsync(std::shared_ptr<SendState> state,
                                                           std::shared_ptr<ICloudSdkInitializer> sdkInitializer) {
  bool ready = false;
  std::string failure;
  bool failed = false;
  try {
    // A missing initializer counts as a false answer and so ends in the dropping branch below.
    engine::Task<bool> ensuring = sdkInitializer ? sdkInitializer->EnsureDependenciesAsync()
                                                 : engine::Task<bool>::FromResult(false);
    ready = co_await ensuring;
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  if (failed) {
    // Nothing here retries on its own; clearing the flag lets the next SendOrDefer start a new
    // wait. With three events kept, a fourth joins them and starts the wait that can send all
    // four.
    state->_readinessWaitStarted = false;
    engine::Log::Warning(fmt::format("[{0}] Dependencies check failed, keeping {1} deferred events: {2}",
                                     kCloudProviderName, state->_pendingSends.size(), failure));
    co_return;
  }
  if (!ready) {
    state->_sdkUnavailable = true;
    // The arguments are picked by index, so the product name {2} is printed before the count {1}.
    // The count is read before the queue is cleared.
    engine::Log::Warning(fmt::format("[{0}] {2} unavailable, dropping {1} deferred events", kCloudProviderName,
                                     state->_pendingSends.size(), kCloudSdkProductName));
    state->_pendingSends.clear();
    co_return;
  }
  // Must be set before the loop: an event logged by a send would otherwise join the queue while
  // _readinessWaitStarted is still true, and no wait would come to flush it.
  state->_sdkReady = true;
  // Taken out first: a send may itself log an event, which now goes out at once.
  std::vector<Send> pending = std::move(state->_pendingSends);
  state->_pendingSends.clear();
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // One send that throws is reported and skipped; the others still go, in their order.
    try {
      pending[i]();
    } catch (const std::exception& e) {
      // Counted from one: when the second of three sends throws, the line says 2 of 3.
      engine::Log::Error(fmt::format("[{0}] Deferred send {1} of {2} failed: {3}", kCloudProviderName, i + 1,
                                     pending.size(), engine::ExceptionFullText(e)));
    } catch (...) {
      engine::Log::Error(fmt::format("[{0}] Deferred send {1} of {2} failed: unknown error", kCloudProviderName,
                                     i + 1, pending.size()));
    }
  }
}

bool CloudAnalyticsController::LogEvent(const std::string& eventName) {
  // The closure holds its own copies of the analytics pointer and the name, since it may run after
  // this call, or the controller, is gone.
  return SendOrDefer([analytics = _analytics, eventName] {
    AnalyticsSendLogger::LogSend(kCloudProviderName, eventName, static_cast<const AnalyticsSendLogger::ObjectParams*>(nullptr));
    analytics->LogEvent(eventName);
  });
}

bool CloudAnalyticsController::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters) {
  return LogEvent(eventName, parameters, false);
}

bool CloudAnalyticsController::LogEvent(const std::string& eventName,
                                        const std::vector<AnalyticsParameter>& parameters, bool isSandbox) {
  // A sandbox purchase is held back unless the cheat enables payment analytics. It answers true as
  // handled, although nothing is sent or queued; the log entry is built only when the send logger
  // is on.
  if (eventName == "purchase" && isSandbox && !AnalyticsCheats::IsPaymentAnalyticsEnabled()) {
    if (AnalyticsSendLogger::IsEnabled) {
      const AnalyticsSendLogger::ObjectParams logged = AnalyticsParameterExtensions::ToEventData(parameters);
      AnalyticsSendLogger::LogNotSentSandbox(kCloudProviderName, eventName, &logged);
    }
    return true;
  }
  // Converted now: the values a caller passes are those of the moment of the call, not of the send.
  std::vector<sdk::analytics::Parameter> converted;
  converted.reserve(parameters.size());
  for (const AnalyticsParameter& parameter : parameters) converted.push_back(CloudAnalyticsExtensions::ToCloudParameter(parameter));
  AnalyticsSendLogger::ObjectParams logged;
  // The logger's copy is a second conversion of the same parameters, so it is made only while
  // logging is enabled. It is taken now, like the converted values, to match them.
  if (AnalyticsSendLogger::IsEnabled) logged = AnalyticsParameterExtensions::ToEventData(parameters);
  return SendOrDefer([analytics = _analytics, eventName, converted = std::move(converted), logged = std::move(logged)] {
    AnalyticsSendLogger::LogSend(kCloudProviderName, eventName, &logged);
    analytics->LogEvent(eventName, converted);
  });
}

// Logs two events from one list: ad_impression, then ad_impression_revenue with the precision
// added. Null details throw std::invalid_argument, and the answer is true whatever the two
// LogEvent calls return.
bool CloudAnalyticsController::LogAdImpression(const Analytics::Shared::AdDetailsData* detailsData) {
  if (!detailsData) throw std::invalid_argument("detailsData is null");
  const Analytics::Shared::AdDetailsData& ad = *detailsData;
  const AnalyticCommonData common =
      _commonCachedDataProvider ? _commonCachedDataProvider->GetAnalyticCommonData() : AnalyticCommonData{};
  std::vector<AnalyticsParameter> parameters;
  // Room for the longest case: 10 common parameters, 4 for a reward and 1 for the precision.
  parameters.reserve(15);
  parameters.emplace_back("LevelProfile", common.PlayerLevel);
  parameters.emplace_back("MapNum", common.AreaNum);
  parameters.emplace_back("LapNum", common.LapNum);
  parameters.emplace_back("Subscription", engine::Value(common.Subscription));
  parameters.emplace_back("ad_platform", engine::Value(ad.AdPlatform));
  parameters.emplace_back("ad_source", engine::Value(ad.AdSource));
  parameters.emplace_back("ad_unit_name", engine::Value(ad.AdUnitName));
  parameters.emplace_back("ad_format", engine::Value(ad.AdFormat));
  parameters.emplace_back("value", ad.Value);
  parameters.emplace_back("currency", engine::Value(ad.Currency));
  // The reward id is dereferenced below, so it must be present as well as the format being
  // rewarded. Such an ad sends 14 and then 15 parameters, any other 10 and then 11.
  if (ad.EAdFormat == EAdFormat::Rewarded && ad.UserRewardId) {
    parameters.emplace_back("MechanicName", ad.MechanicName);
    parameters.emplace_back("MechanicDetail", ad.MechanicDetails);
    parameters.emplace_back("ObectName", *ad.UserRewardId);
    parameters.emplace_back("Type", "Reward");
  }
  LogEvent("ad_impression", parameters, false);
  // LogEvent has already converted its own copy, so adding to the list here does not change the
  // first event, even if that one is still queued.
  parameters.emplace_back("precision", engine::Value(ad.Precision));
  LogEvent("ad_impression_revenue", parameters, false);
  return true;
}

bool CloudAnalyticsController::LogCrashEvent(const std::string& message) {
  // Crash messages share the events' queue and keep their place among them. A null reporter turns
  // the send into a step that does nothing.
  return SendOrDefer([reporter = _crashReporter, message] {
    if (reporter) reporter->RecordException("Exception", message);
  });
}

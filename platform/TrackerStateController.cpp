/*
 * Builds the attribution SDK's configuration, starts the SDK and passes its answers on to the
 * game. InitializeSDK comes first: it hooks in the attribution callback, starts the SDK and then
 * asks for the device id. SetupConsents does nothing before that start has succeeded, so it must
 * be called afterwards to have an effect.
 */
#include "platform/TrackerStateController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/task/Task.h"
#include "platform/IAttributionIdController.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/core/SdkSettings.h"

namespace {

// Turns an empty text from the SDK into no value, so reporters need not treat empty text as a
// special case.
std::optional<std::string> TrackerField(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

TrackerStateController::TrackerStateController(
    std::vector<std::shared_ptr<IAttributionIdController>> attributionIdControllers,
    std::vector<std::shared_ptr<IExternalAttributionReporter>> reporters,
    std::shared_ptr<sdk::analytics::ISecondAttributionSdk> sdk, std::shared_ptr<IUserSettingsStorage> userSettings,
    std::shared_ptr<const sdk::SdkSettings> settings)
    : _attributionIdControllers(std::move(attributionIdControllers)),
      _reporters(std::move(reporters)),
      _sdk(std::move(sdk)),
      _userSettings(std::move(userSettings)) {
  if (!settings) settings = sdk::SdkSettings::Current();
  _appToken = settings->GetString("analytics.attribution2.appToken", "");
  _socialAppId = settings->GetString("analytics.attribution2.socialAppId", "");
}

engine::Task<bool> TrackerStateController::InitializeSDK(bool isDebug) {
  // A repeated call answers true without a second start, so the environment of the first one stays
  // even when isDebug differs.
  if (_initialized) return engine::Task<bool>::FromResult(true);
  using Config = sdk::analytics::SecondAttributionConfig;
  Config config;
  config.appToken = _appToken;
  config.environment = isDebug ? Config::Environment::Sandbox : Config::Environment::Production;
  config.logLevel = isDebug ? Config::LogLevel::Verbose : Config::LogLevel::Info;
  config.socialAppId = _socialAppId;
  // The callbacks come on the SDK's threads: they hold copies of the lists and move to the main thread.
  config.attributionChanged = [reporters = _reporters](const sdk::analytics::AttributionRecord& record) {
    // The record is copied into the posted work, since the reference is only sure to hold during
    // the callback.
    engine::MainThread::Post([reporters, record] {
      TrackerAttributionData data{TrackerField(record.trackerName), TrackerField(record.network),
                                  TrackerField(record.campaign), TrackerField(record.adgroup),
                                  TrackerField(record.creative)};
      for (const auto& reporter : reporters)
        if (reporter) reporter->ReportTrackerAttribution(data);
    });
  };
  try {
    _sdk->InitSdk(std::move(config));
    // Set only after InitSdk has returned; if that call throws, the flag stays false and a later
    // call tries again.
    _initialized = true;
    engine::Log::Info(std::string("[TrackerStateController]: Initialized, environment ") +
                      (isDebug ? "Sandbox" : "Production") + ", isDebug " + (isDebug ? "True" : "False"));
    _sdk->GetDeviceIdAsync([controllers = _attributionIdControllers](const std::string& id) {
      engine::MainThread::Post([controllers, id] {
        engine::Log::Info("[TrackerStateController]: Device id " + (id.empty() ? std::string("null") : id));
        // An empty id is logged as "null" and reaches no controller.
        if (id.empty()) return;
        for (const auto& controller : controllers)
          if (controller) controller->SetAttributionId(DeviceIdKey, id);
      });
    });
  } catch (...) {
    // The error travels in the task, so the caller meets it on awaiting, not at the call.
    return engine::Task<bool>::FromException(std::current_exception());
  }
  return engine::Task<bool>::FromResult(true);
}

void TrackerStateController::SetupConsents() {
  if (!_initialized) return;
  // The player's stored choice; without one nothing is shared.
  const bool given = _userSettings && _userSettings->IsConsentGiven();
  const std::string granted = given ? "1" : "0";
  // The "eea" entry is 1 whatever the choice; consent moves the rest. Without it the call carries
  // false and two "0" values, with it true and two "1" values.
  _sdk->TrackThirdPartySharing(given, {{"google_dma", "eea", "1"},
                                       {"google_dma", "ad_personalization", granted},
                                       {"google_dma", "ad_user_data", granted}});
  engine::Log::Info("[TrackerStateController]: Sent google_dma eea=1, ad_personalization=" + granted +
                    ", ad_user_data=" + granted);
}

void TrackerStateController::SetupCustomerId(const std::string& id) {
  // An empty id changes nothing, so a customer id set earlier stays in place.
  if (id.empty()) return;
  // The old parameter is removed first, so a changed id replaces it. Unlike SetupConsents, this
  // does not wait for InitializeSDK.
  _sdk->RemoveGlobalCallbackParameter("customer_id");
  _sdk->AddGlobalCallbackParameter("customer_id", id);
}

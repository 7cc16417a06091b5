/*
 * Activates the analytics SDK and passes it the user id and attribution data. The _activated flag
 * decides the path: before activation the id and attributions are stored in this object,
 * afterwards they go straight to the SDK. InitializeSDK makes the change, first activating with
 * the stored id and then sending the stored attributions.
 */
#include "platform/MetricsStateController.h"

#include <utility>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "platform/IAnalyticsBuildConfig.h"
#include "sdk/core/SdkSettings.h"

MetricsStateController::MetricsStateController(std::shared_ptr<IAnalyticsBuildConfig> buildConfig,
                                               std::shared_ptr<sdk::analytics::IMobileAnalytics> sdk,
                                               std::shared_ptr<const sdk::SdkSettings> settings)
    : _buildConfig(std::move(buildConfig)), _sdk(std::move(sdk)) {
  if (!settings) settings = sdk::SdkSettings::Current();
  _apiKey = settings->GetString("analytics.metrics.apiKey", "");
}

// The argument is ignored; debug logging follows the build config instead. A repeated call after
// activation sends nothing and still returns true.
engine::Task<bool> MetricsStateController::InitializeSDK(bool) {
  if (!_activated) {
    try {
      Activate();
    } catch (...) {
      // An activation failure reaches the caller through the task. The flag is then still false
      // and the stored attributions are untouched, so a later call tries again.
      return engine::Task<bool>::FromException(std::current_exception());
    }
    // The list is moved out and cleared before sending, so each stored record is sent from this
    // local copy in arrival order.
    std::vector<sdk::analytics::ExternalAttribution> pending = std::move(_pendingAttributions);
    _pendingAttributions.clear();
    for (auto& record : pending) _sdk->ReportExternalAttribution(record);
  }
  return engine::Task<bool>::FromResult(true);
}

void MetricsStateController::Activate() {
  sdk::analytics::MetricsConfig config;
  config.apiKey = _apiKey;
  config.appVersion = engine::Application::Version();
  config.logs = _buildConfig && _buildConfig->IsDebug();
  config.userProfileId = _pendingUserId;
  // True unless a build config says this is a new install; with no config at all, the activation
  // counts as an update.
  config.firstActivationAsUpdate = !(_buildConfig && _buildConfig->IsNewInstall());
  config.appBuildNumber = _buildConfig ? _buildConfig->BundleCode() : 0;
  config.revenueAutoTracking = true;
  config.locationTracking = false;
  config.crashReporting = false;
  _sdk->Activate(config);
  // Set only after Activate returns, so an exception from the SDK leaves this object in its
  // storing state.
  _activated = true;
  engine::Log::Info("[MetricsStateController]: Activated, user id " +
                    (_pendingUserId.empty() ? std::string("-") : _pendingUserId));
}

void MetricsStateController::SetupCustomerId(const std::string& id) {
  if (_activated)
    _sdk->SetUserProfileId(id);
  else
    _pendingUserId = id;
}

void MetricsStateController::ReportAttributionConversion(const std::string& conversionJson) {
  Report({sdk::analytics::ExternalAttribution::Source::FirstAttribution, conversionJson});
}

void MetricsStateController::ReportTrackerAttribution(const TrackerAttributionData& attribution) {
  engine::Json json = engine::Json::object();
  const auto put = [&json](const char* key, const std::optional<std::string>& value) {
    // An absent value is written as null instead of being dropped, so the JSON has all five keys
    // even when only the network is known.
    json[key] = value ? engine::Json(*value) : engine::Json();
  };
  put("trackerName", attribution.TrackerName);
  put("network", attribution.Network);
  put("campaign", attribution.Campaign);
  put("adgroup", attribution.Adgroup);
  put("creative", attribution.Creative);
  Report({sdk::analytics::ExternalAttribution::Source::SecondAttribution, json.dump()});
}

// Both kinds of attribution pass through here, so they share one queue and keep their relative
// order.
void MetricsStateController::Report(sdk::analytics::ExternalAttribution record) {
  if (_activated)
    _sdk->ReportExternalAttribution(record);
  else
    _pendingAttributions.push_back(std::move(record));
}

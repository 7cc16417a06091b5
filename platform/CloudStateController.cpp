/*
 * Prepares the cloud SDK's analytics, consent and crash reporting, and answers questions about the
 * signed-in account. The constructor subscribes to the log and forwards exceptions to the crash
 * reporter until the destructor unsubscribes. InitializeSDK waits for the dependency check before
 * it sets the first user properties, while the Setup methods act at once and do not wait for it.
 * Customer and attribution ids end as analytics user properties through SetUserProperty.
 */
#include "platform/CloudStateController.h"

#include <map>
#include <utility>

#include "config/ICloudSdkInitializer.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/IAttributionStateController.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/analytics/CloudAnalytics.h"
#include "sdk/cloud/CrashReporter.h"
#include "sdk/cloud/Identity.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Cuts a text to at most `limit` bytes without splitting a character.
std::string CutCrashText(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text[end] is the first byte left out. While it is a UTF-8 continuation byte (10xxxxxx) the cut
  // lies inside a character, so it moves back. For the bytes 61 C3 A9 and limit 2, text[2] is A9,
  // so end becomes 1; text[1] is C3, a lead byte, and only 61 is kept.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

}  // namespace

CloudStateController::CloudStateController(std::shared_ptr<IAttributionStateController> attributionStateController,
                                           std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                           std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                                           std::shared_ptr<sdk::cloud::ICrashReporter> crashReporter,
                                           std::shared_ptr<sdk::cloud::IAuth> auth,
                                           std::shared_ptr<IUserSettingsStorage> userSettings,
                                           std::shared_ptr<GameConfigSO> gameConfig)
    : _attributionStateController(std::move(attributionStateController)),
      _sdkInitializer(std::move(sdkInitializer)),
      _analytics(std::move(analytics)),
      _crashReporter(std::move(crashReporter)),
      _auth(std::move(auth)),
      _userSettings(std::move(userSettings)),
      _gameConfig(std::move(gameConfig)) {
  // The handler holds the reporter, not this object: it may run on any thread that logs.
  std::shared_ptr<sdk::cloud::ICrashReporter> reporter = _crashReporter;
  // Without a reporter there is no subscription; the token then stays 0 and the destructor has
  // nothing to undo.
  if (reporter)
    _logSubscription = engine::Log::MessageReceived.Subscribe(
        [reporter](engine::LogType type, std::string_view message, std::string_view stackTrace) {
          // Other log types are left out, so ordinary lines do not reach the crash log.
          if (type != engine::LogType::Exception) return;
          reporter->Log(CrashLogText(message, stackTrace));
        });
}

CloudStateController::~CloudStateController() {
  if (_logSubscription != 0) engine::Log::MessageReceived.Unsubscribe(_logSubscription);
}

// The limit covers the whole text, and the stack trace comes last so that it is cut first. The
// opening words take 18 bytes and the line break 1, so a 100-byte message leaves the limit less
// 119 for the trace.
std::string CloudStateController::CrashLogText(std::string_view message, std::string_view stackTrace) {
  std::string text = "Exception caught: ";
  text += message;
  text += "\n";
  text += stackTrace;
  return CutCrashText(text, MaxForwardedExceptionBytes);
}

engine::Task<bool> CloudStateController::EnsureDependenciesAsync() {
  if (!_sdkInitializer) return engine::Task<bool>::FromResult(false);
  return _sdkInitializer->EnsureDependenciesAsync();
}

engine::Task<bool> CloudStateController::InitializeSDK(bool isDebug) {
  // The injected config comes first, then the one in use; if both are null, Initialize leaves out
  // bundle_code.
  std::shared_ptr<GameConfigSO> config = _gameConfig ? _gameConfig : GameConfigSO::inUse;
  return Initialize(_sdkInitializer, _analytics, std::move(config), isDebug);
}

// Static, with its pointers taken by value: the coroutine frame owns what it needs across the
// await, even if the controller is destroyed meanwhile.
engine::Task<bool> CloudStateController::Initialize(std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                                    std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics,
                                                    std::shared_ptr<GameConfigSO> gameConfig, bool isDebug) {
  if (!sdkInitializer) co_return false;
  engine::Task<bool> ensuring = sdkInitializer->EnsureDependenciesAsync();
  const bool available = co_await ensuring;
  // Leaves before any property is set, so false means that analytics was not touched here.
  if (!available) co_return false;
  analytics->SetUserProperty("is_tester", isDebug ? "True" : "False");
  if (gameConfig) analytics->SetUserProperty("bundle_code", std::to_string(gameConfig->BundleCode));
  co_return true;
}

void CloudStateController::SetupConsents() {
  using sdk::analytics::ConsentStatus;
  using sdk::analytics::ConsentType;
  // The player's stored choice: without it nothing is granted and nothing collected.
  const bool given = _userSettings && _userSettings->IsConsentGiven();
  // One stored choice decides all four consent types; they are never set apart from each other.
  const ConsentStatus status = given ? ConsentStatus::Granted : ConsentStatus::Denied;
  _analytics->SetConsent({{ConsentType::AnalyticsStorage, status},
                          {ConsentType::AdStorage, status},
                          {ConsentType::AdUserData, status},
                          {ConsentType::AdPersonalization, status}});
  // Follows the same choice, so a refusal also switches collection off instead of only marking the
  // consents denied.
  _analytics->SetAnalyticsCollectionEnabled(given);
}

void CloudStateController::SetupCrashReporting(const std::string& userId) {
  _crashReporter->SetReportUncaughtExceptionsAsFatal(true);
  // An empty id is not passed on, so the reporter's user id is left as it was.
  if (!userId.empty()) _crashReporter->SetUserId(userId);
}

void CloudStateController::SetupCustomerId(const std::string& id) {
  // Set before the device id is looked up, so the customer id goes out even when the early return
  // below is taken.
  SetUserProperty("customer_id", id);
  const std::string deviceId = _attributionStateController ? _attributionStateController->GetAttributionDeviceId() : "";
  // Also empty when there is no attribution controller. Returning here keeps an empty text from
  // replacing a device id set earlier.
  if (deviceId.empty()) {
    engine::Log::Warning(std::string("[CloudStateController] The attribution device id for ") +
                         AttributionDeviceIdKey + " is empty");
    return;
  }
  SetUserProperty(AttributionDeviceIdKey, deviceId);
}

void CloudStateController::SetAttributionId(const std::string& source, const std::string& id) {
  engine::Log::Info("[CloudStateController] SetAttributionId " + source + " " + id);
  // The source itself is the property name, so ids from different sources do not overwrite each
  // other.
  SetUserProperty(source, id);
}

bool CloudStateController::HaveAccount() { return _auth && _auth->CurrentUser().has_value(); }

// MinValue stands for no known date, both without an auth service and without a signed-in user.
// Otherwise the creation time is read as Unix milliseconds: 86400000 gives 2 January 1970.
engine::DateTime CloudStateController::GetUserRegistrationDate() {
  if (!_auth) return engine::DateTime::MinValue();
  const std::optional<sdk::cloud::User> user = _auth->CurrentUser();
  if (!user) return engine::DateTime::MinValue();
  return engine::DateTime::FromUnixMilliseconds(user->CreationTimestampMs);
}

// Goes straight to analytics, not through the queue that CloudAnalyticsController keeps for its
// events.
void CloudStateController::SetUserProperty(const std::string& name, const std::string& value) {
  _analytics->SetUserProperty(name, value);
}

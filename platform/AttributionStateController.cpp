/*
 * Starts the attribution SDK with a callback receiver and relays the conversion data it delivers
 * to the external reporters. InitializeSDK makes the receiver, subscribes to its event and hands
 * it to the SDK; a conversion callback then travels through that event and
 * OnConversionDataReceived to the reporters. The customer id setter and the two id getters go
 * straight to the SDK. The stored receiver doubles as the mark that a start was already made.
 */
#include "platform/AttributionStateController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/IExternalAttributionReporter.h"
#include "platform/IUserSettingsStorage.h"
#include "sdk/core/SdkSettings.h"

void AttributionCallbackReceiver::OnConversionDataSuccess(const std::string& json) {
  engine::Log::Info("[AttributionCallbackReceiver] didReceiveConversionData: " + json);
  // Of the four callbacks only this one raises an event; the other three end at the log.
  _conversionDataReceived.Raise(json);
}
void AttributionCallbackReceiver::OnConversionDataFail(const std::string& error) {
  engine::Log::Info("[AttributionCallbackReceiver] didReceiveConversionDataWithError: " + error);
}
void AttributionCallbackReceiver::OnAppOpenAttribution(const std::string& json) {
  engine::Log::Info("[AttributionCallbackReceiver] onAppOpenAttribution: " + json);
}
void AttributionCallbackReceiver::OnAppOpenAttributionFailure(const std::string& error) {
  engine::Log::Info("[AttributionCallbackReceiver] onAppOpenAttributionFailure: " + error);
}

std::shared_ptr<AttributionCallbackReceiver> AttributionCallbackReceiverTemplate::Instantiate() const {
  // An empty Make would throw if called, so it is tested first; a maker that returns null also
  // falls back to a plain receiver.
  std::shared_ptr<AttributionCallbackReceiver> receiver = Make ? Make() : nullptr;
  return receiver ? receiver : std::make_shared<AttributionCallbackReceiver>();
}

AttributionStateController::AttributionStateController(
    std::vector<std::shared_ptr<IExternalAttributionReporter>> reporters,
    std::shared_ptr<sdk::analytics::IFirstAttributionSdk> sdk, std::shared_ptr<IUserSettingsStorage> userSettings,
    std::shared_ptr<AttributionCallbackReceiverTemplate> receiverTemplate, std::shared_ptr<const sdk::SdkSettings> settings)
    : _reporters(std::move(reporters)),
      _sdk(std::move(sdk)),
      _userSettings(std::move(userSettings)),
      _receiverTemplate(std::move(receiverTemplate)) {
  if (!settings) settings = sdk::SdkSettings::Current();
  // Read once here, so InitializeSDK uses the key as it stood at construction.
  _devKey = settings->GetString("analytics.attribution1.devKey", "");
}

AttributionStateController::~AttributionStateController() {
  // The handler captures this, and the receiver may outlive the controller because others can
  // share it. Token 0 means that no subscription was made.
  if (_receiver && _conversionSubscription != 0) _receiver->ConversionDataReceived().Unsubscribe(_conversionSubscription);
}

engine::Task<bool> AttributionStateController::InitializeSDK(bool isDebug) {
  if (_receiver) return engine::Task<bool>::FromResult(true);
  try {
    _receiver = _receiverTemplate ? _receiverTemplate->Instantiate() : std::make_shared<AttributionCallbackReceiver>();
    // Subscribed before Init and Start, so conversion data raised during either already finds its
    // listener.
    _conversionSubscription = _receiver->ConversionDataReceived().Subscribe(
        [this](const std::string& json) { OnConversionDataReceived(json); });
    _sdk->SetDebugLog(isDebug);
    _sdk->Init(_devKey, "", _receiver);
    // The player's stored choice; without one nothing is granted.
    const bool given = _userSettings && _userSettings->IsConsentGiven();
    // Set before Start, so the SDK starts with the choice in place. Without a settings storage the
    // arguments are true, false, false, false.
    _sdk->SetConsentData(true, given, given, given);
    _sdk->Start();
  } catch (...) {
    // The error travels in the task, so the caller meets it there and not as a throw from this
    // call.
    return engine::Task<bool>::FromException(std::current_exception());
  }
  return engine::Task<bool>::FromResult(true);
}

void AttributionStateController::OnConversionDataReceived(const std::string& conversionDataJson) {
  for (const auto& reporter : _reporters)
    if (reporter) reporter->ReportAttributionConversion(conversionDataJson);
}

void AttributionStateController::SetupCustomerId(const std::string& id) { _sdk->SetCustomerUserId(id); }
std::string AttributionStateController::GetAttributionId() { return _sdk->GetAttributionId(); }
std::string AttributionStateController::GetAttributionDeviceId() { return _sdk->GetDeviceId(); }

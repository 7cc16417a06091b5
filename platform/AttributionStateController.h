#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "platform/IAttributionDetailsProvider.h"
#include "platform/IAttributionStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "sdk/analytics/FirstAttributionSdk.h"

class IExternalAttributionReporter;
class IUserSettingsStorage;
namespace sdk {
class SdkSettings;
}

// Receives the first attribution SDK's callbacks; each is written to the log with its text, and the
// conversion data is raised to whoever listens.
class AttributionCallbackReceiver final : public sdk::analytics::IAttributionCallbackReceiver {
 public:
  engine::Event<const std::string&>& ConversionDataReceived() { return _conversionDataReceived; }

  void OnConversionDataSuccess(const std::string& json) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& json) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

 private:
  engine::Event<const std::string&> _conversionDataReceived;
};

// What the receiver object is made from at the SDK's first start, bound in the container under
// `AttributionStateController::ReceiverTemplate`'s id. Without a maker a plain receiver is made.
struct AttributionCallbackReceiverTemplate {
  std::function<std::shared_ptr<AttributionCallbackReceiver>()> Make;

  std::shared_ptr<AttributionCallbackReceiver> Instantiate() const;
};

// Starts the first attribution SDK once, with the developer key of the build settings
// ("analytics.attribution1.devKey") and the player's stored consent, and hands its conversion data to the
// external attribution reporters in order.
class AttributionStateController final : public IAttributionStateController,
                                         public ICustomerIdController,
                                         public IAttributionDetailsProvider,
                                         public ISDKInitializer {
 public:
  static constexpr const char* AttributionSourceName = "attribution_attribution1";

  using ReceiverTemplate = engine::di::Id<"AttributionCallbackReceiver", AttributionCallbackReceiverTemplate>;
  using Inject = engine::di::Deps<engine::di::List<IExternalAttributionReporter>, sdk::analytics::IFirstAttributionSdk,
                                  engine::di::Optional<IUserSettingsStorage>, ReceiverTemplate>;
  using Interfaces = engine::di::Implements<IAttributionStateController, ICustomerIdController,
                                            IAttributionDetailsProvider, ISDKInitializer>;

  AttributionStateController(std::vector<std::shared_ptr<IExternalAttributionReporter>> reporters,
                             std::shared_ptr<sdk::analytics::IFirstAttributionSdk> sdk,
                             std::shared_ptr<IUserSettingsStorage> userSettings,
                             std::shared_ptr<AttributionCallbackReceiverTemplate> receiverTemplate,
                             std::shared_ptr<const sdk::SdkSettings> settings = nullptr);
  ~AttributionStateController() override;
  AttributionStateController(const AttributionStateController&) = delete;
  AttributionStateController& operator=(const AttributionStateController&) = delete;

  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupCustomerId(const std::string& id) override;
  std::string GetAttributionId() override;
  std::string GetAttributionSource() override { return AttributionSourceName; }
  engine::Event<const std::string&>& OnIdfaResponse() override { return _onIdfaResponse; }
  std::string GetAttributionDeviceId() override;

  const std::shared_ptr<AttributionCallbackReceiver>& Receiver() const { return _receiver; }

 private:
  void OnConversionDataReceived(const std::string& conversionDataJson);

  std::vector<std::shared_ptr<IExternalAttributionReporter>> _reporters;
  std::shared_ptr<sdk::analytics::IFirstAttributionSdk> _sdk;
  std::shared_ptr<IUserSettingsStorage> _userSettings;
  std::shared_ptr<AttributionCallbackReceiverTemplate> _receiverTemplate;
  std::string _devKey;
  std::shared_ptr<AttributionCallbackReceiver> _receiver;
  engine::SubscriptionToken _conversionSubscription = 0;
  engine::Event<const std::string&> _onIdfaResponse;
};

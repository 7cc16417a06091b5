/*
 * Starts the analytics SDKs and then passes them the consents, and separately hands the user's id
 * and attribution ids to the services that want them. InitializeAll is a coroutine that finishes
 * the starts before the first consent is set up. SetupUserDetails does its work within the call.
 * Both walk the injected lists in order and skip null entries, and StartupBlackBox records mark
 * how far the start has come.
 */
#include "platform/AnalyticsSDKStateController.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "platform/AnalyticsClassName.h"
#include "platform/IAttributionDetailsProvider.h"
#include "platform/IAttributionIdController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/ISDKInitializer.h"
#include "startup/foundation/StartupBlackBox.h"

AnalyticsSDKStateController::AnalyticsSDKStateController(
    std::vector<std::shared_ptr<IAttributionDetailsProvider>> attributionDetailsProvider,
    std::vector<std::shared_ptr<IConsentsController>> consentsControllers,
    std::vector<std::shared_ptr<ICustomerIdController>> customerIdControllers,
    std::vector<std::shared_ptr<ISDKInitializer>> sdkInitializers,
    std::vector<std::shared_ptr<ICrashReportingStateController>> crashReportingStateControllers,
    std::vector<std::shared_ptr<IAttributionIdController>> attributionIdControllers)
    : _attributionDetailsProvider(std::move(attributionDetailsProvider)),
      _consentsControllers(std::move(consentsControllers)),
      _customerIdControllers(std::move(customerIdControllers)),
      _sdkInitializers(std::move(sdkInitializers)),
      _crashReportingStateControllers(std::move(crashReportingStateControllers)),
      _attributionIdControllers(std::move(attributionIdControllers)) {}

// SDKs start strictly one after another: the next waits until the current task ends, so a slow SDK
// delays the rest and all the consents.
engine::Task<> AnalyticsSDKStateController::InitializeAll(bool isDebug) {
  StartupBlackBox::Record("initialize_all_enter");
  // Copies: the lists are held by the run, which may outlive a torn-down container.
  const std::vector<std::shared_ptr<ISDKInitializer>> initializers = _sdkInitializers;
  const std::vector<std::shared_ptr<IConsentsController>> consents = _consentsControllers;
  for (const std::shared_ptr<ISDKInitializer>& initializer : initializers) {
    if (!initializer) continue;
    const std::string name = AnalyticsClassName(*initializer);
    // Recorded before the start, so if the run stops inside an SDK, the last record names it.
    StartupBlackBox::Record("sdk_init_" + name);
    engine::Log::Info("[AnalyticsSDKStateController]: Initialize " + name);
    // One SDK's failed start leaves the others to start and every SDK its consent.
    try {
      engine::Task<bool> starting = initializer->InitializeSDK(isDebug);
      // The bool result is not used: an SDK answering false is followed by the next one just as
      // after true.
      co_await starting;
    } catch (const std::exception& e) {
      engine::Log::Error("[AnalyticsSDKStateController]: Initialize " + name +
                         " failed: " + engine::ExceptionFullText(e));
    }
  }
  StartupBlackBox::Record("sdk_init_all_done");
  // A separate loop after the starts, so each consents controller can count on the start of every
  // SDK having been tried, though not on its success.
  for (const std::shared_ptr<IConsentsController>& consent : consents) {
    if (!consent) continue;
    engine::Log::Info("[AnalyticsSDKStateController]: Setup consents for " + AnalyticsClassName(*consent));
    // Caught per controller, so that one failure does not keep the consents from the others.
    try {
      consent->SetupConsents();
    } catch (const std::exception& e) {
      engine::Log::Error("[AnalyticsSDKStateController]: Setup consents for " + AnalyticsClassName(*consent) +
                         " failed: " + engine::ExceptionFullText(e));
    }
  }
  StartupBlackBox::Record("analytics_collection_enabled");
}

// No coroutine: the work is over when the call returns, so the reference to userId is not kept by
// the returned task.
engine::Task<> AnalyticsSDKStateController::SetupUserDetails(const std::string& userId) {
  for (const auto& crash : _crashReportingStateControllers)
    if (crash) crash->SetupCrashReporting(userId);
  if (_attributionDetailsProvider.empty()) {
    engine::Log::Warning("AnalyticsSDKStateController: AttributionDetailsProvider is not set!");
  } else {
    // Every id controller gets the id of every provider: two controllers and three providers make
    // six calls, each naming its source.
    for (const auto& idController : _attributionIdControllers) {
      if (!idController) continue;
      for (const auto& provider : _attributionDetailsProvider)
        if (provider) idController->SetAttributionId(provider->GetAttributionSource(), provider->GetAttributionId());
    }
  }
  // Runs whether or not there was an attribution provider; the customer id does not depend on it.
  for (const auto& customer : _customerIdControllers)
    if (customer) customer->SetupCustomerId(userId);
  return engine::CompletedTask();
}

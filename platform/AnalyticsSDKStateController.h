#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsSDKStateController.h"

class IAttributionDetailsProvider;
class IAttributionIdController;
class IConsentsController;
class ICrashReportingStateController;
class ICustomerIdController;
class ISDKInitializer;

// The one entry to the analytics SDKs: starts them one at a time in binding order, then hands each its
// consent, and gives the player's identity to every SDK that takes it. A start that fails is logged and the
// others still start and get their consents. Holds no state: every SDK part guards its own start, so both
// operations may run again.
class AnalyticsSDKStateController final : public IAnalyticsSDKStateController {
 public:
  using Inject = engine::di::Deps<engine::di::List<IAttributionDetailsProvider>, engine::di::List<IConsentsController>,
                                  engine::di::List<ICustomerIdController>, engine::di::List<ISDKInitializer>,
                                  engine::di::List<ICrashReportingStateController>,
                                  engine::di::List<IAttributionIdController>>;
  using Interfaces = engine::di::Implements<IAnalyticsSDKStateController>;

  AnalyticsSDKStateController(std::vector<std::shared_ptr<IAttributionDetailsProvider>> attributionDetailsProvider,
                              std::vector<std::shared_ptr<IConsentsController>> consentsControllers,
                              std::vector<std::shared_ptr<ICustomerIdController>> customerIdControllers,
                              std::vector<std::shared_ptr<ISDKInitializer>> sdkInitializers,
                              std::vector<std::shared_ptr<ICrashReportingStateController>> crashReportingStateControllers,
                              std::vector<std::shared_ptr<IAttributionIdController>> attributionIdControllers);

  engine::Task<> InitializeAll(bool isDebug) override;
  engine::Task<> SetupUserDetails(const std::string& userId) override;

 private:
  std::vector<std::shared_ptr<IAttributionDetailsProvider>> _attributionDetailsProvider;
  std::vector<std::shared_ptr<IConsentsController>> _consentsControllers;
  std::vector<std::shared_ptr<ICustomerIdController>> _customerIdControllers;
  std::vector<std::shared_ptr<ISDKInitializer>> _sdkInitializers;
  std::vector<std::shared_ptr<ICrashReportingStateController>> _crashReportingStateControllers;
  std::vector<std::shared_ptr<IAttributionIdController>> _attributionIdControllers;
};

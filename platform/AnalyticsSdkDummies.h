#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "platform/IAttStatusProvider.h"
#include "platform/IAttributionIdController.h"
#include "platform/ICloudStateController.h"
#include "platform/IConsentsController.h"
#include "platform/ICrashReportingStateController.h"
#include "platform/ICustomerIdController.h"
#include "platform/IIdfaResponseProvider.h"
#include "platform/ISDKInitializer.h"
#include "platform/IUserAccountController.h"

class IAttributionStateController;

// The tracking-authorisation status of a platform that has none: always empty.
class DummyAttStatusProvider final : public IAttStatusProvider {
 public:
  using Interfaces = engine::di::Implements<IAttStatusProvider>;
  std::optional<std::string> GetCurrentStatusOrNull() override { return std::string(); }
};

// The advertising-identifier answer as the first attribution SDK reports it, with the status of the
// tracking-authorisation provider.
class AttributionIdfaResponseProvider final : public IIdfaResponseProvider {
 public:
  using Inject = engine::di::Deps<IAttributionStateController, IAttStatusProvider>;
  using Interfaces = engine::di::Implements<IIdfaResponseProvider>;
  AttributionIdfaResponseProvider(std::shared_ptr<IAttributionStateController> attributionStateController,
                                  std::shared_ptr<IAttStatusProvider> attStatusProvider);

  engine::SubscriptionToken SubscribeIdfaResponse(std::function<void(const std::string&)> handler) override;
  void UnsubscribeIdfaResponse(engine::SubscriptionToken token) override;
  std::optional<std::string> GetCurrentStatusOrNull() override;

 private:
  std::shared_ptr<IAttributionStateController> _attributionStateController;
  std::shared_ptr<IAttStatusProvider> _attStatusProvider;
};

// The no-op parts for builds without the cloud SDK or the attribution SDKs. Not bound on this build.

// The cloud SDK is never usable: its start and its check answer false, everything else does nothing.
class DummyCloudStateController final : public ICloudStateController,
                                        public ISDKInitializer,
                                        public IConsentsController,
                                        public ICrashReportingStateController,
                                        public ICustomerIdController,
                                        public IAttributionIdController {
 public:
  using Interfaces = engine::di::Implements<ICloudStateController, ISDKInitializer, IConsentsController,
                                            ICrashReportingStateController, ICustomerIdController,
                                            IAttributionIdController>;
  engine::Task<bool> EnsureDependenciesAsync() override;
  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupConsents() override {}
  void SetupCrashReporting(const std::string&) override {}
  void SetupCustomerId(const std::string&) override {}
  void SetAttributionId(const std::string&, const std::string&) override {}
};

// No cloud account.
class DummyUserAccountController final : public IUserAccountController {
 public:
  using Interfaces = engine::di::Implements<IUserAccountController>;
  engine::Task<bool> EnsureDependenciesAsync() override;
  engine::DateTime GetUserRegistrationDate() override { return engine::DateTime::MinValue(); }
  bool HaveAccount() override { return false; }
};

// No answer ever comes; the status is null.
class DummyIdfaResponseProvider final : public IIdfaResponseProvider {
 public:
  using Interfaces = engine::di::Implements<IIdfaResponseProvider>;
  engine::SubscriptionToken SubscribeIdfaResponse(std::function<void(const std::string&)>) override { return 0; }
  void UnsubscribeIdfaResponse(engine::SubscriptionToken) override {}
  std::optional<std::string> GetCurrentStatusOrNull() override { return std::nullopt; }
};

// The web build's part: it starts at once and keeps nothing; it cannot check the cloud SDK.
class WebGLStateController final : public IUserAccountController,
                                   public IConsentsController,
                                   public IAttributionIdController,
                                   public ISDKInitializer,
                                   public ICrashReportingStateController {
 public:
  using Interfaces = engine::di::Implements<IUserAccountController, IConsentsController, IAttributionIdController,
                                            ISDKInitializer, ICrashReportingStateController>;
  engine::Task<bool> InitializeSDK(bool isDebug) override;
  void SetupConsents() override {}
  void SetAttributionId(const std::string&, const std::string&) override {}
  void SetupCrashReporting(const std::string&) override {}
  bool HaveAccount() override { return false; }
  engine::DateTime GetUserRegistrationDate() override { return engine::DateTime::Now(); }
  // Faults: the web build has no dependency check.
  engine::Task<bool> EnsureDependenciesAsync() override;
};

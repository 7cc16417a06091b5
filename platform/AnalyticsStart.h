#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"

namespace sdk::analytics {
class ICloudAnalytics;
}
namespace sdk::social {
class ISocialSdk;
}

// Starts the analytics SDKs once the player agreed, and hands them the player's id.
class IAnalyticsSDKStateController {
 public:
  virtual ~IAnalyticsSDKStateController() = default;
  virtual engine::Task<> InitializeAll(bool isTester) = 0;
  virtual engine::Task<> SetupUserDetails(const std::string& userId) = 0;
};

// The social SDK's start.
class IFacebookService {
 public:
  virtual ~IFacebookService() = default;
  // Starts the SDK, or reports an app activation once it is started.
  virtual void Init() = 0;
};

// Least form until AnalyticsSDKStateController exists. Grants the cloud analytics its consents, turns its
// collection on and sets the user id as its "user_id" property; the other analytics SDKs stay off.
class CloudAnalyticsStart final : public IAnalyticsSDKStateController {
 public:
  using Inject = engine::di::Deps<sdk::analytics::ICloudAnalytics>;
  using Interfaces = engine::di::Implements<IAnalyticsSDKStateController>;
  explicit CloudAnalyticsStart(std::shared_ptr<sdk::analytics::ICloudAnalytics> analytics);
  engine::Task<> InitializeAll(bool isTester) override;
  engine::Task<> SetupUserDetails(const std::string& userId) override;

 private:
  std::shared_ptr<sdk::analytics::ICloudAnalytics> _analytics;
};

// Least form until FacebookService exists. Starts the social SDK when it is there, else activates the app.
class SocialSdkStart final : public IFacebookService {
 public:
  using Inject = engine::di::Deps<sdk::social::ISocialSdk>;
  using Interfaces = engine::di::Implements<IFacebookService>;
  explicit SocialSdkStart(std::shared_ptr<sdk::social::ISocialSdk> social);
  void Init() override;

 private:
  std::shared_ptr<sdk::social::ISocialSdk> _social;
};

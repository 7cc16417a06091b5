#pragma once

#include <memory>

#include "engine/di/Installer.h"
#include "platform/AnalyticsStart.h"

namespace sdk::social {
class ISocialSdk;
}

// The social platform's SDK, started once per run right after the analytics SDKs.
class ISocialService : public IFacebookService {};

// Over the social SDK: each call starts it through MSocialSdk, which reports one app activation per call
// once it is started.
class SocialServiceSdk final : public ISocialService {
 public:
  explicit SocialServiceSdk(std::shared_ptr<sdk::social::ISocialSdk> sdk);
  void Init() override;

 private:
  std::shared_ptr<sdk::social::ISocialSdk> _sdk;
};

// For builds without the social SDK: does nothing.
class SocialServiceDummy final : public ISocialService {
 public:
  void Init() override {}
};

// Binds the social service over the social SDK when the build has that optional module, else the dummy
// with one warning saying why.
class SocialInstaller final : public engine::di::Installer {
 public:
  static constexpr const char* ModuleName = "SocialFeature.SDK.Client";
  static constexpr const char* ServiceTypeName = "SocialFeature.SDK.Client.SocialServiceSdk";

  void InstallBindings(engine::di::Container& container) override;
  // The service for the module as found: the dummy when it is missing or unusable.
  static std::shared_ptr<ISocialService> ServiceFor(const std::shared_ptr<sdk::social::ISocialSdk>& sdk);
};

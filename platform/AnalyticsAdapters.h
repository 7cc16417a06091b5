#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/IAnalyticsDebugSettings.h"
#include "platform/IPlatformInfoProvider.h"

class IUserAuthenticationController;

// The developer switch of sandbox events: the payment-analytics switch of the console.
class AnalyticsDebugSettingsAdapter final : public IAnalyticsDebugSettings {
 public:
  using Interfaces = engine::di::Implements<IAnalyticsDebugSettings>;
  bool AllowSandboxEvents() const override;
};

// The sign-in state of the authentication controller.
class PlatformInfoAdapter final : public IPlatformInfoProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IUserAuthenticationController>>;
  using Interfaces = engine::di::Implements<IPlatformInfoProvider>;
  explicit PlatformInfoAdapter(std::shared_ptr<IUserAuthenticationController> authentication);

  bool IsSignedIn() const override;
  std::string UserId() const override;

 private:
  std::shared_ptr<IUserAuthenticationController> _authentication;
};

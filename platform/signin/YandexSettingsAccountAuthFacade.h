#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"

class IYandexAuthFlowService;

// The settings screen's account line over the web games platform sign-in: the backend session's account,
// a dedicated sign-in button, and the flow's interactive sign-in.
class YandexSettingsAccountAuthFacade final : public ISettingsAccountAuthFacade {
 public:
  using Inject = engine::di::Deps<IYandexAuthFlowService>;
  using Interfaces = engine::di::Implements<ISettingsAccountAuthFacade>;
  explicit YandexSettingsAccountAuthFacade(std::shared_ptr<IYandexAuthFlowService> flow);

  engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const override;
  bool IsStoreAuthEntryAvailable() const override { return true; }
  bool IsAccountSignedIn() const override;
  std::string GetAccountUserId() const override;
  bool ShowDedicatedAuthButton() const override { return true; }
  engine::Task<SettingsAccountAuthResult> AuthorizeAsync() override;

 private:
  std::shared_ptr<IYandexAuthFlowService> _flow;
};

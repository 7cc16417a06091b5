#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"

class IQuvixAuthFlowService;

// The settings screen's account line over the publisher platform sign-in: the backend session's account
// and the flow's interactive sign-in from the account entry.
class QuvixSettingsAccountAuthFacade final : public ISettingsAccountAuthFacade {
 public:
  using Inject = engine::di::Deps<IQuvixAuthFlowService>;
  using Interfaces = engine::di::Implements<ISettingsAccountAuthFacade>;
  explicit QuvixSettingsAccountAuthFacade(std::shared_ptr<IQuvixAuthFlowService> flow);

  engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const override;
  bool IsStoreAuthEntryAvailable() const override { return true; }
  bool IsAccountSignedIn() const override;
  std::string GetAccountUserId() const override;
  bool ShowDedicatedAuthButton() const override { return false; }
  engine::Task<SettingsAccountAuthResult> AuthorizeAsync() override;

 private:
  std::shared_ptr<IQuvixAuthFlowService> _flow;
};

#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"

class IUserAuthenticationController;

// The settings screen's account line over the store's automatic sign-in: it shows the store account's id
// and never signs in from the screen, so its sign-in answers SdkNotReady at once and its state never
// changes from there.
class StoreSettingsAccountAuthFacade final : public ISettingsAccountAuthFacade {
 public:
  using Inject = engine::di::Deps<IUserAuthenticationController>;
  using Interfaces = engine::di::Implements<ISettingsAccountAuthFacade>;
  explicit StoreSettingsAccountAuthFacade(std::shared_ptr<IUserAuthenticationController> user);

  engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const override { return {}; }
  bool IsStoreAuthEntryAvailable() const override { return false; }
  bool IsAccountSignedIn() const override;
  std::string GetAccountUserId() const override;
  bool ShowDedicatedAuthButton() const override { return false; }
  engine::Task<SettingsAccountAuthResult> AuthorizeAsync() override;

 private:
  std::shared_ptr<IUserAuthenticationController> _user;
};

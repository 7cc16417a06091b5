#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "platform/signin/ISettingsAccountAuthFacade.h"

class IUserAuthenticationController;
class IYandexServerAuthService;

// The settings screen's sign-in with a made-up web games platform player, for trying the backend resolve
// without the platform. Only a development build against the development auth server makes such a
// player; anywhere else the sign-in fails without reaching the server. Signals a change once after each
// successful sign-in.
class FakeYandexSettingsAccountAuthFacade final : public ISettingsAccountAuthFacade {
 public:
  using Inject = engine::di::Deps<IUserAuthenticationController, IYandexServerAuthService>;
  using Interfaces = engine::di::Implements<ISettingsAccountAuthFacade>;
  FakeYandexSettingsAccountAuthFacade(std::shared_ptr<IUserAuthenticationController> user,
                                      std::shared_ptr<IYandexServerAuthService> server);

  engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const override { return _changed.AsObservable(); }
  bool IsStoreAuthEntryAvailable() const override { return true; }
  bool IsAccountSignedIn() const override;
  std::string GetAccountUserId() const override;
  bool ShowDedicatedAuthButton() const override { return true; }
  engine::Task<SettingsAccountAuthResult> AuthorizeAsync() override;

 private:
  std::shared_ptr<IUserAuthenticationController> _user;
  std::shared_ptr<IYandexServerAuthService> _server;
  engine::rx::Subject<engine::rx::Unit> _changed;
};

/*
 * Runs the settings sign-in as one chain: a made-up player request goes to the server auth
 * service, its outcome is mapped for the screen, and a success is signalled to subscribers.
 * Whether an account is signed in, and its id, is asked of the user controller at each call and
 * not stored here.
 */
#include "platform/signin/FakeYandexSettingsAccountAuthFacade.h"

#include "backend/auth/FakeYandexPlayer.h"
#include "engine/task/Task.h"
#include "platform/IUserAuthenticationController.h"
#include "platform/signin/AccountAuthFailureMapper.h"
#include "platform/signin/IYandexServerAuthService.h"

FakeYandexSettingsAccountAuthFacade::FakeYandexSettingsAccountAuthFacade(
    std::shared_ptr<IUserAuthenticationController> user, std::shared_ptr<IYandexServerAuthService> server)
    : _user(std::move(user)), _server(std::move(server)) {}

bool FakeYandexSettingsAccountAuthFacade::IsAccountSignedIn() const { return _user->IsSignedIn(); }

std::string FakeYandexSettingsAccountAuthFacade::GetAccountUserId() const { return _user->UserID(); }

engine::Task<SettingsAccountAuthResult> FakeYandexSettingsAccountAuthFacade::AuthorizeAsync() {
  // None outside a development build against the development auth server: the resolve then refuses it
  // before contacting any server.
  std::optional<YandexAuthRequest> request = FakeYandexPlayer::CreateRequest();
  engine::Task<YandexAuthFlowResult> resolving = _server->ResolveAsync(std::move(request), {});
  const YandexAuthFlowResult resolved = co_await resolving;
  // Converted before the signal, so the uuid is read from the session before any subscriber can
  // react to the change.
  SettingsAccountAuthResult result = AccountAuthFailureMapper::ToSettingsResult(resolved);
  if (resolved.IsSuccess()) _changed.OnNext();
  co_return result;
}

/*
 * Forwards the account questions to the user authentication controller and refuses sign-in from
 * the screen.
 */
#include "platform/signin/StoreSettingsAccountAuthFacade.h"

#include "engine/task/Task.h"
#include "platform/IUserAuthenticationController.h"

StoreSettingsAccountAuthFacade::StoreSettingsAccountAuthFacade(std::shared_ptr<IUserAuthenticationController> user)
    : _user(std::move(user)) {}

bool StoreSettingsAccountAuthFacade::IsAccountSignedIn() const { return _user->IsSignedIn(); }

std::string StoreSettingsAccountAuthFacade::GetAccountUserId() const { return _user->UserID(); }

engine::Task<SettingsAccountAuthResult> StoreSettingsAccountAuthFacade::AuthorizeAsync() {
  // Nothing is awaited and the controller is not called; the detail is empty, so the status alone
  // tells the caller why.
  co_return SettingsAccountAuthResult::Fail(EAccountAuthFailure::SdkNotReady, {});
}

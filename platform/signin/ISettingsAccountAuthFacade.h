#pragma once

#include <string>

#include "engine/rx/Observable.h"
#include "engine/task/TaskFwd.h"
#include "platform/signin/SettingsAccountAuthResult.h"

// The account line of the settings screen: whether the player is signed in, the account id, and the
// sign-in the build offers from there.
class ISettingsAccountAuthFacade {
 public:
  virtual ~ISettingsAccountAuthFacade() = default;
  // Emits when the signed-in state may have changed.
  virtual engine::rx::Observable<engine::rx::Unit> AuthStateChanged() const = 0;
  // The account button starts a store sign-in rather than copying the id.
  virtual bool IsStoreAuthEntryAvailable() const = 0;
  virtual bool IsAccountSignedIn() const = 0;
  // Empty when there is none.
  virtual std::string GetAccountUserId() const = 0;
  virtual bool ShowDedicatedAuthButton() const = 0;
  virtual engine::Task<SettingsAccountAuthResult> AuthorizeAsync() = 0;
};

#pragma once

#include "engine/task/TaskFwd.h"

// The backend profile sync, as the boot and the account sign-in wait for it.
class IMetaProfileSyncController {
 public:
  virtual ~IMetaProfileSyncController() = default;
  // Whether the first load of this run may ask the player to choose between the
  // local and the server profile.
  virtual void ConfigureFirstLoadAsk(bool shouldAsk) = 0;
  // The boot gate: completes when the first load was handled, at once without a
  // session, or after 10 s (without a limit once a result is in and the choice
  // is open).
  virtual engine::Task<> WaitForProfileResolvedAsync() = 0;
  // Called before an account sign-in: the wait below then lasts until the new
  // account's profile is in.
  virtual void BeginAwaitingPostAuthProfileReload() = 0;
  // At most 15 s; at once when no sign-in is awaited.
  virtual engine::Task<> WaitForPostAuthProfileReloadAsync() = 0;
  virtual void CancelAwaitingPostAuthProfileReload() = 0;
};

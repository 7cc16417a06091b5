#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

class IHudState;
class IRemoteAssetsManager;

// The wait of a screen that loads itself once the game is up and its content group is there: first until
// `hudState` says the game is ready, then for the group `label` (not at all without a content manager).
// True once both have come; false when `alive` (whether the screen's owner still stands) turns false or
// `token` is cancelled on the way, which ends it quietly. It keeps no owner alive while it waits.
engine::Task<bool> WaitForGameAndContentAsync(std::shared_ptr<IHudState> hudState,
                                              std::shared_ptr<IRemoteAssetsManager> assets, std::string label,
                                              std::function<bool()> alive, engine::CancellationToken token);

// The same wait for a screen controller held by `owner`, reading the HUD state and content manager from its
// members `hudState` and `assets` as it starts; false at once when the owner is already gone.
template <class Owner>
engine::Task<bool> WaitForGameAndContentAsync(std::weak_ptr<Owner> owner,
                                              std::shared_ptr<IHudState> Owner::*hudState,
                                              std::shared_ptr<IRemoteAssetsManager> Owner::*assets,
                                              std::string label, engine::CancellationToken token) {
  const std::shared_ptr<Owner> self = owner.lock();
  if (!self) return engine::Task<bool>::FromResult(false);
  std::function<bool()> alive = [owner] { return !owner.expired(); };
  return WaitForGameAndContentAsync((*self).*hudState, (*self).*assets, std::move(label), std::move(alive),
                                    std::move(token));
}

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

class IHudState;
class IRemoteAssetsManager;

// The wait of a screen that loads itself once the game is up and its content group is there: first until
// `hudState` says the game is ready, then for the group `label` (not at all without a content manager).
// True once both have come; false when `alive` (whether the screen's owner still stands) turns false or
// `token` is cancelled on the way, which ends it quietly. It keeps no owner alive while it waits.
engine::Task<bool> WaitForGameAndContentAsync(std::shared_ptr<IHudState> hudState,
                                              std::shared_ptr<IRemoteAssetsManager> assets, std::string label,
                                              std::function<bool()> alive, engine::CancellationToken token);

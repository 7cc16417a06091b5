#pragma once

#include <memory>
#include <string>

#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"

class IMinigameBoard;
class IRemoteAssetsManager;

// The first step of a mini-game controller's start: it waits until the board has a game root that is ready,
// then, when there is an assets manager, until the content group `label` has loaded. A cancelled `token`
// ends the wait.
engine::Task<> WaitForMinigameStartAsync(std::shared_ptr<IMinigameBoard> board,
                                         std::shared_ptr<IRemoteAssetsManager> assets, std::string label,
                                         engine::CancellationToken token);

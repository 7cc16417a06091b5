#pragma once

#include <memory>

#include "engine/console/DebugConsole.h"
#include "startup/foundation/GameConfigSO.h"

// Whether a cheat class registers its commands: they grant currencies, cards and premium and rewrite the
// saves, so only a development build (Dev or Stage) with a console has them.
inline bool DevCommandsAllowed(const std::shared_ptr<engine::console::DebugConsole>& console,
                               const std::shared_ptr<GameConfigSO>& config) {
  return console && config && config->IsDevMode();
}

#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"
#include "features/minigames/IMinigameHubController.h"

// Least form until MinigameHubController exists. The mini-game that would open is logged.
class MinigameHubLeastForm final : public IMinigameHubController {
 public:
  void Open(EMinigameType minigameType, std::string_view from, bool isFree) override {
    engine::Log::Info(fmt::format("[MinigameHubController] {0} would open from {1}{2}",
                                  engine::Enum::ToString(minigameType), from, isFree ? " for free" : ""));
  }
};

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the tooltips: showing a place's tooltip, at one of its spots, and hiding the one
// on screen, through the located tooltip controller.
class TooltipCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit TooltipCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // Each answers the line the console shows, or nothing.
  static std::string ShowTooltip(const std::string& tooltipId, const std::optional<std::string>& placeId);
  static std::string HideTooltip();
};

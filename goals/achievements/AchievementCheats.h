#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands that complete and claim one achievement; testers only.
class AchievementCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit AchievementCheats(std::shared_ptr<engine::console::DebugConsole> console);

  // "ach_id <id>": the first achievement of that id; nothing without one.
  static std::string Cmd_Ach_Get(const std::string& id);
  // "ach_num <index>": the achievement at that index of the list; an index off the list fails.
  static std::string Cmd_Ach_Get(std::int32_t index);
};

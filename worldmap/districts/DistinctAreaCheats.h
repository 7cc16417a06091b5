#pragma once

#include <cstdint>
#include <memory>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the districts: open the next district through its quest, or unlock a district by
// its index. They grant districts without play, so they are registered only in development builds; each
// finds its services when it runs, and a refusal is a log line.
class DistinctAreaCheats final {
 public:
  using Inject =
      engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>, engine::di::Optional<GameConfigSO>>;

  DistinctAreaCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // Force-starts, through the console's "q_start", the first quest that beats a district's boss; without
  // one, the first quest that reaches the district after the current one.
  static void OpenNext(engine::console::DebugConsole& console);
  // Unlocks the district through the world map's unlock when the index is at most the number of maps.
  static void Open(std::int32_t index);
};

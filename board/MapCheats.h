#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

// Developer commands of the district board: switching districts, moving the hero to a tile, listing the
// tiles, and buying or upgrading kiosks and businesses without paying. They act through the operations
// play uses, so every play event is published as in play. A refusal is a log line; nothing throws.
class MapCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;

  // Registers the commands when the build has a console.
  explicit MapCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static void ChangeMap(std::int32_t index);
  static void ChangeMapAnim(std::int32_t index);
  // With a flag only "-t" acts: the closest tile of the named type (ignoring case). Both forms answer the
  // line that says where the hero walks; a refusal (no such tile) is a log line and answers nothing.
  static std::optional<std::string> GoTo(const std::string& flag, const std::string& name);
  // The closest tile whose id contains the text.
  static std::optional<std::string> GoTo(const std::string& id);
  static void ShowTiles();
  static void UnlockAllKiosks();
  static void UnlockAllBusinesses();
  // Raises the acquired kiosks below their top level: each integer upgradable stat to the target step,
  // the stat's top step when no level is given. `count` limits the kiosks; none means all of them.
  static void UpgradeKiosks(std::optional<std::int32_t> count, std::optional<std::int32_t> level);
  // Raises the acquired businesses below their top level to the target level, one level at a time.
  static void UpgradeBusinesses(std::optional<std::int32_t> count, std::optional<std::int32_t> level);
};

#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "playerdata/ICloudStorageController.h"
#include "startup/foundation/GameConfigSO.h"

// Developer commands of the cloud copies: save or load the whole player data, or the legacy single-file
// save, under an alias. They replace the local saves, so they are registered only in development builds.
// The cloud storage controller is looked up when a command runs; without one the command logs so and
// does nothing. Each command reports its outcome when the controller calls back, and a good load of a
// legacy save quits the game, which reads it at the next start.
class CloudStorageCheats final {
 public:
  using Controller = engine::di::Lazy<engine::di::Optional<ICloudStorageController>>;
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>, Controller>;

  static constexpr const char* NoController = "[CloudStorageCheats]: CloudStorageController is null";

  CloudStorageCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config,
                     Controller controller);

  // "save <alias>", "load <alias>", "saveold <alias>", "loadold <alias>".
  static void Cmd_Save(ICloudStorageController* controller, const std::string& alias);
  static void Cmd_Load(ICloudStorageController* controller, const std::string& alias);
  static void Cmd_SaveLegacy(ICloudStorageController* controller, const std::string& alias);
  static void Cmd_LoadLegacy(ICloudStorageController* controller, const std::string& alias);
};

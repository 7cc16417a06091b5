/*
 * Adds a console command that puts the raid developer tools on the scene. The constructor
 * registers a static handler, which finds the location manager, passes it to
 * RaidDeveloperTools::AddTo and turns each outcome into a console answer.
 */
#include "features/raids/RaidDeveloperToolsCheats.h"

#include "engine/scene/GameObject.h"
#include "features/raids/RaidDeveloperTools.h"
#include "features/raids/RaidLocationManager.h"

RaidDeveloperToolsCheats::RaidDeveloperToolsCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("raid_dev_tools",
               "Puts the raid's developer tools on the loaded raid scene: a button that restarts the raid, and the "
               "street test that follows the camera and marks the next spawn point",
               &RaidDeveloperToolsCheats::Cmd_RaidDevTools);
}

// Being static, the handler needs no instance of this class when the console calls it.
std::string RaidDeveloperToolsCheats::Cmd_RaidDevTools() {
  auto* manager = engine::Object::FindObjectOfType<RaidLocationManager>(true);
  if (!manager) return "The raid scene is not loaded";
  return RaidDeveloperTools::AddTo(*manager) ? "The raid's developer tools are on the raid scene"
                                             : "The raid's developer tools are already there";
}

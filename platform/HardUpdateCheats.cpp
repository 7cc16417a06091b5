#include "platform/HardUpdateCheats.h"

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "platform/IGameLoadState.h"
#include "platform/IHardUpdateController.h"

HardUpdateCheats::HardUpdateCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                   std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("call_hardupdate", "Показывает окно hard update для тестирования", &HardUpdateCheats::Cmd_CallHardUpdate);
}

void HardUpdateCheats::Cmd_CallHardUpdate() {
  // The game's root answers whether it has loaded; before that there is no game to show the flow over.
  const auto game = LocatedService<IGameLoadState>();
  if (!game || !game->IsGameReady()) {
    engine::Log::Error(NoGame);
    return;
  }
  const auto controller = LocatedService<IHardUpdateController>();
  if (!controller) {
    engine::Log::Error(NoController);
    return;
  }
  controller->TryUpdate();
}

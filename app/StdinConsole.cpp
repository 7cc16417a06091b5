#include "app/StdinConsole.h"

#include <utility>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/console/DebugConsole.h"
#include "engine/console/StdinFrontEnd.h"
#include "engine/di/Container.h"
#include "engine/tween/Tween.h"
#include "startup/foundation/GameConfigSO.h"

namespace app {

bool GameReadyForCommands() {
  return Game::GameIsReady();
}

bool GameSettled() {
  if (!GameReadyForCommands() || engine::MainThread::PendingCount() > 0) return false;
  if (engine::tween::TweenManager::Instance().PlayingCount() > 0) return false;
  const auto* game = Game::inst.get();
  if (game && game->IsDistrictChangeRunning()) return false;
  const auto* hero = game ? game->hero.get() : nullptr;
  return !hero || (hero->state == EHeroState::None && !hero->IsMoving());
}

std::unique_ptr<engine::console::StdinFrontEnd> StartStdinConsole(
    engine::di::Container& appContainer, bool quitAtEndOfInput, int fd,
    std::function<void(const std::string&)> write) {
  const auto config = appContainer.Resolve<GameConfigSO>();
  if (!config || !config->ConsoleEnabled) {
    engine::Log::Info("[App] This build has no debug console: standard input is not read.");
    return nullptr;
  }
  auto front = std::make_unique<engine::console::StdinFrontEnd>(
      appContainer.Resolve<engine::console::DebugConsole>(), fd, std::move(write));
  front->SetQuitAtEndOfInput(quitAtEndOfInput);
  front->SetGates(&GameReadyForCommands, &GameSettled);
  front->Start();
  return front;
}

}  // namespace app

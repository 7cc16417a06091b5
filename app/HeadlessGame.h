#pragma once

namespace engine {
class Player;
}

namespace app {

// Sets `player` up to boot the game as the executable does, without a window, console or sound, offline:
// the start-up hooks, the project installer for the app-wide container the bootstrap scene builds, and
// the scenes from the bootstrap scene on. For tests and benchmarks of the whole game.
void InstallHeadlessGame(engine::Player& player);

}  // namespace app

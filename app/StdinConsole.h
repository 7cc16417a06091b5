#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine::console {
class DebugConsole;
class StdinFrontEnd;
}
namespace engine::di {
class Container;
}

namespace app {

// The game as the piped commands of the headless console wait for it: ready once the start-up has
// reached its ready state, settled while it is ready and nothing plays out (no walk or dice roll of the
// hero, no district content load or district change, no window animation but endless loops, nothing posted
// to the main thread waiting for its frame); a still hero held by a screen that waits for a tap is settled
// on that screen.
bool GameReadyForCommands();
bool GameSettled();
// The same for the command `next` (empty for the quit at the end of input): a prompt of the boot that waits
// for the player before the game is ready (the first launch's cloud offer) takes, once it has stood still,
// the commands `console` lets run before the game is ready (the taps on its buttons, the quit), so that a
// script can answer it; every other command waits for the game. (The front end holds a quit for a short
// while at most; see engine::console::StdinFrontEnd.)
bool ReadyForCommand(const engine::console::DebugConsole& console, const std::string& next);
bool SettledForCommand(const engine::console::DebugConsole& console, const std::string& next);

// The headless console's front end over `fd` (standard input by default), started, when the build
// configuration in `appContainer` turns the debug console on; its commands wait for the game as above,
// and with `quitAtEndOfInput` the run quits once the input has ended, its commands have run and the game
// has settled. The answers go to `write` (standard output by default). Null, with a line saying so, when
// the build has no console.
std::unique_ptr<engine::console::StdinFrontEnd> StartStdinConsole(
    engine::di::Container& appContainer, bool quitAtEndOfInput, int fd = 0,
    std::function<void(const std::string&)> write = {});

}  // namespace app

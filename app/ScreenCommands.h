#pragma once

#include <optional>
#include <string>

namespace engine::console {
class DebugConsole;
}

namespace app {

// The open view a script answers: the topmost open screen of the UI kit's screen stack with the shown
// buttons that take a tap now, as one line ("CharacterScreen waits for the player: Confirm \"OK\", ...");
// nullopt when no open view shows such a button.
std::optional<std::string> WaitingScreenLine();

// Adds `ui_press <button>`, which taps a named button of the topmost open screen (by its object's name or
// its label); a name that is not among them answers one line listing those that are.
void AddScreenCommands(engine::console::DebugConsole& console);

}  // namespace app

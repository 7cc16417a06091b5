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

// What a script is shown of the views now: the line above for the topmost open screen, else the board's
// HUD (the lowest view) with its buttons in the same form ("HUD waits for the player: RollButton \"ROLL\",
// ..."). `said` is what is compared to tell a change: the line, or for the HUD its button names only, as its
// labels count down timers. The HUD never holds the game: GameSettled asks WaitingScreenLine.
struct ShownView {
  std::string line;
  std::string said;
  bool lowest = false;
};
std::optional<ShownView> ShownViewNow();

// The unscaled time of the last tap ui_press made; far in the past before the first.
double LastPressSeconds();

// Adds `ui_press <button>`, which taps a named button of the topmost open screen (by its object's name or
// its label); a name that is not among them answers one line listing those that are.
void AddScreenCommands(engine::console::DebugConsole& console);

}  // namespace app

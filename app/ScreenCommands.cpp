#include "app/ScreenCommands.h"

#include "engine/Time.h"
#include "engine/console/DebugConsole.h"
#include "ui/UIScreenStack.h"

namespace app {

namespace {
double lastPress = -1e9;
}  // namespace

double LastPressSeconds() { return lastPress; }

std::optional<std::string> WaitingScreenLine() {
  UIScreenStack* stack = UIScreenStack::Find();
  const auto view = stack ? stack->TopView() : std::nullopt;
  if (!view || view->buttons.empty() || view->lowest) return std::nullopt;
  return view->name + " waits for the player: " + UIScreenStack::ButtonList(*view);
}

std::optional<ShownView> ShownViewNow() {
  UIScreenStack* stack = UIScreenStack::Find();
  const auto view = stack ? stack->TopView() : std::nullopt;
  if (!view || view->buttons.empty()) return std::nullopt;
  ShownView shown{view->name + " waits for the player: " + UIScreenStack::ButtonList(*view), {}, view->lowest};
  if (!view->lowest) {
    shown.said = shown.line;
    return shown;
  }
  // The names and what takes a tap, without the labels (the HUD's count down timers).
  shown.said = view->name + ":";
  for (const auto& button : view->buttons) shown.said += " " + button.name + (button.off ? " (off)" : "");
  if (view->heldFor) shown.said += "; held for " + *view->heldFor;
  return shown;
}

void AddScreenCommands(engine::console::DebugConsole& console) {
  console.Add(
      "ui_press", "Taps a button of the topmost open screen, named by its object's name or its label",
      [](std::string name) -> std::string {
        UIScreenStack* stack = UIScreenStack::Find();
        const auto view = stack ? stack->TopView() : std::nullopt;
        if (!view) throw std::runtime_error("No screen is open, so there is no button '" + name + "' to press.");
        const UIScreenStack::ViewButton* button = UIScreenStack::FindButton(*view, name);
        if (!button || !button->object)
          throw std::runtime_error("No button '" + name + "' on " + view->name +
                                   "; its buttons: " + UIScreenStack::ButtonList(*view) + ".");
        const std::string pressed = button->name;
        // A script's press is the player's tap: what covers the screen for itself (a tutorial's cover
        // outside its lit hole) holds it, and the line says what it waits for.
        if (const std::optional<std::string> held = UIScreenStack::TapHeldOn(*button->object))
          throw std::runtime_error(*held);
        lastPress = engine::Time::unscaledTimeAsDouble();
        if (!UIScreenStack::Press(*button->object))
          throw std::runtime_error("'" + pressed + "' on " + view->name + " takes no tap now.");
        return "Pressed " + pressed + " on " + view->name + ".";
      },
      {{"button"}});
  // A prompt of the boot (the first launch's cloud offer) waits for a tap before the game is ready.
  console.AllowBeforeReady("ui_press");
}

}  // namespace app

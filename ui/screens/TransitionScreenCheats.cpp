/*
 * Registers a console command that plays the transition test and answers with a line naming the
 * variation.
 */
#include "ui/screens/TransitionScreenCheats.h"

#include "engine/console/DebugConsole.h"
#include "ui/screens/TransitionScreen.h"

TransitionScreenCheats::TransitionScreenCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  // The console is an optional dependency; without one there is no command to add.
  if (!console) return;
  console->Add("WindowTest_Transition", "Plays the transition screen's test: 1 green with a picture, 0 red",
               &TransitionScreenCheats::Cmd_WindowTest_Transition, {{"variation", "1"}});
}

std::string TransitionScreenCheats::Cmd_WindowTest_Transition(int variation) {
  TransitionScreen::WindowTest_Transition(variation);
  // Any non-zero variation counts as green, matching the choice in WindowTest_Transition.
  return variation != 0 ? "Transition: green, with the test picture" : "Transition: red, without a picture";
}

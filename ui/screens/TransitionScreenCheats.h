#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"

namespace engine::console {
class DebugConsole;
}

// The console command "WindowTest_Transition [variation]" of development builds: plays the transition
// screen's developer test (1, the default: green with the test picture; 0: red without).
class TransitionScreenCheats {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>>;
  explicit TransitionScreenCheats(std::shared_ptr<engine::console::DebugConsole> console);

  static std::string Cmd_WindowTest_Transition(int variation);
};

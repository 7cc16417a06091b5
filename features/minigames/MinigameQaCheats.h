#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/GameConfigSO.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui
namespace Thimbles_MiniGame {
class ThimbleView;
}  // namespace Thimbles_MiniGame

// Developer commands with which test automation plays the open fortune wheel and the bid thimbles to a
// chosen outcome, writing machine-readable log lines that begin with `Tag`. Argument and state errors end
// a command before anything is pressed or changed; the console shows them as its error line.
class MinigameQaCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  static constexpr const char* Tag = "[MinigameQaCheats]";
  // Real seconds a button press may take, and the rigging of one thimbles attempt.
  static constexpr std::int32_t PressTimeoutSeconds = 30;
  static constexpr std::int32_t RigTimeoutSeconds = 120;

  // Registers the commands only in a development build (Dev or Stage) that has a console.
  MinigameQaCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "fw_roll_stats rolls": the wheel's own draw `rolls` times, without animation or save, and the spread.
  static void RollStats(std::int32_t rolls);
  // "fw_spin [segment]": the open wheel's result of that segment (or of its own draw for −1) at once.
  static void Spin(std::int32_t segment);
  // "thimbles_play bidType bidSize outcome": presses the bid type and size on the open bid thimbles and
  // rigs the cups so that any tapped cup gives the outcome; returns at once, the play runs on.
  static void PlayThimbles(const std::string& bidType, const std::string& bidSize, const std::string& outcome);

  // The number every cup is given so that a tap on any of them wins (the ball's cup) or loses (the next).
  static std::int32_t RiggedChoice(bool win, std::int32_t ball, std::int32_t thimbles);
  // The cups' screen points "x,y" joined by ";", y from the top, halves to even; "-" without a main camera.
  static std::string ScreenPositions(const std::vector<Thimbles_MiniGame::ThimbleView*>& thimbles);
  // Presses `button()` until `done()` holds: a button that is missing (or, with mustBeInteractable, not
  // interactable) is asked for again the next frame; a press comes 500 ms of real time after the button
  // was found, unless the step is done by then, and 500 ms pass after it. Fails with a timeout error after
  // PressTimeoutSeconds of real time.
  static engine::Task<> PressUntilDone(std::string step, std::function<engine::ui::Button*()> button,
                                       bool mustBeInteractable, std::function<bool()> done,
                                       std::function<void()> onPressed);
};

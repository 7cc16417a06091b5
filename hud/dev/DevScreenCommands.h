#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"

class GameConfigSO;
namespace engine::console {
class DebugConsole;
}

// The developer screen's console commands: the hero's steps and dice, energy, test notifications, hiding the
// developer UI, a crash for the crash reports and the app's identifier. Registered only in a Dev or Stage
// build, where the console exists.
class DevScreenCommands final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;
  DevScreenCommands(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // Closes the tile windows and screens as the hero's move does.
  static void Cmd_WindowCloseAll();
  // The hero walks one tile, or `steps` tiles, when it stands idle.
  static void Cmd_Step();
  static void Cmd_Steps(int steps);
  // The forced dice total (kept only above 1), then the roll button pressed.
  static void Cmd_Dice(int result);
  static void Cmd_EnergySet(int energy);
  // A notification at today's local hours:minutes, or `seconds` (at least 1) from now.
  static void Cmd_NotificationSet(int hours, int minutes, const std::string& text, bool force);
  static void Cmd_NotificationIn(int seconds, const std::string& text, bool force);
  // The offline-bonus notification `seconds` from now, replacing any pending one.
  static void Cmd_OfflineBonusNotifIn(int seconds, const std::string& text, bool force);
  // The performance overlay on or off, and its next set of modules (frame rate, with memory, everything).
  static void Cmd_PerfOverlay();
  static void Cmd_PerfOverlayMode();
  // Hides the console and the developer UI until the next start.
  static void Cmd_Off();
  static void Cmd_Crash();
  // "Bundle ID: <the app's package identifier>".
  static void Cmd_BundleId();
};

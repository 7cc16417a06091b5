#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class GameConfigSO;

// The console commands of the QA trace: switching it, the build's optional features, the console's log
// counter, the UI listings and the saves' paths for the harness. They sit at the top layer because they read
// the features' markers. "qa_save_share" is registered only in a Dev or Stage build.
class QaTraceCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;

  QaTraceCheats(std::shared_ptr<engine::console::DebugConsole> console, std::shared_ptr<GameConfigSO> config);

  // "on" and "off" switch the trace (in a build with the switch); any other text logs the status line.
  static void Cmd_Trace(const std::string& mode);
  // "[QA] features pvp=0|1 shards=0|1" from the markers the running game binds.
  static void Cmd_Features();
  // The console's floating log counter: on for "on" or "1", off for anything else; nothing without it.
  static void Cmd_ConsolePopup(const std::string& state);
  // The clickable controls on screen, all of them or those matching the filter.
  static void Cmd_Ui();
  static void Cmd_UiFind(const std::string& filter);
  // The paths of the save files, for the harness's snapshot of them.
  static void Cmd_SaveShare();

 private:
  static inline std::weak_ptr<engine::console::DebugConsole> console_;
};

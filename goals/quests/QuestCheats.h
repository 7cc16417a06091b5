#pragma once

#include <memory>
#include <string>

#include "engine/console/DebugConsole.h"
#include "engine/di/Deps.h"

class GameConfigSO;

// Developer commands of the quests: start, list and complete quests of the running quest manager. Each finds
// the manager when it runs; without one it logs that there is none and does nothing. The validation run,
// which plays every quest through, is registered only in a Dev or Stage build.
class QuestCheats final {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<engine::console::DebugConsole>,
                                  engine::di::Optional<GameConfigSO>>;
  // Registers the commands when the build has a console.
  explicit QuestCheats(std::shared_ptr<engine::console::DebugConsole> console,
                       std::shared_ptr<GameConfigSO> config = nullptr);

  // Starts the run that plays every quest through from the first one, without waiting for it.
  static void Cmd_CheckAll();
  // Creates, starts and activates the quest, and shows its start dialogue.
  static void Cmd_ActivateQuest(const std::string& id);
  // Logs the id of every quest of the manager's list, in list order, under one heading line.
  static void Cmd_ListQuests();
  // Claims the quest with its rewards shown.
  static void Cmd_CompleteQuest(const std::string& id);
};

/*
 * Adds a console command that asks the conditions controller about one id and logs the answer. The
 * constructor just registers it; the controller is looked up when the command runs.
 */
#include "config/conditions/UniversalConditionsCheats.h"

#include "config/IUniversalConditionsController.h"
#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"

UniversalConditionsCheats::UniversalConditionsCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                                     std::shared_ptr<GameConfigSO> config) {
  // This check must come first, since the console is an optional dependency and is dereferenced
  // below.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("ucond_id", "Проверить универсальное условие по id",
               &UniversalConditionsCheats::Cmd_CheckCondition, {{"id"}});
}

void UniversalConditionsCheats::Cmd_CheckCondition(const std::string& id) {
  const auto conditions = LocatedService<IUniversalConditionsController>();
  // A controller that is not bound is logged as an error, so it cannot be mistaken for a condition
  // that is FALSE.
  if (!conditions) {
    engine::Log::Error("[UniversalConditionsCheats]: IUniversalConditionsController is not bound");
    return;
  }
  const bool holds = conditions->IsConditionSatisfied(id);
  engine::Log::Info("Universal Condition <b>" + id + "</b> is <b>" + (holds ? "TRUE" : "FALSE") + "</b>");
}

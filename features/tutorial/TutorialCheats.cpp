/*
 * Adds two console commands that find the tutorial controller when they run, not when they are
 * registered, and answer with a line of text.
 */
#include "features/tutorial/TutorialCheats.h"

#include "core/ServiceLocator.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

std::shared_ptr<ITutorialController> CheatsTutorialController() {
  // Null without a locator; both commands test the result and answer that the tutorial is not
  // there.
  ServiceLocator* locator = ServiceLocator::Instance();
  return locator ? locator->Get<ITutorialController>() : nullptr;
}

}  // namespace

TutorialCheats::TutorialCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("tutor_skip", "Выключает активный туториал", &TutorialCheats::Cmd_Skip);
  console->Add("tutor_force_start", "Принудительно запускает туториал по ID (игнорирует историю и условия)",
               &TutorialCheats::Cmd_ForceStart, {{"id"}});
}

std::string TutorialCheats::Cmd_Skip() {
  const auto controller = CheatsTutorialController();
  if (!controller) return "[TutorialCheats] The tutorial is not there";
  controller->ForceCompleteTutorial();
  return "[TutorialCheats] The active tutorial is completed";
}

std::string TutorialCheats::Cmd_ForceStart(std::string id) {
  const auto controller = CheatsTutorialController();
  if (!controller) return "[TutorialCheats] The tutorial is not there";
  // The reply below tells only that the start was asked for: TutorialController reports an unknown
  // id in the log.
  controller->ForceStartTutorial(id);
  return "[TutorialCheats] Force starting " + id;
}

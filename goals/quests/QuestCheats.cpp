#include "goals/quests/QuestCheats.h"

#include "engine/Log.h"
#include "goals/quests/Quest.h"
#include "goals/quests/QuestManager.h"
#include "goals/quests/QuestResourceValidation.h"
#include "startup/foundation/GameConfigSO.h"

namespace quest_cheats {

// The running quest manager, or none after the error line that there is none.
QuestManager* Manager() {
  QuestManager* manager = QuestManager::inst();
  if (!manager) engine::Log::Error("[QuestCheats]: QuestManager.inst is null");
  return manager;
}

}  // namespace quest_cheats

QuestCheats::QuestCheats(std::shared_ptr<engine::console::DebugConsole> console,
                         std::shared_ptr<GameConfigSO> config) {
  if (!console) return;
  // It plays on the player's state (restored after): only in a build for developers and testers (a player
  // build does not carry it at all, cmake/DeveloperSurface.cmake).
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE
  if (config && config->IsDevMode())
    console->Add("q_check_all", "Начинает, проигрывает диалоги, и завершает каждый квест, меняя районы",
                 &QuestCheats::Cmd_CheckAll);
#else
  static_cast<void>(config);
#endif
  console->Add("q_start", "Стартует квест по id", &QuestCheats::Cmd_ActivateQuest, {{"id"}});
  console->Add("q_list", "Выводит список квестов", &QuestCheats::Cmd_ListQuests);
  console->Add("q_complete", "Завершает квест по id", &QuestCheats::Cmd_CompleteQuest, {{"id"}});
}

void QuestCheats::Cmd_CheckAll() {
#ifndef DROMAK_WITHOUT_DEVELOPER_SURFACE
  QuestResourceValidation* validation = QuestResourceValidation::Instance();
  if (!validation) {
    engine::Log::Error("[QuestCheats]: QuestResourceValidation.Instance is null");
    return;
  }
  // Not awaited: a failure is reported by the run itself and then as an unobserved one.
  validation->ValidateCharacterImages(0).Forget();
#endif
}

void QuestCheats::Cmd_ActivateQuest(const std::string& id) {
  if (QuestManager* manager = quest_cheats::Manager()) manager->ForceStartQuest(id);
}

void QuestCheats::Cmd_ListQuests() {
  QuestManager* manager = quest_cheats::Manager();
  if (!manager) return;
  engine::Log::Info("Список доступных квестов:");
  for (const QuestManager::QuestPtr& quest : manager->Quests()) engine::Log::Info(quest->info()->Id());
}

void QuestCheats::Cmd_CompleteQuest(const std::string& id) {
  if (QuestManager* manager = quest_cheats::Manager()) manager->CompleteQuest(id, true, false);
}

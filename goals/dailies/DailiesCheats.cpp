#include "goals/dailies/DailiesCheats.h"

#include <optional>
#include <utility>

#include "core/DevCommands.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/Log.h"
#include "goals/EDailyType.h"
#include "goals/IDailyManager.h"
#include "goals/dailies/DailyManager.h"
#include "goals/dailies/IDailyDataProvider.h"

namespace {

// The manager's list operations and resets belong to the game's daily manager; a manager of another kind
// answers none for them.
DailyManager* ListManager() { return dynamic_cast<DailyManager*>(IDailyManager::Current()); }

bool TesterBuild() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

struct ListedDaily {
  DailyRef daily;
  EDailyType list = EDailyType::Common;
};

// The task with that definition id in the daily list, else in the weekly one; none, with the error line,
// when neither lists it.
std::optional<ListedDaily> FindListed(const IDailyManager& manager, const std::string& id) {
  for (const EDailyType type : {EDailyType::Common, EDailyType::Weekly})
    for (const DailyRef& daily : manager.GetDailies(type))
      if (daily && daily->info.DailyID == id) return ListedDaily{daily, type};
  engine::Log::Error("Can't find active daily or weekly quest with id: " + id);
  return std::nullopt;
}

}  // namespace

DailiesCheats::DailiesCheats(std::shared_ptr<engine::console::DebugConsole> console,
                             std::shared_ptr<GameConfigSO> config) {
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("dly_add", "Добавляет дейлик или еженедельный квест по идентификатору", &DailiesCheats::Cmd_DailiesAdd,
               {{"id"}});
  console->Add("dly_remove", "Удаляет дейлик или еженедельный квест по идентификатору",
               &DailiesCheats::Cmd_DailiesRemove, {{"id"}});
  console->Add("dly_complete", "Завершает дейлик или еженедельный квест по идентификатору",
               [](const std::string& id) { Cmd_DailiesComplete(id); }, {{"id"}});
  console->Add("dly_reset", "Сбрасывает таймер dailies", &DailiesCheats::Cmd_DailiesReset);
  console->Add("dly_reset_weekly", "Сбрасывает таймер еженедельных квестов", &DailiesCheats::Cmd_WeekliesReset);
  console->Add("dly_reset_time",
               "Переносит сброс дейликов на указанное время. Аргументы: часы, минуты, секунды",
               &DailiesCheats::Cmd_DailiesResetTime, {{"hours", "0"}, {"minutes", "0"}, {"seconds", "0"}});
  console->Add("dly_reset_weekly_time",
               "Переносит сброс еженедельных квестов на указанное время. Аргументы: часы, минуты, секунды",
               &DailiesCheats::Cmd_WeekliesResetTime, {{"hours", "0"}, {"minutes", "0"}, {"seconds", "0"}});
}

void DailiesCheats::Cmd_DailiesAdd(const std::string& id) {
  DailyManager* manager = ListManager();
  if (!manager) return;
  const auto definitions = LocatedService<IDailyDataProvider>();
  std::optional<DailyInfoData> info = definitions ? definitions->GetDailyInfo(id) : std::nullopt;
  if (!info) {
    engine::Log::Error("Can't find daily with id: " + id);
    return;
  }
  const EDailyType type = info->DailyType;
  auto daily = std::make_shared<Daily>();
  daily->Init(std::move(*info));
  daily->Activate();
  manager->Add(type, std::move(daily));
}

void DailiesCheats::Cmd_DailiesRemove(const std::string& id) {
  DailyManager* manager = ListManager();
  if (!manager) return;
  const std::optional<ListedDaily> found = FindListed(*manager, id);
  if (!found) return;
  // The manager keeps its lists as they are outside a tester build, so the task would stay listed with a
  // tracker that no longer counts.
  if (!TesterBuild()) {
    engine::Log::Error("Can't remove daily or weekly quest without the tester flag: " + id);
    return;
  }
  found->daily->Deactivate();
  manager->Remove(found->list, found->daily);
}

DailyRef DailiesCheats::Cmd_DailiesComplete(const std::string& id) {
  IDailyManager* manager = IDailyManager::Current();
  if (!manager) return nullptr;
  const std::optional<ListedDaily> found = FindListed(*manager, id);
  if (!found) return nullptr;
  // Outside a tester build the manager does not check the task again, so the flag would change nothing
  // but what the task reads.
  if (!TesterBuild()) {
    engine::Log::Error("Can't complete daily or weekly quest without the tester flag: " + id);
    return nullptr;
  }
  found->daily->IsCompletedByCheat = true;
  manager->UpdateDaily(found->daily);
  return found->daily;
}

void DailiesCheats::Cmd_DailiesReset() {
  if (DailyManager* manager = ListManager()) manager->ForceReset(EDailyType::Common);
}

void DailiesCheats::Cmd_WeekliesReset() {
  if (DailyManager* manager = ListManager()) manager->ForceReset(EDailyType::Weekly);
}

void DailiesCheats::Cmd_DailiesResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  if (DailyManager* manager = ListManager())
    manager->ForceResetIn(EDailyType::Common, engine::TimeSpan(hours, minutes, seconds));
}

void DailiesCheats::Cmd_WeekliesResetTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds) {
  if (DailyManager* manager = ListManager())
    manager->ForceResetIn(EDailyType::Weekly, engine::TimeSpan(hours, minutes, seconds));
}

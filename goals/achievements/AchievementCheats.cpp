/*
 * Registers two console commands that finish and pay one achievement, found by id or by list
 * index. Both check the tester flag and the running manager on every call, not at registration,
 * then share CompleteAndClaim.
 */
#include "goals/achievements/AchievementCheats.h"

#include <stdexcept>

#include "goals/achievements/AchievementManager.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

bool CheatsAllowed() { return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester; }

// Completion sets the state to Completed even from Claimed, so the claim after it is not refused
// and repeating the command pays again.
std::string CompleteAndClaim(AchievementManager& manager, const std::shared_ptr<Achievement>& achievement) {
  const std::string id = achievement->info.Id;
  manager.CompleteAchievement(id);
  manager.ClaimRewards(*achievement);
  return "[AchievementCheats] Completed and claimed " + id;
}

}  // namespace

AchievementCheats::AchievementCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("ach_id", "Получить ачивку по айди",
               [](std::string id) { return Cmd_Ach_Get(id); }, {{"id"}});
  console->Add("ach_num", "Получить ачивку по номеру",
               [](std::int32_t index) { return Cmd_Ach_Get(index); }, {{"index"}});
}

std::string AchievementCheats::Cmd_Ach_Get(const std::string& id) {
  AchievementManager* manager = AchievementManager::inst;
  if (!CheatsAllowed() || !manager) return "[AchievementCheats] Testers only, with the achievements running";
  for (const auto& achievement : manager->Achievements())
    if (achievement->info.Id == id) return CompleteAndClaim(*manager, achievement);
  return "[AchievementCheats] No achievement " + id;
}

std::string AchievementCheats::Cmd_Ach_Get(std::int32_t index) {
  AchievementManager* manager = AchievementManager::inst;
  if (!CheatsAllowed() || !manager) return "[AchievementCheats] Testers only, with the achievements running";
  const auto& list = manager->Achievements();
  // With 3 achievements, 0 to 2 pass while 3 and -1 throw. The tester check comes first, so others
  // get the text answer whatever the index.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw std::out_of_range("[AchievementCheats] No achievement at index " + std::to_string(index));
  const auto achievement = list[static_cast<std::size_t>(index)];
  return CompleteAndClaim(*manager, achievement);
}

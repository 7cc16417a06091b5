/*
 * Finds the unlocker that fits a quest's goal kind and lets it try the quest, either for one quest
 * at once or for a whole list after the board exists. The list run is a detached task that calls
 * TryUnlockSingleQuest for one id at a time. When an id has no quest data or no fitting unlocker,
 * a warning is logged and nothing is unlocked.
 */
#include "goals/quests/QuestsUnlockController.h"

#include <fmt/format.h>

#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "goals/quests/IQuestBoard.h"
#include "goals/quests/IQuestDataProvider.h"
#include "goals/quests/QuestInfoData.h"

QuestsUnlockController::QuestsUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider,
                                               std::vector<std::shared_ptr<IQuestUnlockController>> unlockers,
                                               std::shared_ptr<IQuestBoard> board)
    : _questDataProvider(std::move(questDataProvider)), _unlockers(std::move(unlockers)), _board(std::move(board)) {}

bool QuestsUnlockController::BoardExists() const { return _board && _board->BoardExists(); }

bool QuestsUnlockController::IsQuestCouldBeLocked(const std::string& questId) {
  const QuestInfoPtr info = _questDataProvider ? _questDataProvider->GetQuestInfo(questId) : nullptr;
  if (!info) return false;
  const int kind = static_cast<int>(info->Goal().type);
  // Relies on the order of EEventTrackerType: the values from BuyKiosk to ReclaimKiosk count, both
  // included, so a new value inserted between them would count too.
  return kind >= static_cast<int>(EEventTrackerType::BuyKiosk) && kind <= static_cast<int>(EEventTrackerType::ReclaimKiosk);
}

void QuestsUnlockController::UnlockLockedQuests(std::function<std::vector<std::string>()> questIds) {
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr owns this object. The task holds
  // the pointer and so keeps the controller alive while it waits.
  UnlockLockedQuestsAsync(shared_from_this(), std::move(questIds)).Forget();
}

engine::Task<> QuestsUnlockController::UnlockLockedQuestsAsync(std::shared_ptr<QuestsUnlockController> self,
                                                               std::function<std::vector<std::string>()> questIds) {
  engine::Wait board = engine::WaitUntil([self] { return self->BoardExists(); });
  co_await board;
  if (!questIds) co_return;
  // From the last to the first, reading the list anew at each index: a quest claimed on the way leaves it.
  for (std::size_t index = questIds().size(); index-- > 0;) {
    // With three ids the indexes are 2, 1, 0. If the step at 2 leaves a single id, index 1 is past
    // the end and is skipped, and 0 still runs. The local copy keeps ids[index] valid while the
    // list changes.
    const std::vector<std::string> ids = questIds();
    if (index >= ids.size()) continue;
    self->TryUnlockSingleQuest(ids[index]);
  }
}

void QuestsUnlockController::TryUnlockSingleQuest(const std::string& questId) {
  if (!BoardExists()) return;
  const QuestInfoPtr info = _questDataProvider ? _questDataProvider->GetQuestInfo(questId) : nullptr;
  if (!info) {
    engine::Log::Warning("[QuestsUnlockController]: Quest data not found for quest ID " + questId);
    return;
  }
  const EEventTrackerType kind = info->Goal().type;
  for (const auto& unlocker : _unlockers)
    if (unlocker && unlocker->TriggerType() == static_cast<int>(kind)) {
      unlocker->TryUnlockQuest(questId);
      return;
    }
  engine::Log::Warning(fmt::format("[{0}]: Can't find unlock for quest goal type {1}", "QuestsUnlockController",
                                   engine::Enum::ToString(kind)));
}

/*
 * Declares the controller that picks an unlocker for a quest, with its injected parts and the task
 * that works through a list. The constructor parameters follow the order of Inject. The controller
 * must itself be owned by a shared_ptr, since the list task gets its hold on it through
 * shared_from_this.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "goals/quests/IQuestsUnlockController.h"
#include "goals/trackers/EEventTrackerType.h"
#include "startup/foundation/Initializables.h"

class IQuestBoard;
class IQuestDataProvider;
struct QuestBoardTile;

// Hands each quest to the first unlocker, in binding order, whose goal kind is the quest's.
class QuestsUnlockController final : public IQuestsUnlockController,
                                     public IInitializable,
                                     public std::enable_shared_from_this<QuestsUnlockController> {
 public:
  using Inject = engine::di::Deps<IQuestDataProvider, engine::di::List<IQuestUnlockController>,
                                  engine::di::Optional<IQuestBoard>>;
  using Interfaces = engine::di::Implements<IQuestsUnlockController, IInitializable>;

  QuestsUnlockController(std::shared_ptr<IQuestDataProvider> questDataProvider,
                         std::vector<std::shared_ptr<IQuestUnlockController>> unlockers,
                         std::shared_ptr<IQuestBoard> board);

  void Initialize() override {}
  bool IsQuestCouldBeLocked(const std::string& questId) override;
  void UnlockLockedQuests(std::function<std::vector<std::string>()> questIds) override;
  void TryUnlockSingleQuest(const std::string& questId) override;

 private:
  // Static with self passed by value, so the coroutine's own frame shares ownership of the
  // controller; a member coroutine would hold only a bare this pointer.
  static engine::Task<> UnlockLockedQuestsAsync(std::shared_ptr<QuestsUnlockController> self,
                                                std::function<std::vector<std::string>()> questIds);
  bool BoardExists() const;

  std::shared_ptr<IQuestDataProvider> _questDataProvider;
  std::vector<std::shared_ptr<IQuestUnlockController>> _unlockers;
  // May be null, as Inject marks the board optional; BoardExists then returns false, and
  // TryUnlockSingleQuest does nothing.
  std::shared_ptr<IQuestBoard> _board;
};

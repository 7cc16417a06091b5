#pragma once

#include <functional>
#include <string>
#include <vector>

// Claims active quests whose board goal can no longer be reached (or is met already), so a quest line does
// not stall on them.
class IQuestsUnlockController {
 public:
  virtual ~IQuestsUnlockController() = default;
  // The quest's goal is one the board can lock: buying, claiming, reclaiming, upgrading or getting tiles.
  virtual bool IsQuestCouldBeLocked(const std::string& questId) = 0;
  // Checks several quests once the board exists, from the last to the first. `questIds` is asked anew at
  // each step, so quests that leave the list during the walk are seen gone.
  virtual void UnlockLockedQuests(std::function<std::vector<std::string>()> questIds) = 0;
  virtual void TryUnlockSingleQuest(const std::string& questId) = 0;
};

// The check of one goal kind.
class IQuestUnlockController {
 public:
  virtual ~IQuestUnlockController() = default;
  // The EEventTrackerType it handles.
  virtual int TriggerType() const = 0;
  virtual void TryUnlockQuest(const std::string& questId) = 0;
};

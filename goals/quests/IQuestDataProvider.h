#pragma once

#include <string_view>
#include <vector>

#include "goals/quests/QuestInfoData.h"

// The quest definitions of the Quests table, in table order. Until the reward catalogue is ready the list
// is empty and no quest is found.
class IQuestDataProvider {
 public:
  virtual ~IQuestDataProvider() = default;
  // The first definition with this id (exact case), or null.
  virtual QuestInfoPtr GetQuestInfo(std::string_view questId) const = 0;
  virtual const std::vector<QuestInfoPtr>& QuestInfos() const = 0;
};

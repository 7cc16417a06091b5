#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Enum.h"

DROMAK_ENUM(EQuestState, int, None = 0, Started = 1, Triggered = 2, Active = 4, Completed = 8)

// What the HUD reads of a quest: its id and its state.
struct QuestInfoData {
  std::string Id;
};

struct Quest {
  QuestInfoData info;
  EQuestState state = EQuestState::None;
};

// The running quests in their order, reached through the current manager.
// Least form until QuestsStorage exists. The game makes no manager, so there are no quests to list.
class QuestManager {
 public:
  static QuestManager* inst() { return current_; }
  // The manager becomes current while it lives.
  QuestManager() { current_ = this; }
  ~QuestManager() {
    if (current_ == this) current_ = nullptr;
  }
  QuestManager(const QuestManager&) = delete;
  QuestManager& operator=(const QuestManager&) = delete;

  std::vector<std::shared_ptr<Quest>> Quests;

 private:
  static inline QuestManager* current_ = nullptr;
};

#pragma once

#include "engine/di/Deps.h"
#include "goals/quests/IQuestsUnlockController.h"

// Least form until QuestsUnlockController exists. No quest is claimed for an unreachable goal.
class QuestsUnlockLeastForm final : public IQuestsUnlockController {
 public:
  using Interfaces = engine::di::Implements<IQuestsUnlockController>;
  void TryUnlockSingleQuest(const std::string&) override {}
};

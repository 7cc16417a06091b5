#pragma once

#include <string>

// Claims a quest at once when the board can no longer let its goal be reached.
class IQuestsUnlockController {
 public:
  virtual ~IQuestsUnlockController() = default;
  virtual void TryUnlockSingleQuest(const std::string& questId) = 0;
};

#pragma once

#include <string_view>

#include "core/playevents/EMinigameType.h"

// The mini-games as the board opens them.
class IMinigameHubController {
 public:
  virtual ~IMinigameHubController() = default;
  // Makes the mini-game's content ready and opens it; `from` names the source ("Map").
  virtual void Open(EMinigameType minigameType, std::string_view from, bool isFree) = 0;
  // Whether the hub's menu is open. Least form until MinigameHubController exists. There is no menu to open.
  virtual bool IsMenuOpen() const { return false; }
};

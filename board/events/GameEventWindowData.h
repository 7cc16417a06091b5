#pragma once

#include <memory>

#include "ui/UIScreen.h"

class GameEventSO;

// What the event screen shows: the started event.
struct GameEventWindowData : WindowData {
  std::shared_ptr<GameEventSO> gameEvent;
};

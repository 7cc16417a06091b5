#pragma once

#include "engine/task/TaskFwd.h"

class IMiniGamesMenuView;
class IMiniGamesTicketsView;
class SlotWidgetView;

// The views of the mini-game hub, each loaded once and shared by its callers; a load that gives nothing
// answers null (or false) and the next call loads again.
class IMinigameHubViews {
 public:
  virtual ~IMinigameHubViews() = default;
  // The mini-games menu; the same view shows the ticket counter and countdown.
  virtual engine::Task<IMiniGamesMenuView*> LoadMenuView() = 0;
  virtual IMiniGamesTicketsView* TicketsViewOf(IMiniGamesMenuView* menu) = 0;
  // Preloads the fortune wheel's screen canvas for the wheel to take; true once it is there.
  virtual engine::Task<bool> LoadWheelCanvas() = 0;
  // The HUD widget of the slot "Minigames".
  virtual engine::Task<SlotWidgetView*> LoadWidget() = 0;
};

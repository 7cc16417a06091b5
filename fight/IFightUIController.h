#pragma once

#include "engine/Event.h"

// The fight HUD's controller: it preloads the fight screen once the game and the fight content are there,
// and shows and hides it with the HUD's fight state.
class IFightUIController {
 public:
  virtual ~IFightUIController() = default;
  // The fight screen is loaded (hidden) and can be shown: the board's transition into a fight waits for it.
  virtual bool IsReady() const = 0;
  // Raised after every change of IsReady.
  virtual engine::Event<>& OnReadyChanged() = 0;
  // Loads the fight screen when needed, sets it up once per loaded screen and shows it; a Hide before the
  // load ends wins.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Gives a hidden screen back and starts the preload again; a shown screen is kept.
  virtual void Teardown() = 0;
};

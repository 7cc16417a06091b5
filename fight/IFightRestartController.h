#pragma once

#include "engine/task/TaskFwd.h"

// The restart offer after a lost kiosk fight, paid by a rewarded ad.
class IFightRestartController {
 public:
  virtual ~IFightRestartController() = default;
  // True when the player watched the ad (or premium skipped it) and the kiosk was opened again.
  virtual engine::Task<bool> RequestRestart() = 0;
  // Releases the offer window when no request runs.
  virtual void ReleaseView() = 0;
};

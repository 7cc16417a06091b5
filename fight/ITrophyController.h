#pragma once

#include "fight/TrophyData.h"

// The stand-alone trophy popup: shows the goods and money of a won fight.
class ITrophyController {
 public:
  virtual ~ITrophyController() = default;
  // Fire and forget.
  virtual void ShowTrophyPopup(TrophyData trophyData) = 0;
  // Fire and forget; nothing happens without a loaded popup.
  virtual void HidePopup() = 0;
};

#pragma once

#include <string>

#include "board/windows/EBuildingSource.h"

// Announces a change of ownership of a kiosk or business in the building popup. Its own subscriptions call it.
class IBuildingPopupController {
 public:
  virtual ~IBuildingPopupController() = default;
  // Starts the announcement of the tile with that id and returns at once.
  virtual void ShowPopup(std::string tileId, EBuildingSource source) = 0;
  // Starts closing the popup and returns at once.
  virtual void HidePopup() = 0;
};

#pragma once

#include <cstdint>

// The modal popup that follows a district's content download.
class IMapLoadPopupController {
 public:
  virtual ~IMapLoadPopupController() = default;
  // Opens it for the district; it stays until the player closes it.
  virtual void Show(std::int32_t mapId) = 0;
  // Closes it at once.
  virtual void Hide() = 0;
};

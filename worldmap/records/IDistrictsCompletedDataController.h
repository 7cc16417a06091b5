#pragma once

#include <string>
#include <vector>

// What the player has completed on each district.
class IDistrictsCompletedDataController {
 public:
  virtual ~IDistrictsCompletedDataController() = default;
  // The completed quest ids of all districts, district after district.
  virtual const std::vector<std::string>& GetCompletedQuestsSum() = 0;
};

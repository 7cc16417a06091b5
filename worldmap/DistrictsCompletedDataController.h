#pragma once

#include "worldmap/IDistrictsCompletedDataController.h"

// The least form until the world map lands: no quest is completed yet.
class DistrictsCompletedDataController final : public IDistrictsCompletedDataController {
 public:
  const std::vector<std::string>& GetCompletedQuestsSum() override { return _completed; }

 private:
  std::vector<std::string> _completed;
};

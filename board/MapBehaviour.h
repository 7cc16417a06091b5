#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

// Least form until the board lands: a district board without tiles, so the start-up finds its board.
class MapBehaviour : public engine::Component {
 public:
  void Init() { initialized_ = true; }
  void PrepareStorage(std::int32_t districtIndex) { preparedDistrict_ = districtIndex; }
  // The neutral trade kiosks draw new claim gangs; a board without tiles has none.
  void RegenerateClaimGangs() { ++claimRegenerations_; }

  bool IsInitialized() const { return initialized_; }
  std::int32_t PreparedDistrict() const { return preparedDistrict_; }
  int ClaimRegenerations() const { return claimRegenerations_; }

 private:
  bool initialized_ = false;
  std::int32_t preparedDistrict_ = -1;
  int claimRegenerations_ = 0;
};

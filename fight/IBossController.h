#pragma once

#include <cstdint>

// The district bosses as the board reaches them.
class IBossController {
 public:
  virtual ~IBossController() = default;
  // Announces the boss of the district.
  virtual void ShowBossAnnouncement(std::int32_t districtIndex) = 0;
  // Generates the district's boss fight.
  virtual void GenerateBoss(std::int32_t districtIndex) = 0;
};

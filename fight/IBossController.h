#pragma once

#include <cstdint>

// The district bosses as the board reaches them.
class IBossController {
 public:
  virtual ~IBossController() = default;
  // Shows the boss-battle banner of the district.
  virtual void ShowBossAnnouncement(std::int32_t mapId) = 0;
  // Generates and saves a fresh lineup for the district, or clears the saved one when it has no boss.
  virtual void GenerateBoss(std::int32_t mapId) = 0;
  // Counts the attempt and enters the district's boss fight with the saved lineup while it still fits.
  virtual void StartBossFight(std::int32_t mapId) = 0;
};

#pragma once

#include <cstdint>

// The fight HUD view as the raid's stage states and squad taps refresh it; each call does nothing while no view
// is loaded.
class IRaidFightHudView {
 public:
  virtual ~IRaidFightHudView() = default;
  // Redraws the squad's side: power, power sums and health.
  virtual void UpdatePlayerData() = 0;
  virtual void SetUpSpeedButtons() = 0;
  // Marks the unit's card in the fight HUD's squad strip as picked or not.
  virtual void SetDromakSelected(std::int32_t id, bool selected) = 0;
};

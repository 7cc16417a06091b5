#pragma once

// The fight HUD view as the raid's stage states refresh it; both do nothing while no view is loaded.
class IRaidFightHudView {
 public:
  virtual ~IRaidFightHudView() = default;
  // Redraws the squad's side: power, power sums and health.
  virtual void UpdatePlayerData() = 0;
  virtual void SetUpSpeedButtons() = 0;
};

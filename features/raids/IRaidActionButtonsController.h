#pragma once

// The before-fight screen's side buttons: enemy info, the squad's perks, a perk for an ad and a heal for an ad.
class IRaidActionButtonsController {
 public:
  virtual ~IRaidActionButtonsController() = default;
  // Attaches the buttons to their screens while the before-fight phase lasts.
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  // Decides again which of the perk and heal buttons are offered.
  virtual void UpdateAllButtons() = 0;
};

#pragma once

#include <optional>

#include "engine/task/TaskFwd.h"
#include "ui/modal/BattlepassPremiumSelectionParams.h"
#include "ui/modal/BattlepassPremiumUpgradeParams.h"
#include "ui/modal/EPremiumPurchaseType.h"

// The pass screen's two purchase offers: each shows, waits for the player's first answer and hides again
// before it completes. Neither buys anything.
class IDromakPassOfferPopups {
 public:
  virtual ~IDromakPassOfferPopups() = default;
  // The pass picked, or none for the close button, a hide from outside or a panel that cannot be loaded.
  virtual engine::Task<std::optional<EPremiumPurchaseType>> ShowSelection(
      BattlepassPremiumSelectionParams offer) = 0;
  // True for the upgrade button; false for the close button, a hide from outside or a panel that cannot be
  // loaded.
  virtual engine::Task<bool> ShowUpgrade(BattlepassPremiumUpgradeParams offer) = 0;
  // Hides an offer on screen, which then answers no choice; nothing when none is shown.
  virtual void HideOffers() = 0;
};

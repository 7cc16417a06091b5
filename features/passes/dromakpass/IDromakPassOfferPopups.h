#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "engine/task/TaskFwd.h"

// Least form until EPremiumPurchaseType exists. The pass the player picks from the selection offer.
DROMAK_ENUM(EDromakPassOffer, std::int32_t, RegularPass = 0, PassPlus = 1)

// Least form until BattlepassPremiumSelectionParams exists. What the selection offer shows: titles,
// descriptions and display prices of both passes, and pass plus's experience lines ({0} takes the number).
struct DromakPassSelectionOffer {
  std::string RegularPassTitle;
  std::string RegularPassDescription;
  std::string RegularPassPrice;
  std::string PassPlusTitle;
  std::string PassPlusDescription;
  std::string PassPlusPrice;
  std::int32_t PassPlusExpBonus = 0;
  std::int32_t PassPlusExpBoostPercent = 0;
  std::string ExpBonusFormat;
  std::string ExpBoostFormat;
};

// Least form until BattlepassPremiumUpgradeParams exists. What the upgrade offer shows; an empty title
// hides it.
struct DromakPassUpgradeOffer {
  std::string Title;
  std::string PassPlusTitle;
  std::string PassPlusDescription;
  std::int32_t PassPlusExpBonus = 0;
  std::int32_t PassPlusExpBoostPercent = 0;
  std::string ExpBonusFormat;
  std::string ExpBoostFormat;
  std::string UpgradePrice;
};

// The pass screen's two purchase offers: each shows, waits for the player's first answer and hides again
// before it completes. Neither buys anything.
class IDromakPassOfferPopups {
 public:
  virtual ~IDromakPassOfferPopups() = default;
  // The pass picked, or none for the close button or a hide from outside.
  virtual engine::Task<std::optional<EDromakPassOffer>> ShowSelection(DromakPassSelectionOffer offer) = 0;
  // True for the upgrade button; false for the close button or a hide from outside.
  virtual engine::Task<bool> ShowUpgrade(DromakPassUpgradeOffer offer) = 0;
  // Hides an offer on screen, which then answers no choice; nothing when none is shown.
  virtual void HideOffers() = 0;
};

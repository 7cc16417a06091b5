#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/EItemType.h"
#include "ui/tutorial/TutorialFocusTarget.h"

struct RewardContainer;

// The window that shows what a shop row's lootbox may hold, with its drop chances and price, and buys it.
class IShopLootboxUIController {
 public:
  virtual ~IShopLootboxUIController() = default;
  // Shows `data` priced at `amount` of `priceType`; the buy button buys the row `shopPositionId`. Returns at
  // once; the window opens once its view and records are ready.
  virtual void ShowBoxWindow(std::shared_ptr<const RewardContainer> data, const std::string& shopPositionId, const std::string& amount,
                             EItemType priceType) = 0;
  // Shows the lootbox the row `shopPositionId` sells, at the price the row costs now.
  virtual void ShowBoxWindow(const std::string& shopPositionId) = 0;
  virtual void Hide() = 0;
  // The window's focus target; none before its view is loaded.
  virtual std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder clickablePlace, const std::string& id) = 0;
};

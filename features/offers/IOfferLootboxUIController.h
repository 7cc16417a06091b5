#pragma once

#include <memory>

#include "core/playevents/ShopData.h"
#include "engine/DateTime.h"
#include "engine/task/TaskFwd.h"

struct RewardContainer;

// The popup of a lootbox offer (the starter pack): the offer, its price, the lootbox it sells and a
// countdown to its end, with a buy and a close button.
class IOfferLootboxUIController {
 public:
  virtual ~IOfferLootboxUIController() = default;
  virtual bool IsViewLoaded() const = 0;
  // Starts ShowAsync without waiting; its errors are logged.
  virtual void Show(engine::DateTime endTime, ShopData shopData,
                    std::shared_ptr<const RewardContainer> offerDataContainer) = 0;
  // Shows the popup for the offer row `shopData`, counting down to `endTime`; nothing without its view.
  virtual engine::Task<> ShowAsync(engine::DateTime endTime, ShopData shopData,
                                   std::shared_ptr<const RewardContainer> offerDataContainer) = 0;
  virtual void Hide() = 0;
};

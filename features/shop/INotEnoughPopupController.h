#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/EItemType.h"
#include "engine/Event.h"
#include "platform/AnalyticsDetails.h"

using NotEnoughDetails = Analytics::Data::NotEnoughDetails;

// The offer window that sells a currency the player is short of.
class INotEnoughPopupController {
 public:
  virtual ~INotEnoughPopupController() = default;
  // Opens the window for `amount` of `currencyType`; `onSuccess` runs after a purchase made in it. Answers
  // whether it opened: false, with nothing shown, while its view is not loaded or the shop is not ready.
  virtual bool Show(EItemType currencyType, std::int32_t amount, const std::string& goal,
                    std::function<void()> onSuccess) = 0;
  // Closes the window when it is open.
  virtual void Hide() = 0;
  // Raised by every Show that opens the window: the missing currency, the goal and the missing amount.
  virtual engine::Event<const NotEnoughDetails&>& OnNotEnough() = 0;
};

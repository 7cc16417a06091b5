#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/task/Task.h"

// Opens the window of one running personal offer.
class IOffersWindowController {
 public:
  virtual ~IOffersWindowController() = default;
  // Once per window shown: the offer id, its store product id (empty when none) and the reason given.
  virtual engine::Event<const std::string&, const std::string&, const std::string&>& OnOfferShowed() = 0;
  // True once the window was shown (with `waitForClose`, once it closed again); false when none was shown.
  virtual engine::Task<bool> TryShowOfferAsync(const std::string& offerId, bool waitForClose,
                                               const std::string& mechanicDetail) = 0;
};

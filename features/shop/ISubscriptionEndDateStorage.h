#pragma once

#include <string_view>

#include "engine/DateTime.h"

// End dates per subscription product id.
class ISubscriptionEndDateStorage {
 public:
  virtual ~ISubscriptionEndDateStorage() = default;
  virtual bool ContainsSubscriptionEndDate(std::string_view subscriptionId) const = 0;
  virtual bool TryGetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime& date) const = 0;
  // Ignored for an empty id; refused with an error while no save is loaded.
  virtual void SetSubscriptionEndDate(std::string_view subscriptionId, engine::DateTime date) = 0;
};

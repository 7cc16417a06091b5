#pragma once

#include <optional>
#include <string>

// The store product id of the premium subscription, for the analytics parameters of a premium player.
class IPremiumSubscriptionSource {
 public:
  virtual ~IPremiumSubscriptionSource() = default;
  // Empty when the premium pack has none.
  virtual std::optional<std::string> SubscriptionId() const = 0;
};

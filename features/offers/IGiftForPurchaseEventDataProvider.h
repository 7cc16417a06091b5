#pragma once

#include <memory>
#include <string>

// The gift-for-purchase event's configuration row, as the rewards read it.
struct GiftForPurchaseEventData {
  std::string CharacterId;
};

class IGiftForPurchaseEventDataProvider {
 public:
  virtual ~IGiftForPurchaseEventDataProvider() = default;
  // None while no event is configured.
  virtual std::shared_ptr<const GiftForPurchaseEventData> Data() const = 0;
};

#pragma once

#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "features/shop/IPurchaseStrategy.h"

namespace sdk::store {
class IPaymentChannel;
}

// Buys store-priced products through the build's payment channel. Only a completed payment succeeds, with
// the order's fields; a cancelled, failed or pending one answers false. Test orders of the sandbox count
// only when `sandboxAllowed` (builds other than Prod); one refused is finished, never granted later. Where
// they do not count, a store that only simulates payments is not asked at all: the player is told that
// purchases are not available in this build.
class PurchaseStrategy_StorePrice final : public PurchaseStrategy {
 public:
  static constexpr const char* UnavailableKey = "Main/purchases_unavailable";

  PurchaseStrategy_StorePrice(std::shared_ptr<sdk::store::IPaymentChannel> channel, bool sandboxAllowed);

  void StartPurchase(const ShopData& info, Callback callback, EMechanicDetail mechanicInfo,
                     const std::string& windowId) override;
  std::string Name() const override { return "PurchaseStrategy_StorePrice"; }

 private:
  engine::Task<> RunPurchase(ShopData info, Callback callback);

  std::shared_ptr<sdk::store::IPaymentChannel> _channel;
  bool _sandboxAllowed = false;
};

#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/shop/IShopDataProvider.h"
#include "platform/IPurchaseTypeChecker.h"


// A product is a subscription when the shop's row for it is priced as one.
class PurchaseTypeCheckerAdapter final : public IPurchaseTypeChecker {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IShopDataProvider>>;
  using Interfaces = engine::di::Implements<IPurchaseTypeChecker>;
  explicit PurchaseTypeCheckerAdapter(std::shared_ptr<IShopDataProvider> shop);

  bool IsSubscription(const std::string& productId) const override;

 private:
  std::shared_ptr<IShopDataProvider> _shop;
};

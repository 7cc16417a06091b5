#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IShopDataProvider.h"

// The premium pack's products: one store id per payment channel in the shop's "SpecialOffers" rows, and
// the pack's common id.
class PremiumSkuCatalog final : public IPremiumSkuCatalog {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IShopDataProvider>>;
  using Interfaces = engine::di::Implements<IPremiumSkuCatalog>;

  explicit PremiumSkuCatalog(engine::di::Lazy<IShopDataProvider> shop) : _shop(std::move(shop)) {}

  bool IsPremiumSku(const std::string& sku) const override;
  std::vector<std::string> AllPremiumSkus() const override;

 private:
  engine::di::Lazy<IShopDataProvider> _shop;
};

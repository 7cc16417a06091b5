#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IPremiumService.h"
#include "platform/IPremiumSubscriptionSource.h"

// The premium subscription the analytics name for a premium player: the store subscription premium came
// from, or, when it came another way (a grant, a one-off purchase), the premium pack's store product.
class PremiumSubscriptionSource final : public IPremiumSubscriptionSource {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IPremiumService>, engine::di::Lazy<IPremiumSkuCatalog>>;
  using Interfaces = engine::di::Implements<IPremiumSubscriptionSource>;

  PremiumSubscriptionSource(engine::di::Lazy<IPremiumService> premium, engine::di::Lazy<IPremiumSkuCatalog> skus)
      : _premium(std::move(premium)), _skus(std::move(skus)) {}

  std::optional<std::string> SubscriptionId() const override;

 private:
  engine::di::Lazy<IPremiumService> _premium;
  engine::di::Lazy<IPremiumSkuCatalog> _skus;
};

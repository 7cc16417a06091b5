/*
 * Asks the premium service first and the catalogue second, so a recorded subscription wins over
 * the first pack id in shop-row order; nullopt when neither has one.
 */
#include "features/premium/PremiumSubscriptionSource.h"

#include <vector>

std::optional<std::string> PremiumSubscriptionSource::SubscriptionId() const {
  if (const std::shared_ptr<IPremiumService>& premium = _premium.Value()) {
    std::string bought = premium->SubscriptionSku();
    if (!bought.empty()) return bought;
  }
  if (const std::shared_ptr<IPremiumSkuCatalog>& skus = _skus.Value()) {
    const std::vector<std::string> pack = skus->AllPremiumSkus();
    if (!pack.empty()) return pack.front();
  }
  return std::nullopt;
}

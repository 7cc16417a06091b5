#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "core/IGameTime.h"
#include "config/IMiscInfoDataProvider.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IPremiumService.h"
#include "features/premium/IPremiumAdminGrant.h"


// Premium the backend gave as a gift: each subscription reward of a gift extends the entitlement, with
// the source Admin, by its packs of premium days. Grants never add up: the end becomes the later one.
class PremiumAdminGrant final : public IPremiumAdminGrant {
 public:
  using Inject = engine::di::Deps<IPremiumService, IPremiumSkuCatalog, IMiscInfoDataProvider, IGameTime>;
  using Interfaces = engine::di::Implements<IPremiumAdminGrant>;

  // The longest gift a backend reward can grant, whatever its count of packs says.
  static constexpr std::int64_t MaxDays = 3650;

  PremiumAdminGrant(std::shared_ptr<IPremiumService> premium, std::shared_ptr<IPremiumSkuCatalog> premiumSkus,
                    std::shared_ptr<IMiscInfoDataProvider> miscInfo, std::shared_ptr<IGameTime> gameTime);

  void Grant(const RewardContainerList& rewards) override;

 private:
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<IPremiumSkuCatalog> _premiumSkus;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfo;
  std::shared_ptr<IGameTime> _gameTime;
};

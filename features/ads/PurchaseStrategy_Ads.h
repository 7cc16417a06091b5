#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/offers/IAdsController.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IPurchaseStrategy.h"
#include "startup/foundation/GameConfigSO.h"

// Buys items priced in ad views: free for premium players and in Dev and Stage builds (the environment of
// the shipped build configuration); otherwise a loaded rewarded ad must be watched to its reward.
class PurchaseStrategy_Ads final : public IAdPurchaseStrategy {
 public:
  using Inject = engine::di::Deps<engine::di::Optional<IAdsController>, engine::di::Optional<IPremiumService>,
                                  engine::di::Optional<GameConfigSO>>;
  using Interfaces = engine::di::Implements<IAdPurchaseStrategy>;

  PurchaseStrategy_Ads(std::shared_ptr<IAdsController> ads, std::shared_ptr<IPremiumService> premium,
                       std::shared_ptr<GameConfigSO> gameConfig);

  void StartPurchase(const ShopData& info, Callback callback, EMechanicDetail mechanicInfo,
                     const std::string& windowId) override;
  std::string Name() const override { return "PurchaseStrategy_Ads"; }

 private:
  std::shared_ptr<IAdsController> _ads;
  std::shared_ptr<IPremiumService> _premium;
  std::shared_ptr<GameConfigSO> _gameConfig;
};

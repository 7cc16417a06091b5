/*
 * Settles an ad-priced purchase through one callback, by one of three paths: granted at once,
 * refused at once, or decided by the rewarded show.
 */
#include "features/ads/PurchaseStrategy_Ads.h"

#include <utility>

PurchaseStrategy_Ads::PurchaseStrategy_Ads(std::shared_ptr<IAdsController> ads, std::shared_ptr<IPremiumService> premium,
                                           std::shared_ptr<GameConfigSO> gameConfig)
    : _ads(std::move(ads)), _premium(std::move(premium)), _gameConfig(std::move(gameConfig)) {}

void PurchaseStrategy_Ads::StartPurchase(const ShopData& info, Callback callback, EMechanicDetail mechanicInfo,
                                         const std::string& windowId) {
  // The base gets a copy of the callback, since the paths below still need it.
  PurchaseStrategy::StartPurchase(info, callback, mechanicInfo, windowId);
  PurchaseStrategyResult result;
  result.product = info;
  // A missing premium service counts as not premium, and a missing configuration as a production
  // build, so absent dependencies never grant an item for free.
  const bool premium = _premium && _premium->IsActive();
  const bool testBuild = _gameConfig && _gameConfig->BuildEnvironment != EBuildEnvironment::Prod;
  if (premium || testBuild) {
    result.success = true;
    if (callback) callback(result);
    return;
  }
  if (!_ads || !_ads->IsLoaded(AdType::Reward)) {
    if (callback) callback(result);
    return;
  }
  // The lambda owns copies of the result and the callback because the show may end after this call
  // has returned, when `info` may be gone.
  _ads->ShowRewarded(
      [result, callback = std::move(callback)](const RewardAdEvent& ad) mutable {
        result.success = ad.success;
        if (callback) callback(result);
      },
      info.ID, EMechanicName::Shop, mechanicInfo);
}

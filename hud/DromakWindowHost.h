#pragma once

#include <memory>
#include <string>

#include "characters/windows/IDromakWindowHost.h"
#include "core/EItemType.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Deps.h"
#include "features/shop/IShopUiController.h"

class IRewardController;
class IShopUiController;

// The HUD's side of the character windows: rewards from the reward controller, the not-enough flow of the
// UI facade, the shop, and the live HUD's power and gang screen; a call does nothing while there is no HUD.
class DromakWindowHost final : public IDromakWindowHost {
 public:
  using Inject = engine::di::Deps<IRewardController, engine::di::Optional<IShopUiController>>;
  using Interfaces = engine::di::Implements<IDromakWindowHost>;

  DromakWindowHost(std::shared_ptr<IRewardController> rewards, std::shared_ptr<IShopUiController> shop);
  ~DromakWindowHost() override;

  engine::Event<EItemType>& RewardReceived() override { return _rewardReceived; }
  void ShowNotEnough(const CurrencyContainer& price, const std::string& goal) override;
  void OpenShop() override;
  void DrawPower() override;
  void CheckGangNotification() override;
  void RefreshGangDrawers() override;

 private:
  std::shared_ptr<IRewardController> _rewards;
  std::shared_ptr<IShopUiController> _shop;
  engine::Event<EItemType> _rewardReceived;
  engine::SubscriptionToken _rewardToken = 0;
};

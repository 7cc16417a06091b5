/*
 * Passes rewards out to the character windows and carries their requests in to the shop and the
 * HUD. The two injected services are held for the object's lifetime and may be null, while the HUD
 * objects and the gang controller are looked up on each call, so no pointer to them is kept.
 */
#include "hud/DromakWindowHost.h"

#include <utility>

#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "features/shop/IShopUiController.h"
#include "hud/GameUI.h"
#include "hud/UI.h"
#include "ui/IGangScreenController.h"

DromakWindowHost::DromakWindowHost(std::shared_ptr<IRewardController> rewards,
                                   std::shared_ptr<IShopUiController> shop)
    : _rewards(std::move(rewards)), _shop(std::move(shop)) {
  if (_rewards)
    _rewardToken = _rewards->RewardReceived().Subscribe([this](const RewardContainerPtr& reward) {
      // A null reward raises nothing; listeners get the item type alone, not the container.
      if (reward) _rewardReceived.Raise(reward->ItemType);
    });
}

DromakWindowHost::~DromakWindowHost() {
  // The callback captures this, so it must be gone before _rewardReceived is destroyed. A token
  // still at its initial 0 counts as no subscription.
  if (_rewards && _rewardToken) _rewards->RewardReceived().Unsubscribe(_rewardToken);
}

void DromakWindowHost::ShowNotEnough(const CurrencyContainer& price, const std::string& goal) {
  if (UI* ui = UI::inst.get()) {
    ui->NotEnoughCurrencyPopup(price, goal, UI::NotEnoughPopupType::Default);
    return;
  }
  // Reached only without a UI; the goal is logged, the price is not.
  engine::Log::Warning("[DromakWindowHost] No HUD to show the not-enough popup for " + goal);
}

void DromakWindowHost::OpenShop() {
  if (!_shop) {
    // A game without the shop's screen (tests) only logs the request.
    engine::Log::Warning("[DromakWindowHost] The shop is not available, so it is not opened.");
    return;
  }
  // Runs before Show on every opening, not just the first.
  _shop->Initialize();
  _shop->Show();
}

void DromakWindowHost::DrawPower() {
  if (GameUI* hud = GameUI::inst()) hud->DrawPower();
}

void DromakWindowHost::CheckGangNotification() {
  if (GameUI* hud = GameUI::inst()) hud->CheckGangNotification();
}

void DromakWindowHost::RefreshGangDrawers() {
  // Looked up at the call: the gang screen's controller opens these windows, so it cannot be injected here.
  if (const auto gang = LocatedService<IGangScreenController>()) gang->UpdateGangDrawers();
}

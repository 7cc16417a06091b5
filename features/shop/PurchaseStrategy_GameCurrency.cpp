/*
 * Takes game-currency prices out of the player's balances. StartPurchase launches RunPurchase and
 * returns at once; RunPurchase turns the product into a price, awaits SpendCurrency and reports
 * the answer through the callback. SpendCurrency can also be called directly by features that have
 * a price but no product.
 */
#include "features/shop/PurchaseStrategy_GameCurrency.h"

#include <memory>
#include <utility>

#include "board/IBoardHud.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/Enum.h"
#include "ui/IModalPopupController.h"
#include "ui/tutorial/ITutorialController.h"

namespace {

// The HUD's answer to an unaffordable price: the not-enough offer, or the failure message.
void NotEnoughCurrency(const CurrencyContainer& price, const std::string& goal) {
  if (const auto hud = LocatedService<IBoardHud>()) hud->NotEnoughCurrencyPopup(price, goal);
}

}  // namespace

void PurchaseStrategy_GameCurrency::StartPurchase(const ShopData& info, Callback callback,
                                                  EMechanicDetail mechanicInfo, const std::string& windowId) {
  PurchaseStrategy::StartPurchase(info, callback, mechanicInfo, windowId);
  RunPurchase(info, std::move(callback), mechanicInfo).Forget();
}

// The product is taken by value because the coroutine can outlast the caller's object while a
// confirmation is open.
engine::Task<> PurchaseStrategy_GameCurrency::RunPurchase(ShopData info, Callback callback,
                                                          EMechanicDetail mechanicInfo) {
  PurchaseStrategyResult result;
  result.product = info;
  const CurrencyContainer price = CurrencyContainer::Currency(Currency(info.PriceCurrency, info.PriceQuantity));
  engine::Task<bool> spend = SpendCurrency(price, info.ID, info.ID, 0, engine::Enum::ToString(mechanicInfo));
  result.success = co_await spend;
  if (callback) callback(result);
}

engine::Task<bool> PurchaseStrategy_GameCurrency::SpendCurrency(CurrencyContainer price, std::string itemId,
                                                                std::string goal, std::int32_t objectLevel,
                                                                std::string from) {
  if (!Economy::CanBuy(price)) {
    NotEnoughCurrency(price, goal);
    co_return false;
  }
  const std::int32_t dollars = price.Get(EItemType::USD).amount;
  const auto tutorial = LocatedService<ITutorialController>();
  const bool inTutorial = tutorial && tutorial->TutorialIsActive();
  // A price of 5 dollars asks first; one in roubles or seeds alone has 0 dollars and is paid
  // without a question.
  if (dollars >= 1 && !inTutorial) {
    const auto popups = LocatedService<IModalPopupController>();
    // With no popup service the question cannot be asked, so nothing is spent.
    if (!popups) co_return false;
    ModalPopupParams question;
    question.DescriptionKey = CurrencyAlertKey;
    question.ItemType = EItemType::USD;
    question.Amount = std::to_string(dollars);
    engine::Task<bool> asked =
        popups->ShowModal(std::move(question), EModalViewMode::HaveChoiceMode, EModalPopupSize::OnlyDescription);
    const bool confirmed = co_await asked;
    if (!confirmed) co_return false;
    if (!Economy::CanBuy(price)) {
      NotEnoughCurrency(price, goal);
      co_return false;
    }
  }
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = itemId;
  info->ObjectLevel = objectLevel;
  info->From = from;
  info->Goal = goal;
  // No co_await stands between the last CanBuy and this call, so no other spend on the same thread
  // can use up the balance in between.
  Economy::Buy(price, info, true);
  co_return true;
}

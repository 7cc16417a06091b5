/*
 * Charges a price in game currency and answers whether the purchase was made. Control runs through
 * the balance test, the dollar question and the payment in that order, and each refusal leaves
 * before Economy::Buy, so a false answer means nothing was charged here.
 */
#include "board/windows/PurchaseStrategy_GameCurrency.h"

#include <memory>

#include "board/windows/TileWindowServices.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "ui/IModalPopupController.h"
#include "ui/tutorial/ITutorialController.h"

// The parameters are taken by value because the coroutine can be suspended at the question, when
// references to the caller's arguments might already dangle.
engine::Task<bool> PurchaseStrategy_GameCurrency::SpendCurrency(CurrencyContainer price, std::string itemId,
                                                                std::string goal, std::int32_t objectLevel,
                                                                std::string from) {
  static_cast<void>(objectLevel);
  if (!Economy::CanBuy(price)) {
    tile_windows::NotEnoughCurrency(price, goal);
    co_return false;
  }
  const std::int32_t dollars = price.Get(EItemType::USD).amount;
  const auto tutorial = LocatedService<ITutorialController>();
  const bool inTutorial = tutorial && tutorial->TutorialIsActive();
  if (dollars >= 1 && !inTutorial) {
    const auto popups = LocatedService<IModalPopupController>();
    // With nobody to ask, a dollar price is refused rather than charged unconfirmed.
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
      tile_windows::NotEnoughCurrency(price, goal);
      co_return false;
    }
  }
  auto info = std::make_shared<BuyItemInfo>();
  info->purchaseItemID = itemId;
  info->From = from;
  info->Goal = goal;
  Economy::Buy(price, info, true);
  co_return true;
}

/*
 * Grants the reward of a bought product and shows it. Initialize starts a coroutine that waits for
 * the shop's rows and then subscribes Handle to ProductBuyed; from there a purchase passes through
 * lootbox lookup, scaling, claim and popup. The shared _alive flag tells a waiting coroutine that
 * the object has been disposed.
 */
#include "features/shop/ShopPurchasesHandler.h"

#include <cmath>
#include <utility>

#include "core/ItemRewardFactory.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

ShopPurchasesHandler::ShopPurchasesHandler(engine::di::Lazy<IRewardController> rewardController,
                                           engine::di::Lazy<ILootboxDataProvider> lootboxes,
                                           engine::di::Lazy<engine::di::Optional<IRewardPopupController>> rewardPopup,
                                           engine::di::Lazy<IShopDataProvider> shopDataProvider,
                                           engine::di::Lazy<IProductsEvents> productsEvents)
    : _rewardController(std::move(rewardController)),
      _lootboxes(std::move(lootboxes)),
      _rewardPopup(std::move(rewardPopup)),
      _shopDataProvider(std::move(shopDataProvider)),
      _productsEvents(std::move(productsEvents)) {}

ShopPurchasesHandler::~ShopPurchasesHandler() { Dispose(); }

void ShopPurchasesHandler::Initialize() { StartAsync().Forget(); }

engine::Task<> ShopPurchasesHandler::StartAsync() {
  // Copied into the coroutine, so the wait does not touch this, which may be destroyed before the
  // shop is ready. After the wait the flag has to be read before any member is used.
  const auto alive = _alive;
  const auto shop = _shopDataProvider;
  if (!shop->IsReady()) {
    engine::Task<> ready = engine::WaitUntil([alive, shop] { return !*alive || shop->IsReady(); });
    co_await ready;
    if (!*alive) co_return;
  }
  _token = _productsEvents->ProductBuyed().Subscribe(
      [this](const ShopData& product, const ProductPurchaseArgs& args) { Handle(product, args); });
  _isReady = true;
}

void ShopPurchasesHandler::Dispose() {
  if (!*_alive) return;
  *_alive = false;
  // The subscription holds a bare this, so it has to end here. IsValueCreated avoids creating the
  // events object just to leave it.
  if (_token && _productsEvents.IsValueCreated()) _productsEvents->ProductBuyed().Unsubscribe(_token);
  _token = 0;
  _isReady = false;
}

void ShopPurchasesHandler::Handle(const ShopData& product, const ProductPurchaseArgs& args) {
  if (product.Args.empty()) return;
  const RewardContainerPtr reward = _lootboxes->WithId(product.Args);
  if (!reward) return;
  // Rounds down: a multiplier of 1.5 turns 5 into 7. Both ends of the range are scaled, the number
  // of opens is not.
  const auto scale = [&product](std::int32_t count) {
    return static_cast<std::int32_t>(std::floor(product.RewardModifier * static_cast<float>(count)));
  };
  const RewardContainerPtr scaled =
      ItemRewardFactory::UpdateContainer(*reward, scale(reward->CountMin), scale(reward->CountMax), reward->OpensAmount);
  CurrencyOpArgs opArgs;
  // ShopPurchaseController stores both enums as integers in the args; these casts undo that.
  opArgs.MechanicName = static_cast<EMechanicName>(args.MechanicName);
  opArgs.MechanicDetail = static_cast<EMechanicDetail>(args.MechanicDetail);
  opArgs.ObjectName = product.ID;
  RewardNodePtr granted = _rewardController->Claim(scaled, opArgs, nullptr, true);
  if (const auto& popup = _rewardPopup.Value()) popup->Show(RewardNodeList{granted}).Forget();
}

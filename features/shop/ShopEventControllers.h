#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IProductsManager.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "sdk/store/PaymentChannel.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// "NotEnoughEvent": each time the not-enough popup shows, the currency, what it was for and the amount short.
class NotEnoughEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "NotEnoughEvent";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, INotEnoughPopupController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  NotEnoughEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                           std::shared_ptr<INotEnoughPopupController> popup,
                           std::shared_ptr<IGameLoadState> gameLoadState);
  ~NotEnoughEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnNotEnough(const NotEnoughDetails& details);

  std::shared_ptr<INotEnoughPopupController> _popup;
};

// "purchase": each product bought at a store price, with the store's channel and the app's package id; the
// window id, the store and the package id only when not empty. A test purchase goes as a sandbox event.
class PurchaseEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "purchase";
  using PaymentChannel = engine::di::Lazy<engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IProductsEvents, PaymentChannel, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  PurchaseEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                          std::shared_ptr<IProductsEvents> products, PaymentChannel paymentChannel,
                          std::shared_ptr<IGameLoadState> gameLoadState);
  ~PurchaseEventController() override;

  // The member name of a payment channel, as "store" reports it.
  static const char* PaymentMethodName(sdk::store::EPaymentMethod method);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnPurchaseHappened(const PurchaseDetails& details);

  std::shared_ptr<IProductsEvents> _products;
  PaymentChannel _paymentChannel;
};

// The store's report of each completed real-money purchase goes to the providers' purchase channel as it
// is; the dispatcher holds a test purchase back unless its settings let sandbox events through.
class IapPurchaseEventController final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IProductsEvents, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  IapPurchaseEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                             std::shared_ptr<IProductsEvents> products, std::shared_ptr<IGameLoadState> gameLoadState);
  ~IapPurchaseEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnPurchase(const Analytics::Data::PurchaseIAPDetails& purchase);

  std::shared_ptr<IProductsEvents> _products;
};

/*
 * Turns shop events into analytics calls through three controllers with the same shape. Each
 * subscribes a handler to its event source, builds or passes on the event's data in that handler,
 * and hands it to the dispatcher kept by the base class. A missing source means no subscription.
 * Each destructor unsubscribes, so that a source which outlives its controller keeps no handler
 * for it.
 */
#include "features/shop/ShopEventControllers.h"

#include <utility>

#include "engine/Application.h"
#include "platform/AnalyticsParameters.h"

NotEnoughEventController::NotEnoughEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                   std::shared_ptr<INotEnoughPopupController> popup,
                                                   std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)), _popup(std::move(popup)) {}

// Done here and not left to a base destructor, where a virtual call would no longer reach this
// class's override and _popup would already be destroyed.
NotEnoughEventController::~NotEnoughEventController() { UnsubscribeFromEvents(); }

void NotEnoughEventController::SubscribeToEvents() {
  if (_popup) _popup->OnNotEnough().Subscribe(this, &NotEnoughEventController::OnNotEnough);
}

void NotEnoughEventController::UnsubscribeFromEvents() {
  // Removes by owner, so the handler needn't be named again. The pointer must be the one given
  // when subscribing.
  if (_popup) _popup->OnNotEnough().UnsubscribeAll(this);
}

void NotEnoughEventController::OnNotEnough(const NotEnoughDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("Currency", details.Currency)
      .AddCustomParameter("Goal", details.Goal)
      .AddCustomParameter("NotEnough", details.NotEnough);
  // The event is sent at once from within the popup's notification; nothing is queued in this
  // class.
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

PurchaseEventController::PurchaseEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                 std::shared_ptr<IProductsEvents> products,
                                                 PaymentChannel paymentChannel,
                                                 std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _products(std::move(products)),
      _paymentChannel(std::move(paymentChannel)) {}

PurchaseEventController::~PurchaseEventController() { UnsubscribeFromEvents(); }

const char* PurchaseEventController::PaymentMethodName(sdk::store::EPaymentMethod method) {
  using sdk::store::EPaymentMethod;
  // Without a default case a compiler can warn when a new enum member has no name here. A value
  // outside the list falls through to the empty name, which drops "store" from the event.
  switch (method) {
    case EPaymentMethod::StorePurchasing: return "StorePurchasing";
    case EPaymentMethod::Xsolla: return "Xsolla";
    case EPaymentMethod::RuStore: return "RuStore";
    case EPaymentMethod::Dev: return "Dev";
    case EPaymentMethod::NotDefined: return "NotDefined";
    case EPaymentMethod::Dummy: return "Dummy";
    case EPaymentMethod::WebGL: return "WebGL";
    case EPaymentMethod::Quvix: return "Quvix";
    case EPaymentMethod::YandexGames: return "YandexGames";
  }
  return "";
}

void PurchaseEventController::SubscribeToEvents() {
  // PurchaseEventController listens to OnPurchaseHappened and IapPurchaseEventController to
  // OnPurchase, two separate events of the same source.
  if (_products) _products->OnPurchaseHappened().Subscribe(this, &PurchaseEventController::OnPurchaseHappened);
}

void PurchaseEventController::UnsubscribeFromEvents() {
  if (_products) _products->OnPurchaseHappened().UnsubscribeAll(this);
}

// Fields up to "Discount" are sent even when empty, while the later ones are added only when they
// have a value.
void PurchaseEventController::OnPurchaseHappened(const PurchaseDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("OrderID", details.OrderId)
      .AddCustomParameter("OrderName", details.OrderName)
      .AddCustomParameter("revenue", details.Revenue)
      .AddCustomParameter("currency", details.Currency)
      .AddCustomParameter("From", details.From)
      .AddCustomParameter("Discount", details.Discount);
  if (!details.WindowId.empty()) parameters.AddCustomParameter("window_id", details.WindowId);
  // Resolved at the time of the purchase, so the event reports the method in use at that moment.
  const std::shared_ptr<sdk::store::IPaymentChannel>& channel = _paymentChannel.Value();
  const std::string store =
      PaymentMethodName(channel ? channel->CurrentPaymentMethod() : sdk::store::EPaymentMethod::NotDefined);
  // A missing channel doesn't leave "store" out: it becomes NotDefined, whose name isn't empty,
  // and is sent as "NotDefined".
  if (!store.empty()) parameters.AddCustomParameter("store", store);
  const std::string bundleId = engine::Application::Identifier();
  if (!bundleId.empty()) parameters.AddCustomParameter("bundle_id", bundleId);
  // The sandbox flag travels beside the parameters and isn't one of them.
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters, details.IsSandbox);
}

IapPurchaseEventController::IapPurchaseEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                       std::shared_ptr<IProductsEvents> products,
                                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)), _products(std::move(products)) {}

// Must run while _products is still alive, which holds in this destructor's body because members
// are destroyed after it.
IapPurchaseEventController::~IapPurchaseEventController() { UnsubscribeFromEvents(); }

void IapPurchaseEventController::SubscribeToEvents() {
  if (_products) _products->OnPurchase().Subscribe(this, &IapPurchaseEventController::OnPurchase);
}

void IapPurchaseEventController::UnsubscribeFromEvents() {
  if (_products) _products->OnPurchase().UnsubscribeAll(this);
}

void IapPurchaseEventController::OnPurchase(const Analytics::Data::PurchaseIAPDetails& purchase) {
  // The record already has the form the dispatcher takes, so no parameters are built and no common
  // data is added here.
  AnalyticsEventDispatcher->LogPurchase(purchase);
}

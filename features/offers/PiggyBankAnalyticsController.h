/*
 * Listens to the piggy bank's services and reports through the dispatcher handed to the base
 * class. SubscribeToEvents attaches the private handlers and UnsubscribeFromEvents detaches them;
 * the handlers share SendLife for the events that carry a start date. No row or date is cached
 * between events, so each handler reads the current table and storage.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "features/offers/IPiggyBankAccumulatorController.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankDataProvider.h"
#include "features/offers/piggybank/IPiggyBankDiscountController.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/PiggyBankData.h"
#include "features/offers/piggybank/ui/IPiggyBankUiController.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// The piggy bank's life: each popup shown ("OfferShowed"), the first popup of an offer ("PiggyStart", which
// stores the offer's first-open date), each milestone reached ("PiggyFill") and the purchase ("PiggyBuy").
class PiggyBankAnalyticsController final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IPiggyBankUiController, IPiggyBankAvailabilityProvider,
                                  IPiggyBankDataProvider, IPiggyBankStorage, IPiggyBankDiscountController,
                                  IPiggyBankAccumulatorController, IPiggyBankPurchaseController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  PiggyBankAnalyticsController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                               std::shared_ptr<IPiggyBankUiController> ui,
                               std::shared_ptr<IPiggyBankAvailabilityProvider> availability,
                               std::shared_ptr<IPiggyBankDataProvider> data, std::shared_ptr<IPiggyBankStorage> storage,
                               std::shared_ptr<IPiggyBankDiscountController> discount,
                               std::shared_ptr<IPiggyBankAccumulatorController> accumulator,
                               std::shared_ptr<IPiggyBankPurchaseController> purchase,
                               std::shared_ptr<IGameLoadState> gameLoadState);
  ~PiggyBankAnalyticsController() override;

  // The currency as "Type" reports it: trimmed and lower-case.
  static std::string NormalizeType(const std::string& currency);
  // A date as "EventStart" reports it: its UTC day as "yyyy-MM-dd".
  static std::string FormatEventStart(engine::DateTime date);

 protected:
  // May be called again: earlier subscriptions are removed before new ones are made.
  void SubscribeToEvents() override;
  // The destructor calls this too, so it must stay harmless when run twice or without a
  // subscription before it.
  void UnsubscribeFromEvents() override;

 private:
  // Sends up to two events: OfferShowed for an offer found in the table, then PiggyStart if no
  // first-open date was stored yet.
  void OnPopupShowRequested(const PiggyBankPopupShowArgs& args);
  // The number, 1 or 2, is fixed by which of the two milestone events fired.
  void TrackPiggyFill(int milestone);
  // The accumulated amount is used only to choose the milestone and is not sent itself.
  void OnPurchasedSuccess(const std::string& offerId, int accumulated);
  // The milestone is optional, null for none. It is read during the call only, so callers may pass
  // the address of a local.
  void SendLife(const char* eventName, const PiggyBankData& row, engine::DateTime start, const int* milestone);

  std::shared_ptr<IPiggyBankUiController> _ui;
  std::shared_ptr<IPiggyBankAvailabilityProvider> _availability;
  std::shared_ptr<IPiggyBankDataProvider> _data;
  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<IPiggyBankDiscountController> _discount;
  std::shared_ptr<IPiggyBankAccumulatorController> _accumulator;
  std::shared_ptr<IPiggyBankPurchaseController> _purchase;
  // Holds the popup and milestone subscriptions; the purchase subscription is kept by the event
  // itself, under this object's address.
  engine::rx::CompositeDisposable _subscriptions;
};

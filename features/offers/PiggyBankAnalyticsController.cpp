/*
 * Turns piggy bank happenings into analytics events. Popup requests, milestones and purchases
 * arrive through subscriptions; each handler finds the offer's table row, takes the first-open
 * date from the storage and passes both to SendLife, which adds the shared parameters. That stored
 * date ties the events of one offer together, as they report the same start. The piggy bank
 * services may be null, and the handlers then skip what depends on them.
 */
#include "features/offers/PiggyBankAnalyticsController.h"

#include <utility>

#include "core/TimeManager.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/text/Text.h"
#include "platform/AnalyticsParameters.h"

PiggyBankAnalyticsController::PiggyBankAnalyticsController(
    std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, std::shared_ptr<IPiggyBankUiController> ui,
    std::shared_ptr<IPiggyBankAvailabilityProvider> availability, std::shared_ptr<IPiggyBankDataProvider> data,
    std::shared_ptr<IPiggyBankStorage> storage, std::shared_ptr<IPiggyBankDiscountController> discount,
    std::shared_ptr<IPiggyBankAccumulatorController> accumulator,
    std::shared_ptr<IPiggyBankPurchaseController> purchase, std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _ui(std::move(ui)),
      _availability(std::move(availability)),
      _data(std::move(data)),
      _storage(std::move(storage)),
      _discount(std::move(discount)),
      _accumulator(std::move(accumulator)),
      _purchase(std::move(purchase)) {}

// The handlers capture this and must not outlive it. In a destructor the virtual call resolves to
// this class's own version.
PiggyBankAnalyticsController::~PiggyBankAnalyticsController() { UnsubscribeFromEvents(); }

std::string PiggyBankAnalyticsController::NormalizeType(const std::string& currency) {
  return currency.empty() ? std::string() : engine::text::ToLowerInvariant(engine::text::Trim(currency));
}

std::string PiggyBankAnalyticsController::FormatEventStart(engine::DateTime date) {
  // The day can shift in the conversion: 01:00 on the 2nd at UTC+3 is reported as the 1st.
  const engine::DateTime utc = date.Kind() == engine::DateTimeKind::Utc ? date : date.ToUniversalTime();
  return utc.ToString("yyyy-MM-dd", engine::CultureInfo::Invariant());
}

void PiggyBankAnalyticsController::SubscribeToEvents() {
  // Dropping the old subscriptions first keeps a repeated call from sending each event twice.
  _subscriptions.Clear();
  if (_ui)
    _subscriptions.Add(
        _ui->OnPopupShowRequested().Subscribe([this](const PiggyBankPopupShowArgs& args) { OnPopupShowRequested(args); }));
  if (_accumulator) {
    _subscriptions.Add(_accumulator->OnMilestone1Reached().Subscribe([this](engine::rx::Unit) { TrackPiggyFill(1); }));
    _subscriptions.Add(_accumulator->OnMilestone2Reached().Subscribe([this](engine::rx::Unit) { TrackPiggyFill(2); }));
  }
  // This event is keyed by its subscriber and stays outside _subscriptions, so it needs its own
  // removal here and in UnsubscribeFromEvents.
  if (_purchase) {
    _purchase->OnPurchasedSuccess().UnsubscribeAll(this);
    _purchase->OnPurchasedSuccess().Subscribe(this, &PiggyBankAnalyticsController::OnPurchasedSuccess);
  }
}

void PiggyBankAnalyticsController::UnsubscribeFromEvents() {
  _subscriptions.Clear();
  if (_purchase) _purchase->OnPurchasedSuccess().UnsubscribeAll(this);
}

void PiggyBankAnalyticsController::OnPopupShowRequested(const PiggyBankPopupShowArgs& args) {
  const PiggyBankData* row = nullptr;
  if (args.OfferId().empty() || !_data || !_data->TryGetPiggyBankDataByOfferId(args.OfferId(), row)) return;
  // Without a discount controller or an active SKU the event is still sent, with an empty
  // ObjectName.
  const std::optional<std::string> sku = _discount ? _discount->GetActiveSku(row, args.OfferId()) : std::nullopt;
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("OrderName", args.OfferId())
      .AddCustomParameter("ObjectName", sku.value_or(""))
      .AddCustomParameter("MechanicDetail", args.MechanicDetail());
  AnalyticsEventDispatcher->LogEvent("OfferShowed", parameters.Parameters);
  if (!_storage) return;
  engine::DateTime opened;
  // Has to be asked before GetOrSetFirstOpenedUtc, which stores a date: asked afterwards it would
  // always find one, and PiggyStart would never go out.
  if (_storage->TryGetFirstOpenedUtc(args.OfferId(), opened)) return;
  const engine::DateTime start = _storage->GetOrSetFirstOpenedUtc(args.OfferId(), TimeManager::UtcNow());
  SendLife("PiggyStart", *row, start, nullptr);
}

void PiggyBankAnalyticsController::TrackPiggyFill(int milestone) {
  const PiggyBankData* row = nullptr;
  // The milestone events carry no offer id, so the row comes from the availability provider, and
  // nothing is sent while the feature is unavailable.
  if (!_availability || !_availability->IsFeatureAvailable(row) || row->OfferID.empty() || !_storage) return;
  SendLife("PiggyFill", *row, _storage->GetOrSetFirstOpenedUtc(row->OfferID, TimeManager::UtcNow()), &milestone);
}

void PiggyBankAnalyticsController::OnPurchasedSuccess(const std::string& offerId, int accumulated) {
  const PiggyBankData* row = nullptr;
  if (offerId.empty() || !_data || !_data->TryGetPiggyBankDataByOfferId(offerId, row) || !_storage) return;
  // The purchase reports a milestone worked out from the amount: with Milestone2 at 500, 500 gives
  // 2 and 499 gives 1. Every amount below Milestone2 counts as 1.
  const int milestone = accumulated >= row->Milestone2 ? 2 : 1;
  SendLife("PiggyBuy", *row, _storage->GetOrSetFirstOpenedUtc(offerId, TimeManager::UtcNow()), &milestone);
}

void PiggyBankAnalyticsController::SendLife(const char* eventName, const PiggyBankData& row, engine::DateTime start,
                                            const int* milestone) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("EventId", row.OfferID)
      .AddCustomParameter("EventStart", FormatEventStart(start))
      .AddCustomParameter("Type", NormalizeType(row.Currency));
  // A null pointer means the event has no milestone, as with PiggyStart, and the parameter is left
  // out instead of being sent as 0.
  if (milestone) parameters.AddCustomParameter("Milestone", *milestone);
  AnalyticsEventDispatcher->LogEvent(eventName, parameters.Parameters);
}

/*
 * Turns currency change notices into analytics events, with one controller per currency. Each
 * subscribes its handler to the economy's static events or, for energy, to an injected controller
 * and a session object found in the scene. A handler copies the change record into a parameter
 * block that begins with the common data and passes it to the dispatcher under the class's event
 * name. The destructors unsubscribe, because the event sources can outlive the controllers.
 */
#include "economy/analytics/CurrencyEventControllers.h"

#include <utility>

#include "board/analytics/IGameSessionEvents.h"
#include "economy/currency/Economy.h"
#include "platform/AnalyticsParameters.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

namespace {

// Compared by exact text with the record's mechanic name, so it has to match what the board writes
// there.
constexpr const char* kBoardMechanicName = "Map";

bool IsBoardRublesChange(const RublesDetails& details) { return details.MechanicName == kBoardMechanicName; }

// The direction and mechanic texts every currency record starts with, after the common block.
AnalyticsParametersWithCommonData CurrencyRecordParameters(const CurrencyDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  // Takes the base record, so roubles, dollars and seeds share these four keys in one order;
  // callers append their own fields afterwards.
  parameters.AddCustomParameter("GetSpent", details.GetSpent)
      .AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName);
  return parameters;
}

}  // namespace

RublesEventController::RublesEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                             std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

// Called here and not left to the base class: once this destructor has finished, a virtual call
// from the base would no longer reach this override. The same holds for the other controllers.
RublesEventController::~RublesEventController() { UnsubscribeFromEvents(); }

void RublesEventController::SubscribeToEvents() {
  // Both notices carry the same record type and end in one handler, so the board filter covers the
  // two of them.
  Economy::OnRublesChange.Subscribe(this, &RublesEventController::OnRublesChanged);
  Economy::OnRublesChangeAggregated.Subscribe(this, &RublesEventController::OnRublesChanged);
}

void RublesEventController::UnsubscribeFromEvents() {
  // Removes whatever this object has registered on the event, so no handler is left pointing at a
  // destroyed controller.
  Economy::OnRublesChange.UnsubscribeAll(this);
  Economy::OnRublesChangeAggregated.UnsubscribeAll(this);
}

void RublesEventController::OnRublesChanged(const RublesDetails& details) {
  // Returns before any parameters are built; a record with mechanic "Map" sends nothing from here,
  // whether it was immediate or aggregated.
  if (IsBoardRublesChange(details)) return;
  AnalyticsParametersWithCommonData parameters = CurrencyRecordParameters(details);
  // Rouble records add the object's level, which the other currencies' events don't send.
  parameters.AddCustomParameter("RublesCurrent", details.RublesCurrent)
      .AddCustomParameter("RublesBalance", details.RublesBalance)
      .AddCustomParameter("ObjectLevel", details.ObjectLevel);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

USDEventController::USDEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

USDEventController::~USDEventController() { UnsubscribeFromEvents(); }

void USDEventController::SubscribeToEvents() { Economy::OnUsdChange.Subscribe(this, &USDEventController::OnUsdChanged); }

void USDEventController::UnsubscribeFromEvents() { Economy::OnUsdChange.UnsubscribeAll(this); }

void USDEventController::OnUsdChanged(const USDDetails& details) {
  // There is no mechanic filter here as there is for roubles: each dollar notice becomes one
  // event.
  AnalyticsParametersWithCommonData parameters = CurrencyRecordParameters(details);
  parameters.AddCustomParameter("UsdCurrent", details.UsdCurrent).AddCustomParameter("UsdBalance", details.UsdBalance);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

SeedsEventController::SeedsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                           std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

SeedsEventController::~SeedsEventController() { UnsubscribeFromEvents(); }

void SeedsEventController::SubscribeToEvents() {
  Economy::OnSeedsChange.Subscribe(this, &SeedsEventController::OnSeedsChanged);
}

void SeedsEventController::UnsubscribeFromEvents() { Economy::OnSeedsChange.UnsubscribeAll(this); }

void SeedsEventController::OnSeedsChanged(const SeedsDetails& details) {
  AnalyticsParametersWithCommonData parameters = CurrencyRecordParameters(details);
  // The unit's rarity, rank and level go along with the amounts, so a seeds event can be tied to
  // the unit concerned.
  parameters.AddCustomParameter("SeedsCurrent", details.SeedsCurrent)
      .AddCustomParameter("SeedsBalance", details.SeedsBalance)
      .AddCustomParameter("UnitRarity", details.UnitRarity)
      .AddCustomParameter("UnitRank", details.UnitRank)
      .AddCustomParameter("UnitLevel", details.UnitLevel);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

TicketsEventController::TicketsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                               std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

TicketsEventController::~TicketsEventController() { UnsubscribeFromEvents(); }

void TicketsEventController::SubscribeToEvents() {
  Economy::OnTicketsChange.Subscribe(this, &TicketsEventController::OnTicketsChanged);
}

void TicketsEventController::UnsubscribeFromEvents() { Economy::OnTicketsChange.UnsubscribeAll(this); }

void TicketsEventController::OnTicketsChanged(const TicketsDetails& details) {
  // Built by hand because CurrencyRecordParameters would also add GetSpent; the remaining shared
  // keys keep the same names and order.
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("TicketsCurrent", details.TicketsCurrent)
      .AddCustomParameter("TicketsBalance", details.TicketsBalance);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

EnergyEventController::EnergyEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                             std::shared_ptr<IEnergyController> energyController,
                                             std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _energyController(std::move(energyController)) {}

EnergyEventController::~EnergyEventController() { UnsubscribeFromEvents(); }

void EnergyEventController::SubscribeToEvents() {
  // The energy controller is optional: without it, events can still arrive from the session
  // object.
  if (_energyController) _energyController->OnEnergyChanged().Subscribe(this, &EnergyEventController::OnEnergyChanged);
  // Looked up at each subscription, not injected, because the session object belongs to the scene;
  // when none is found, session energy isn't reported.
  _game = IGameSessionEvents::FindInScene("EnergyEventController");
  // Session totals arrive as the same record type as single changes, so one handler serves both
  // sources.
  if (_game) _game->NewSessionEnergyEvent().Subscribe(this, &EnergyEventController::OnEnergyChanged);
}

void EnergyEventController::UnsubscribeFromEvents() {
  if (_energyController) _energyController->OnEnergyChanged().UnsubscribeAll(this);
  // The reference is tested again because the scene object may never have been found or may be
  // gone by now.
  if (_game) _game->NewSessionEnergyEvent().UnsubscribeAll(this);
  // Forgetting the session object makes a repeated call, such as the destructor's, skip it; a
  // later subscription looks it up afresh.
  _game = {};
}

void EnergyEventController::OnEnergyChanged(const Analytics::Data::EnergyDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  // Writes the same four leading keys as CurrencyRecordParameters, in the same order, then the
  // energy amounts.
  parameters.AddCustomParameter("GetSpent", details.GetSpent)
      .AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("EnergyCurrent", details.EnergyCurrent)
      .AddCustomParameter("EnergyBalance", details.EnergyBalance);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

/*
 * Reports finished mini-games to analytics. The subscription to the hub's result signal drives
 * everything: each signal is turned into one parameter set and logged through the dispatcher held
 * by the base class. The constructor does not subscribe, so nothing is reported until
 * SubscribeToEvents has run.
 */
#include "features/minigames/MinigamesEventController.h"

#include <utility>

#include "platform/AnalyticsParameters.h"

MinigamesEventController::MinigamesEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                   std::shared_ptr<IMinigameHubController> hub,
                                                   std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)), _hub(std::move(hub)) {}

// Called here because a base destructor can no longer reach this override; _hub is still alive at
// this point.
MinigamesEventController::~MinigamesEventController() { UnsubscribeFromEvents(); }

void MinigamesEventController::SubscribeToEvents() {
  // Without a hub there is no subscription, and so no event.
  if (_hub) _hub->OnMinigamesResultReady().Subscribe(this, &MinigamesEventController::OnMinigamesResultReady);
}

void MinigamesEventController::UnsubscribeFromEvents() {
  if (_hub) _hub->OnMinigamesResultReady().UnsubscribeAll(this);
}

void MinigamesEventController::OnMinigamesResultReady(const MinigamesDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("Source", details.Source)
      .AddCustomParameter("MinigameType", details.MinigameType)
      .AddCustomParameter("Status", details.Status);
  AnalyticsBalanceBuilder::AddMinigameTicketsBalance(parameters);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

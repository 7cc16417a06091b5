/*
 * Forwards lootbox openings to analytics. While subscribed, it receives each opening the lootbox
 * controller raises, copies the details into a fresh parameter set and logs it through the
 * dispatcher.
 */
#include "economy/rewards/LootboxEventController.h"

#include <utility>

#include "platform/AnalyticsParameters.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

LootboxEventController::LootboxEventController(std::shared_ptr<ILootboxController> lootboxController,
                                               std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                               std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      lootboxController_(std::move(lootboxController)) {}

// The event holds this object's address, so it must be dropped before the object goes. It is done
// here because a base destructor can no longer reach this class's UnsubscribeFromEvents.
LootboxEventController::~LootboxEventController() {
  if (lootboxController_) lootboxController_->OnLootboxOpened().UnsubscribeAll(this);
}

void LootboxEventController::SubscribeToEvents() {
  lootboxController_->OnLootboxOpened().Subscribe(this, &LootboxEventController::OnLootboxOpened);
}

// Must undo SubscribeToEvents on the same event, with the same `this` as the key.
void LootboxEventController::UnsubscribeFromEvents() { lootboxController_->OnLootboxOpened().UnsubscribeAll(this); }

void LootboxEventController::OnLootboxOpened(const Analytics::Data::LootboxDetails& details) {
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicName", details.MechanicName)
      .AddCustomParameter("MechanicDetail", details.MechanicDetail)
      .AddCustomParameter("ObjectName", details.ObjectName)
      .AddCustomParameter("LootboxName", details.LootboxName);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

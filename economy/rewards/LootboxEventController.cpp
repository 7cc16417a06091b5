#include "economy/rewards/LootboxEventController.h"

#include <utility>
#include <vector>

LootboxEventController::LootboxEventController(std::shared_ptr<ILootboxController> lootboxController,
                                               engine::di::Lazy<IAnalyticsEventDispatcher> dispatcher)
    : lootboxController_(std::move(lootboxController)), dispatcher_(std::move(dispatcher)) {
  lootboxController_->OnLootboxOpened().Subscribe(this, &LootboxEventController::OnLootboxOpened);
}

LootboxEventController::~LootboxEventController() {
  lootboxController_->OnLootboxOpened().UnsubscribeAll(this);
}

void LootboxEventController::OnLootboxOpened(const Analytics::Data::LootboxDetails& details) {
  dispatcher_.Value()->LogEvent(EventName, {
                                               {"MechanicName", details.MechanicName},
                                               {"MechanicDetail", details.MechanicDetail},
                                               {"ObjectName", details.ObjectName},
                                               {"LootboxName", details.LootboxName},
                                           });
}

#pragma once

#include <memory>

#include "economy/rewards/ILootboxController.h"
#include "engine/di/Deps.h"
#include "platform/AnalyticsEventDispatcher.h"

// Sends every reported lootbox opening as the analytics event "Lootbox" with the mechanic, the detail (member
// names), the object and the box. Least form until IAnalyticsController exists. It sends this one event
// itself.
class LootboxEventController final {
 public:
  static constexpr const char* EventName = "Lootbox";

  using Inject = engine::di::Deps<ILootboxController, engine::di::Lazy<IAnalyticsEventDispatcher>>;

  LootboxEventController(std::shared_ptr<ILootboxController> lootboxController,
                         engine::di::Lazy<IAnalyticsEventDispatcher> dispatcher);
  ~LootboxEventController();
  LootboxEventController(const LootboxEventController&) = delete;
  LootboxEventController& operator=(const LootboxEventController&) = delete;

 private:
  void OnLootboxOpened(const Analytics::Data::LootboxDetails& details);

  std::shared_ptr<ILootboxController> lootboxController_;
  // Reached at the first opening, so that listening from the start needs no analytics yet.
  engine::di::Lazy<IAnalyticsEventDispatcher> dispatcher_;
};

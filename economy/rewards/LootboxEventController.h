#pragma once

#include <memory>

#include "economy/rewards/ILootboxController.h"
#include "engine/di/Deps.h"
#include "platform/AbstractEventController.h"

class IGameLoadState;

// Sends every lootbox opening of the running game as the analytics event "Lootbox": the common block, then
// the mechanic, the detail (member names), the object and the box.
class LootboxEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "Lootbox";

  using Inject = engine::di::Deps<ILootboxController, IAnalyticsEventDispatcher, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  LootboxEventController(std::shared_ptr<ILootboxController> lootboxController,
                         std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                         std::shared_ptr<IGameLoadState> gameLoadState);
  ~LootboxEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnLootboxOpened(const Analytics::Data::LootboxDetails& details);

  std::shared_ptr<ILootboxController> lootboxController_;
};

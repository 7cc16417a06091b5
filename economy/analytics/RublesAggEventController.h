#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/IHeroController.h"
#include "board/analytics/IGameSessionEvents.h"
#include "economy/analytics/IRublesAggPendingStorage.h"
#include "economy/currency/CurrencyDetails.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "worldmap/districts/IDistrictsStorage.h"

// "RublesAgg": the board's rouble income and spending (mechanic "Map"), summed per direction, mechanic,
// district and hero level in the pending storage, which is saved with the player data. The sums go out,
// one event each without the common block, when a district change begins and on every level change; sums
// left from an earlier run go out at game-ready and at each new session, before anything new is summed.
class RublesAggEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "RublesAgg";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IDistrictsStorage, IPlayerExperienceController,
                                  IRublesAggPendingStorage, IHeroController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  RublesAggEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                           std::shared_ptr<IDistrictsStorage> districtsStorage,
                           std::shared_ptr<IPlayerExperienceController> experienceController,
                           std::shared_ptr<IRublesAggPendingStorage> pendingStorage,
                           std::shared_ptr<IHeroController> heroController,
                           std::shared_ptr<IGameLoadState> gameLoadState);
  ~RublesAggEventController() override;

  void OnRublesChanged(const RublesDetails& details);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void SendPersistedDataIfAny();
  void FlushAndClear();
  void OnLevelChanged(std::int32_t level);
  void SendEvent(const std::optional<std::string>& getSpent, const std::optional<std::string>& mechanicName,
                 const std::optional<std::string>& mechanicDetail, std::int32_t mapNum, std::int32_t levelProfile,
                 std::int32_t rublesCurrent);

  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IPlayerExperienceController> _experienceController;
  std::shared_ptr<IRublesAggPendingStorage> _pendingStorage;
  std::shared_ptr<IHeroController> _heroController;
  engine::Ref<IGameSessionEvents> _game;
};

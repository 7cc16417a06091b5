#pragma once

#include <cstdint>
#include <memory>

#include "board/analytics/IGameSessionEvents.h"
#include "engine/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "platform/AbstractEventController.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

namespace Torvane {

// The publishing partner's level funnel, where a level is a district: "level_start" when a district is
// reached and "level_complete" with its laps when the player leaves it, each with the whole days since the
// player registered, sent to the partner at once.
class TorvaneLevelEventController final : public AbstractEventController {
 public:
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, ICommonCachedDataProvider, IDistrictsStorage,
                                  IDistrictsStatsStorage, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  TorvaneLevelEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                              std::shared_ptr<ICommonCachedDataProvider> commonData,
                              std::shared_ptr<IDistrictsStorage> districtsStorage,
                              std::shared_ptr<IDistrictsStatsStorage> districtsStats,
                              std::shared_ptr<IGameLoadState> gameLoadState);
  ~TorvaneLevelEventController() override;

  // Whole days from the registration to `nowUtc`, both in UTC; 0 while the registration is unknown or later.
  static std::int32_t DaysSinceRegistration(engine::DateTime registration, engine::DateTime nowUtc);

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  void OnMapChangingBegun();
  std::int32_t DaysSinceReg() const;

  std::shared_ptr<ICommonCachedDataProvider> _commonData;
  std::shared_ptr<IDistrictsStorage> _districtsStorage;
  std::shared_ptr<IDistrictsStatsStorage> _districtsStats;
  engine::Ref<IGameSessionEvents> _game;
};

}  // namespace Torvane

/*
 * Reports the district funnel from two sources: the global ReachMap play event gives
 * "level_start", and the scene's game object gives "level_complete" when a district change begins.
 * Both add the days since registration, computed by one static function that depends on its
 * arguments alone. Subscriptions are keyed on this object and removed together.
 */
#include "board/analytics/TorvaneLevelEventController.h"

#include <utility>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "platform/AnalyticsParameters.h"

namespace Torvane {

TorvaneLevelEventController::TorvaneLevelEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                         std::shared_ptr<ICommonCachedDataProvider> commonData,
                                                         std::shared_ptr<IDistrictsStorage> districtsStorage,
                                                         std::shared_ptr<IDistrictsStatsStorage> districtsStats,
                                                         std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _commonData(std::move(commonData)),
      _districtsStorage(std::move(districtsStorage)),
      _districtsStats(std::move(districtsStats)) {}

// Called here because the base destructor can no longer reach this class's override.
TorvaneLevelEventController::~TorvaneLevelEventController() { UnsubscribeFromEvents(); }

// The fraction is cut off, not rounded: 47 hours are about 1.96 days and give 1, and 23 hours give
// 0.
std::int32_t TorvaneLevelEventController::DaysSinceRegistration(engine::DateTime registration,
                                                                engine::DateTime nowUtc) {
  // A default-constructed date stands for an unknown registration.
  if (registration == engine::DateTime{}) return 0;
  const engine::DateTime registeredUtc =
      registration.Kind() == engine::DateTimeKind::Utc ? registration : registration.ToUniversalTime();
  const engine::DateTime now = nowUtc.Kind() == engine::DateTimeKind::Utc ? nowUtc : nowUtc.ToUniversalTime();
  const double days = (now - registeredUtc).TotalDays();
  // A registration later than now, as with a device clock set back, gives a negative span and so
  // 0.
  return days > 0 ? static_cast<std::int32_t>(days) : 0;
}

void TorvaneLevelEventController::SubscribeToEvents() {
  MEvent::Subscribe<PlayEvent_ReachMap>(this, [this](const PlayEvent_ReachMap& e) {
    AnalyticsParametersContainer parameters;
    parameters.AddCustomParameter("level", e.mapIndex).AddCustomParameter("days_since_reg", DaysSinceReg());
    AnalyticsEventDispatcher->LogMorrelEvent("level_start", parameters.Parameters, true);
  });
  // With no game in the scene "level_complete" is not sent, while "level_start" still works.
  _game = IGameSessionEvents::FindInScene("TorvaneLevelEventController");
  if (_game) _game->MapChangingBegunEvent().Subscribe(this, &TorvaneLevelEventController::OnMapChangingBegun);
}

void TorvaneLevelEventController::UnsubscribeFromEvents() {
  MEvent::Unsubscribe<PlayEvent_ReachMap>(this);
  // The reference may have emptied with the scene, and then there is nothing to unsubscribe from.
  if (_game) _game->MapChangingBegunEvent().UnsubscribeAll(this);
  _game = {};
}

std::int32_t TorvaneLevelEventController::DaysSinceReg() const {
  return _commonData ? DaysSinceRegistration(_commonData->GetUserCreationDate(), engine::DateTime::UtcNow()) : 0;
}

void TorvaneLevelEventController::OnMapChangingBegun() {
  // Read at the beginning of the change, while the storage still names the district being left;
  // read later, the laps and the level could be those of the next one.
  const std::int32_t district = _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
  const std::int32_t laps = _districtsStats ? _districtsStats->GetLapsCount(district) : 0;
  AnalyticsParametersContainer parameters;
  parameters.AddCustomParameter("level", district)
      .AddCustomParameter("days_since_reg", DaysSinceReg())
      .AddCustomParameter("laps", laps);
  AnalyticsEventDispatcher->LogMorrelEvent("level_complete", parameters.Parameters, true);
}

}  // namespace Torvane

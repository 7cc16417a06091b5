/*
 * Sends an analytics event each time the cache signals a level change, between Initialize and
 * Dispose. The cache serves only as the signal here; the balance parameters are built anew for
 * each event.
 */
#include "platform/LevelUpAnalyticsEventController.h"

#include <utility>

#include "platform/AnalyticsParameters.h"
#include "platform/ICommonCachedDataProvider.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

LevelUpAnalyticsEventController::LevelUpAnalyticsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                                 std::shared_ptr<ICommonCachedDataProvider> cache)
    : _dispatcher(std::move(dispatcher)), _cache(std::move(cache)) {}

LevelUpAnalyticsEventController::~LevelUpAnalyticsEventController() { Dispose(); }

void LevelUpAnalyticsEventController::Initialize() {
  // The flag prevents a second subscription, which would send each event twice. Without a cache it
  // stays false, so Dispose never dereferences the null pointer.
  if (_subscribed || !_cache) return;
  _subscribed = true;
  _cache->CachedLevelChanged().Subscribe(this, &LevelUpAnalyticsEventController::OnLevelChanged);
}

void LevelUpAnalyticsEventController::Dispose() {
  if (_subscribed) _cache->CachedLevelChanged().UnsubscribeAll(this);
  // Clearing the flag makes a repeated Dispose do nothing and lets Initialize subscribe again.
  _subscribed = false;
}

void LevelUpAnalyticsEventController::OnLevelChanged() {
  AnalyticsParametersWithCommonData parameters;
  parameters.Add(AnalyticsParametersDirector::BuildBalanceParameters());
  _dispatcher->LogEvent(EventName, parameters.Parameters);
}

/*
 * Collects accepted rouble changes in the pending storage and turns the stored rows into analytics
 * events. OnRublesChanged is the one writer here, and Economy reaches it through two events.
 * Sending runs through FlushAndClear, called directly when a map change begins or a level changes,
 * and through SendPersistedDataIfAny at subscription and at each new session. Rows carry the
 * district and hero level read when the change arrived, so a late send still reports the original
 * context.
 */
#include "economy/analytics/RublesAggEventController.h"

#include <utility>
#include <vector>

#include "board/IHeroController.h"
#include "board/analytics/IGameSessionEvents.h"
#include "economy/analytics/IRublesAggPendingStorage.h"
#include "economy/currency/Economy.h"
#include "platform/AnalyticsParameters.h"
#include "platform/IGameLoadState.h"
#include "player/IPlayerExperienceController.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "worldmap/districts/IDistrictsStorage.h"

RublesAggEventController::RublesAggEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                   std::shared_ptr<IDistrictsStorage> districtsStorage,
                                                   std::shared_ptr<IPlayerExperienceController> experienceController,
                                                   std::shared_ptr<IRublesAggPendingStorage> pendingStorage,
                                                   std::shared_ptr<IHeroController> heroController,
                                                   std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _districtsStorage(std::move(districtsStorage)),
      _experienceController(std::move(experienceController)),
      _pendingStorage(std::move(pendingStorage)),
      _heroController(std::move(heroController)) {}

// The events hold this object's address, so the handlers have to go before the object does. The
// base destructor could not do it: by then a virtual call no longer reaches this class's override.
RublesAggEventController::~RublesAggEventController() { UnsubscribeFromEvents(); }

void RublesAggEventController::SubscribeToEvents() {
  // Comes before the Economy subscriptions because a new change with the same key would otherwise
  // be merged into a leftover row.
  SendPersistedDataIfAny();
  Economy::OnRublesChange.Subscribe(this, &RublesAggEventController::OnRublesChanged);
  // Both events feed the same sums, so a rouble change has to be reported through one of them;
  // reported through both, it counts twice.
  Economy::OnRublesChangeAggregated.Subscribe(this, &RublesAggEventController::OnRublesChanged);
  _game = IGameSessionEvents::FindInScene("RublesAggEventController");
  if (_game) {
    _game->MapChangingBegunEvent().Subscribe(this, &RublesAggEventController::FlushAndClear);
    _game->NewSessionStartedEvent().Subscribe(this, &RublesAggEventController::SendPersistedDataIfAny);
  }
  if (_experienceController)
    _experienceController->PlayerLevelChanged().Subscribe(this, &RublesAggEventController::OnLevelChanged);
}

void RublesAggEventController::UnsubscribeFromEvents() {
  Economy::OnRublesChange.UnsubscribeAll(this);
  Economy::OnRublesChangeAggregated.UnsubscribeAll(this);
  if (_game) {
    _game->MapChangingBegunEvent().UnsubscribeAll(this);
    _game->NewSessionStartedEvent().UnsubscribeAll(this);
  }
  // Dropping the reference makes a second call, such as the destructor's, skip the session events.
  _game = {};
  if (_experienceController) _experienceController->PlayerLevelChanged().UnsubscribeAll(this);
}

void RublesAggEventController::OnRublesChanged(const RublesDetails& details) {
  // RublesCurrent is the delta, not the balance. A missing mechanic name compares unequal to "Map"
  // and is dropped too.
  if (details.MechanicName != "Map" || details.RublesCurrent == 0) return;
  // District and level are part of the row key, so changes at hero levels 3 and 4 land in separate
  // rows. Without the service the key value is 0.
  const std::int32_t mapNum = _districtsStorage ? _districtsStorage->DistrictIndex() : 0;
  const std::int32_t levelProfile = _heroController ? _heroController->GetCurrentHeroLevel() : 0;
  _pendingStorage->Add(details.GetSpent, details.MechanicName, details.MechanicDetail, mapNum, levelProfile,
                       details.RublesCurrent);
}

void RublesAggEventController::SendPersistedDataIfAny() {
  if (_pendingStorage->GetAll().empty()) return;
  FlushAndClear();
}

void RublesAggEventController::FlushAndClear() {
  // GetAll returns a copy, so the loop does not depend on the storage's own list while events go
  // out.
  for (const RublesAggPendingItem& item : _pendingStorage->GetAll())
    if (item.RublesCurrent != 0)
      SendEvent(item.GetSpent, item.MechanicName, item.MechanicDetail, item.MapNum, item.LevelProfile,
                item.RublesCurrent);
  // Cleared after the whole loop: an exception in SendEvent leaves the rows stored for a later
  // flush.
  _pendingStorage->Clear();
}

// The passed level is not used; LevelProfile comes from the rows.
void RublesAggEventController::OnLevelChanged(std::int32_t) { FlushAndClear(); }

void RublesAggEventController::SendEvent(const std::optional<std::string>& getSpent,
                                         const std::optional<std::string>& mechanicName,
                                         const std::optional<std::string>& mechanicDetail, std::int32_t mapNum,
                                         std::int32_t levelProfile, std::int32_t rublesCurrent) {
  AnalyticsParametersContainer parameters;
  // Rows restored from saved data may lack texts. A missing mechanic name becomes "Map", the one
  // name OnRublesChanged lets through, while getSpent is handed over as it is.
  parameters.AddCustomParameter("GetSpent", getSpent)
      .AddCustomParameter("MechanicName", mechanicName.value_or("Map"))
      .AddCustomParameter("MechanicDetail", mechanicDetail.value_or(""))
      .AddCustomParameter("MapNum", mapNum)
      .AddCustomParameter("LevelProfile", levelProfile)
      .AddCustomParameter("RublesCurrent", rublesCurrent);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

/*
 * Turns game facts into analytics events. Each controller subscribes to its sources in
 * SubscribeToEvents, builds a parameter block when a source fires and hands it to the dispatcher.
 * Sources found in the scene are kept as references, so that unsubscribing reaches the object
 * subscribed to, and the destructors unsubscribe as well. The lap, session and map events carry
 * the balance block; the area and business events gather their own figures from the board and
 * services.
 */
#include "board/analytics/BoardEventControllers.h"

#include <cstdint>
#include <utility>

#include "board/ETileType.h"
#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/MapTile.h"
#include "board/MapTile_Kiosk.h"
#include "core/ETileState.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "goals/quests/IQuestManager.h"
#include "goals/quests/QuestInfoData.h"
#include "platform/AnalyticsParameters.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "worldmap/districts/EMapValueKind.h"
#include "worldmap/districts/IDistrictsStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"

namespace {

// A null status leaves the parameter out altogether. The status is added before the balances,
// which fixes the order of the block.
void SendWithBalances(IAnalyticsEventDispatcher& dispatcher, const char* eventName, const char* status) {
  AnalyticsParametersWithCommonData parameters;
  if (status) parameters.AddCustomParameter("Status", status);
  parameters.Add(AnalyticsParametersDirector::BuildBalanceParameters());
  dispatcher.LogEvent(eventName, parameters.Parameters);
}

}  // namespace

// The names are kept as bare pointers, so they must outlive the controller; the subclasses pass
// literals and static constants. `fact` is a pointer to the member function that returns the event
// to listen to.
GameFactBalanceEventController::GameFactBalanceEventController(
    std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, std::shared_ptr<IGameLoadState> gameLoadState,
    const char* ownerName, const char* eventName, FactOf fact)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _ownerName(ownerName),
      _eventName(eventName),
      _fact(fact) {}

// A controller destroyed while still subscribed would leave the game's event holding a dead
// receiver.
GameFactBalanceEventController::~GameFactBalanceEventController() {
  if (_game) ((*_game).*_fact)().UnsubscribeAll(this);
}

void GameFactBalanceEventController::SubscribeToEvents() {
  // If no game is found, nothing is subscribed and this controller reports nothing until it
  // subscribes again.
  _game = IGameSessionEvents::FindInScene(_ownerName);
  if (_game) ((*_game).*_fact)().Subscribe(this, &GameFactBalanceEventController::OnFact);
}

void GameFactBalanceEventController::UnsubscribeFromEvents() {
  if (_game) ((*_game).*_fact)().UnsubscribeAll(this);
  // Dropping the reference makes a later unsubscribe, such as the destructor's, skip the game.
  _game = {};
}

void GameFactBalanceEventController::OnFact() { SendWithBalances(*AnalyticsEventDispatcher, _eventName, nullptr); }

LapEventController::LapEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : GameFactBalanceEventController(std::move(dispatcher), std::move(gameLoadState), "LapEventController", EventName,
                                     &IGameSessionEvents::LapCompletedEvent) {}

StatsSessionStartEventController::StatsSessionStartEventController(
    std::shared_ptr<IAnalyticsEventDispatcher> dispatcher, std::shared_ptr<IGameLoadState> gameLoadState)
    : GameFactBalanceEventController(std::move(dispatcher), std::move(gameLoadState),
                                     "StatsSessionStartEventController", EventName,
                                     &IGameSessionEvents::NewSessionStartedEvent) {}

MapEventController::MapEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

// In a destructor the call resolves to this class's own override. References already cleared by an
// earlier unsubscribe are skipped.
MapEventController::~MapEventController() { UnsubscribeFromEvents(); }

// Three independent sources feed the one event and differ in its status: the play event for
// arrival, the quest manager for the unlock and the game for departure. If the quest manager or
// the game is absent, the others still report.
void MapEventController::SubscribeToEvents() {
  MEvent::Subscribe<PlayEvent_ReachMap>(this, [this](const PlayEvent_ReachMap&) { Send("StartThisMap"); });
  if (IQuestManager* quests = engine::Object::FindObjectOfType<IQuestManager>(true)) {
    // The manager may offer no event; it is remembered only once there is one to subscribe to, so
    // unsubscribing has a matching target.
    if (auto* activated = quests->QuestActivatedEvent()) {
      _questManager = engine::Ref<IQuestManager>(quests);
      activated->Subscribe(this, &MapEventController::OnQuestActivated);
    }
  }
  _game = IGameSessionEvents::FindInScene("MapEventController");
  if (_game) _game->MapChangingBegunEvent().Subscribe(this, &MapEventController::OnMapChangingBegun);
}

void MapEventController::UnsubscribeFromEvents() {
  MEvent::Unsubscribe<PlayEvent_ReachMap>(this);
  if (_questManager)
    if (auto* activated = _questManager->QuestActivatedEvent()) activated->UnsubscribeAll(this);
  _questManager = {};
  if (_game) _game->MapChangingBegunEvent().UnsubscribeAll(this);
  _game = {};
}

void MapEventController::Send(const char* status) { SendWithBalances(*AnalyticsEventDispatcher, EventName, status); }

// Quests with another goal are ignored and leave the remembered id alone. Activations A, A send
// one report, while A, B, A send three, since just the last id is compared.
void MapEventController::OnQuestActivated(const QuestInfoData& quest) {
  if (quest.Goal().type != EEventTrackerType::ReachMap) return;
  if (quest.Id() != _lastUnlockQuestId) Send("UnlockNextMap");
  // Not reset on unsubscribing, so a repeat of the same quest after a new subscription is still
  // dropped.
  _lastUnlockQuestId = quest.Id();
}

void MapEventController::OnMapChangingBegun() { Send("FinishThisMap"); }

StatsAreaEventController::StatsAreaEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                   std::shared_ptr<IDistrictsStorage> districtsStorage,
                                                   std::shared_ptr<IMapsBalanceStorage> mapsBalanceStorage,
                                                   std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)),
      _districtsStorage(std::move(districtsStorage)),
      _mapsBalanceStorage(std::move(mapsBalanceStorage)) {}

StatsAreaEventController::~StatsAreaEventController() { UnsubscribeFromEvents(); }

void StatsAreaEventController::SubscribeToEvents() {
  _game = IGameSessionEvents::FindInScene("StatsAreaEventController");
  if (_game) _game->MapChangingBegunEvent().Subscribe(this, &StatsAreaEventController::OnMapChangingBegun);
}

void StatsAreaEventController::UnsubscribeFromEvents() {
  if (_game) _game->MapChangingBegunEvent().UnsubscribeAll(this);
  _game = {};
}

// Counts the board's tiles at the moment the change begins, so it relies on the old district's
// tiles still being on the board. A missing board, game or storage does not stop the report: the
// figures concerned stay 0.
void StatsAreaEventController::OnMapChangingBegun() {
  std::int32_t kioskAcquired = 0, kioskCount = 0, businessAcquired = 0, businessCount = 0;
  if (const MapBehaviour* board = MapBehaviour::inst())
    for (const MapTile* tile : board->tiles) {
      // The list may hold null entries, which count as no tile.
      if (!tile) continue;
      const bool acquired = tile->GetTileState() == ETileState::Acquired;
      if (tile->type() == ETileType::Trade) {
        // The total takes in kiosks of whatever state, so five kiosks with two acquired report 2
        // and 5; businesses are counted the same way.
        ++kioskCount;
        kioskAcquired += acquired ? 1 : 0;
      } else if (tile->type() == ETileType::Business) {
        ++businessCount;
        businessAcquired += acquired ? 1 : 0;
      }
    }
  // Just the first currency's amount is reported; an income in further currencies does not show
  // here.
  const std::int32_t roundIncomeMax = Game::inst ? Game::inst->GetRoundIncomeMax(false).GetFirstCurrency().amount : 0;
  std::int32_t totalRubs = 0;
  // Both storages are needed: one gives the district's index, the other the total stored under it.
  if (_mapsBalanceStorage && _districtsStorage)
    _mapsBalanceStorage->TryGetValue(EMapValueKind::TotalRubs, _districtsStorage->DistrictIndex(), totalRubs);
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("KioskAcquired", kioskAcquired)
      .AddCustomParameter("KioskCount", kioskCount)
      .AddCustomParameter("BusinessAcquired", businessAcquired)
      .AddCustomParameter("BusinessCount", businessCount)
      .AddCustomParameter("RoundIncomeMax", roundIncomeMax)
      .AddCustomParameter("TotalRubsPerMap", totalRubs);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

GetBusinessEventController::GetBusinessEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                                       std::shared_ptr<IGameLoadState> gameLoadState)
    : AbstractEventController(std::move(dispatcher), std::move(gameLoadState)) {}

GetBusinessEventController::~GetBusinessEventController() { UnsubscribeFromEvents(); }

// Buying and conquering a kiosk share the detail "Kiosk" and are told apart by the status, "buy"
// or "fight".
void GetBusinessEventController::SubscribeToEvents() {
  MEvent::Subscribe<PlayEvent_BuyBusiness>(
      this, [this](const PlayEvent_BuyBusiness& e) { Send(e.tileID, "Business", "buy"); });
  MEvent::Subscribe<PlayEvent_BuyKiosk>(this, [this](const PlayEvent_BuyKiosk& e) { Send(e.tileID, "Kiosk", "buy"); });
  MEvent::Subscribe<PlayEvent_ConquereKiosk>(
      this, [this](const PlayEvent_ConquereKiosk& e) { Send(e.tileID, "Kiosk", "fight"); });
}

void GetBusinessEventController::UnsubscribeFromEvents() {
  MEvent::Unsubscribe<PlayEvent_BuyBusiness>(this);
  MEvent::Unsubscribe<PlayEvent_BuyKiosk>(this);
  MEvent::Unsubscribe<PlayEvent_ConquereKiosk>(this);
}

// Gathers both strengths when the event arrives and sends the report even if neither can be found,
// with 0 in their place.
void GetBusinessEventController::Send(const std::string& tileId, const char* mechanicDetail, const char* status) {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto common = locator ? locator->Get<ICommonCachedDataProvider>() : nullptr;
  const std::int32_t powerPlayer = common ? common->GetAnalyticCommonData().Power : 0;
  std::int32_t powerEnemy = 0;
  // The view makes this a comparison of text, not of pointers. The enemy's strength stays 0 for a
  // business, without a board, when the id leads to no kiosk, and when the kiosk has no gang or
  // one of type None. Callers must pass exactly "Kiosk" for the lookup to happen.
  if (std::string_view(mechanicDetail) == "Kiosk")
    if (const MapBehaviour* board = MapBehaviour::inst())
      if (const auto* kiosk = dynamic_cast<const MapTile_Kiosk*>(board->GetTile(tileId)))
        if (const auto gang = kiosk->GetMobData(); gang && gang->type != EFightType::None) powerEnemy = gang->eDPS();
  AnalyticsParametersWithCommonData parameters;
  parameters.AddCustomParameter("MechanicDetail", mechanicDetail)
      .AddCustomParameter("ObjectName", tileId)
      .AddCustomParameter("PowerEnemy", powerEnemy)
      .AddCustomParameter("PowerPlayer", powerPlayer)
      .AddCustomParameter("Status", status);
  AnalyticsEventDispatcher->LogEvent(EventName, parameters.Parameters);
}

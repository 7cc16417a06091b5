/*
 * Turns calendar events, fight intros and enemy defeats into changes of the saved league run.
 * Initialize subscribes to the calendar and the defeats at once, while the intro subscription
 * waits in a coroutine until the game is ready. The run's state lives in the storage, not in this
 * object, so a run loaded from the save carries on without a new start event. Unsubscribe undoes
 * all subscriptions and serves Initialize, Dispose and the destructor.
 */
#include "features/streetking/StreetKingEventController.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

StreetKingEventController::StreetKingEventController(std::shared_ptr<IStreetKingEventStorage> storage,
                                                     std::shared_ptr<IStreetKingEventParamsProvider> params,
                                                     std::shared_ptr<IEventsCalendarController> calendar,
                                                     std::shared_ptr<IBotsController> bots,
                                                     std::shared_ptr<IFightIntroSignal> intro,
                                                     std::shared_ptr<IGameReadiness> readiness)
    : _storage(std::move(storage)),
      _params(std::move(params)),
      _calendar(std::move(calendar)),
      _bots(std::move(bots)),
      _intro(std::move(intro)),
      _readiness(std::move(readiness)) {}

StreetKingEventController::~StreetKingEventController() { Unsubscribe(); }

void StreetKingEventController::Initialize() {
  // Drops earlier subscriptions first, so a second Initialize does not make one defeat count
  // twice.
  Unsubscribe();
  // A fresh source for each Initialize: a hook still waiting from an earlier call holds the old,
  // cancelled token and stops there.
  _lifetime = std::make_unique<engine::CancellationTokenSource>();
  _startedToken = _calendar->OnEventStarted().Subscribe([this](const std::string& id) { OnEventStarted(id); });
  _completedToken = _calendar->OnEventCompleted().Subscribe([this](const std::string& id) { OnEventEnded(id); });
  _cancelledToken = _calendar->OnEventCancelled().Subscribe([this](const std::string& id) { OnEventEnded(id); });
  MEvent::Subscribe<PlayEvent_EnemyDefeat>(this, [this](const PlayEvent_EnemyDefeat& e) { OnEnemyDefeated(e); });
  _subscribedToDefeats = true;
  engine::Task<> hook = HookIntroWhenReady(this, _lifetime->Token());
  hook.Forget();
}

void StreetKingEventController::Dispose() { Unsubscribe(); }

// Can be called repeatedly: each token, pointer and flag is reset after use, so a second pass
// finds nothing to release.
void StreetKingEventController::Unsubscribe() {
  // Cancelled before the source is released, so that the waiting hook, which holds its own copy of
  // the token, sees the cancellation and leaves this object alone.
  if (_lifetime) _lifetime->Cancel();
  _lifetime.reset();
  if (_startedToken) _calendar->OnEventStarted().Unsubscribe(_startedToken);
  if (_completedToken) _calendar->OnEventCompleted().Unsubscribe(_completedToken);
  if (_cancelledToken) _calendar->OnEventCancelled().Unsubscribe(_cancelledToken);
  _startedToken = _completedToken = _cancelledToken = 0;
  // Both are set only once the hook has run to its end; before that there is no intro subscription
  // to remove.
  if (_introEvent && _introToken) _introEvent->Unsubscribe(_introToken);
  _introEvent = nullptr;
  _introToken = 0;
  if (_subscribedToDefeats) MEvent::Unsubscribe<PlayEvent_EnemyDefeat>(this);
  _subscribedToDefeats = false;
}

engine::Task<> StreetKingEventController::HookIntroWhenReady(StreetKingEventController* self,
                                                             engine::CancellationToken token) {
  // The game root raises the intros; it exists once the game is ready. The token is tested before `self`
  // is touched: a cancelled wait may outlive the controller.
  IGameReadiness* readiness = self->_readiness.get();
  // Without a readiness service there is nothing to wait for and the hook goes straight on.
  if (readiness && !readiness->IsGameReady()) {
    try {
      // Named before it is awaited: GCC 12 destroys the temporaries of a co_await expression inside a try
      // block twice.
      engine::Task<> ready = engine::WaitUntil([readiness] { return readiness->IsGameReady(); }, token);
      co_await ready;
    } catch (const engine::OperationCanceled&) {
      co_return;
    }
  }
  // The token must stay the left operand: `||` stops there when cancelled, and `self` is not read.
  if (token.IsCancellationRequested() || !self->_intro) co_return;
  self->_introEvent = self->_intro->FightIntroStarted();
  if (!self->_introEvent) {
    engine::Log::Warning("[StreetKingEventController] No fight intro signal; each fight's points are not reset.");
    co_return;
  }
  self->_introToken = self->_introEvent->Subscribe([self] { self->OnFightIntroStarted(); });
}

std::int32_t StreetKingEventController::GetPointsEarnedThisFight() const { return _storage->PointsThisFight(); }

// Needs the saved run, the configured id and the calendar to agree. With a saved run of "a" and a
// configuration that now names "b", the answer is false and defeats add no points, though the run
// stays saved.
bool StreetKingEventController::IsScoringActive() const {
  const std::string& configured = _params->GetParams().EventId;
  if (_storage->ActiveEventId().empty() || _storage->ActiveEventId() != configured) return false;
  for (const std::string& id : _calendar->GetActiveEventIds())
    if (id == configured) return true;
  return false;
}

void StreetKingEventController::OnEventStarted(const std::string& eventId) {
  const StreetKingEventParamsData& params = _params->GetParams();
  // A start that arrives while a run is saved is ignored, whichever event that run belongs to,
  // which keeps its points and rivals.
  if (eventId != params.EventId || !_storage->ActiveEventId().empty()) return;
  // Must precede SetBotIds, because StartRun empties the bot list.
  _storage->StartRun(eventId);
  std::vector<std::string> botIds;
  for (std::int32_t i = 0; i < params.BotCount; ++i) {
    const auto botId = _bots->CreateBot(eventId, params.BotGroup, params.GoalProgress, nullptr, nullptr);
    // A failed creation leaves no gap in the list: with BotCount 5 and two failures, three ids are
    // stored and the warning reads "3 of 5".
    if (!botId) continue;
    _bots->SetBotUpdatesEnabled(*botId, true);
    botIds.push_back(*botId);
  }
  if (static_cast<std::int32_t>(botIds.size()) < params.BotCount)
    engine::Log::Warning(fmt::format("[StreetKingEventController] {0} of {1} rivals of group {2} were made.",
                                     botIds.size(), params.BotCount, params.BotGroup));
  _storage->SetBotIds(std::move(botIds));
  engine::Log::Info("[StreetKingEventController] League run " + eventId + " started.");
}

void StreetKingEventController::OnEventEnded(const std::string& eventId) {
  // Compared with the saved id rather than the configured one, so a run can still be closed after
  // the configuration has changed. The empty check matters because without a run the saved id is
  // empty too and would match.
  if (eventId.empty() || eventId != _storage->ActiveEventId()) return;
  // Before Clear, since the ids of the bots to remove come from the storage.
  RemoveBots();
  _storage->Clear();
  engine::Log::Info("[StreetKingEventController] League run " + eventId + " ended.");
}

void StreetKingEventController::RemoveBots() {
  for (const std::string& botId : _storage->BotIds()) _bots->RemoveBot(botId);
}

void StreetKingEventController::OnFightIntroStarted() { _storage->ResetPointsThisFight(); }

void StreetKingEventController::OnEnemyDefeated(const PlayEvent_EnemyDefeat& defeat) {
  if (defeat.defeatedCount < 1 || !IsScoringActive()) return;
  // Points go in first so that the rivals are measured against the new total: with 7 run points
  // and 2 enemies defeated, they receive 9, not 2.
  _storage->AddPoints(defeat.defeatedCount);
  _bots->ProcessPlayerProgress(_storage->ActiveEventId(), _storage->RunPoints());
}

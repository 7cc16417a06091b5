/*
 * Starting an event funnels into CreateGameEvent, whether the row comes from the forced queue, a
 * weighted pick, an id or a goods-price sweep. That method clones the row's template, and lap
 * events also go into activeEvents and the saved storage, while one-off events just act and are
 * gone. OnLapCompleted counts the running copies down, ends those at zero and may then generate a
 * new one. The list and the storage are meant to agree, so an ending goes through RemoveEvent,
 * which updates both. LoadEvents is the exception: it ends the copies but reads the saved entries
 * again to rebuild the list.
 */
#include "board/GameEventManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/Game.h"
#include "board/GoodsManager.h"
#include "board/IBoardHud.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/IEventsDataProvider.h"
#include "board/events/IGameEventsStorage.h"
#include "core/IPlayerStatsStorage.h"
#include "core/MRandom.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "platform/MSound.h"

namespace {

constexpr const char* kName = "GameEventManager";

}  // namespace

std::shared_ptr<IGameEventsStorage> GameEventManager::Storage() { return LocatedService<IGameEventsStorage>(); }
std::shared_ptr<IEventsDataProvider> GameEventManager::Rows() { return LocatedService<IEventsDataProvider>(); }

void GameEventManager::Init() {
  _instance = this;
  // The token is kept because OnDestroy needs it to unsubscribe.
  if (Game* game = Game::inst.get()) _lapToken = game->OnLapCompletedEvent.Subscribe(this, &GameEventManager::OnLapCompleted);
  OnInit();
  // The storage is remembered, not looked up again later, so that OnDestroy unsubscribes from the
  // same object that took the subscription even if the locator has changed by then. The first load
  // above runs before this subscription exists.
  _subscribedStorage = Storage();
  if (_subscribedStorage) _modelToken = _subscribedStorage->OnModelUpdated().Subscribe(this, &GameEventManager::OnInit);
}

void GameEventManager::OnDestroy() {
  if (_subscribedStorage) _subscribedStorage->OnModelUpdated().Unsubscribe(_modelToken);
  _subscribedStorage = nullptr;
  if (Game* game = Game::inst.get()) game->OnLapCompletedEvent.Unsubscribe(_lapToken);
  // Cleared only when it still points here: if another manager has run Init since, that one stays
  // the instance.
  if (_instance.get() == this) _instance = nullptr;
}

void GameEventManager::OnInit() {
  LoadEvents();
  DrawHudEvents();
}

void GameEventManager::DrawHudEvents() {
  if (const auto ui = LocatedService<IBoardHud>()) ui->DrawGameEvents();
}

std::shared_ptr<GameEventSO> GameEventManager::FindTemplate(const std::string& subtype) const {
  for (const auto& candidate : gameEventTemplates)
    if (candidate && candidate->name == subtype) return candidate;
  return nullptr;
}

// Dereferences each entry unchecked, so activeEvents must never hold a null.
bool GameEventManager::IsRunning(std::int32_t id) const {
  return std::any_of(activeEvents.begin(), activeEvents.end(), [id](const auto& event) { return event->id() == id; });
}

// The checks come first and have no side effects beyond a log line, so a false result means no
// sound was played, nothing was saved and the list is unchanged. A null row or an unknown subtype
// is refused silently; an unavailable or already running event is logged.
bool GameEventManager::CreateGameEvent(const std::shared_ptr<GameEventInfoData>& info) {
  if (!info) return false;
  const auto eventTemplate = FindTemplate(info->EventSubtype());
  if (!eventTemplate) return false;
  if (!eventTemplate->IsAvailable(*info)) {
    engine::Log::Error(fmt::format("[{0}]: Event {1} is not available!", kName, info->EventID()));
    return false;
  }
  // A second copy of a running lap row would share its saved entry and apply its change twice.
  if (info->EventType() == EGameEventType::Lap && IsRunning(info->EventID())) {
    engine::Log::Error(fmt::format("[{0}]: Event {1} is already running!", kName, info->EventID()));
    return false;
  }
  // The template is shared by every row of its subtype, so the row and the lap count are written
  // to a clone and the template stays untouched.
  auto copy = eventTemplate->Clone();
  copy->eventInfo = info;
  copy->setLapCount(info->DurationInLaps());
  MSound::Play(info->EventImpact() == EGameEventImpact::Bad ? negativeSoundRef : positiveSoundRef);
  if (info->EventType() == EGameEventType::Lap) {
    engine::Log::Info(fmt::format("GameEventManager: New lap event: {0}", info->EventID()));
    // CreateEventData is called after the row and the lap count are set on the copy, and before
    // OnStart.
    if (auto storage = Storage()) storage->SetEvent(info->EventID(), copy->CreateEventData());
    activeEvents.push_back(copy);
    DrawHudEvents();
  } else {
    engine::Log::Info(fmt::format("GameEventManager: New event: {0}", info->EventID()));
  }
  // A lap event is already in activeEvents here, so a lookup made during OnStart finds it. A
  // one-off event is held by this function's local pointer alone.
  copy->OnStart(true);
  return true;
}

// Callers forget the returned task, so standard exceptions are caught and logged here. A false
// result from the queue does not end the call: a forced event waiting for the other type still
// lets this type get its weighted pick.
engine::Task<> GameEventManager::GenerateGameEvent(EGameEventType eventType) {
  try {
    if (TryPlayEventFromQueue(eventType)) co_return;
    const auto candidates = GetAvailableEventInfos(eventType);
    if (candidates.empty()) {
      engine::Log::Info("GameEventManager: No events to fire!");
      co_return;
    }
    const auto pick = MRandom::WeightedRandom(candidates);
    if (!pick) {
      engine::Log::Error("[GameEventManager]: Can't generate game event!");
      co_return;
    }
    CreateGameEvent(pick);
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("[{0}] The event generation failed: {1}", kName, error.what()));
  }
}

// Bypasses the queue and the weights. An unknown id is ignored without a log line; the template's
// own check and the running check still follow in CreateGameEvent.
void GameEventManager::GenerateGameEvent(std::int32_t id) {
  const auto rows = Rows();
  const auto row = rows ? rows->GetEventInfoByID(id) : nullptr;
  if (!row) return;
  if (row->IsAvailable()) {
    CreateGameEvent(row);
    return;
  }
  engine::Log::Error(fmt::format("[{0}]: Event {1} is not available!", kName, id));
}

// Looks at the first waiting id and no further. With a lap event 12 ahead of a one-off event 7, a
// one-off request finds 12, leaves it in place and returns false; 7 gets its turn once 12 is off
// the queue. The row is searched in AllEvents, so the provider's availability filter does not
// apply to a forced event.
bool GameEventManager::TryPlayEventFromQueue(EGameEventType eventType) {
  const auto storage = Storage();
  std::int32_t id = -1;
  if (!storage || !storage->TryGetFirstWaitedEventId(id)) return false;
  engine::Log::Info(fmt::format("{0}: Have force pushed event: {1}", kName, id));
  std::shared_ptr<GameEventInfoData> row;
  if (const auto rows = Rows())
    for (const auto& candidate : rows->AllEvents())
      if (candidate->EventID() == id) {
        row = candidate;
        break;
      }
  // An id that can never start would hold the queue for good: it is dropped.
  if (!row || !FindTemplate(row->EventSubtype())) {
    engine::Log::Error(fmt::format("{0}: Have force pushed event: {1}, but even doesn't available or not match type {2})",
                                   kName, id, engine::Enum::ToString(eventType)));
    // After the drop the false result sends the caller on to a weighted pick in the same call.
    storage->EventDequeue(id);
    return false;
  }
  if (row->EventType() != eventType) {
    engine::Log::Info(fmt::format("{0}: Have waited event {1}, but event have type {2}, when required type is {3}", kName,
                                  id, engine::Enum::ToString(row->EventType()), engine::Enum::ToString(eventType)));
    return false;
  }
  // Only a start takes the id off the queue; otherwise it waits for the next generation.
  if (!CreateGameEvent(row)) return false;
  storage->EventDequeue(id);
  return true;
}

// Applies the same template and running checks as CreateGameEvent before the draw, so that the one
// pick is not spent on a row that would then be refused.
std::vector<std::shared_ptr<GameEventInfoData>> GameEventManager::GetAvailableEventInfos(EGameEventType eventType) const {
  std::vector<std::shared_ptr<GameEventInfoData>> rows;
  const auto provider = Rows();
  if (!provider) return rows;
  for (const auto& row : provider->GetAvailableEvents(eventType)) {
    const auto eventTemplate = FindTemplate(row->EventSubtype());
    if (!eventTemplate || !eventTemplate->IsAvailable(*row)) continue;
    if (IsRunning(row->EventID())) continue;
    rows.push_back(row);
  }
  return rows;
}

void GameEventManager::GenerateAllWarehouseEvent(EGameEventImpact impact, bool isSell) {
  const auto goods = GoodsManager::GetMapGoods();
  if (goods.empty()) return;
  const auto provider = Rows();
  if (!provider) return;
  // This text has to match the rows' subtype and also the name of a template, since
  // CreateGameEvent finds the template by it.
  const char* subtype = isSell ? "ChangeSellPrice" : "ChangePurchasePrice";
  for (const auto& row : provider->AllEvents()) {
    if (row->EventSubtype() != subtype || row->EventImpact() != impact) continue;
    const auto& args = row->Args();
    const bool named = std::any_of(goods.begin(), goods.end(), [&](const MapGoods& g) {
      return std::find(args.begin(), args.end(), g.goodsID) != args.end();
    });
    // Each matching row is started, not one drawn among them. A refused row does not stop the
    // loop.
    if (named) CreateGameEvent(row);
  }
}

// Nothing starts here: the id waits until a generation of its own type reaches it.
void GameEventManager::ForcePushEvent(std::int32_t eventId) {
  if (auto storage = Storage()) storage->EventToQueue(eventId);
}

void GameEventManager::OnLapCompleted() {
  // A copy with 3 laps left goes 3, 2, 1, 0 and ends at the third completed lap. The loops walk a
  // copy of the list because RemoveEvent erases from activeEvents, which would invalidate the
  // iteration.
  for (const auto& event : std::vector(activeEvents)) event->setLapCount(std::max(0, event->lapCount() - 1));
  for (const auto& event : std::vector(activeEvents))
    if (event->lapCount() == 0) RemoveEvent(event);
  const auto stats = LocatedService<IPlayerStatsStorage>();
  const std::int32_t laps = stats ? stats->GetStat(EPlayerStatInt::TotalLaps) : 0;
  // The countdown and the removals are done by now, so a new event does not lose a lap at once,
  // and one that has just ended may be drawn again. At 10 laps the remainder is 0 and an event is
  // generated; at 7 it is 2 and only the flag causes one.
  if (laps % 5 == 0 || shouldGenerateLapEvent) {
    shouldGenerateLapEvent = false;
    auto generation = GenerateGameEvent(EGameEventType::Lap);
    generation.Forget();
  }
  DrawHudEvents();
}

void GameEventManager::WipeLapEvents() {
  RemoveAllActiveEvents();
  DrawHudEvents();
}

// OnEnd runs while the copy is still listed. The argument must not refer to an element of
// activeEvents itself, because the erase shifts the elements and the reference is used afterwards;
// the callers here pass pointers from a copied list.
void GameEventManager::EndCopy(const std::shared_ptr<GameEventSO>& copy) {
  copy->OnEnd();
  std::erase(activeEvents, copy);
  copy->destroyed = true;
}

void GameEventManager::RemoveEvent(const std::shared_ptr<GameEventSO>& endingEvent) {
  if (!endingEvent) return;
  EndCopy(endingEvent);
  if (auto storage = Storage()) storage->RemoveEvent(endingEvent->id());
}

void GameEventManager::RemoveAllActiveEvents() {
  for (const auto& event : std::vector(activeEvents)) RemoveEvent(event);
}

void GameEventManager::LoadEvents() {
  // The copies end here but their saved entries stay: they are what the reload rebuilds from.
  for (const auto& event : std::vector(activeEvents)) EndCopy(event);
  const auto storage = Storage();
  const auto rows = Rows();
  if (!storage) return;
  // The provider of rows has to be registered before this runs: without it no entry passes the
  // check below and each is removed from the save.
  for (const std::int32_t id : storage->AllIds()) {
    std::shared_ptr<GameEventModel> model;
    storage->TryGetEvent(id, model);
    std::shared_ptr<GameEventInfoData> row;
    std::shared_ptr<GameEventSO> eventTemplate;
    // An entry survives only if its id agrees with its key, the row still exists under the saved
    // subtype, the row is a lap event and a template has that name. The assignment in the last
    // condition is reached only when the others hold, and it leaves the template ready for the
    // clone below.
    const bool kept = model && model->EventID == id && rows && rows->TryGetEventInfo(id, model->EventSubtype, row) &&
                      row->EventType() == EGameEventType::Lap && (eventTemplate = FindTemplate(model->EventSubtype));
    if (!kept) {
      storage->RemoveEvent(id);
      continue;
    }
    auto copy = eventTemplate->Clone();
    copy->eventInfo = row;
    activeEvents.push_back(std::move(copy));
  }
}

/*
 * Keeps the saved state of a running event in the events storage under its row's id, and carries
 * the default behaviour of the event kinds. An entry that is missing is built from the row, stored
 * and returned, so even reading the lap count can write to the storage. A copy without a row works
 * under id 0. Starting an event with its window wraps the copy in window data and hands it to the
 * board HUD.
 */
#include "board/events/GameEventSO.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/IBoardHud.h"
#include "board/events/GameEventWindowData.h"
#include "board/events/IEventsLocalizationProvider.h"
#include "board/events/IGameEventsStorage.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"

namespace game_event_detail {

std::shared_ptr<IGameEventsStorage> Storage() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IGameEventsStorage>() : nullptr;
}

void WarnCreated(std::int32_t id, const char* modelName) {
  engine::Log::Warning(fmt::format("event {0} as {1} not found and was created", id, modelName));
}

void Store(std::int32_t id, std::shared_ptr<GameEventModel> model) {
  if (auto storage = Storage()) storage->SetEvent(id, std::move(model));
}

std::shared_ptr<GameEventModel> Stored(std::int32_t id) {
  std::shared_ptr<GameEventModel> model;
  if (auto storage = Storage()) storage->TryGetEvent(id, model);
  return model;
}

}  // namespace game_event_detail


// The lap counter sits in the base model, so an entry of any class will do here. Without a storage
// the created model is kept nowhere and the next call makes another.
std::shared_ptr<GameEventModel> GameEventSO::SavedModelOfAnyClass() const {
  if (auto stored = game_event_detail::Stored(id())) return stored;
  game_event_detail::WarnCreated(id(), "GameEventModel");
  auto created = CreateEventData();
  game_event_detail::Store(id(), created);
  return created;
}

std::int32_t GameEventSO::lapCount() const {
  return SavedModelOfAnyClass()->LapsLeft();
}

void GameEventSO::setLapCount(std::int32_t value) {
  auto model = SavedModelOfAnyClass();
  model->LapCount = value;
  game_event_detail::Store(id(), model);
}

// The kind picks the model's class, and the shared fields are filled here. Without a row they keep
// their defaults: id 0 and 0 laps.
std::shared_ptr<GameEventModel> GameEventSO::CreateEventData() const {
  auto model = CreateEventDataInner();
  if (eventInfo) {
    model->EventSubtype = eventInfo->EventSubtype();
    model->EventID = eventInfo->EventID();
    model->LapCount = eventInfo->DurationInLaps();
  }
  return model;
}

void GameEventSO::CheckValueRange(GameEventInfoData& info) {
  // A bound of -0.95 passes, while -1 and -3 both become -0.9.
  if (info.MinValue() > -1.0f) return;
  engine::Log::Warning(fmt::format("Game Event {0} has an invalid min value: {1}! Resetting to -0.9...",
                                   info.EventSubtype(), info.MinValue()));
  info.SetMinValue(-0.9f);
}

void GameEventSO::OnStart(bool showWindow) {
  if (!showWindow) return;
  if (!eventInfo) {
    engine::Log::Error("Event info is null for " + name);
    return;
  }
  auto data = std::make_shared<GameEventWindowData>();
  // The copy must already be owned by a shared_ptr, or this call throws.
  data->gameEvent = shared_from_this();
  if (const auto ui = LocatedService<IBoardHud>()) ui->OpenGameEventScreen(std::move(data));
}

bool GameEventSO::IsAvailable(GameEventInfoData&) const {
  return true;
}

std::string GameEventSO::GetDescription() const {
  auto* locator = ServiceLocator::Instance();
  const auto texts = locator ? locator->Get<IEventsLocalizationProvider>() : nullptr;
  if (!texts || !eventInfo) return {};
  return texts->LocalizeEvent(eventInfo->LocalizationKey());
}

bool GameEventSO::ContainsArg(const std::string& arg) const {
  if (!eventInfo) return false;
  const auto& args = eventInfo->Args();
  return std::find(args.begin(), args.end(), arg) != args.end();
}

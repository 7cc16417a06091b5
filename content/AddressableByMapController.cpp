/*
 * Waits until a game exists and is ready, notes its district and subscribes to its map changes;
 * each real change then releases the old district and afterwards purges unused assets. The
 * coroutines are static and own what they use, so the controller may be destroyed while they are
 * waiting. The localization methods stand apart from this and pass the current district's labels
 * to the remote assets manager.
 */
#include "content/AddressableByMapController.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

AddressableByMapController::AddressableByMapController(std::shared_ptr<IAddressablesMapLoadController> mapLoad,
                                                       std::shared_ptr<IAddressableSettingsDataProvider> settings,
                                                       std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                                       engine::di::Lazy<IDistrictContentContext> districts)
    : _mapLoad(std::move(mapLoad)),
      _settings(std::move(settings)),
      _remoteAssets(std::move(remoteAssets)),
      _districts(std::move(districts)) {}

// Writes null into the shared cell, which a set-up that is still waiting also holds; that is how
// it learns to stop.
AddressableByMapController::~AddressableByMapController() { *_self = nullptr; }

void AddressableByMapController::Initialize() {
  engine::Task<> setUp = DelayedSetUpAsync(_self);
  setUp.Forget();
}

engine::Task<> AddressableByMapController::DelayedSetUpAsync(std::shared_ptr<AddressableByMapController*> self) {
  const std::shared_ptr<IDistrictContentContext> districts = (*self)->_districts.Value();
  if (!districts->GameExists()) {
    // The wait also ends once the controller is gone; otherwise it would go on polling for a game
    // nobody needs.
    engine::Wait exists = engine::WaitUntil([self, districts] { return !*self || districts->GameExists(); });
    co_await exists;
  }
  if (!districts->IsGameReady()) {
    engine::Wait ready = engine::WaitUntil([self, districts] { return !*self || districts->IsGameReady(); });
    co_await ready;
  }
  // Read again after the waits, during which the controller may have been destroyed. Nothing below
  // suspends, so the pointer holds to the end.
  AddressableByMapController* controller = *self;
  if (!controller) co_return;
  controller->_currentMapId = districts->DistrictIndex();
  if (engine::Event<>* changed = districts->MapChanged()) {
    controller->_subscribed = changed;
    controller->_subscription = changed->Subscribe([controller] { controller->OnMapChanged(); });
  }
}

// Moving from 2 to 3 releases 2. An event with an unchanged index does nothing, and a negative
// previous index is only replaced, as it names no district to release.
void AddressableByMapController::OnMapChanged() {
  const std::int32_t next = _districts.Value()->DistrictIndex();
  if (next == _currentMapId) return;
  const std::int32_t previous = _currentMapId;
  _currentMapId = next;
  if (previous < 0) return;
  engine::Log::Info(fmt::format("[{0}] Выгружаем предыдущий район {1} после входа в {2}.",
                                "AddressableByMapController", previous, next));
  engine::Task<> release = ReleaseThenPurgeAsync(_mapLoad, _districts.Value(), previous);
  release.Forget();
}

engine::Task<> AddressableByMapController::ReleaseThenPurgeAsync(std::shared_ptr<IAddressablesMapLoadController> mapLoad,
                                                                 std::shared_ptr<IDistrictContentContext> districts,
                                                                 std::int32_t previous) {
  engine::Task<> release = mapLoad->ReleaseAssets(previous);
  // The purge must wait for the release, because assets that are still held do not count as
  // unused.
  co_await release;
  districts->PurgeUnusedAssets("map_changed");
}

void AddressableByMapController::Dispose() {
  // The event lives on the game: only the game subscribed to is still there to unsubscribe from.
  if (_subscribed && _districts.Value()->MapChanged() == _subscribed) _subscribed->Unsubscribe(_subscription);
  // Makes a second Dispose do nothing.
  _subscribed = nullptr;
}

// The answer is worked out at once and returned as a finished task.
engine::Task<bool> AddressableByMapController::IsResourceLocalizationReady(std::string languageCode) {
  const bool ready =
      _remoteAssets->IsGroupLoaded(_settings->GetLocalizedLabelByLanguage(_districts.Value()->DistrictIndex(), languageCode));
  return engine::Task<bool>::FromResult(ready);
}

engine::Task<> AddressableByMapController::LoadResourceLocalization(std::string languageCode) {
  // The labels are fixed before the wait, so a change of district during the load does not alter
  // what is loaded.
  std::vector<std::string> labels =
      _settings->GetLocalizedLabelByLanguage(_districts.Value()->DistrictIndex(), languageCode);
  engine::Task<> load = _remoteAssets->LoadGroupsAsync(std::move(labels), EAddressablePriority::Low, true);
  co_await load;
}

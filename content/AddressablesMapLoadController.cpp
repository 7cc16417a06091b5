/*
 * Turns a district's label lists into three load phases and releases labels that the current
 * district doesn't need. LoadByPhases awaits High, raises its events, then either reports Medium
 * as done or puts it in _pendingBackground, which a single pump empties after StartBackgroundLoad
 * has been called. Low labels are collected and logged but not requested here. The pump can
 * outlive the controller, so it reaches it through the shared cell _self, which the destructor
 * sets to null, and checks that cell before touching the controller again.
 */
#include "content/AddressablesMapLoadController.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/text/Text.h"

namespace addressables_map_load_controller {

constexpr const char* kName = "AddressablesMapLoadController";

// Keeps the first occurrence of each label in its original order: {"a", "b", "a"} becomes {"a",
// "b"}. The set holds its own copy, so moving the string into the result doesn't disturb later
// lookups.
std::vector<std::string> Distinct(std::vector<std::string> labels) {
  std::vector<std::string> result;
  std::set<std::string> seen;
  for (auto& label : labels)
    if (seen.insert(label).second) result.push_back(std::move(label));
  return result;
}

void LogPhase(const char* phase, const std::vector<std::string>& labels) {
  engine::Log::Info(fmt::format("[{0}] Phase {1} ({2}): {3}", kName, phase, labels.size(), engine::text::Join(", ", labels)));
}

}  // namespace addressables_map_load_controller


// Low is left out because this controller doesn't request Low labels; with it, IsMapFullyLoaded
// could stay false for good.
const std::vector<EAddressablePriority> AddressablesMapLoadController::FullLoadPriorities = {
    EAddressablePriority::High, EAddressablePriority::Medium};

AddressablesMapLoadController::AddressablesMapLoadController(std::shared_ptr<IRemoteAssetsManager> remoteAssets,
                                                             engine::di::Lazy<IDistrictContentContext> districts,
                                                             std::shared_ptr<IAddressableSettingsDataProvider> settings,
                                                             std::shared_ptr<MapAssetPackReferenceBundle> mapAssetPacks)
    : _remoteAssets(std::move(remoteAssets)),
      _districts(std::move(districts)),
      _settings(std::move(settings)),
      _mapAssetPacks(std::move(mapAssetPacks)) {}

AddressablesMapLoadController::~AddressablesMapLoadController() { *_self = nullptr; }

std::int32_t AddressablesMapLoadController::CurrentDistrict() const { return _districts.Value()->DistrictIndex(); }

std::vector<std::string> AddressablesMapLoadController::CollectPhase(std::int32_t mapId, EAddressablePriority priority,
                                                                     bool includeAdditionalAndLocalized,
                                                                     bool onlyMissing) const {
  std::vector<std::string> labels = includeAdditionalAndLocalized ? _settings->GetMapLabelsForLoad(mapId, priority)
                                                                  : _settings->GetPriorityLabels(mapId, priority);
  if (onlyMissing)
    std::erase_if(labels, [this](const std::string& label) { return _remoteAssets->IsGroupLoaded({label}); });
  return addressables_map_load_controller::Distinct(std::move(labels));
}

engine::Task<> AddressablesMapLoadController::LoadByPhases(std::int32_t mapId, bool includeAdditionalAndLocalized,
                                                           bool raisesOnMapLoaded, bool onlyMissing) {
  // All three lists are taken before the first wait, so with onlyMissing they show what was loaded
  // at the start. Medium is filtered again just before its background load.
  const std::vector<std::string> high =
      CollectPhase(mapId, EAddressablePriority::High, includeAdditionalAndLocalized, onlyMissing);
  std::vector<std::string> medium =
      CollectPhase(mapId, EAddressablePriority::Medium, includeAdditionalAndLocalized, onlyMissing);
  const std::vector<std::string> low =
      CollectPhase(mapId, EAddressablePriority::Low, includeAdditionalAndLocalized, onlyMissing);
  addressables_map_load_controller::LogPhase("High", high);
  addressables_map_load_controller::LogPhase("Medium", medium);
  addressables_map_load_controller::LogPhase("Low", low);
  // An empty High request still goes through the manager, which lifts its boot hold on it.
  engine::Task<> load = _remoteAssets->LoadGroupsAsync(high, EAddressablePriority::High, false);
  // If the High load throws, the exception leaves here: no event is raised and Medium isn't
  // queued.
  co_await load;
  SafeInvokePhase(mapId, EAddressablePriority::High);
  if (raisesOnMapLoaded) OnMapLoaded.Raise(mapId);
  if (medium.empty())
    SafeInvokePhase(mapId, EAddressablePriority::Medium);
  else
    EnqueueOrStartBackgroundPhase(mapId, std::move(medium), EAddressablePriority::Medium);
  SafeInvokePhase(mapId, EAddressablePriority::Low);
}

// A listener's standard exception is logged and goes no further, as otherwise it would keep
// LoadByPhases from queueing Medium or end the pump with phases still waiting.
void AddressablesMapLoadController::SafeInvokePhase(std::int32_t mapId, EAddressablePriority priority) {
  try {
    OnPhaseLoaded.Raise(mapId, priority);
  } catch (const std::exception& e) {
    engine::Log::Exception(e);
  }
}

// Loads map 0 with its priority labels only; OnMapLoaded stays silent, but the phase events are
// still raised.
engine::Task<> AddressablesMapLoadController::CheckAndLoadStartAddressables() {
  return LoadByPhases(0, false, false, false);
}

engine::Task<> AddressablesMapLoadController::CheckAndLoadMissingsAddressables() {
  engine::Task<> load = LoadByPhases(CurrentDistrict(), true, true, true);
  // Completes once High is loaded and Medium is reported or queued; it doesn't wait for the
  // background pump.
  co_await load;
  engine::Log::Info("[AddressablesMapLoadController] Missing addressables load complete (blocking phases).");
}

engine::Task<> AddressablesMapLoadController::LoadMap(std::int32_t mapId) {
  // Looks at the High labels alone, so a map whose Medium is still queued counts as loaded and a
  // second call is refused.
  if (IsMapLoaded(mapId)) {
    engine::Log::Error(fmt::format("[{0}] Map {1} already loaded", addressables_map_load_controller::kName, mapId));
    co_return;
  }
  // With 5 maps the accepted ids are 0 to 4; 5 and -1 are logged and nothing is loaded.
  if (mapId < 0 || mapId >= _mapAssetPacks->GetMapsCount()) {
    engine::Log::Error(fmt::format("[{0}] Map {1} not found", addressables_map_load_controller::kName, mapId));
    co_return;
  }
  engine::Log::Info(fmt::format("[{0}] Loading assets for map {1}", addressables_map_load_controller::kName, mapId));
  engine::Task<> load = LoadByPhases(mapId, true, true, false);
  co_await load;
}

bool AddressablesMapLoadController::IsMapLoaded(std::int32_t mapId) const {
  return _remoteAssets->IsGroupLoaded(addressables_map_load_controller::Distinct(_settings->GetMapLabelsForLoad(mapId, EAddressablePriority::High)));
}

bool AddressablesMapLoadController::IsMapFullyLoaded(std::int32_t mapId) const {
  for (const EAddressablePriority priority : FullLoadPriorities)
    if (!_remoteAssets->IsGroupLoaded(addressables_map_load_controller::Distinct(_settings->GetMapLabelsForLoad(mapId, priority)))) return false;
  return true;
}

// Before StartBackgroundLoad phases just pile up here; afterwards a new one starts a pump, or is
// picked up by the one already running on a later turn.
void AddressablesMapLoadController::EnqueueOrStartBackgroundPhase(std::int32_t mapId, std::vector<std::string> labels,
                                                                  EAddressablePriority priority) {
  _pendingBackground.push_back({mapId, std::move(labels), priority});
  if (_backgroundStarted) PumpBackground();
}

void AddressablesMapLoadController::StartBackgroundLoad() {
  _backgroundStarted = true;
  if (!_pendingBackground.empty()) PumpBackground();
}

void AddressablesMapLoadController::PumpBackground() {
  if (_pumpRunning) return;
  // Set before the coroutine is created, so that if it finishes without ever suspending, its own
  // reset to false is not overwritten.
  _pumpRunning = true;
  engine::Task<> pump = PumpBackgroundAsync(_self);
  pump.Forget();
}

engine::Task<> AddressablesMapLoadController::PumpBackgroundAsync(std::shared_ptr<AddressablesMapLoadController*> self) {
  try {
    while (*self && !(*self)->_pendingBackground.empty()) {
      auto& pending = (*self)->_pendingBackground;
      // The smallest priority value first; among equals the earliest queued.
      const auto next = std::min_element(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        return static_cast<std::int32_t>(a.priority) < static_cast<std::int32_t>(b.priority);
      });
      // The phase is taken out of the queue before it is loaded, so a failure doesn't bring it
      // back, and phases queued during the wait can't disturb it.
      PendingPhase phase = std::move(*next);
      pending.erase(next);
      engine::Task<> load = (*self)->LoadBackgroundPhaseAsync(std::move(phase));
      co_await load;
    }
  } catch (const std::exception& e) {
    // With the flag cleared, the next queued phase or StartBackgroundLoad call can start a new
    // pump, which also takes what this one left behind.
    if (*self) (*self)->_pumpRunning = false;
    engine::Log::Exception(e);
    co_return;
  }
  if (*self) (*self)->_pumpRunning = false;
}

engine::Task<> AddressablesMapLoadController::LoadBackgroundPhaseAsync(PendingPhase phase) {
  // The cell and the asset manager are copied into locals because the controller may be destroyed
  // during a wait; until *self is checked the loop uses these alone.
  const std::shared_ptr<AddressablesMapLoadController*> self = _self;
  const std::shared_ptr<IRemoteAssetsManager> assets = _remoteAssets;
  std::vector<std::string> labels = std::move(phase.labels);
  std::erase_if(labels, [&assets](const std::string& label) { return assets->IsGroupLoaded({label}); });
  for (const std::string& label : labels) {
    std::string failure;
    try {
      engine::Task<> load = assets->LoadGroupsAsync(std::vector<std::string>(1, label), phase.priority, true);
      co_await load;
    } catch (const std::exception& e) {
      // A failed label is logged and the loop goes on, so the phase event means that each label
      // was tried, not that each was loaded.
      failure = e.what();
    }
    if (!failure.empty())
      engine::Log::Error(fmt::format("[{0}] {1} bg trickle failed for '{2}' (map {3}): {4}", addressables_map_load_controller::kName,
                                     engine::Enum::ToString(phase.priority), label, phase.mapId, failure));
    // The gap follows the last label too: three labels add 3 x 200 = 600 ms before the phase
    // event.
    engine::Wait gap = engine::Delay(BackgroundTrickleGapMs, engine::TimeKind::Realtime);
    co_await gap;
    if (!*self) co_return;
  }
  (*self)->SafeInvokePhase(phase.mapId, phase.priority);
}

std::vector<std::string> AddressablesMapLoadController::LabelsOfLoadSets(std::int32_t mapId) const {
  std::vector<std::string> labels;
  for (const EAddressablePriority priority :
       {EAddressablePriority::High, EAddressablePriority::Medium, EAddressablePriority::Low}) {
    std::vector<std::string> set = _settings->GetMapLabelsForLoad(mapId, priority);
    labels.insert(labels.end(), set.begin(), set.end());
  }
  return labels;
}

engine::Task<> AddressablesMapLoadController::ReleaseAssets(std::int32_t mapId) {
  const std::int32_t current = CurrentDistrict();
  if (mapId == current) {
    engine::Log::Error(fmt::format("[{0}] Can't release assets for current map: {1}", addressables_map_load_controller::kName, mapId));
    return engine::CompletedTask();
  }
  // Whatever the left district or the window lists, the district the player stands in keeps every label
  // of its own load sets, so it stays loaded where it is played.
  const std::vector<std::string> kept = LabelsOfLoadSets(current);
  const std::set<std::string> keep(kept.begin(), kept.end());
  for (const std::string& label : _settings->GetAdditionalLabels(mapId)) {
    if (keep.contains(label) || !_remoteAssets->IsGroupLoaded({label})) continue;
    _remoteAssets->ReleaseGroup(label);
    engine::Log::Info("[AddressablesMapLoadController] Released group: " + label);
  }
  // This list is asked for by the current district and not by mapId, so it can hold priority
  // labels of other maps.
  for (const std::string& label : _settings->GetPriorityLabelsOutsideWindow(current, 1)) {
    if (keep.contains(label) || !_remoteAssets->IsGroupLoaded({label})) continue;
    _remoteAssets->ReleaseGroup(label);
    engine::Log::Info("[AddressablesMapLoadController] Released priority group: " + label);
  }
  const std::vector<std::string> localized = _settings->GetLocalizedLabel(mapId);
  // Tests the whole localized list, kept labels included, then releases the rest in one call: with
  // {"x", "y"} listed and "x" kept, only "y" goes.
  if (_remoteAssets->IsGroupLoaded(localized)) {
    std::vector<std::string> released;
    for (const std::string& label : localized)
      if (!keep.contains(label)) released.push_back(label);
    if (!released.empty()) {
      _remoteAssets->ReleaseGroup(released);
      engine::Log::Info(fmt::format("[{0}] Released localized group: {1}", addressables_map_load_controller::kName,
                                    engine::text::Join(", ", released)));
    }
  }
  return engine::CompletedTask();
}

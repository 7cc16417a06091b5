/*
 * Captures what a fetch pass needs, raises the events, manages the caches and forwards the public
 * calls to a shared Core. A pass begins by publishing an immutable Captured under its lock;
 * readers take a shared pointer to it through Snapshot and go on without the lock. Changes replace
 * that object instead of editing it, so work already running keeps a consistent view. Event
 * handlers run inside try blocks, so a standard exception from one is logged and does not break
 * the pass. Once the start-up caches are released, each finished pass clears them again.
 */
#include "config/CloudRemoteConfigs.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/CloudRemoteConfigsCore.h"
#include "config/StorageRemoteConfig.h"
#include "engine/Application.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/task/Task.h"
#include "engine/text/Text.h"
#include "startup/foundation/StartupBlackBox.h"

namespace {

// A text is a storage wrapper when it parses as one with a non-empty Url and Hash. Only an object can
// be one, so table payloads (arrays) are told apart without parsing them.
bool IsStorageWrapper(std::string_view json) {
  // Only the first non-blank character is examined before parsing: a table such as " [{...}]"
  // stops at its bracket, while "{" leads to a real parse.
  const auto first = json.find_first_not_of(" \t\n\r\f\v");
  if (first == std::string_view::npos || json[first] != '{') return false;
  try {
    const auto wrapper = StorageRemoteConfig::Parse(json);
    // An object that parses but lacks either field is an ordinary payload, as is one whose parsing
    // throws.
    return wrapper && !wrapper->Hash.empty() && !wrapper->Url.empty();
  } catch (...) {
    return false;
  }
}

}  // namespace

std::string CloudRemoteConfigs::Core::Name(ERemoteConfigs config) {
  return engine::Enum::ToString(config);
}

bool CloudRemoteConfigs::Core::IsUsablePayload(std::string_view json) {
  return !engine::text::IsNullOrWhiteSpace(json) && !IsStorageWrapper(json);
}

// --- Capture and the entry points ---

void CloudRemoteConfigs::Core::CaptureMainThreadState(std::shared_ptr<RemoteConfigsSettings> settings,
                                                      std::string badge) {
  // Once the start-up is over a pass never falls back to the baked tables, so a refresh with the same
  // settings keeps the capture the last pass left, stripped of them.
  if (_startupCachesReleased.load()) {
    // Besides the settings and badge, the folder must match and the baked sources must already be
    // gone; otherwise a new capture is built. A kept capture also keeps its generation and the
    // override texts read earlier.
    std::lock_guard lock(_capturedLock);
    if (_captured && _captured->settings == settings && _captured->badge == badge &&
        _captured->root == engine::Application::PersistentDataPath() && _captured->bakedPayloadSources.empty() &&
        _captured->bakedSnapshotSources.empty())
      return;
  }
  auto captured = std::make_shared<Captured>();
  // Counts up for a new capture only, so cached text that remembers a generation can tell whether
  // it belongs to this one.
  captured->generation = ++_captureGeneration;
  captured->root = engine::Application::PersistentDataPath();
  captured->settings = std::move(settings);
  captured->badge = std::move(badge);
  if (const auto& s = captured->settings) {
    // Only asset pointers are stored here, which keeps the capture cheap; configs without a baked
    // asset get no entry.
    for (const ERemoteConfigs config : s->AllConfigs())
      if (const auto asset = s->GetBakedFallbackAsset(config))
        captured->bakedPayloadSources[config] = asset;
    for (const auto& record : s->BakedSnapshots())
      if (record.Snapshot && !record.TypeTag.empty())
        captured->bakedSnapshotSources[{record.RemoteConfig, record.TypeTag}] = record.Snapshot;
    // Override texts, unlike the baked assets, are read right here. With two records for one
    // config the first wins, because try_emplace leaves an existing entry alone; for baked
    // snapshots above, the last one wins.
    for (const auto& record : s->OverrideConfigs())
      if (record.TextAsset)
        captured->overridePayloads.try_emplace(record.RemoteConfig, record.TextAsset->Text());
  }
  // The capture is complete before it is published, so the lock covers just the pointer swap and
  // no reader sees a half-filled one.
  std::lock_guard lock(_capturedLock);
  _captured = std::move(captured);
}

std::shared_ptr<const cloud_remote_configs::Captured> CloudRemoteConfigs::Core::Snapshot() const {
  // The returned pointer keeps its capture alive even if a new one is published meanwhile, so a
  // caller should take it once and use it throughout.
  std::lock_guard lock(_capturedLock);
  return _captured;
}

// --- Reports and notices ---

void CloudRemoteConfigs::Core::RaiseFetchStarted() {
  try {
    OnFetchStarted.RaiseAll();
  } catch (const std::exception& e) {
    engine::Log::Error("[RemoteConfigs] An OnFetchStarted handler failed: " + engine::ExceptionFullText(e));
  }
}

void CloudRemoteConfigs::Core::RaiseProgress(ERemoteConfigs config, int completed, int total) {
  try {
    OnStorageConfigFilesProgress.RaiseAll(config, completed, total);
  } catch (const std::exception& e) {
    engine::Log::Error("[RemoteConfigs] An OnStorageConfigFilesProgress handler failed: " +
                       engine::ExceptionFullText(e));
  }
}

void CloudRemoteConfigs::Core::InvokeOnFetchDone(bool success, std::int32_t durationMs) {
  if (success) {
    // Set before the handlers run, so payloads they ask for are already resolved with the flag in
    // place. Nothing here resets it, and a later failed pass leaves it set.
    _payloadsPinned.store(true);
    StartupBlackBox::Record("config_done_ok");
  } else {
    StartupBlackBox::Record("config_done_failed");
  }
  engine::Log::Info("Fetch configs done");
  // Every handler hears of it, even when an earlier one throws: the boot waits on one of them.
  try {
    OnFetchDone.RaiseAll(success, durationMs);
  } catch (const std::exception& e) {
    engine::Log::Error("[RemoteConfigs] An OnFetchDone handler failed: " + engine::ExceptionFullText(e));
  }
  // Comes after the handlers, so what they loaded into the caches is dropped too. It also strips
  // baked sources again, since a capture made with new settings after the release picks them up
  // anew.
  if (_startupCachesReleased.load()) ClearStartupCaches();
}

void CloudRemoteConfigs::Core::NotifyBakedFallbackUsed() {
  // On the main thread the handlers run before this returns; from a worker they run later, when
  // the main thread reaches the posted call.
  if (engine::MainThread::IsMainThread()) {
    RaiseBakedFallbackUsed();
    return;
  }
  // The weak pointer keeps a queued notice from prolonging the Core's life; if the Core is gone by
  // then, the notice is dropped.
  engine::MainThread::Post([weak = weak_from_this()] {
    if (const auto self = weak.lock()) self->RaiseBakedFallbackUsed();
  });
}

void CloudRemoteConfigs::Core::RaiseBakedFallbackUsed() {
  try {
    OnBakedFallbackUsed.RaiseAll();
  } catch (const std::exception& e) {
    engine::Log::Error("[RemoteConfigs] An OnBakedFallbackUsed handler failed: " +
                       engine::ExceptionFullText(e));
  }
}

// --- Caches ---

void CloudRemoteConfigs::Core::ClearCaches() {
  {
    // The inner block releases this lock before the next is taken, so the two cache locks are not
    // held together.
    std::lock_guard lock(_payloadCacheLock);
    _payloadCache.clear();
  }
  std::lock_guard lock(_dataCacheLock);
  _dataCache.clear();
}

void CloudRemoteConfigs::Core::ClearStartupCaches() {
  ClearCaches();
  std::lock_guard lock(_capturedLock);
  // Without baked sources there is nothing to strip, so repeated calls skip the copy.
  if (!_captured || (_captured->bakedPayloadSources.empty() && _captured->bakedSnapshotSources.empty())) return;
  // The published capture is const and may be in use on workers, so a copy is stripped and swapped
  // in. Work holding the old one can still read its baked assets, and those are freed when the
  // last holder lets go. The copy keeps its generation.
  auto stripped = std::make_shared<Captured>(*_captured);
  stripped->bakedPayloadSources.clear();
  stripped->bakedSnapshotSources.clear();
  _captured = std::move(stripped);
}

void CloudRemoteConfigs::Core::ReleaseStartupCaches() {
  // The flag goes up before the clearing, so a pass that reports after this point clears once more
  // whatever it cached in between.
  _startupCachesReleased.store(true);
  ClearStartupCaches();
}

CloudRemoteConfigs::CloudRemoteConfigs(std::shared_ptr<IEncryption> encryption,
                                       std::shared_ptr<ICloudSdkInitializer> sdkInitializer,
                                       std::shared_ptr<BinaryConfigSnapshotStore> snapshots,
                                       std::shared_ptr<sdk::cloud::IRemoteConfig> remoteConfig,
                                       std::shared_ptr<sdk::cloud::IStorage> storage,
                                       RemoteConfigLimits limits)
    : _core(std::make_shared<Core>(std::move(encryption), std::move(sdkInitializer), std::move(snapshots),
                                   std::move(remoteConfig), std::move(storage), limits)) {}

// Only the handlers are dropped here. A running pass holds its own reference to the Core, which
// outlives this object until that pass ends.
CloudRemoteConfigs::~CloudRemoteConfigs() {
  Dispose();
}

engine::Event<>& CloudRemoteConfigs::OnFetchStarted() {
  return _core->OnFetchStarted;
}

engine::Event<bool, std::int32_t>& CloudRemoteConfigs::OnFetchDone() {
  return _core->OnFetchDone;
}

engine::Event<>& CloudRemoteConfigs::OnBakedFallbackUsed() {
  return _core->OnBakedFallbackUsed;
}

engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>&
CloudRemoteConfigs::OnStorageConfigFilesProgress() {
  return _core->OnStorageConfigFilesProgress;
}

void CloudRemoteConfigs::FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings> settings,
                                            std::string badge) {
  // Must come before the pass starts, because the pass works from the published capture and not
  // from these arguments.
  _core->CaptureMainThreadState(std::move(settings), std::move(badge));
  Core::RunFetchPass(_core).Forget();
}

engine::Task<bool> CloudRemoteConfigs::TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings> settings,
                                                            std::string badge) {
  _core->CaptureMainThreadState(std::move(settings), std::move(badge));
  return Core::ActivateFromLocal(_core);
}

std::shared_ptr<const void> CloudRemoteConfigs::GetData(ERemoteConfigs config, const ConfigDataType& type) {
  return _core->GetData(config, type);
}

std::string CloudRemoteConfigs::GetRawConfig(ERemoteConfigs config) {
  // The temporary shared pointer lives until the full expression ends, so the capture cannot
  // vanish during the lookup, even if another is published meanwhile.
  return _core->GetLocalConfig(*_core->Snapshot(), config, true);
}

bool CloudRemoteConfigs::CanReachSource() const {
  return _core->CanReachSource();
}

std::string CloudRemoteConfigs::LastFetchFailure() const {
  return _core->_lastFetchFailure;
}

void CloudRemoteConfigs::ReleaseStartupCaches() {
  _core->ReleaseStartupCaches();
}

void CloudRemoteConfigs::Dispose() {
  // Handlers are cleared on the Core itself, so a pass still running raises its events to nobody.
  _core->OnFetchStarted.Clear();
  _core->OnFetchDone.Clear();
  _core->OnBakedFallbackUsed.Clear();
  _core->OnStorageConfigFilesProgress.Clear();
}

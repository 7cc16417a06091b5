/*
 * Loads a named template from the remote assets, looks up the icon table of that name and answers
 * icon requests from it. Initialize starts the load and GetStatIcon reads whatever has arrived;
 * both rest on _iconsContainer, which is set when a load finds its table.
 */
#include "board/stats/StatsAddressableIconProvider.h"

#include <exception>

#include "content/IRemoteAssetsManager.h"
#include "engine/Log.h"
#include "engine/scene/Template.h"

StatsAddressableIconProvider::StatsAddressableIconProvider(
    AssetReference iconsContainerReference, std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
    std::shared_ptr<const StatsIconsContainers> containers)
    : _iconsContainerReference(std::move(iconsContainerReference)),
      _remoteAssetsManager(std::move(remoteAssetsManager)),
      containers_(std::move(containers)) {}

void StatsAddressableIconProvider::Initialize() {
  // Not awaited: a failed load leaves the provider without a table, which every request reports.
  engine::Task<> load = LoadAsync();
  load.Forget();
}

// The coroutine holds a shared pointer to the provider, so the provider outlives the load.
engine::Task<> StatsAddressableIconProvider::LoadAsync() { return Load(shared_from_this()); }

engine::Task<> StatsAddressableIconProvider::Load(std::shared_ptr<StatsAddressableIconProvider> self) {
  if (self->_iconsContainer) co_return;
  if (!self->_iconsContainerReference.RuntimeKeyIsValid()) {
    engine::Log::Error("StatsAddressableIconProvider: _iconsContainerReference is not configured.");
    co_return;
  }
  if (self->load_) {
    engine::Task<> shared = self->load_->Task();
    co_await shared;
    co_return;
  }
  engine::TaskCompletionSource<void> load;
  // Set before the first suspension, so a call arriving during the load joins it instead of
  // starting another.
  self->load_ = load;
  try {
    engine::Task<engine::Template> asset = self->_remoteAssetsManager->LoadAssetAsync(
        self->_iconsContainerReference, false);
    const engine::Template loaded = co_await asset;
    // The asset only supplies the name; an unknown name leaves the table null and the load still
    // succeeds.
    if (loaded.IsValid() && self->containers_) self->_iconsContainer = self->containers_->Find(loaded.name());
  } catch (...) {
    // Cleared before waiters are completed, so one that calls LoadAsync again after a failure
    // starts a new load.
    self->load_.reset();
    load.TrySetException(std::current_exception());
    throw;
  }
  self->load_.reset();
  load.TrySetResult();
}

std::shared_ptr<engine::Sprite> StatsAddressableIconProvider::GetStatIcon(EStatType type) {
  if (!_iconsContainer) {
    engine::Log::Error("StatsAddressableIconProvider: StatsIconsContainerSo is not loaded yet.");
    return nullptr;
  }
  return _iconsContainer->GetStatIcon(type);
}

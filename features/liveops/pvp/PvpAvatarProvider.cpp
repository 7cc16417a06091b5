/*
 * Serves skin portraits from a cache keyed by skin id and loads through the visuals provider on a
 * miss. Provider, cache and cancellation source live in one shared Core, which the loading
 * coroutine holds on its own, so a load still running after this object is destroyed keeps valid
 * memory.
 */
#include "features/liveops/pvp/PvpAvatarProvider.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/Exception.h"
#include "engine/task/Cancellation.h"

PvpAvatarProvider::PvpAvatarProvider(std::shared_ptr<IDromakVisualProvider> visuals) {
  _core->visuals = std::move(visuals);
}

engine::Task<std::shared_ptr<engine::Sprite>> PvpAvatarProvider::GetAsync(const std::string& skinId) {
  if (skinId.empty()) return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr);
  // Tests for the key, not for a non-null sprite, so a remembered null counts as a hit.
  if (const auto cached = _core->cache.find(skinId); cached != _core->cache.end())
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(cached->second);
  return LoadAsync(_core, skinId);
}

engine::Task<std::shared_ptr<engine::Sprite>> PvpAvatarProvider::LoadAsync(std::shared_ptr<Core> core,
                                                                           std::string skinId) {
  std::shared_ptr<engine::Sprite> icon;
  try {
    if (!core->visuals) throw engine::InvalidOperation("no character visuals are bound");
    engine::Task<DromakSORef> load = core->visuals->GetDromakVisualData(skinId);
    const DromakSORef asset = co_await load;
    // Dispose may run during the wait; throwing here skips the cache write below.
    if (core->lifetime.Token().IsCancellationRequested()) throw engine::OperationCanceled();
    icon = asset ? asset->Icon : nullptr;
  } catch (const std::exception& e) {
    engine::Log::Warning("[PvpAvatarProvider] Failed to load avatar '" + skinId + "': " + e.what());
    co_return nullptr;
  }
  core->cache[skinId] = icon;
  co_return icon;
}

void PvpAvatarProvider::Dispose() { _core->lifetime.Cancel(); }

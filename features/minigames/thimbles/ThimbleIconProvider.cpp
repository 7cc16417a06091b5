/*
 * Loads the sprites named in the thimbles settings ahead of play and hands them out by asset key.
 * Preloading fills a cache and a list of what was loaded. Lookups read only the cache and start no
 * load, so a sprite is found only once its load has ended. Releasing gives the listed assets back
 * and allows another preload.
 */
#include "features/minigames/thimbles/ThimbleIconProvider.h"

#include <utility>

#include "content/IRemoteAssetsManager.h"
#include "content/SpriteAsset.h"
#include "engine/task/Task.h"

namespace Thimbles_MiniGame {

ThimbleIconProvider::ThimbleIconProvider(std::shared_ptr<ThimbleGameSO> thimbleGameSo,
                                         std::shared_ptr<IRemoteAssetsManager> assets)
    : _thimbleGameSo(std::move(thimbleGameSo)), _remoteAssetsManager(std::move(assets)) {}

engine::Task<> ThimbleIconProvider::PreloadAsync() {
  if (_preloaded) co_return;
  if (_thimbleGameSo) {
    // A copy: the rows are read across awaits.
    const std::vector<RewardIconInfo> rows = _thimbleGameSo->All();
    for (const RewardIconInfo& row : rows)
      for (const AssetReference* reference : {&row.Icon, &row.BigIcon, &row.BetIcon, &row.RewardIcon}) {
        engine::Task<> load = LoadSprite(*reference);
        co_await load;
      }
  }
  // Set only after the whole pass, so a pass that throws can be run again, and keys already cached
  // are then skipped. A sprite that failed to load is not tried again until ReleaseAll clears this
  // flag.
  _preloaded = true;
}

// Takes the reference by value, as the coroutine still needs it after the await.
engine::Task<> ThimbleIconProvider::LoadSprite(AssetReference reference) {
  if (reference.RuntimeKey.empty() || !reference.RuntimeKeyIsValid() || _cache.count(reference.RuntimeKey) ||
      !_remoteAssetsManager)
    co_return;
  engine::Task<std::shared_ptr<engine::Object>> load =
      _remoteAssetsManager->LoadDataAsync(reference, false, &SpriteAsset::Read);
  const std::shared_ptr<engine::Object> asset = co_await load;
  const auto sprite = std::dynamic_pointer_cast<SpriteAsset>(asset);
  if (!sprite || !sprite->sprite) {
    // Something that is no sprite is given back at once.
    if (asset) _remoteAssetsManager->ReleaseAsset(reference);
    co_return;
  }
  _cache[reference.RuntimeKey] = sprite->sprite;
  // Moved last, after its key was used for the cache; ReleaseAll owes one release for each entry
  // here.
  _loaded.push_back(std::move(reference));
}

std::shared_ptr<engine::Sprite> ThimbleIconProvider::Get(const AssetReference& reference) const {
  if (reference.RuntimeKey.empty() || !reference.RuntimeKeyIsValid()) return nullptr;
  const auto found = _cache.find(reference.RuntimeKey);
  return found == _cache.end() ? nullptr : found->second;
}

void ThimbleIconProvider::ReleaseAll() {
  if (_remoteAssetsManager)
    for (const AssetReference& reference : _loaded) _remoteAssetsManager->ReleaseAsset(reference);
  _loaded.clear();
  _cache.clear();
  _preloaded = false;
}

}  // namespace Thimbles_MiniGame

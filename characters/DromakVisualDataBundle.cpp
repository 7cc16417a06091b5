/*
 * Finds a speaker's portrait by id and loads it in a coroutine. Loading and the Loaded query share
 * Find, so they agree on which entry an id means, and both ask for the asset manager anew on each
 * call.
 */
#include "characters/DromakVisualDataBundle.h"

#include <fmt/format.h>

#include "content/IRemoteAssetsManager.h"
#include "content/SpriteAsset.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"

namespace {

// Null when there is no locator, so callers must test the result.
std::shared_ptr<IRemoteAssetsManager> IconAssets() {
  auto* locator = ServiceLocator::Instance();
  return locator ? locator->Get<IRemoteAssetsManager>() : nullptr;
}

}  // namespace

const DromakVisualDataReference* DromakVisualDataBundle::Find(const std::string& id) const {
  for (const DromakVisualDataReference& entry : _characterIcons)
    if (entry.Id == id) return &entry;
  return nullptr;
}

// The id is taken by value, so the coroutine owns it while suspended.
engine::Task<std::shared_ptr<engine::Sprite>> DromakVisualDataBundle::GetCharacterSprite(
    std::string id) const {
  if (id == "hint") co_return nullptr;
  const DromakVisualDataReference* entry = Find(id);
  const std::string missing = fmt::format("{0}: Character icon for {1} doesnt exist.", name_, id);
  const std::shared_ptr<IRemoteAssetsManager> assets = IconAssets();
  if (!entry || !entry->AssetReference.RuntimeKeyIsValid() || !assets) {
    engine::Log::Error(missing);
    co_return nullptr;
  }
  // Copied into the coroutine, so the release after the wait does not depend on the entry pointer.
  const AssetReference reference = entry->AssetReference;
  engine::Task<std::shared_ptr<engine::Object>> load =
      assets->LoadDataAsync(reference, false, &SpriteAsset::Read);
  const std::shared_ptr<engine::Object> asset = co_await load;
  // The cast gives null for a null asset as well as for one of another type, hence the separate
  // test of asset below.
  const auto icon = std::dynamic_pointer_cast<SpriteAsset>(asset);
  // The key names another kind of asset: keep no hold on it.
  if (asset && !icon) assets->ReleaseAsset(reference);
  if (!icon || !icon->sprite) {
    engine::Log::Error(missing);
    co_return nullptr;
  }
  co_return icon->sprite;
}

// Neither starts a load nor logs, so it suits a check before asking for the sprite.
bool DromakVisualDataBundle::Loaded(const std::string& id) const {
  const DromakVisualDataReference* entry = Find(id);
  if (!entry || !entry->AssetReference.RuntimeKeyIsValid()) return false;
  const std::shared_ptr<IRemoteAssetsManager> assets = IconAssets();
  return assets && assets->IsLoaded(entry->AssetReference);
}

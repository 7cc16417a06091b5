/*
 * Loads a reference as a template through the remote assets manager, then looks up the library's
 * asset by the template's name. The result is null when the template is not valid, the library is
 * missing or no asset has that name.
 */
#include "platform/SoundProvider.h"

#include "content/IRemoteAssetsManager.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "platform/SO_Sound.h"
#include "platform/SoundLibrary.h"

SoundProvider::SoundProvider(engine::di::Lazy<IRemoteAssetsManager> remoteAssetsManager,
                             std::shared_ptr<SoundLibrary> library)
    : _remoteAssetsManager(std::move(remoteAssetsManager)), library_(std::move(library)) {}

engine::Task<std::shared_ptr<SO_Sound>> SoundProvider::GetSound(AssetReference reference) {
  // Local copies keep both objects alive across the await, after which no member of the provider
  // is touched.
  std::shared_ptr<IRemoteAssetsManager> manager = _remoteAssetsManager.Value();
  std::shared_ptr<SoundLibrary> library = library_;
  engine::Task<engine::Template> load = manager->LoadAssetAsync(std::move(reference), false);
  engine::Template loaded = co_await load;
  if (!loaded.IsValid() || !library) co_return nullptr;
  co_return library->Find(loaded.name());
}

#pragma once

#include <memory>

#include "engine/di/Deps.h"
#include "platform/ISoundProvider.h"

class IRemoteAssetsManager;
class SoundLibrary;

// Loads a sound asset through the remote content manager and hands out the library's asset behind the
// loaded template; keeps no cache of its own.
class SoundProvider final : public ISoundProvider {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IRemoteAssetsManager>, SoundLibrary>;
  SoundProvider(engine::di::Lazy<IRemoteAssetsManager> remoteAssetsManager, std::shared_ptr<SoundLibrary> library);

  engine::Task<std::shared_ptr<SO_Sound>> GetSound(AssetReference reference) override;

 private:
  engine::di::Lazy<IRemoteAssetsManager> _remoteAssetsManager;
  std::shared_ptr<SoundLibrary> library_;
};

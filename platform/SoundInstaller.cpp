/*
 * Reads the sound library during installation and binds the finished object, then binds the
 * provider and the sound system as single, non-lazy instances.
 */
#include "platform/SoundInstaller.h"

#include "engine/di/Container.h"
#include "content/IRemoteAssetsManager.h"
#include "platform/SoundLibrary.h"
#include "platform/SoundProvider.h"
#include "platform/SoundSystem.h"

void SoundInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInstance(SoundLibrary::Load(soundsFile_));
  container.Bind<ISoundProvider>().To<SoundProvider>().AsSingle().NonLazy();
  container.Bind<SoundSystem>().AsSingle().NonLazy();
}

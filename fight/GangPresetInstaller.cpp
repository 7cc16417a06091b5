/*
 * Binds the preset provider under its interfaces and the preset codec as a configuration codec,
 * each as a single instance.
 */
#include "fight/GangPresetInstaller.h"

#include "engine/di/Container.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/GangPresetDataProvider.h"

void GangPresetInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<GangPresetDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<GangPresetBinaryCodec>().AsSingle();
}

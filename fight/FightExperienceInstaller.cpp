/*
 * Binds the experience rows' provider under its interfaces and adds its codec under
 * IBinaryConfigCodec, each as a singleton.
 */
#include "fight/FightExperienceInstaller.h"

#include "engine/di/Container.h"
#include "fight/FightBinaryCodecs.h"
#include "fight/FightingExperienceDataProvider.h"

void FightExperienceInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<FightingExperienceDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<FightExpBinaryCodec>().AsSingle();
}

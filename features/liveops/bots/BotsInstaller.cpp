/*
 * Registers the live-ops bot services with the container as single instances. It only describes
 * how they are resolved: no service is used here, and control enters the bots through the
 * interfaces bound below.
 */
#include "features/liveops/bots/BotsInstaller.h"

#include "config/IBinaryConfigCodec.h"
#include "engine/di/Container.h"
#include "features/liveops/bots/BotFactory.h"
#include "features/liveops/bots/BotsBinaryCodecs.h"
#include "features/liveops/bots/BotsCommonDataProvider.h"
#include "features/liveops/bots/BotsController.h"
#include "features/liveops/bots/BotsMigration_1_43_0.h"
#include "features/liveops/bots/BotsStorage.h"

void BotsInstaller::InstallBindings(engine::di::Container& container) {
  // Both table codecs are bound under the one interface IBinaryConfigCodec and not under their own
  // types, unlike the services below.
  container.Bind<IBinaryConfigCodec>().To<BotsCommonBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<BotsProfileBinaryCodec>().AsSingle();
  container.BindInterfacesAndSelfTo<BotsCommonDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<BotsProfileDataProvider>().AsSingle();
  container.BindInterfacesAndSelfTo<BotIdentityFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<BotFactory>().AsSingle();
  container.BindInterfacesAndSelfTo<BotsStorage>().AsSingle();
  container.BindInterfacesAndSelfTo<BotsController>().AsSingle();
  container.BindInterfacesAndSelfTo<BotsMigration_1_43_0>().AsSingle();
  // Bound by interface only, so consumers ask for IBotRandom.
  container.Bind<IBotRandom>().To<BotRandom>().AsSingle();
}

#include "economy/currency/EconomyInstaller.h"

#include <memory>

#include "core/ResourceLogger.h"
#include "economy/currency/EconomyMigrations.h"
#include "economy/currency/EconomyStorage.h"
#include "economy/currency/EnergyController.h"
#include "engine/di/Container.h"

void EconomyInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<EconomyStorage>().AsSingle();
  // Also as the start-up initialisation and the disposal it implements, so that a replaced model
  // reaches the energy listeners and they are dropped at teardown.
  container.BindInterfacesTo<EnergyController>().AsSingle().NonLazy();
  container.BindInterfacesTo<EconomyMigration_1_36_0>().AsSingle();
  // The resource log that energy, goods, purchases and granted rewards write to, in every build.
  container.Bind<ResourceLogger>()
      .FromMethod([] {
        auto logger = std::make_shared<ResourceLogger>(std::make_shared<ResourceLogSink>());
        logger->Init();
        return logger;
      })
      .AsSingle()
      .NonLazy();
}

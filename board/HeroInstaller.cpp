/*
 * Registers the hero's table provider, controller, storage, save import, snapshot codec and screen
 * listener as single instances.
 */
#include "board/HeroInstaller.h"

#include "board/HeroBinaryCodec.h"
#include "board/HeroController.h"
#include "board/HeroMigrations.h"
#include "board/HeroProvider.h"
#include "board/HeroScreenCloseListener.h"
#include "board/HeroStorage.h"
#include "board/IHeroProvider.h"
#include "core/IPlayerStatsStorage.h"
#include "economy/currency/IEnergyController.h"
#include "engine/di/Container.h"
#include "features/shop/IPremiumDataProvider.h"
#include "features/shop/IPremiumService.h"

void HeroInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<HeroProvider>().AsSingle();
  // Built even if nothing asks for the controller.
  container.BindInterfacesTo<HeroController>().AsSingle().NonLazy();
  container.BindInterfacesTo<HeroStorage>().AsSingle();
  container.BindInterfacesTo<HeroMigration_1_36_0>().AsSingle();
  // HeroBinaryCodec declares no Interfaces of its own, unlike the classes bound above, so its
  // interface is named here.
  container.Bind<IBinaryConfigCodec>().To<HeroBinaryCodec>().AsSingle();
  container.BindInterfacesTo<HeroScreenCloseListener>().AsSingle();
}

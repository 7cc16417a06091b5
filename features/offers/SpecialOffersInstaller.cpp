/*
 * Binds the save storage and its legacy import by their interfaces, each as one shared instance
 * for the whole container.
 */
#include "features/offers/SpecialOffersInstaller.h"

#include "engine/di/Container.h"
#include "features/offers/SpecialOffersMigration_1_36_0.h"
#include "features/offers/SpecialOffersStorage.h"

void SpecialOffersInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<SpecialOffersStorage>().AsSingle();
  container.BindInterfacesTo<SpecialOffersMigration_1_36_0>().AsSingle();
}

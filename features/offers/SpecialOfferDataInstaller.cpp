/*
 * Binds the special offer look-up as a single instance, reached through its interface
 * ISpecialOfferDataProvider.
 */
#include "features/offers/SpecialOfferDataInstaller.h"

#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/di/Container.h"
#include "features/offers/SpecialOfferDataProvider.h"

void SpecialOfferDataInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<SpecialOfferDataProvider>().AsSingle();
}

#include "features/offers/OffersSystemInstaller.h"

#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "features/offers/OffersBinaryCodecs.h"
#include "features/offers/OffersController.h"
#include "features/offers/OffersDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "features/offers/OfferLootboxUIController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/ui/OfferViews.h"
#include "features/shop/IProductsManager.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void OffersSystemInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<OffersDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfferGroupConfigBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfferConfigBinaryCodec>().AsSingle();
  container.BindInterfacesTo<OffersStateStorage>().AsSingle();
  container.BindInterfacesTo<OffersController>().AsSingle();
  OfferViews::Register();
  container.BindInstance(ViewBinding::Of<OfferPackPopUpView>(_offerLootboxInfoAssetReference.RuntimeKey));
  container.BindInterfacesTo<OfferLootboxUIController>().AsSingle().NonLazy();
}

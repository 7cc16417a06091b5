#include "features/offers/OffersSystemInstaller.h"

#include "economy/visuals/IItemVisualProvider.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "features/offers/OffersBinaryCodecs.h"
#include "features/offers/OffersController.h"
#include "features/offers/OffersDataProvider.h"
#include "features/offers/OffersStateStorage.h"
#include "features/offers/OfferLootboxUIController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/ui/OfferViews.h"
#include "features/offers/ui/IOffersWidgetController.h"
#include "features/offers/ui/OfferWindowTemplates.h"
#include "features/offers/ui/OffersWindowController.h"
#include "characters/IDromakTemplatesProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ILocalization.h"
#include "economy/visuals/ILootboxVisualProvider.h"
#include "features/shop/IShopUiController.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/tutorial/ITutorialController.h"
#include "features/shop/IProductsManager.h"
#include "ui/IViewProvider.h"
#include "ui/ViewBinding.h"

void OffersSystemInstaller::InstallBindings(engine::di::Container& container) {
  container.BindInterfacesTo<OffersDataProvider>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfferGroupConfigBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfferConfigBinaryCodec>().AsSingle();
  container.BindInterfacesTo<OffersStateStorage>().AsSingle();
  container.BindInterfacesTo<OffersController>().AsSingle();
  // Least form until OffersWidgetController exists. No offer widgets, so no tap opens a window.
  container.BindInterfacesTo<OffersWidgetControllerLeastForm>().AsSingle();
  // Every offer window is a child of this object, which outlives scene loads.
  engine::GameObject& featureRoot = engine::GameObject::CreateUI(FeatureRootName);
  engine::Object::DontDestroyOnLoad(featureRoot);
  container.BindInstance(engine::Ref<engine::Transform>(&featureRoot.transform())).WithId(FeatureRootId).AsSingle();
  OfferWindowTemplates::Register();
  container.BindInterfacesTo<OffersWindowController>().AsSingle().WithArguments(_offerWindowPrefabsConfigAssetReference);
  OfferViews::Register();
  container.BindInstance(ViewBinding::Of<OfferPackPopUpView>(_offerLootboxInfoAssetReference.RuntimeKey));
  container.BindInterfacesTo<OfferLootboxUIController>().AsSingle().NonLazy();
}

/*
 * Sets up the offers feature in the dependency container. It creates the root object for the
 * windows, registers window templates and views, and binds the data provider, codecs, save and
 * controllers as single instances. Classes bound with BindInterfacesTo are reached through their
 * interfaces, so other code depends on IOffersDataProvider and not on the class behind it.
 */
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
#include "features/offers/ui/OffersWidgetController.h"
#include "features/offers/OffersAutoShowController.h"
#include "features/offers/OffersShopSyncController.h"
#include "ui/popupqueue/IAutoShowController.h"
#include "ui/widgetslots/IWidgetSlotsController.h"
#include "features/offers/IOffersController.h"
#include "features/offers/IOffersDataProvider.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "features/shop/IShopDataProvider.h"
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
  // Every offer window is a child of this object, which outlives scene loads.
  engine::GameObject& featureRoot = engine::GameObject::CreateUI(FeatureRootName);
  engine::Object::DontDestroyOnLoad(featureRoot);
  container.BindInterfacesTo<OffersDataProvider>().AsSingle();
  // Both codecs are bound under the one contract IBinaryConfigCodec, one for each offers table.
  container.Bind<IBinaryConfigCodec>().To<OfferGroupConfigBinaryCodec>().AsSingle();
  container.Bind<IBinaryConfigCodec>().To<OfferConfigBinaryCodec>().AsSingle();
  container.BindInterfacesTo<OffersStateStorage>().AsSingle();
  container.BindInterfacesTo<OffersController>().AsSingle();
  // The asset reference is a field of this installer and not a binding, so it is handed to the
  // constructor explicitly.
  container.BindInterfacesTo<OffersWidgetController>().AsSingle().WithArguments(_prefabsConfigAssetReference);
  // Transform is a general type, so the id tells this one apart; a consumer has to ask with
  // FeatureRootId.
  container.BindInstance(engine::Ref<engine::Transform>(&featureRoot.transform())).WithId(FeatureRootId).AsSingle();
  OfferWindowTemplates::Register();
  container.BindInterfacesTo<OffersWindowController>().AsSingle().WithArguments(_offerWindowPrefabsConfigAssetReference);
  container.BindInterfacesTo<OffersShopSyncController>().AsSingle();
  // Bound to this single interface by hand, so this binding exposes the controller only as an
  // auto-show entry.
  container.Bind<IAutoShowController>().To<OffersAutoShowController>().AsSingle();
  OfferViews::Register();
  // Pairs the view class with its content key, "offer_pack_popup" unless the field was changed.
  container.BindInstance(ViewBinding::Of<OfferPackPopUpView>(_offerLootboxInfoAssetReference.RuntimeKey));
  // NonLazy has the controller created without waiting for someone to request it; the other
  // bindings here carry no such mark.
  container.BindInterfacesTo<OfferLootboxUIController>().AsSingle().NonLazy();
}

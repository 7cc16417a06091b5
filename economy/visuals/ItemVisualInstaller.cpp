/*
 * Wires the item visual providers into the container. The constructor copies the bundle references
 * out of the loaded library into the fields, and InstallBindings registers the templates and then
 * binds each provider as a single instance. Providers that read bundles are built by factory
 * functions, which hand over a reference and the shared library; the others are left to the
 * container's own construction. The item provider depends on the lootbox and offer providers and
 * they depend on it, so those two receive it as a lazy dependency.
 */
#include "economy/visuals/ItemVisualInstaller.h"

#include "board/IHeroStorage.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakLocalizationProvider.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "content/IMapVisualProvider.h"
#include "content/IRemoteAssetsManager.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/visuals/BuildingVisualProvider.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/DromakCardPortraitProvider.h"
#include "economy/visuals/DromakShardsVisualProvider.h"
#include "economy/visuals/DromakVisualProvider.h"
#include "economy/visuals/ItemVisualProvider.h"
#include "economy/visuals/LootboxVisualProvider.h"
#include "economy/visuals/RarityIconProvider.h"
#include "economy/currency/IGoodsController.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "features/shop/IShopDataProvider.h"
#include "sdk/store/PaymentChannel.h"
#include "economy/visuals/ItemVisualBundles.h"
#include "engine/di/Container.h"
#include "core/ILocalization.h"

namespace {

// A lazy dependency made as the container makes them: it forgets its value when the container goes, so the
// cycle it closes (the item provider and the lootbox and offer providers) does not outlive the container.
template <class T>
engine::di::Lazy<T> LazyOf(engine::di::Container& container) {
  engine::di::detail::ArgState none;
  return engine::di::detail::Dep<engine::di::Lazy<T>>::Get(container, none);
}

// A field the file does not mention gives a default reference and no log line here. `field` must
// match the key in the file's "references" object exactly, leading underscore included.
AssetReference Reference(const ItemVisualBundles& bundles, const char* field) {
  auto it = bundles.references.find(field);
  return it == bundles.references.end() ? AssetReference() : AssetReference(it->second);
}

}  // namespace

ItemVisualInstaller::ItemVisualInstaller(std::string bundlesFile)
    : ItemVisualInstaller(ItemVisualBundles::Load(bundlesFile)) {}

ItemVisualInstaller::ItemVisualInstaller(std::shared_ptr<ItemVisualBundles> bundles)
    : bundles_(std::move(bundles)) {
  // A null library is replaced by an empty one, because the lines below and InstallBindings
  // dereference it unchecked.
  if (!bundles_) bundles_ = std::make_shared<ItemVisualBundles>();
  _currencyIconBundle = Reference(*bundles_, "_currencyIconBundle");
  _lootboxIconBundle = Reference(*bundles_, "_lootboxIconBundle");
  _rarityIconBundle = Reference(*bundles_, "_rarityIconBundle");
  _offerIconBundle = Reference(*bundles_, "_offerIconBundle");
  _eventIconBundle = Reference(*bundles_, "_eventIconBundle");
  _dromakVisualDataBundle = Reference(*bundles_, "_dromakVisualDataBundle");
  _abstractDromakIconBundle = Reference(*bundles_, "_abstractDromakIconBundle");
}

// The reference fields are copied into the factories during this call. A field changed between
// construction and installation still takes effect; one changed afterwards does not.
void ItemVisualInstaller::InstallBindings(engine::di::Container& container) {
  using engine::di::Container;
  bundles_->RegisterTemplates();
  // The tiles, grids and panels that draw the records.
  ItemViewTemplates::Register();
  // The factories capture this shared pointer and copies of the references, not the installer
  // itself, so they keep working after the installer is destroyed.
  std::shared_ptr<const ItemVisualBundles> bundles = bundles_;
  container.BindInstance(bundles_);

  container.Bind<ICurrencyVisualProvider>()
      .FromMethod([reference = _currencyIconBundle, bundles](Container& c) {
        return std::make_shared<CurrencyVisualProvider>(reference, c.Resolve<IRemoteAssetsManager>(),
                                                        c.Resolve<ILocalization>(), bundles);
      })
      .AsSingle();
  // The lootbox and offer providers draw nested items through the item visual provider, which routes back
  // to them: they take it lazily.
  container.Bind<ILootboxVisualProvider>()
      .FromMethod([reference = _lootboxIconBundle, bundles](Container& c) {
        // Making the item provider first makes this one, as its constructor takes the lootbox
        // provider directly. Resolving IItemVisualProvider here instead of wrapping it would ask
        // for an object whose construction has not finished. Dependencies taken with Resolve are
        // needed as soon as the factory runs.
        return std::make_shared<LootboxVisualProvider>(reference, c.Resolve<IRemoteAssetsManager>(),
                                                       LazyOf<IItemVisualProvider>(c), LazyOf<ILootboxDataProvider>(c),
                                                       c.Resolve<ILocalization>(), bundles);
      })
      .AsSingle();
  container.Bind<IOfferVisualProvider>()
      .FromMethod([reference = _offerIconBundle, bundles](Container& c) {
        // The payment channel is looked up through TryResolve and only when the lazy value is
        // asked for, so building the offer provider does not itself require a channel binding.
        return std::make_shared<OfferVisualProvider>(
            reference, c.Resolve<IRemoteAssetsManager>(), LazyOf<IItemVisualProvider>(c),
            LazyOf<ILootboxDataProvider>(c), LazyOf<IShopDataProvider>(c), c.Resolve<ILocalization>(), bundles,
            engine::di::Lazy<sdk::store::IPaymentChannel>(
                [&c] { return c.TryResolve<sdk::store::IPaymentChannel>(); }));
      })
      .AsSingle();
  container.Bind<IRarityIconProvider>()
      .FromMethod([reference = _rarityIconBundle, bundles](Container& c) {
        return std::make_shared<RarityIconProvider>(reference, c.Resolve<IRemoteAssetsManager>(), bundles);
      })
      .AsSingle();
  container.Bind<IEventVisualProvider>()
      .FromMethod([reference = _eventIconBundle, bundles](Container& c) {
        return std::make_shared<EventVisualProvider>(reference, c.Resolve<IRemoteAssetsManager>(), bundles);
      })
      .AsSingle();
  container.Bind<IDromakVisualProvider>()
      .FromMethod([visualData = _dromakVisualDataBundle, abstractIcons = _abstractDromakIconBundle,
                   bundles](Container& c) {
        // This provider takes two bundle references, one for the icons of concrete characters and
        // one for the random ones. The first four dependencies are lazy, while the assets manager
        // and both storages must be resolvable when the factory runs.
        return std::make_shared<DromakVisualProvider>(
            LazyOf<ILocalization>(c), LazyOf<IDromakBundleAggregator>(c), LazyOf<IDromakTemplatesProvider>(c),
            LazyOf<IDromakLocalizationProvider>(c), visualData, abstractIcons,
            c.Resolve<IRemoteAssetsManager>(), c.Resolve<IHeroStorage>(), c.Resolve<IDromaksStorage>(),
            bundles);
      })
      .AsSingle();
  // From here on the providers take no bundle reference from this installer, so the container can
  // supply their constructor arguments from its bindings alone.
  container.Bind<IDromakCardPortraitProvider>().To<DromakCardPortraitProvider>().AsSingle();
  container.Bind<IDromakShardsVisualProvider>().To<DromakShardsVisualProvider>().AsSingle();
  container.Bind<IBuildingVisualProvider>().To<BuildingVisualProvider>().AsSingle();
  container.Bind<IMonetizationVisualProvider>().To<MonetizationVisualProvider>().AsSingle();
  // ItemVisualProvider takes its specialised providers as plain constructor arguments, so
  // resolving it pulls them in as well. This is the eager side of the cycle that the lazy
  // arguments above break.
  container.Bind<IItemVisualProvider>().To<ItemVisualProvider>().AsSingle();
}

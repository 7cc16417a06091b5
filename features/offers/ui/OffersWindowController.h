/*
 * Declares the offer window controller as one object that is injected, initialized, asked to show
 * and disposed. The public entry points take offer IDs and hand the work to static coroutines,
 * which hold a shared pointer to the controller while they are suspended. The const helpers
 * between them work out what the window displays without touching its state. The fields at the end
 * carry state from one show to the next, so a change to one of them has to consider a show that is
 * still waiting.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "core/ERarity.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/OfferConfigData.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "features/offers/ui/OfferWindowViewData.h"
#include "startup/foundation/Initializables.h"

namespace engine {
class Transform;
}
namespace sdk::store {
class IPaymentChannel;
}
class IDromakTemplatesProvider;
class ILocalization;
class ILootboxVisualProvider;
class IOffersController;
class IOffersDataProvider;
class IOffersStateStorage;
class IOffersWidgetController;
class IProductsManager;
class IRemoteAssetsManager;
class IShopUiController;
class ITutorialController;
class OfferWindowPrefabsConfig;
class OfferWindowView;

// Shows the window of one running personal offer from the template its row names, under the offers'
// feature root: at most one window at a time, a new one replacing the last. The buy button buys the offer's
// product through the store route; a paid purchase is counted, closes the window and rebuilds an open shop.
class OffersWindowController final : public IOffersWindowController,
                                     public IInitializable,
                                     public engine::IDisposable,
                                     public std::enable_shared_from_this<OffersWindowController> {
 public:
  // These three strings go into the arguments of each purchase started from the window.
  static constexpr const char* PurchaseFrom = "OfferPopup";
  static constexpr const char* WindowId = "offer";
  static constexpr const char* PurchaseSection = "Offers";
  // The value of OfferGroupID that makes an offer a subscription; offers of other groups are sold
  // as consumables.
  static constexpr const char* SubscriptionGroup = "Subscription";

  using Inject = engine::di::Deps<
      IOffersWidgetController, IOffersController, IOffersDataProvider, IOffersStateStorage, ILootboxDataProvider,
      engine::di::Lazy<ILootboxVisualProvider>, IDromakTemplatesProvider, engine::di::Lazy<IShopUiController>,
      engine::di::Optional<sdk::store::IPaymentChannel>, AssetReference, IRemoteAssetsManager,
      engine::di::Id<"OffersSystemRoot", engine::Ref<engine::Transform>>, engine::di::Lazy<ITutorialController>,
      ILocalization, engine::di::Lazy<IProductsManager>>;
  using Interfaces = engine::di::Implements<IOffersWindowController, IInitializable, engine::IDisposable>;

  // The parameters stand in the same order as the Inject list above, so keep the two in step. The
  // payment channel is the one marked optional there, so it may be null.
  OffersWindowController(std::shared_ptr<IOffersWidgetController> offersWidgetController,
                         std::shared_ptr<IOffersController> offersController,
                         std::shared_ptr<IOffersDataProvider> offersDataProvider,
                         std::shared_ptr<IOffersStateStorage> offersStateStorage,
                         std::shared_ptr<ILootboxDataProvider> lootboxDataProvider,
                         engine::di::Lazy<ILootboxVisualProvider> lootboxVisualProvider,
                         std::shared_ptr<IDromakTemplatesProvider> dromakTemplatesProvider,
                         engine::di::Lazy<IShopUiController> shopUiController,
                         std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel,
                         AssetReference prefabsConfigAssetReference,
                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                         engine::Ref<engine::Transform> featureRoot,
                         engine::di::Lazy<ITutorialController> tutorialController,
                         std::shared_ptr<ILocalization> localizationProvider,
                         engine::di::Lazy<IProductsManager> productsManager);
  ~OffersWindowController() override;

  // Carries the offer ID, the SKU ID and the mechanic detail, in that order; all three are
  // strings, so swapped arguments would still compile.
  engine::Event<const std::string&, const std::string&, const std::string&>& OnOfferShowed() override {
    return _onOfferShowed;
  }
  // With waitForClose the task ends with true when the window is closed, by the player or by a
  // purchase, and with false when another show replaces it. Without it, true means only that the
  // window was shown. A refused show gives false either way.
  engine::Task<bool> TryShowOfferAsync(const std::string& offerId, bool waitForClose,
                                       const std::string& mechanicDetail) override;
  void Initialize() override;
  void Dispose() override;

  // The window shown last, hidden or not; none before the first show.
  OfferWindowView* ActiveView() const { return _activeView.get(); }

  // 0 for an unlimited offer; else the limit less this run's purchases, never below 0.
  int ResolveAvailablePurchases(const OfferConfigData& config) const;
  // The rarity of the character the offer's reward grants, when its first content item is a character.
  std::optional<ERarity> ResolveCharacterRarity(const RewardContainerPtr& reward) const;
  // The store's display text of the offer's price; empty while the store is not ready.
  std::string GetLocalizedPrice(const OfferConfigData& config) const;
  // Takes the purchase count and the rarity ready-made instead of looking them up, but reads the
  // price and the texts itself at the time of the call.
  OfferWindowViewData BuildViewData(const OfferConfigData& config, std::shared_ptr<const LootboxVisual> lootbox,
                                    int availablePurchases, std::optional<ERarity> rarity) const;

 private:
  // Has to be started on a controller that a shared_ptr owns, since it takes that pointer as its
  // first argument.
  static engine::Task<bool> ShowFlow(std::shared_ptr<OffersWindowController> self, std::string offerId,
                                     bool waitForClose, std::string mechanicDetail);
  // Gives null when the asset reference is not valid or the asset is not a prefabs config, and
  // throws when the load throws.
  static engine::Task<std::shared_ptr<OfferWindowPrefabsConfig>> LoadConfigAsync(
      std::shared_ptr<OffersWindowController> self);
  // The pointer is not owned by the caller and is good only until the next call, which destroys
  // the view.
  OfferWindowView* GetOrCreateView(const std::string& id);
  void TryPurchaseOffer(const OfferConfigData& config);
  // Runs only after a successful purchase, and closes whatever window is then active.
  void OnPurchased(const std::string& offerId);
  void CloseActiveView();
  std::string Localized(const std::string& key) const;

  std::shared_ptr<IOffersWidgetController> _offersWidgetController;
  std::shared_ptr<IOffersController> _offersController;
  std::shared_ptr<IOffersDataProvider> _offersDataProvider;
  std::shared_ptr<IOffersStateStorage> _offersStateStorage;
  std::shared_ptr<ILootboxDataProvider> _lootboxDataProvider;
  // Lazy dependencies are fetched through Value() at the moment of use, not in the constructor.
  engine::di::Lazy<ILootboxVisualProvider> _lootboxVisualProvider;
  std::shared_ptr<IDromakTemplatesProvider> _dromakTemplatesProvider;
  engine::di::Lazy<IShopUiController> _shopUiController;
  // Null or not ready leaves the window without a price text; the offer is still shown.
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  AssetReference _prefabsConfigAssetReference;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  // The parent under which each window is instantiated.
  engine::Ref<engine::Transform> _featureRoot;
  engine::di::Lazy<ITutorialController> _tutorialController;
  std::shared_ptr<ILocalization> _localizationProvider;
  engine::di::Lazy<IProductsManager> _productsManager;

  // Kept after the first successful load, so later shows do not load it again.
  std::shared_ptr<OfferWindowPrefabsConfig> _prefabsConfig;
  // Set while a load runs, so that other shows can join it. It is reset when the load throws or
  // brings nothing, which lets the next show try again.
  std::optional<engine::TaskCompletionSource<std::shared_ptr<OfferWindowPrefabsConfig>>> _configLoadTcs;
  // Still set after a close, so a non-null value does not mean that a window is visible.
  engine::Ref<OfferWindowView> _activeView;
  // Belongs to the window shown last. It is replaced only after the previous one has been
  // completed, so no waiting show is left hanging by a replacement.
  std::optional<engine::TaskCompletionSource<bool>> _closeCompletionSource;
  engine::Event<const std::string&, const std::string&, const std::string&> _onOfferShowed;
  // True between Initialize and Dispose; it keeps both from acting twice.
  bool _subscribed = false;
};

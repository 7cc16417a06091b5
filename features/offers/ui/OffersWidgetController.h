#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/AssetReference.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/ui/IOffersWidgetController.h"
#include "startup/foundation/Initializables.h"

class IOffersController;
class IOffersDataProvider;
class IRemoteAssetsManager;
class IViewProvider;
class IWidgetSlotsController;
class OfferSlotPrefabsConfig;
class SlotWidgetView;
struct ActiveOfferModel;

// Gives every running personal offer a HUD widget in the slot named by its group: the icon template its
// row names, its countdown, and a tap that raises OnOfferClicked. The widget comes with the offer's start
// and goes with its end. The view provider keeps one view per template, so that view stays hidden as the
// model and each offer's widget is a copy of it: two offers of one template stand in two slots.
class OffersWidgetController final : public IOffersWidgetController,
                                     public IInitializable,
                                     public engine::IDisposable,
                                     public std::enable_shared_from_this<OffersWidgetController> {
 public:
  using Inject = engine::di::Deps<IOffersController, IOffersDataProvider, IWidgetSlotsController, IViewProvider,
                                  IRemoteAssetsManager, AssetReference>;
  using Interfaces = engine::di::Implements<IOffersWidgetController, IInitializable, engine::IDisposable>;

  OffersWidgetController(std::shared_ptr<IOffersController> offersController,
                         std::shared_ptr<IOffersDataProvider> dataProvider,
                         std::shared_ptr<IWidgetSlotsController> slotsController,
                         std::shared_ptr<IViewProvider> viewProvider,
                         std::shared_ptr<IRemoteAssetsManager> remoteAssetsManager,
                         AssetReference prefabsConfigAssetReference);
  ~OffersWidgetController() override;

  engine::Event<const std::string&>& OnOfferClicked() override { return _onOfferClicked; }
  void Initialize() override;
  void Dispose() override;

  // The placed widget of the offer; none while it has none.
  SlotWidgetView* WidgetOf(const std::string& offerId) const;

 private:
  static engine::Task<> SpawnAsync(std::shared_ptr<OffersWidgetController> self, std::string offerId,
                                   std::string slotId);
  static engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> EnsureConfigLoadedAsync(
      std::shared_ptr<OffersWidgetController> self);
  static engine::Task<std::shared_ptr<OfferSlotPrefabsConfig>> LoadConfigAsync(
      std::shared_ptr<OffersWidgetController> self);
  void SpawnFor(const ActiveOfferModel* offer);
  void DespawnFor(const std::string& offerId);
  void ForgetWidget(const std::string& offerId);

  std::shared_ptr<IOffersController> _offersController;
  std::shared_ptr<IOffersDataProvider> _dataProvider;
  std::shared_ptr<IWidgetSlotsController> _slotsController;
  std::shared_ptr<IViewProvider> _viewProvider;
  std::shared_ptr<IRemoteAssetsManager> _remoteAssetsManager;
  AssetReference _prefabsConfigAssetReference;

  std::map<std::string, engine::Ref<SlotWidgetView>, std::less<>> _activeWidgetsByOfferId;
  std::map<std::string, std::string, std::less<>> _slotIdByOfferId;
  std::shared_ptr<OfferSlotPrefabsConfig> _prefabsConfig;
  std::optional<engine::TaskCompletionSource<std::shared_ptr<OfferSlotPrefabsConfig>>> _configLoadLazy;
  bool _isDisposed = false;
  bool _subscribed = false;
  engine::Event<const std::string&> _onOfferClicked;
};

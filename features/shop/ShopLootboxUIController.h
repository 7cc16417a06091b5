#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/shop/IShopLootboxUIController.h"
#include "startup/foundation/Initializables.h"

class IGameReadiness;
class IItemVisualProvider;
class ILootboxDataProvider;
class IShopDataProvider;
class IShopPurchaseController;
class IViewProvider;
class ShopLootboxView;
namespace sdk::store {
class IPaymentChannel;
}

// Runs the shop's lootbox window: loads its view once the game is ready (one shared load; an empty or
// failed one is tried again by the next request), draws the lootbox of the latest request only, and buys
// the row shown, one purchase at a time.
class ShopLootboxUIController final : public IShopLootboxUIController,
                                      public IInitializable,
                                      public engine::IDisposable,
                                      public std::enable_shared_from_this<ShopLootboxUIController> {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<IViewProvider>, engine::di::Lazy<IShopPurchaseController>,
                                  engine::di::Lazy<IShopDataProvider>, engine::di::Lazy<ILootboxDataProvider>,
                                  engine::di::Optional<IGameReadiness>,
                                  engine::di::Optional<sdk::store::IPaymentChannel>>;
  using Interfaces = engine::di::Implements<IShopLootboxUIController, IInitializable, engine::IDisposable>;

  ShopLootboxUIController(engine::di::Lazy<IItemVisualProvider> visualProvider,
                          engine::di::Lazy<IViewProvider> viewProvider,
                          engine::di::Lazy<IShopPurchaseController> shopPurchaseController,
                          engine::di::Lazy<IShopDataProvider> shopDataProvider,
                          engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider,
                          std::shared_ptr<IGameReadiness> gameReadiness,
                          std::shared_ptr<sdk::store::IPaymentChannel> paymentChannel);
  ~ShopLootboxUIController() override;

  void ShowBoxWindow(std::shared_ptr<const RewardContainer> data, const std::string& shopPositionId,
                     const std::string& amount, EItemType priceType) override;
  void ShowBoxWindow(const std::string& shopPositionId) override;
  void Hide() override;
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder clickablePlace, const std::string& id) override;
  // Loads the view once the game is ready; returns at once.
  void Initialize() override;
  void Dispose() override;

  ShopLootboxView* View() const { return _shopBoxView.get(); }
  const std::string& ShopPositionId() const { return _shopPositionId; }

 private:
  static engine::Task<> StartAsync(std::shared_ptr<ShopLootboxUIController> self);
  static engine::Task<> EnsureViewLoadedAsync(std::shared_ptr<ShopLootboxUIController> self);
  static engine::Task<> LoadView(std::shared_ptr<ShopLootboxUIController> self);
  static engine::Task<> ShowContainerAsync(std::shared_ptr<ShopLootboxUIController> self,
                                           std::shared_ptr<const RewardContainer> data, std::string shopPositionId,
                                           std::string amount, EItemType priceType);
  static engine::Task<> ShowRowAsync(std::shared_ptr<ShopLootboxUIController> self, std::string shopPositionId);
  // False, with the warning, when there is no view; the latest show is `generation`.
  bool HasView() const;
  void Wire();
  void Buy();

  // Looked up on the first show.
  engine::di::Lazy<IItemVisualProvider> _visualProvider;
  engine::di::Lazy<IViewProvider> _viewProvider;
  // A scene object: reads as none once destroyed.
  engine::Ref<ShopLootboxView> _shopBoxView;
  engine::di::Lazy<IShopPurchaseController> _shopPurchaseController;
  engine::di::Lazy<IShopDataProvider> _shopDataProvider;
  engine::di::Lazy<ILootboxDataProvider> _lootboxDataProvider;
  std::shared_ptr<IGameReadiness> _gameReadiness;
  std::shared_ptr<sdk::store::IPaymentChannel> _paymentChannel;
  std::string _shopPositionId;
  bool _canPurchase = true;
  // Counts the shows; a show that another one started after draws nothing.
  std::int32_t _showGeneration = 0;
  std::optional<engine::Task<>> _viewLoadTask;
  engine::rx::CompositeDisposable _viewSubscriptions;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/scene/Object.h"
#include "engine/task/TaskFwd.h"
#include "features/raids/IReviveScreenController.h"
#include "features/raids/ui/ERaidScreenType.h"

class IGameCurrencySpend;
class IRaidMainDataProvider;
class IRaidPlayerHealthController;
class IRaidScreenController;
class IRaidStorage;
class RaidReviveScreen;
struct DromakCardDrawerData;

// Sells the revive of one knocked-out unit for game dollars: `RevivePrice` times `RevivePriceCoef` once per
// revive already bought in the raid. One purchase runs at a time.
class ReviveScreenController final : public IReviveScreenController,
                                     public std::enable_shared_from_this<ReviveScreenController> {
 public:
  static constexpr const char* ItemId = "raid_revive";
  static constexpr const char* Goal = "raid_revive_purchase";
  static constexpr const char* From = "raid";

  using Inject = engine::di::Deps<IRaidScreenController, IRaidStorage, IRaidMainDataProvider,
                                  IRaidPlayerHealthController, IGameCurrencySpend>;
  using Interfaces = engine::di::Implements<IReviveScreenController>;

  ReviveScreenController(std::shared_ptr<IRaidScreenController> screens, std::shared_ptr<IRaidStorage> storage,
                         std::shared_ptr<IRaidMainDataProvider> mainData,
                         std::shared_ptr<IRaidPlayerHealthController> health,
                         std::shared_ptr<IGameCurrencySpend> spend);
  ~ReviveScreenController() override;

  engine::Event<std::int32_t>& OnRevivePurchased() override { return _onRevivePurchased; }
  void Show(std::int32_t id, std::function<void()> onPurchaseSuccess = {}) override;
  void Hide() override;

  // The price of the next revive: base × coef^bought in single precision, rounded half to even.
  static std::int32_t CalculatePrice(std::int32_t basePrice, float coef, std::int32_t bought);
  std::int32_t CalculatePrice() const;

 private:
  bool TryGetDromakDrawData(std::int32_t id, DromakCardDrawerData& data) const;
  void UpdatePrice();
  void OnScreenClosed(ERaidScreenType type);
  void HandlePurchase();
  engine::Task<> PurchaseAsync();

  std::shared_ptr<IRaidScreenController> _screens;
  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IRaidMainDataProvider> _mainData;
  std::shared_ptr<IRaidPlayerHealthController> _health;
  std::shared_ptr<IGameCurrencySpend> _spend;
  engine::Event<std::int32_t> _onRevivePurchased;
  engine::Ref<RaidReviveScreen> _screen;
  std::int32_t _currentDromakId = -1;
  std::function<void()> _onPurchaseSuccess;
  // Taps while a payment awaits its confirmation start no second one.
  bool _purchaseInFlight = false;
};

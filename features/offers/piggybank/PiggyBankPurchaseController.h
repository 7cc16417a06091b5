#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/di/Deps.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"

class IPiggyBankDataProvider;
class IPiggyBankDiscountController;
class IPiggyBankStorage;
class IProductsManager;
class IRewardController;

// Sells a piggy bank from its first milestone as a store product (its discount product once the discount
// is on) and, once the store has answered yes, pays what it holds then (never more than its second
// milestone) in its currency and marks it claimed. One purchase per offer runs at a time.
class PiggyBankPurchaseController final : public IPiggyBankPurchaseController {
 public:
  static constexpr const char* PurchaseFrom = "PiggyBank";
  static constexpr const char* WindowId = "piggy";
  static constexpr const char* DiscountSuffix = "_Discount";

  using Inject = engine::di::Deps<IPiggyBankDataProvider, IPiggyBankStorage, IPiggyBankDiscountController,
                                  engine::di::Lazy<IRewardController>, engine::di::Lazy<IProductsManager>>;
  using Interfaces = engine::di::Implements<IPiggyBankPurchaseController>;

  PiggyBankPurchaseController(std::shared_ptr<IPiggyBankDataProvider> dataProvider,
                              std::shared_ptr<IPiggyBankStorage> storage,
                              std::shared_ptr<IPiggyBankDiscountController> discount,
                              engine::di::Lazy<IRewardController> rewards,
                              engine::di::Lazy<IProductsManager> products);
  ~PiggyBankPurchaseController() override;

  engine::Event<const std::string&, int>& OnPurchasedSuccess() override { return _onPurchasedSuccess; }
  void TryPurchasePiggyBank(const std::string& offerId, std::function<void()> onPurchaseSuccess) override;

  bool IsPurchaseInFlight(const std::string& offerId) const { return _inFlight.count(offerId) != 0; }

 private:
  void OnPurchase(bool success, const std::string& offerId, int currency, const std::function<void()>& onSuccess);

  std::shared_ptr<IPiggyBankDataProvider> _dataProvider;
  std::shared_ptr<IPiggyBankStorage> _storage;
  std::shared_ptr<IPiggyBankDiscountController> _discount;
  engine::di::Lazy<IRewardController> _rewards;
  engine::di::Lazy<IProductsManager> _products;
  engine::Event<const std::string&, int> _onPurchasedSuccess;
  std::set<std::string> _inFlight;
  // Cleared when the controller goes, so a store answer after it does nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

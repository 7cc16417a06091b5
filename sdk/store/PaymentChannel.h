#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
class SdkSettings;
}

namespace sdk::store {

enum class EPaymentMethod {
  StorePurchasing = 0,
  Xsolla = 1,
  RuStore = 2,
  Dev = 3,
  NotDefined = 4,
  Dummy = 5,
  WebGL = 6,
  Quvix = 7,
  YandexGames = 8,
};
std::optional<EPaymentMethod> ParsePaymentMethod(std::string_view name);

enum class PremiumKind { IAP = 0, Subscription = 1 };
enum class ProductKind { Consumable, NonConsumable, Subscription };
std::optional<ProductKind> ParseProductKind(std::string_view name);

enum class PurchaseStatus { Purchased, Cancelled, Failed, Pending };
const char* PurchaseStatusName(PurchaseStatus status);

struct SubscriptionInfo {
  engine::DateTime PeriodEndUtc;
  engine::TimeSpan Remaining;
  bool AutoRenewing = false;
  std::string Sku;
};

struct PurchaseResult {
  PurchaseStatus Status = PurchaseStatus::Failed;
  std::string Error;
  std::string OrderId;
  std::string TransactionId;
  std::string ProductId;
  std::string IsoCurrency;
  double LocalizedPrice = 0;
  std::string Revenue;
  bool IsSandbox = false;
  std::optional<SubscriptionInfo> Subscription;
};

// The build's payment channel. Purchases report Purchased only once the payment has completed; the goods
// are granted by the game, which then confirms the transaction. Unconfirmed purchases come back at the
// next start through OnPurchaseRestored, with the order's test mark; the game decides whether to grant
// one, and finishes it either way. Main thread only.
class IPaymentChannel {
 public:
  virtual ~IPaymentChannel() = default;

  // Starts the channel; it turns ready once the store answered.
  virtual void Initialize() = 0;
  virtual bool IsReady() const = 0;
  // NotDefined while not ready.
  virtual EPaymentMethod CurrentPaymentMethod() const = 0;
  virtual PremiumKind PremiumProductKind() const = 0;

  // Empty while not ready or for an unknown product.
  virtual std::string GetLocalizedPrice(const std::string& productId, ProductKind kind) const = 0;
  virtual double GetLocalizedPriceValue(const std::string& productId) const = 0;
  virtual std::string IsoCurrencyCode(const std::string& productId) const = 0;

  // Never throws for a store outcome: refusals and failures come back as results.
  virtual engine::Task<PurchaseResult> PurchaseAsync(const std::string& productId, ProductKind kind) = 0;
  // Takes the transaction id of a purchase, or the order id of a restored one.
  virtual void ConfirmPurchase(const std::string& transactionId) = 0;

  // True for a store that only simulates payments on this machine: nothing it sells is ever paid for.
  virtual bool IsSimulated() const { return false; }

  // productId, orderId, whether the order is a test (sandbox) order.
  engine::Event<const std::string&, const std::string&, bool> OnPurchaseRestored;
  // productId, localized price; once per completed purchase.
  engine::Event<const std::string&, double> OnStorePurchaseCompleted;
};

struct StoreProduct {
  std::string productId;
  std::string title;
  double price = 0;
  std::string isoCode;
  // As the store shows it: "$0.99", "99 ₽" (with a no-break space).
  std::string displayPrice;
  ProductKind kind = ProductKind::Consumable;
  int subscriptionDays = 0;
};

// What the player answers when asked to pay.
enum class PurchaseAnswer { Approve, Cancel, Fail, Pending };
std::optional<PurchaseAnswer> ParsePurchaseAnswer(std::string_view name);

struct LocalStoreSettings {
  EPaymentMethod paymentMethod = EPaymentMethod::StorePurchasing;
  PremiumKind premiumKind = PremiumKind::IAP;
  std::vector<StoreProduct> catalogue;
  // The headless answer when no confirmation hook is installed.
  PurchaseAnswer autoAnswer = PurchaseAnswer::Approve;
  double latencySeconds = 0.2;
  int failNextPurchases = 0;
  // Whether its orders carry the test mark; a simulated store's orders do unless told otherwise.
  bool sandbox = true;

  // `store` is the "store" section of the sdk settings, `catalogue` the content of store.json; members
  // that are missing keep their defaults, unknown names are ignored with a warning.
  static LocalStoreSettings FromJson(const nlohmann::json& store, const nlohmann::json& catalogue);
  // The "store" section and `<settingsFolder>/store.json`; a missing catalogue gives an empty store.
  static LocalStoreSettings FromSettings(const SdkSettings& settings, const std::string& settingsFolder);
};

// A simulated store, sandboxed: every purchase asks for confirmation (through the installed hook, or the
// auto answer headless), is then written to `<data>/sdk/store.json` as a receipt, and only then reported
// Purchased. Receipts stay until confirmed. A stored receipt that cannot be read (not a record, or without
// its product or order id) is dropped at start with a warning, never restored.
class LocalPaymentChannel final : public IPaymentChannel {
 public:
  // The game or UI asks the player; the task's answer decides the purchase.
  using ConfirmationHook = std::function<engine::Task<PurchaseAnswer>(const StoreProduct&)>;

  explicit LocalPaymentChannel(LocalStoreSettings settings);
  ~LocalPaymentChannel() override;

  void Initialize() override;
  bool IsReady() const override { return ready_; }
  EPaymentMethod CurrentPaymentMethod() const override;
  PremiumKind PremiumProductKind() const override { return settings_.premiumKind; }
  std::string GetLocalizedPrice(const std::string& productId, ProductKind kind) const override;
  double GetLocalizedPriceValue(const std::string& productId) const override;
  std::string IsoCurrencyCode(const std::string& productId) const override;
  engine::Task<PurchaseResult> PurchaseAsync(const std::string& productId, ProductKind kind) override;
  void ConfirmPurchase(const std::string& transactionId) override;
  bool IsSimulated() const override { return true; }

  void SetConfirmationHook(ConfirmationHook hook) { hook_ = std::move(hook); }
  LocalStoreSettings& Settings() { return settings_; }
  // Transaction ids of receipts not yet confirmed.
  std::vector<std::string> PendingReceipts() const;

 private:
  engine::Task<> RunInitialize();
  engine::Task<PurchaseResult> RunPurchase(StoreProduct product);
  const StoreProduct* Find(const std::string& productId) const;

  LocalStoreSettings settings_;
  SdkLog log_{"Store"};
  ConfirmationHook hook_;
  bool ready_ = false;
  bool initializing_ = false;
  bool purchasing_ = false;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// Scripted answers per product; purchases can also be held until the test completes them.
class FakePaymentChannel final : public IPaymentChannel {
 public:
  void Initialize() override { ++initializeCalls; }
  bool IsReady() const override { return ready; }
  EPaymentMethod CurrentPaymentMethod() const override {
    return ready ? paymentMethod : EPaymentMethod::NotDefined;
  }
  PremiumKind PremiumProductKind() const override { return premiumKind; }
  std::string GetLocalizedPrice(const std::string& productId, ProductKind kind) const override;
  double GetLocalizedPriceValue(const std::string& productId) const override;
  std::string IsoCurrencyCode(const std::string& productId) const override;
  engine::Task<PurchaseResult> PurchaseAsync(const std::string& productId, ProductKind kind) override;
  void ConfirmPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
  bool IsSimulated() const override { return simulated; }

  // The next purchase of the product answers this (in order); none scripted gives Purchased.
  void Script(const std::string& productId, PurchaseResult result) {
    scripted[productId].push_back(std::move(result));
  }
  // Completes the oldest held purchase.
  bool CompleteHeld(PurchaseResult result);
  void InjectRestore(const std::string& productId, const std::string& orderId, bool sandbox = false) {
    OnPurchaseRestored.Raise(productId, orderId, sandbox);
  }

  bool ready = true;
  bool holdPurchases = false;
  bool simulated = false;
  EPaymentMethod paymentMethod = EPaymentMethod::StorePurchasing;
  PremiumKind premiumKind = PremiumKind::IAP;
  std::map<std::string, StoreProduct> products;
  std::map<std::string, std::deque<PurchaseResult>> scripted;
  std::vector<std::string> purchases;
  std::vector<std::string> confirmed;
  int initializeCalls = 0;

 private:
  std::deque<engine::TaskCompletionSource<PurchaseResult>> held_;
};

}  // namespace sdk::store

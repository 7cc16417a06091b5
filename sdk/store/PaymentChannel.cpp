/*
 * Runs a simulated store from settings and a product catalogue, and a scripted channel for tests.
 * The local channel has to be initialized first: after a delay it turns ready and raises a restore
 * event for each readable receipt left on disk. A purchase then obtains an answer, and an approved
 * one writes a receipt, raises the completion event and returns its result; ConfirmPurchase
 * removes the receipt. Receipts and the order counter share one stored record, loaded afresh
 * before each change. A shared alive flag tells suspended coroutines that the channel has been
 * destroyed.
 */
#include "sdk/store/PaymentChannel.h"

#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "engine/Time.h"
#include "engine/fs/File.h"
#include "engine/json/DepthLimit.h"
#include "engine/json/JsonLibrary.h"
#include "engine/task/Tasks.h"
#include "sdk/core/LocalStore.h"
#include "sdk/core/SdkSettings.h"

namespace sdk::store {

namespace {

constexpr const char* kPaymentStore = "store";

// Matches the whole name, case included: "approve" is found in the answers table, "Approve" is not
// and gives nullopt.
template <typename E, std::size_t N>
std::optional<E> ParseName(std::string_view name, const std::pair<const char*, E> (&table)[N]) {
  for (const auto& [text, value] : table)
    if (name == text) return value;
  return std::nullopt;
}

constexpr std::pair<const char*, EPaymentMethod> kMethods[] = {
    {"StorePurchasing", EPaymentMethod::StorePurchasing},
    {"Xsolla", EPaymentMethod::Xsolla},
    {"RuStore", EPaymentMethod::RuStore},
    {"Dev", EPaymentMethod::Dev},
    {"NotDefined", EPaymentMethod::NotDefined},
    {"Dummy", EPaymentMethod::Dummy},
    {"WebGL", EPaymentMethod::WebGL},
    {"Quvix", EPaymentMethod::Quvix},
    {"YandexGames", EPaymentMethod::YandexGames}};
constexpr std::pair<const char*, ProductKind> kKinds[] = {{"Consumable", ProductKind::Consumable},
                                                          {"NonConsumable", ProductKind::NonConsumable},
                                                          {"Subscription", ProductKind::Subscription}};
constexpr std::pair<const char*, PurchaseAnswer> kAnswers[] = {{"approve", PurchaseAnswer::Approve},
                                                               {"cancel", PurchaseAnswer::Cancel},
                                                               {"fail", PurchaseAnswer::Fail},
                                                               {"pending", PurchaseAnswer::Pending}};
constexpr std::pair<const char*, PremiumKind> kPremium[] = {{"IAP", PremiumKind::IAP},
                                                            {"Subscription", PremiumKind::Subscription}};

// The text member of a stored receipt; empty when the receipt is no record or the member no text.
std::string ReceiptText(const nlohmann::json& receipt, const char* key) {
  if (!receipt.is_object()) return {};
  const auto it = receipt.find(key);
  return it != receipt.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Searches the parsing table backwards, so the logged word is the one the settings accept.
const char* AnswerName(PurchaseAnswer answer) {
  for (const auto& [text, value] : kAnswers)
    if (value == answer) return text;
  return "?";
}
}  // namespace

std::optional<EPaymentMethod> ParsePaymentMethod(std::string_view name) {
  return ParseName(name, kMethods);
}
std::optional<ProductKind> ParseProductKind(std::string_view name) {
  return ParseName(name, kKinds);
}
std::optional<PurchaseAnswer> ParsePurchaseAnswer(std::string_view name) {
  return ParseName(name, kAnswers);
}

const char* PurchaseStatusName(PurchaseStatus status) {
  switch (status) {
    case PurchaseStatus::Purchased:
      return "Purchased";
    case PurchaseStatus::Cancelled:
      return "Cancelled";
    case PurchaseStatus::Failed:
      return "Failed";
    case PurchaseStatus::Pending:
      return "Pending";
  }
  return "?";
}

LocalStoreSettings LocalStoreSettings::FromJson(const nlohmann::json& store,
                                                const nlohmann::json& catalogue) {
  SdkLog log("Store");
  LocalStoreSettings s;
  // A member of another type counts as missing, so a number under "paymentMethod" keeps the
  // default without a warning.
  auto text = [](const nlohmann::json& j, const char* key) -> std::optional<std::string> {
    if (j.is_object() && j.contains(key) && j[key].is_string()) return j[key].get<std::string>();
    return std::nullopt;
  };
  // The target is written only after its name parsed, so an unknown name leaves the default in
  // place.
  auto pick = [&](const char* key, auto parse, auto& target) {
    if (auto name = text(store, key)) {
      if (auto v = parse(*name))
        target = *v;
      else
        log.Warning(fmt::format("unknown {} \"{}\", keeping the default", key, *name));
    }
  };
  pick("paymentMethod", ParsePaymentMethod, s.paymentMethod);
  pick(
      "premiumKind", [](std::string_view n) { return ParseName(n, kPremium); }, s.premiumKind);
  pick("autoAnswer", ParsePurchaseAnswer, s.autoAnswer);
  if (store.is_object() && store.contains("latencySeconds"))
    s.latencySeconds = store["latencySeconds"].get<double>();
  // Only a real boolean counts: the text "false" is passed over and orders keep their test mark.
  if (store.is_object() && store.contains("sandbox") && store["sandbox"].is_boolean())
    s.sandbox = store["sandbox"].get<bool>();

  // Accepts both {"products": {...}} and a bare map from product id to row.
  const auto& products =
      catalogue.is_object() && catalogue.contains("products") ? catalogue["products"] : catalogue;
  if (products.is_object()) {
    for (const auto& [id, row] : products.items()) {
      StoreProduct p;
      p.productId = id;
      // Missing members get defaults. A row of just {"price": 0.99} under "gems" becomes a
      // Consumable titled "gems", priced 0.99 in USD, with an empty display price.
      p.title = row.value("title", id);
      p.price = row.value("price", 0.0);
      p.isoCode = row.value("isoCode", std::string("USD"));
      p.displayPrice = row.value("display", std::string());
      // An unknown kind name also ends up as Consumable, here without a warning.
      p.kind =
          ParseProductKind(row.value("kind", std::string("Consumable"))).value_or(ProductKind::Consumable);
      p.subscriptionDays = row.value("subscriptionDays", 0);
      s.catalogue.push_back(std::move(p));
    }
  }
  return s;
}

LocalStoreSettings LocalStoreSettings::FromSettings(const SdkSettings& settings,
                                                    const std::string& settingsFolder) {
  const auto* store = settings.Find("store");
  const auto path = settingsFolder + "/store.json";
  // Stays an empty object when the file is missing or fails to parse, so either case gives a store
  // without products instead of an exception.
  nlohmann::json catalogue = nlohmann::json::object();
  try {
    if (engine::fs::FileExists(path))
      catalogue = engine::json::detail::ParseWithinDepth<nlohmann::json>(engine::fs::ReadAllText(path));
    else
      SdkLog("Store").Warning("store.json not found; the store has no products");
  } catch (const std::exception& e) {
    SdkLog("Store").Warning(std::string("store.json unreadable: ") + e.what());
  }
  return FromJson(store ? *store : nlohmann::json::object(), catalogue);
}

LocalPaymentChannel::LocalPaymentChannel(LocalStoreSettings settings) : settings_(std::move(settings)) {}

// Coroutines still waiting hold their own pointer to this flag and check it before they touch
// members again.
LocalPaymentChannel::~LocalPaymentChannel() {
  *alive_ = false;
}

EPaymentMethod LocalPaymentChannel::CurrentPaymentMethod() const {
  return ready_ ? settings_.paymentMethod : EPaymentMethod::NotDefined;
}

// The pointer leads into the catalogue, so it is good only until the catalogue changes, which
// Settings() allows at any time.
const StoreProduct* LocalPaymentChannel::Find(const std::string& productId) const {
  for (const auto& p : settings_.catalogue)
    if (p.productId == productId) return &p;
  return nullptr;
}

std::string LocalPaymentChannel::GetLocalizedPrice(const std::string& productId, ProductKind) const {
  const auto* p = ready_ ? Find(productId) : nullptr;
  return p ? p->displayPrice : std::string();
}

double LocalPaymentChannel::GetLocalizedPriceValue(const std::string& productId) const {
  const auto* p = ready_ ? Find(productId) : nullptr;
  return p ? p->price : 0.0;
}

std::string LocalPaymentChannel::IsoCurrencyCode(const std::string& productId) const {
  const auto* p = ready_ ? Find(productId) : nullptr;
  return p ? p->isoCode : std::string();
}

void LocalPaymentChannel::Initialize() {
  // Calls during the wait or after it do nothing, so the receipts are restored at most once per
  // channel.
  if (ready_ || initializing_) return;
  initializing_ = true;
  RunInitialize().Forget();
}

engine::Task<> LocalPaymentChannel::RunInitialize() {
  // This copy keeps the flag itself alive when the channel is destroyed during the delay; without
  // it the check below would read freed memory.
  auto alive = alive_;
  co_await engine::Delay(engine::WaitDuration(settings_.latencySeconds), engine::TimeKind::Realtime);
  if (!*alive) co_return;
  // Set before any restore event, so a handler can already look up prices or confirm orders.
  ready_ = true;
  initializing_ = false;
  log_.Info(fmt::format("ready with {} products", settings_.catalogue.size()));
  // Receipts of an earlier run that the game never confirmed: the goods may not have been granted. One
  // that cannot be read is dropped, so it neither stops the others nor comes back at every start.
  auto state = sdk::LocalStore(kPaymentStore).LoadOrEmpty();
  if (!state.is_object() || !state.contains("receipts")) co_return;
  nlohmann::json kept = nlohmann::json::array();
  // Restores are collected first and raised last, because a handler may call ConfirmPurchase,
  // which rewrites the same stored record. Saving the state loaded here after that would bring
  // confirmed receipts back.
  std::vector<std::tuple<std::string, std::string, bool>> restored;
  const auto& receipts = state["receipts"];
  if (!receipts.is_array()) {
    log_.Warning("dropping the unreadable receipt list " + receipts.dump());
  } else {
    for (const auto& r : receipts) {
      const std::string productId = ReceiptText(r, "productId");
      const std::string orderId = ReceiptText(r, "orderId");
      if (productId.empty() || orderId.empty()) {
        log_.Warning("dropping the unreadable receipt " + r.dump());
        continue;
      }
      const auto sandbox = r.find("sandbox");
      // A missing or non-boolean mark counts as true, so an order without a clear mark is restored
      // as a test order.
      restored.emplace_back(productId, orderId, sandbox == r.end() || !sandbox->is_boolean() || sandbox->get<bool>());
      kept.push_back(r);
    }
  }
  // Writes only when something was dropped: with three receipts, one lacking an order id, two are
  // kept and 2 != 3 triggers the save. A list that is no array is replaced by an empty one.
  if (!receipts.is_array() || kept.size() != receipts.size()) {
    state["receipts"] = kept;
    sdk::LocalStore(kPaymentStore).TrySave(state);
  }
  for (const auto& [productId, orderId, sandbox] : restored) {
    log_.Info("restoring " + orderId);
    OnPurchaseRestored.Raise(productId, orderId, sandbox);
    // A handler may have destroyed the channel, and the next pass would use its log and event.
    if (!*alive) co_return;
  }
}

// Checks readiness, then the product, then whether a purchase is running; each refusal returns a
// result whose status keeps its default, Failed. RunPurchase does the work, while this wrapper
// holds the one-at-a-time flag and turns exceptions into failed results.
engine::Task<PurchaseResult> LocalPaymentChannel::PurchaseAsync(const std::string& productId, ProductKind) {
  PurchaseResult refused;
  refused.ProductId = productId;
  if (!ready_) {
    refused.Error = "store not ready";
    co_return refused;
  }
  const auto* product = Find(productId);
  if (!product) {
    refused.Error = "unknown product " + productId;
    co_return refused;
  }
  if (purchasing_) {
    refused.Error = "another purchase is in progress";
    co_return refused;
  }
  // Stays set through the delay and the player's answer. Every way out below has to clear it, or
  // all later purchases would be refused.
  purchasing_ = true;
  auto alive = alive_;
  PurchaseResult result;
  try {
    result = co_await RunPurchase(*product);
  } catch (const engine::OperationCanceled&) {
    if (*alive) purchasing_ = false;
    throw;
  } catch (const std::exception& e) {
    // A failing confirmation UI is a failed purchase, not an error for the shop to handle.
    result = refused;
    result.Error = e.what();
  }
  if (*alive) purchasing_ = false;
  co_return result;
}

// Takes the product by value, since the catalogue may change through Settings() while this
// coroutine waits.
engine::Task<PurchaseResult> LocalPaymentChannel::RunPurchase(StoreProduct product) {
  auto alive = alive_;
  co_await engine::Delay(engine::WaitDuration(settings_.latencySeconds), engine::TimeKind::Realtime);
  if (!*alive) co_return PurchaseResult{};

  PurchaseAnswer answer = settings_.autoAnswer;
  // An installed hook replaces the auto answer entirely. The channel may be destroyed while the
  // player decides, hence the second alive check.
  if (hook_) {
    answer = co_await hook_(product);
    if (!*alive) co_return PurchaseResult{};
  } else {
    log_.Info(
        fmt::format("Buy {} for {}? answered {}", product.title, product.displayPrice, AnswerName(answer)));
  }
  // Only approvals use up the counter: with failNextPurchases at 1, a cancelled purchase leaves it
  // at 1, and the next approved one fails and brings it to 0.
  if (answer == PurchaseAnswer::Approve && settings_.failNextPurchases > 0) {
    --settings_.failNextPurchases;
    answer = PurchaseAnswer::Fail;
  }

  PurchaseResult r;
  r.ProductId = product.productId;
  r.IsoCurrency = product.isoCode;
  r.LocalizedPrice = product.price;
  r.IsSandbox = settings_.sandbox;
  switch (answer) {
    case PurchaseAnswer::Cancel:
      r.Status = PurchaseStatus::Cancelled;
      r.Error = "cancelled by the player";
      break;
    case PurchaseAnswer::Fail:
      r.Status = PurchaseStatus::Failed;
      r.Error = "payment failed";
      break;
    // A pending purchase gets no order id, writes no receipt and raises no completion event.
    case PurchaseAnswer::Pending:
      r.Status = PurchaseStatus::Pending;
      break;
    case PurchaseAnswer::Approve: {
      auto state = sdk::LocalStore(kPaymentStore).LoadOrEmpty();
      // The counter is stored beside the receipts and is not lowered when they are confirmed, so
      // numbers are not reused. With an empty store the first order is LOCAL-1 with
      // local-transaction-1, and nextOrder becomes 2.
      const auto n = state.value("nextOrder", 1);
      r.Status = PurchaseStatus::Purchased;
      r.OrderId = fmt::format("LOCAL-{}", n);
      r.TransactionId = fmt::format("local-transaction-{}", n);
      r.Revenue = fmt::format("{}", product.price);
      if (product.kind == ProductKind::Subscription) {
        // The period starts now: 30 subscription days give an end 30 days ahead and the same 30
        // days as remaining.
        const auto length = engine::TimeSpan::FromDays(product.subscriptionDays);
        r.Subscription = SubscriptionInfo{engine::Clock::UtcNow() + length, length, true, product.productId};
      }
      // The receipt is on disk before anyone hears of success, so a crash while granting restores it.
      state["nextOrder"] = n + 1;
      if (!state.contains("receipts")) state["receipts"] = nlohmann::json::array();
      state["receipts"].push_back(
          {{"transactionId", r.TransactionId}, {"orderId", r.OrderId}, {"productId", r.ProductId},
           {"sandbox", r.IsSandbox}});
      sdk::LocalStore(kPaymentStore).TrySave(state);
      log_.Info(fmt::format("purchased {} as {}", product.productId, r.OrderId));
      // Handlers run before the awaiting caller gets the result, and the receipt is already
      // written by then.
      OnStorePurchaseCompleted.Raise(product.productId, product.price);
      break;
    }
  }
  co_return r;
}

// Removes every receipt whose transaction id or order id equals the argument. An unknown id
// changes nothing and is not logged.
void LocalPaymentChannel::ConfirmPurchase(const std::string& transactionId) {
  auto state = sdk::LocalStore(kPaymentStore).LoadOrEmpty();
  if (!state.contains("receipts") || !state["receipts"].is_array()) return;
  auto& receipts = state["receipts"];
  auto before = receipts.size();
  for (auto it = receipts.begin(); it != receipts.end();) {
    // A restored order is known by its order id only.
    if (!it->is_object()) {
      // Entries that are no records are stepped over, because value() throws on them.
      ++it;
    } else if (it->value("transactionId", std::string()) == transactionId || it->value("orderId", std::string()) == transactionId)
      it = receipts.erase(it);
    else
      ++it;
  }
  // An unchanged size means nothing matched, so the file is not rewritten.
  if (receipts.size() == before) return;
  sdk::LocalStore(kPaymentStore).TrySave(state);
  log_.Info("confirmed " + transactionId);
}

// Reads the stored record on each call, so it also works before Initialize. A receipt without a
// transaction id appears as an empty string.
std::vector<std::string> LocalPaymentChannel::PendingReceipts() const {
  std::vector<std::string> out;
  auto state = sdk::LocalStore(kPaymentStore).LoadOrEmpty();
  if (state.contains("receipts") && state["receipts"].is_array())
    for (const auto& r : state["receipts"])
      if (r.is_object()) out.push_back(r.value("transactionId", std::string()));
  return out;
}

std::string FakePaymentChannel::GetLocalizedPrice(const std::string& productId, ProductKind) const {
  auto it = products.find(productId);
  return ready && it != products.end() ? it->second.displayPrice : std::string();
}

double FakePaymentChannel::GetLocalizedPriceValue(const std::string& productId) const {
  auto it = products.find(productId);
  return ready && it != products.end() ? it->second.price : 0.0;
}

std::string FakePaymentChannel::IsoCurrencyCode(const std::string& productId) const {
  auto it = products.find(productId);
  return ready && it != products.end() ? it->second.isoCode : std::string();
}

engine::Task<PurchaseResult> FakePaymentChannel::PurchaseAsync(const std::string& productId, ProductKind) {
  // Recorded before anything else, held and scripted purchases included, so the size numbers the
  // orders below: an unscripted purchase made as the third call gets FAKE-3.
  purchases.push_back(productId);
  // Holding takes precedence over scripted results, which stay queued for later purchases.
  if (holdPurchases) {
    held_.emplace_back();
    return held_.back().Task();
  }
  PurchaseResult r;
  auto& queue = scripted[productId];
  if (!queue.empty()) {
    // The scripted result is returned as it stands; its ids are not filled in from the call.
    r = std::move(queue.front());
    queue.pop_front();
  } else {
    r.Status = PurchaseStatus::Purchased;
    r.ProductId = productId;
    r.OrderId = "FAKE-" + std::to_string(purchases.size());
    r.TransactionId = r.OrderId;
  }
  if (r.Status == PurchaseStatus::Purchased) OnStorePurchaseCompleted.Raise(productId, r.LocalizedPrice);
  return engine::Task<PurchaseResult>::FromResult(std::move(r));
}

// Returns false when no purchase is held.
bool FakePaymentChannel::CompleteHeld(PurchaseResult result) {
  if (held_.empty()) return false;
  // The source is copied and taken off the queue first, because the event or the completed task
  // may run code that starts another held purchase.
  auto tcs = held_.front();
  held_.pop_front();
  // Raised before the task completes, in the same order as for purchases that are not held, and
  // before the result is moved away.
  if (result.Status == PurchaseStatus::Purchased)
    OnStorePurchaseCompleted.Raise(result.ProductId, result.LocalizedPrice);
  return tcs.TrySetResult(std::move(result));
}

}  // namespace sdk::store

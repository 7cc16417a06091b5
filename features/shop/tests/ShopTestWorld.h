#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/Task.h"
#include "board/IBoardHud.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "engine/Enum.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/premium/IPremiumSkuCatalog.h"
#include "features/shop/IGrantedPurchasesStorage.h"
#include "features/shop/INotEnoughPopupController.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPurchaseResultHandler.h"
#include "tests/support/AdsControllerBase.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ShopStubs.h"
#include "ui/IModalPopupController.h"
#include "ui/tutorial/ITutorialController.h"

// Fakes and a live economy shared by the shop's purchase tests.
namespace shop_test_world {

// Rows by id, all listed for the build's payment method.
class Rows final : public ShopDataProviderStub {
 public:
  // Returns a reference so a test can adjust further fields. The row lives behind a shared_ptr, so
  // the reference stays good when later calls make the vector grow. Ids are not checked for
  // duplicates; lookups find the first one added.
  ShopItemData& Add(const std::string& id, const std::string& type, const std::string& price) {
    auto row = std::make_shared<ShopItemData>();
    row->Id = id;
    row->IsEnabled = true;
    row->PriceType = type;
    row->PriceValue = price;
    row->RewardModifier = 1;
    rows.push_back(row);
    return *row;
  }
  // Ignores both filter flags and returns disabled rows too.
  const ShopItemRows& GetAllItemsData(bool, bool) const override { return rows; }
  // Copies the row out, so changing the result does not change the catalogue. On a miss the output
  // argument is left untouched.
  bool TryGetItemData(std::string_view id, ShopItemData& data, bool) const override {
    for (const auto& row : rows)
      if (row->Id == id) {
        data = *row;
        return true;
      }
    return false;
  }
  // The type is set to None first, so a missing id never leaves the caller's old value in place.
  // It succeeds only when the row exists and its price type text parses as an enum name.
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    type = EItemType::None;
    ShopItemData row;
    return TryGetItemData(id, row, false) && engine::Enum::TryParse(row.PriceType, type);
  }
  // Dollar prices come from their own map, not from the row's PriceValue. A missing id gives 0 and
  // false, while an id listed at 0 gives 0 and true.
  bool TryGetItemPriceUSD(std::string_view id, float& price) const override {
    const auto found = usd.find(std::string(id));
    price = found == usd.end() ? 0 : found->second;
    return found != usd.end();
  }
  ShopItemRows rows;
  std::map<std::string, float> usd;
};

// Keeps item states in insertion order. Adding appends even when the id exists, whereas setting
// replaces the first match or appends if there is none; reads take the first match.
class Saves final : public ShopStorageStub {
 public:
  bool TryGetShopItemData(std::string_view id, ShopItemSaveData& data) const override {
    for (const auto& item : items)
      if (item.Id == id) {
        data = item;
        return true;
      }
    return false;
  }
  void AddShopItemData(const ShopItemSaveData& data) override { items.push_back(data); }
  void SetShopItemData(std::string_view id, const ShopItemSaveData& data) override {
    for (auto& item : items)
      if (item.Id == id) {
        item = data;
        return;
      }
    items.push_back(data);
  }
  // Lets a test inspect a save without copying it. The pointer refers into the vector, so an
  // append can invalidate it; look it up again after further purchases.
  const ShopItemSaveData* Find(const std::string& id) const {
    for (const auto& item : items)
      if (item.Id == id) return &item;
    return nullptr;
  }
  std::vector<ShopItemSaveData> items;
};

// Serves as purchase history and as grant register in one object, so both kinds of write land in
// the same journal and a test can check which came first.
class Purchases final : public PurchasesStorageStub, public IGrantedPurchasesStorage {
 public:
  const std::vector<ProductInfoSave>& ProductPurchases() const override { return history; }
  void ClearProductPurchase() override { history.clear(); }
  // Adding product "case" puts "history case" in the journal; marking key "k1" later puts "granted
  // k1" after it.
  void AddProductPurchase(const ProductInfoSave& info) override {
    history.push_back(info);
    journal->push_back("history " + info.productID);
  }
  float GetTotalSpentPurchases(EItemType type) const override {
    const auto found = totals.find(type);
    return found == totals.end() ? 0 : found->second;
  }
  // Overwrites the total and does not accumulate; the caller has to pass the new sum.
  void SetTotalSpentPurchases(EItemType type, float value) override { totals[type] = value; }
  const std::vector<std::string>& Keys() const override { return keys; }
  bool IsGranted(const std::string& key) const override {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
  void MarkGranted(const std::string& key) override {
    keys.push_back(key);
    journal->push_back("granted " + key);
  }
  // Does nothing, so a key once marked stays granted for the life of the object.
  void Unmark(const std::string&) override {}

  std::vector<ProductInfoSave> history;
  std::map<EItemType, float> totals;
  std::vector<std::string> keys;
  // What was added and marked, in order; a test may share it with its own journal.
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  // The end date is fixed and does not depend on the active flag, so it is present even while
  // premium is off.
  std::optional<engine::DateTime> EndUtc() const override {
    return engine::DateTime(2030, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  }
  bool active = false;
};

// Recognises exactly one SKU, "premium_pack"; other ids follow the ordinary purchase path as far
// as this catalogue decides.
class SkuCatalog final : public IPremiumSkuCatalog {
 public:
  bool IsPremiumSku(const std::string& sku) const override { return sku == "premium_pack"; }
  std::vector<std::string> AllPremiumSkus() const override { return {"premium_pack"}; }
};

// Records the stopTime flag of each Show call, so the length of the list is the number of shows.
// Readiness and the offer id are set by the test; the remaining answers are constant.
class PremiumPack final : public IPremiumPackController {
 public:
  void Add() override {}
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::PremiumPack; }
  void Confiscate() override {}
  bool ShouldHideOffer() override { return true; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return updated.AsObservable(); }
  std::string Timer() override { return {}; }
  engine::Event<>& OnBecameAvailable() override { return becameAvailable; }
  std::string SubscriptionId() const override { return {}; }
  // Already completed, so code awaiting initialization is not held up.
  engine::Task<> WaitAndInitialize() override { return engine::CompletedTask(); }
  engine::rx::Subject<ESpecialOfferType> updated;
  engine::Event<> becameAvailable;
  void Show(bool stopTime) override { shown.push_back(stopTime); }
  bool IsConditionsSatisfied() const override { return false; }
  bool IsReady() const override { return ready; }
  std::string OfferId() const override { return offerId; }
  std::vector<bool> shown;
  bool ready = true;
  std::string offerId;
};

// Named countdowns that run out only when the test says so.
class Timers final : public ITimeProvider {
 public:
  // The first start wins: starting a key for one hour and then for two leaves one hour in the map.
  // The start time is ignored because no clock runs here.
  void TryStartEvent(const std::string& key, engine::DateTime, engine::TimeSpan duration) override {
    if (running.count(key)) return;
    running[key] = duration;
  }
  // A running timer is reported as loaded and not expired. After Expire the key is gone, so the
  // result is false and isExpired remains false too.
  bool TryLoadEvent(const std::string& key, bool& isExpired) override {
    isExpired = false;
    return running.count(key) > 0;
  }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  TimeLeft GetTimeLeft(const std::string&) override { return nullptr; }
  // Indexing creates the subject on first use, so code can subscribe before the timer is started.
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override {
    return expiry[key].AsObservable();
  }
  // A key that was never started also counts as expired, because only the running map is
  // consulted.
  bool IsExpired(const std::string& key) const override { return running.count(key) == 0; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  std::string FormatTimerString(engine::TimeSpan) const override { return {}; }
  std::string FormatTimerString(float) const override { return {}; }
  // The key is removed before subscribers are told, so a handler sees the timer as expired and can
  // start the same key again; the reverse order would make TryStartEvent ignore it.
  void Expire(const std::string& key) {
    running.erase(key);
    expiry[key].OnNext(engine::rx::Unit{});
  }
  std::map<std::string, engine::TimeSpan> running;
  std::map<std::string, engine::rx::Subject<engine::rx::Unit>> expiry;
};

class NotEnough final : public INotEnoughPopupController {
 public:
  void Hide() override {}
  engine::Event<const NotEnoughDetails&>& OnNotEnough() override { return notEnough_; }
  engine::Event<const NotEnoughDetails&> notEnough_;
  // Records the request as "type amount goal" and reports that the popup was shown. The callback
  // is dropped, so nothing continues after it.
  bool Show(EItemType type, std::int32_t amount, const std::string& goal, std::function<void()>) override {
    asked.push_back(engine::Enum::ToString(type) + " " + std::to_string(amount) + " " + goal);
    return true;
  }
  std::vector<std::string> asked;
};

// A rewarded ad is loaded when the test says so; a show waits for the test's answer.
class Ads final : public testing_support::AdsControllerBase {
 public:
  bool IsLoaded(AdType type) const override { return loaded && type == AdType::Reward; }
  // Keeps the callback together with the id and mechanic it was asked for, and returns without
  // calling it. A second show before Finish replaces the first pending answer.
  void ShowRewarded(std::function<void(const RewardAdEvent&)> callback, std::string rewardId, EMechanicName name,
                    EMechanicDetail detail) override {
    shown.push_back(rewardId);
    pending = [callback, rewardId, name, detail](bool success) {
      callback(RewardAdEvent{success, rewardId, name, detail});
    };
  }
  // Needs a preceding ShowRewarded, since calling an empty std::function throws. The answer is
  // moved out and the field cleared before the call, so a callback that opens another ad keeps its
  // new pending answer.
  void Finish(bool success) {
    auto answer = std::move(pending);
    pending = nullptr;
    answer(success);
  }
  bool loaded = false;
  std::vector<std::string> shown;
  std::function<void(bool)> pending;
};

// Lists delivered SKUs in order, repeats included, so a double delivery shows up as two entries.
class Handler final : public IPurchaseResultHandler {
 public:
  void HandlePurchasedItem(const std::string& sku, bool) override { skus.push_back(sku); }
  std::vector<std::string> skus;
};

// Answers each question when the test says so; remembers what it was asked.
class Popups final : public IModalPopupController {
 public:
  // Each question gets a new completion source, and the returned task stays unfinished until
  // Answer is called.
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode, EModalPopupSize) override {
    asked.push_back(data);
    pending = engine::TaskCompletionSource<bool>();
    return pending->Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  // Requires an open question. The field is emptied before the result is set, because code resumed
  // by the result may ask the next question at once, and resetting afterwards would discard it.
  void Answer(bool yes) {
    auto open = *pending;
    pending.reset();
    open.TrySetResult(yes);
  }
  std::vector<ModalPopupParams> asked;
  std::optional<engine::TaskCompletionSource<bool>> pending;
};

class Tutorial final : public ITutorialController {
 public:
  bool TutorialIsActive() override { return active; }
  bool active = false;
};

class Hud final : public testing_support::BoardHudStub {
 public:
  // Only the first currency of the price is recorded, so a price in several currencies appears as
  // one entry.
  void NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) override {
    const Currency first = price.GetFirstCurrency();
    asked.push_back(engine::Enum::ToString(first.type) + " " + std::to_string(first.amount) + " " + goal);
  }
  std::vector<std::string> asked;
};

// Reads back zeros and the minimum date whatever was written, so no earlier play history affects
// the economy.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
};

// Wraps an existing object for constructors that take a lazy dependency. The lambda holds its own
// shared_ptr, so the object lives at least as long as the wrapper keeps the lambda.
template <typename I>
engine::di::Lazy<I> LazyOf(std::shared_ptr<I> value) {
  return engine::di::Lazy<I>([value] { return value; });
}

// A live economy reached through the service locator, with the HUD's not-enough answer, the dollar question
// and the tutorial's state.
class EconomyWorld {
 public:
  // Order matters: the fakes are bound before ResolveNonLazy builds the container's eager objects,
  // and the economy, which is reached through the service locator, is created and initialized
  // last.
  EconomyWorld() {
    TimeManager::ResetForTests();
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<Stats>());
    container.Bind<IBoardHud>().FromInstance(hud);
    container.Bind<IModalPopupController>().FromInstance(popups);
    container.Bind<ITutorialController>().FromInstance(tutorial);
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
  }
  // Undoes the setup in reverse: the economy goes while the container still works, then the
  // container, and finally the time manager is reset so the next test does not inherit its state.
  ~EconomyWorld() {
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
    TimeManager::ResetForTests();
  }
  static std::int32_t Balance(EItemType type) { return Economy::Get(type).amount; }
  // Goes through the economy's own Add, so the amount comes on top of the current balance and does
  // not replace it.
  static void Credit(EItemType type, std::int32_t amount) {
    Economy::Add(CurrencyContainer::Currency(Currency(type, amount)));
  }

  // Declared first, so it is constructed before the other members and destroyed after them.
  testing_support::Harness harness;
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<Popups> popups = std::make_shared<Popups>();
  std::shared_ptr<Tutorial> tutorial = std::make_shared<Tutorial>();
  engine::di::Container container;
  // Not owned here: the component belongs to its game object, which the destructor destroys.
  Economy* economy = nullptr;
};

}  // namespace shop_test_world

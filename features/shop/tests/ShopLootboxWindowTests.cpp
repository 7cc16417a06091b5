/*
 * Drives ShopLootboxUIController through showing, buying and closing, with hand-written fakes on
 * every side. A show goes from a shop row to its container, then to the container's and price's
 * visuals, and ends in the window's panel; a buy ends in Purchases, which keeps the callback until
 * the test answers it. The fixture shares the fakes with the controller, so a test can change
 * rows, readiness or load failures midway. Showing is asynchronous, so frames are run through the
 * harness before the panel is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/ShopLootboxUIController.h"
#include "features/shop/ui/ShopLootboxView.h"
#include "features/shop/ui/ShopViews.h"
#include "player/IGameReadiness.h"
#include "tests/support/Harness.h"
#include "tests/support/LootboxPanelStub.h"
#include "tests/support/ShopStubs.h"
#include "ui/IViewProvider.h"
#include "ui/ObservedButton.h"
#include "ui/items/ItemCommonVisualData.h"

namespace shop_lootbox_window_tests {

class Rows final : public ShopDataProviderStub {
 public:
  // The reference points into the stored row, so a test can still change it, for example to
  // disable it; it is valid until rows is cleared. The reward id is derived from the row id:
  // "big_case" shows up later as "box_of_big_case".
  ShopItemData& Add(const std::string& id, const std::string& priceType, const std::string& price) {
    auto row = std::make_shared<ShopItemData>();
    row->Id = id;
    row->IsEnabled = true;
    row->Reward = "box_of_" + id;
    row->PriceType = priceType;
    row->PriceValue = price;
    rows.push_back(row);
    return *row;
  }
  // The first matching row wins and is copied out, so leftover rows with the same id would hide
  // newer ones.
  bool TryGetItemData(std::string_view id, ShopItemData& data, bool includeDisabled) const override {
    for (const auto& row : rows)
      if (row->Id == id && (row->IsEnabled || includeDisabled)) {
        data = *row;
        return true;
      }
    return false;
  }
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    // Reset first, so a missing or disabled row leaves None and not whatever the caller passed in.
    type = EItemType::None;
    ShopItemData row;
    return TryGetItemData(id, row, false) && engine::Enum::TryParse(row.PriceType, type);
  }
  ShopItemRows rows;
};

class Rewards final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return true; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  // Builds a container for any id at all, so a show in these tests never fails at this step.
  RewardContainerPtr WithId(const std::string& id) const override {
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    reward->ItemType = EItemType::Lootbox;
    return reward;
  }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
};

// A record named after its container; the records of a container in `held` wait until the test releases
// them. Keeps the price items asked for as "type amount".
class Visuals final : public IItemVisualProvider {
 public:
  // The container is taken by value, so the coroutine owns its copy and can still use it after
  // being suspended.
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override {
    const std::string id = reward ? reward->Id : std::string("none");
    // Ids with no entry in held complete without waiting, so one show can be stalled while another
    // overtakes it.
    if (const auto found = held.find(id); found != held.end()) {
      engine::Task<> wait = found->second->Task();
      co_await wait;
    }
    co_return std::make_shared<ItemCommonVisualData>(id, "1", nullptr, EItemType::Lootbox);
  }
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    co_return nullptr;
  }
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef, VisualKind) override { co_return nullptr; }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override { co_return nullptr; }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType type,
                                                                                 std::string amount) override {
    // Recorded when the price step is reached, so a show that was dropped earlier leaves no entry,
    // and tests can tell the two apart.
    prices.push_back(engine::Enum::ToString(type) + " " + amount);
    co_return std::make_shared<ItemCommonVisualData>(amount, amount, nullptr, type);
  }
  std::map<std::string, std::shared_ptr<engine::TaskCompletionSource<void>>> held;
  std::vector<std::string> prices;
};

class Purchases final : public IShopPurchaseController {
 public:
  engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const override { return bought.AsObservable(); }
  bool IsEnoughToPurchase(const std::string&, bool) override { return true; }
  bool IsItemAvailableToPurchase(const std::string&) override { return true; }
  // A row with no charged price answers "?", which is where the "for ?" in the expected texts
  // comes from. The row's own PriceValue is deliberately not used, so the two sources cannot be
  // confused.
  std::string GetCurrentPrice(const std::string& id) override { return charged.count(id) ? charged[id] : "?"; }
  std::int32_t GetDiscount(const std::string&) override { return 0; }
  // Only keeps the callback and never calls it, so a purchase stays pending until the test answers
  // it by its index in answers. The request is noted as "id mechanic detail", as in "big_case Shop
  // Shop".
  void Purchase(const std::string& id, std::function<void(bool)> onResult, EMechanicName name,
                EMechanicDetail detail) override {
    requests.push_back(id + " " + engine::Enum::ToString(name) + " " + engine::Enum::ToString(detail));
    answers.push_back(std::move(onResult));
  }
  void HandleItemPurchasedSuccessfully(const std::string&) override {}
  engine::rx::Subject<ProductPurchaseResult> bought;
  std::map<std::string, std::string> charged;
  std::vector<std::string> requests;
  std::vector<std::function<void(bool)>> answers;
};

class Readiness final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// Makes the window from its template; answers none, or throws, for the first requests the test says.
class Views final : public IViewProvider {
 public:
  std::vector<std::string> failures;  // "none" or "throw", one per request, then views
  int requests = 0;
  ShopLootboxView* window = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counts failed requests too, so the tests can tell a shared load from a repeated one.
    ++requests;
    if (!failures.empty()) {
      const std::string failure = failures.front();
      failures.erase(failures.begin());
      if (failure == "throw") return Throwing();
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    // Built on the first request that succeeds and handed out again afterwards, so window stays
    // null while every load so far has failed.
    if (!window) window = engine::Instantiate(ShopViews::MakeLootboxWindow()).GetComponent<ShopLootboxView>();
    return engine::Task<engine::Component*>::FromResult(window);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return window; }
  bool ReleaseBinding(const ViewId&) override { return false; }

 private:
  // The co_return is never reached, but it makes this function a coroutine, so the exception goes
  // to the coroutine's promise instead of leaving an ordinary function call.
  static engine::Task<engine::Component*> Throwing() {
    throw std::runtime_error("no bundle");
    co_return nullptr;
  }
};

class ShopLootboxWindowTest : public ::testing::Test {
 protected:
  // The stub has to be registered before a window is made from the template, because Panel()
  // expects to find it inside.
  ShopLootboxWindowTest() { testing_support::LootboxPanelStub::Register(); }
  // Built on first use, so a test can prepare the fakes beforehand. The callbacks hold shared
  // pointers of their own, which keeps the fakes alive as long as the controller.
  ShopLootboxUIController& Controller() {
    if (!controller)
      controller = std::make_shared<ShopLootboxUIController>(
          engine::di::Lazy<IItemVisualProvider>([v = visuals] { return std::shared_ptr<IItemVisualProvider>(v); }),
          engine::di::Lazy<IViewProvider>([w = views] { return std::shared_ptr<IViewProvider>(w); }),
          engine::di::Lazy<IShopPurchaseController>([p = purchases] { return std::shared_ptr<IShopPurchaseController>(p); }),
          engine::di::Lazy<IShopDataProvider>([r = rows] { return std::shared_ptr<IShopDataProvider>(r); }),
          engine::di::Lazy<ILootboxDataProvider>([w = rewards] { return std::shared_ptr<ILootboxDataProvider>(w); }),
          readiness, nullptr);
    return *controller;
  }
  ShopLootboxView& Window() const { return *views->window; }
  // Valid only after the window has loaded, since both the window and the cast result are
  // dereferenced unchecked. ShownBox tests for the window first.
  testing_support::LootboxPanelStub& Panel() const {
    return *dynamic_cast<testing_support::LootboxPanelStub*>(Window().LootboxInfoView());
  }
  // What the window's panel shows: "<box> for <price>".
  std::string ShownBox() const {
    if (!views->window || !Window().IsShown()) return "hidden";
    return Panel().shown;
  }
  // The extra 0.3 seconds give the window time to go away before a test looks at whether it is
  // shown.
  void Buy() {
    Panel().buy->Click();
    harness.RunFor(0.3);
  }

  // Declared first, so it is constructed before the fakes and the controller and destroyed after
  // them.
  testing_support::Harness harness;
  std::shared_ptr<Visuals> visuals = std::make_shared<Visuals>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
  std::shared_ptr<ShopLootboxUIController> controller;
};

TEST_F(ShopLootboxWindowTest, EarlyShowsAndTheStartShareOneLoad) {
  rows->Add("big_case", "Seeds", "250");
  readiness->ready = false;
  Controller().Initialize();
  EXPECT_EQ(views->requests, 0) << "the start waits for the game";
  // There is no button to point at until the window exists, so the answer is empty rather than a
  // null button.
  EXPECT_FALSE(Controller().GetPlaceHolderView(EPlaceHolder::BuyCommonCase, "").has_value());
  // Two shows while the game is not ready, on top of the pending start, make three reasons to load
  // the window; the single request counted below shows that they share it.
  Controller().ShowBoxWindow("big_case");
  Controller().ShowBoxWindow("big_case");
  readiness->ready = true;
  harness.RunFrames(3);
  EXPECT_EQ(views->requests, 1);
  EXPECT_EQ(ShownBox(), "box_of_big_case for ?");
  const auto focus = Controller().GetPlaceHolderView(EPlaceHolder::BuyCommonCase, "");
  ASSERT_TRUE(focus.has_value());
  EXPECT_EQ(focus->ObservedButton.get(), Panel().buy.get());
}

TEST_F(ShopLootboxWindowTest, ARowShowsItsLootboxAtThePriceItIsChargedNow) {
  const struct {
    // The charged price decides what is shown: for "70,90,110" with 90 charged, the visual is "USD
    // 90". "Coins" is no EItemType, so the type falls back to None and the window still opens.
    const char* name;
    const char* priceType;
    const char* configured;
    const char* charged;
    const char* price;
  } cases[] = {{"price steps", "USD", "70,90,110", "90", "USD 90"},
               {"seeds", "Seeds", "250", "175", "Seeds 175"},
               {"unreadable price type", "Coins", "5", "5", "None 5"}};
  Controller();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case reuses the id "big_case", and Rows returns the first match, so the previous case's
    // row has to go.
    rows->rows.clear();
    visuals->prices.clear();
    rows->Add("big_case", c.priceType, c.configured);
    purchases->charged["big_case"] = c.charged;
    Controller().ShowBoxWindow("big_case");
    harness.RunFrames(1);
    EXPECT_EQ(visuals->prices, std::vector<std::string>{c.price});
    EXPECT_EQ(ShownBox(), std::string("box_of_big_case for ") + c.charged);
    EXPECT_FALSE(Window()._notEnoughCurrencyText->gameObject().activeSelf());
    EXPECT_EQ(Controller().ShopPositionId(), "big_case");
  }
}

TEST_F(ShopLootboxWindowTest, AContainerShowsAtThePriceItIsGiven) {
  auto box = std::make_shared<RewardContainer>();
  box->Id = "Big_Case_1";
  // No row is added in this test: container, price and currency all come from the arguments. The
  // buy below then uses the given position id, "weekly_case_offer", and not the container's id.
  Controller().ShowBoxWindow(box, "weekly_case_offer", "175", EItemType::Seeds);
  harness.RunFrames(1);
  EXPECT_EQ(visuals->prices, std::vector<std::string>{"Seeds 175"});
  EXPECT_EQ(ShownBox(), "Big_Case_1 for 175");
  Buy();
  EXPECT_EQ(purchases->requests, std::vector<std::string>{"weekly_case_offer Shop Shop"});
}

TEST_F(ShopLootboxWindowTest, ARowWithoutAnEnabledRowWarnsAndShowsNothing) {
  // One id has a disabled row and the other has none; both must end in the same warning with the
  // window left hidden.
  rows->Add("old_case", "Seeds", "10").IsEnabled = false;
  engine::LogCapture log;
  Controller().ShowBoxWindow("old_case");
  Controller().ShowBoxWindow("missing");
  harness.RunFrames(1);
  EXPECT_TRUE(log.ContainsPart("[ShopLootboxUIController] No enabled shop row old_case"));
  EXPECT_TRUE(log.ContainsPart("[ShopLootboxUIController] No enabled shop row missing"));
  EXPECT_EQ(ShownBox(), "hidden");
}

TEST_F(ShopLootboxWindowTest, ABuyHidesTheWindowAtOnceAndLatchesUntilItsAnswer) {
  rows->Add("big_case", "Seeds", "250");
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  Buy();
  EXPECT_EQ(purchases->requests, std::vector<std::string>{"big_case Shop Shop"});
  EXPECT_EQ(ShownBox(), "hidden") << "hidden without waiting for the answer";

  // The window may be shown again while the first purchase is pending, but its buy button has no
  // effect, so the request count stays at one.
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  Buy();
  EXPECT_EQ(purchases->requests.size(), 1u) << "no second request before the first answer";

  // Answering with a failure is enough to allow the next purchase; otherwise one failed purchase
  // would block all later ones.
  purchases->answers.at(0)(false);
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  Buy();
  EXPECT_EQ(purchases->requests.size(), 2u) << "a failed answer opens the latch too";
}

TEST_F(ShopLootboxWindowTest, ASupersededShowDrawsNothingAndTheBuyBuysTheLatestRow) {
  rows->Add("slow_case", "Seeds", "100");
  rows->Add("fast_case", "Seeds", "200");
  // Loads the window in advance, so that afterwards only the held visual can delay a show. The
  // prices are then cleared to leave just those of the two competing shows.
  Controller().ShowBoxWindow("fast_case");
  harness.RunFrames(1);
  Controller().Hide();
  visuals->prices.clear();
  visuals->held["box_of_slow_case"] = std::make_shared<engine::TaskCompletionSource<void>>();
  Controller().ShowBoxWindow("slow_case");
  Controller().ShowBoxWindow("fast_case");
  harness.RunFrames(1);
  EXPECT_EQ(ShownBox(), "box_of_fast_case for ?");
  // Lets the older show resume after the newer one has drawn. It must notice that it was
  // superseded, or it would replace "fast_case" in the panel and add a second price entry.
  visuals->held["box_of_slow_case"]->TrySetResult();
  harness.RunFrames(1);
  EXPECT_EQ(visuals->prices, std::vector<std::string>{"Seeds ?"}) << "the slow show stopped before its price";
  EXPECT_EQ(ShownBox(), "box_of_fast_case for ?");
  // Buying after the late resume shows that the stale show did not change the row to be bought
  // either.
  Buy();
  EXPECT_EQ(purchases->requests, std::vector<std::string>{"fast_case Shop Shop"});
}

TEST_F(ShopLootboxWindowTest, AnEmptyOrFailedLoadIsTriedAgainByTheNextShow) {
  rows->Add("big_case", "Seeds", "250");
  // The first request gives no view, the second throws, and the third succeeds because the list is
  // used up. Neither failure may be remembered as a finished load, so three shows make three
  // requests.
  views->failures = {"none", "throw"};
  engine::LogCapture log;
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  EXPECT_TRUE(log.Contains("[ShopLootboxUIController] Lootbox view is unavailable, can't show the window."));
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  EXPECT_TRUE(log.ContainsPart("no bundle"));
  EXPECT_EQ(views->requests, 2);
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  EXPECT_EQ(views->requests, 3);
  EXPECT_EQ(ShownBox(), "box_of_big_case for ?");
}

TEST_F(ShopLootboxWindowTest, ThePanelsCloseButtonAndTheDimCloseTheWindow) {
  rows->Add("big_case", "Seeds", "250");
  // The window has to be loaded before the loop, because the list of buttons is read from it when
  // the loop starts.
  Controller().ShowBoxWindow("big_case");
  harness.RunFrames(1);
  for (ObservedButton* close : {Panel().close.get(), Window().CloseButtonBG()}) {
    ASSERT_NE(close, nullptr);
    // Shows the window again for each button, since the previous round closed it and a hidden
    // window would pass the last check for the wrong reason.
    Controller().ShowBoxWindow("big_case");
    harness.RunFrames(1);
    ASSERT_EQ(ShownBox(), "box_of_big_case for ?");
    close->Click();
    harness.RunFor(0.3);
    EXPECT_EQ(ShownBox(), "hidden");
  }
}

}  // namespace shop_lootbox_window_tests

/*
 * Runs the shop controller and its views against hand-written doubles of the services around them,
 * from row filtering and line packing to clicks, countdowns and rebuilds. The fixture hands the
 * same shared doubles to the controller that the tests hold, so a test fills rows, limits or
 * prices, builds the screen and then reads controller records, card widgets or the calls a double
 * wrote down. Building is asynchronous: rows must be in place first, and frames must run before
 * results are read. Purchases, countdowns and asset arrival move on when a test says so.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "content/IRemoteAssetsManager.h"
#include "core/ITimeProvider.h"
#include "core/MFormat.h"
#include "core/RewardContainer.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "features/shop/IOfferCustomInfoProvider.h"
#include "features/shop/IShopHudState.h"
#include "features/shop/IShopItemLimitsController.h"
#include "features/shop/IShopLocalizationProvider.h"
#include "features/shop/IShopLootboxUIController.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/OfferDateManagementController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ShopVisualSettings.h"
#include "features/shop/ShopVisualSettingsProvider.h"
#include "features/shop/ui/ShopBuyButton.h"
#include "features/shop/ui/ShopCategorySectionView.h"
#include "features/shop/ui/ShopOfferView.h"
#include "features/shop/ui/ShopProductView.h"
#include "features/shop/ui/ShopProductsLine.h"
#include "engine/scene/RectTransform.h"
#include "features/shop/ui/ShopScreenView.h"
#include "features/shop/ui/ShopViews.h"
#include "features/shop/tests/ShopTestWorld.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "ui/IViewProvider.h"
#include "ui/components/PagedScrollRect.h"

namespace shop_screen_tests {

// Rows by section in table order; a section lists its enabled rows.
class Catalogue final : public ShopDataProviderStub {
 public:
  // The returned reference stays valid while more rows are added, because the vector holds shared
  // pointers and its growth does not move the rows. Clearing the rows can end it.
  ShopItemData& Add(const std::string& section, const std::string& id, int cells, const std::string& price = "USD") {
    auto row = std::make_shared<ShopItemData>();
    row->Id = id;
    row->IsEnabled = true;
    row->ShopSection = section;
    row->PriceType = price;
    row->PriceValue = "10";
    row->ProductSpriteName = "shop_" + id;
    // Both offer sections use one template whatever the width. Other rows carry their width as the
    // last character, so 2 cells give "ProductCard_2", which Lines() reads back.
    row->ProductPrefabName = section == "Offers" || section == "SpecialOffers" ? "OfferCard"
                                                                              : "ProductCard_" + std::to_string(cells);
    row->PurchaseLimit = 1;
    rows.push_back(row);
    return *row;
  }
  // Names come in order of first appearance, and disabled rows count too, so a section whose rows
  // are all disabled is still listed.
  std::vector<std::string> GetAllSectionsNames() const override {
    std::vector<std::string> names;
    for (const auto& row : rows)
      if (std::find(names.begin(), names.end(), row->ShopSection) == names.end()) names.push_back(row->ShopSection);
    return names;
  }
  // The result shares the stored rows, so a later change to a row is visible through it.
  ShopItemRows GetProductsBySection(std::string_view section, bool) const override {
    ShopItemRows found;
    for (const auto& row : rows)
      if (row->ShopSection == section && row->IsEnabled) found.push_back(row);
    return found;
  }
  // The row is copied out, disabled or not. On an unknown id the caller's data is left as it was.
  bool TryGetItemData(std::string_view id, ShopItemData& data, bool) const override {
    for (const auto& row : rows)
      if (row->Id == id) {
        data = *row;
        return true;
      }
    return false;
  }
  bool TryGetItemPriceType(std::string_view id, EItemType& type) const override {
    ShopItemData row;
    type = EItemType::None;
    return TryGetItemData(id, row, false) && engine::Enum::TryParse(row.PriceType, type);
  }
  ShopItemRows rows;
};

// Purchases left by id (the row's limit until set), cool-down ends by id; a reset refills to the limit.
class Limits final : public IShopItemLimitsController {
 public:
  explicit Limits(std::shared_ptr<Catalogue> rows) : rows_(std::move(rows)) {}
  // An entry in `left` wins over the row's limit, even when it is 0. An id with neither an entry
  // nor a row has 0 left.
  std::int32_t GetShopItemLeftAmount(const std::string& id) override {
    if (const auto found = left.find(id); found != left.end()) return found->second;
    ShopItemData row;
    return rows_->TryGetItemData(id, row, false) ? row.PurchaseLimit : 0;
  }
  bool IsAnyItemLimits(const std::string& id) override { return GetShopItemLeftAmount(id) == 0; }
  // The right side of an assignment runs first since C++17. Were left[id] evaluated first, it
  // would insert a 0 that the getter would then find; as it is, a first withdrawal from a limit of
  // 3 stores 2.
  void WithdrawItem(const std::string& id) override { left[id] = GetShopItemLeftAmount(id) - 1; }
  bool TryGetPurchaseCooldownDateTime(const std::string& id, engine::DateTime& date) override {
    const auto found = cooldowns.find(id);
    if (found == cooldowns.end()) return false;
    date = found->second;
    return true;
  }
  // Erasing the entry is the refill, since the next read falls back to the row's limit. The
  // cool-down end stays in its own map.
  void ResetLimits(const std::string& id) override {
    left.erase(id);
    resets.push_back(id);
  }
  std::map<std::string, std::int32_t> left;
  std::map<std::string, engine::DateTime> cooldowns;
  std::vector<std::string> resets;

 private:
  std::shared_ptr<Catalogue> rows_;
};

// Keeps each purchase request open: the callback is stored at the same index as its id, and
// nothing is answered until a test calls it. That lets a test act between a click and its result.
class Purchases final : public IShopPurchaseController {
 public:
  engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const override { return bought.AsObservable(); }
  bool IsEnoughToPurchase(const std::string&, bool) override { return true; }
  bool IsItemAvailableToPurchase(const std::string&) override { return true; }
  std::string GetCurrentPrice(const std::string& id) override {
    const auto found = prices.find(id);
    return found == prices.end() ? "10" : found->second;
  }
  std::int32_t GetDiscount(const std::string&) override { return 0; }
  void Purchase(const std::string& id, std::function<void(bool)> onResult, EMechanicName, EMechanicDetail) override {
    requests.push_back(id);
    answers.push_back(std::move(onResult));
  }
  void HandleItemPurchasedSuccessfully(const std::string&) override {}
  // Announces a finished purchase without touching `left` or `prices`, so a test sets those
  // beforehand. The price in the result is a fixed "10" and can differ from GetCurrentPrice.
  void Report(const std::string& id) { bought.OnNext(ProductPurchaseResult{id, "USD", "10", ""}); }
  engine::rx::Subject<ProductPurchaseResult> bought;
  std::map<std::string, std::string> prices;
  std::vector<std::string> requests;
  std::vector<std::function<void(bool)>> answers;
};

// Countdowns that run until the test ends them; the time left of a key is one shared value.
class Timers final : public ITimeProvider {
 public:
  // Each call is recorded, but emplace keeps the first duration of a key that is already running.
  void TryStartEvent(const std::string& key, engine::DateTime, engine::TimeSpan duration) override {
    started.push_back(key);
    running.emplace(key, duration);
  }
  bool TryLoadEvent(const std::string& key, bool& isExpired) override {
    isExpired = false;
    return running.count(key) > 0;
  }
  bool OnePerDayEventUsed(const std::string&) const override { return false; }
  void MarkOnePerDayEventUsed(const std::string&) override {}
  // The property is created on the first request and then handed out again, so a value set by a
  // test reaches whoever subscribed earlier. The duration is read only at creation: a key asked
  // for before it was started stays at zero until someone sets it.
  TimeLeft GetTimeLeft(const std::string& key) override {
    auto& value = left[key];
    const auto found = running.find(key);
    if (!value)
      value = std::make_shared<engine::rx::ReactiveProperty<engine::TimeSpan>>(
          found == running.end() ? engine::TimeSpan::Zero() : found->second);
    return value;
  }
  engine::rx::Observable<engine::rx::Unit> OnEventExpired(const std::string& key) override {
    return expiry[key].AsObservable();
  }
  // A key that was never started counts as expired too.
  bool IsExpired(const std::string& key) const override { return running.count(key) == 0; }
  engine::DateTime GetEndTime(const std::string&) const override { return {}; }
  // Drops fractions and prints bare seconds, so one hour reads "3600s".
  std::string FormatTimerString(engine::TimeSpan span) const override {
    return std::to_string(static_cast<long long>(span.TotalSeconds())) + "s";
  }
  std::string FormatTimerString(float) const override { return {}; }
  // The key is removed before the event is raised, so a handler that asks whether it has expired
  // already gets true. The time-left property keeps its last value.
  void Expire(const std::string& key) {
    running.erase(key);
    expiry[key].OnNext(engine::rx::Unit{});
  }
  std::vector<std::string> started;
  std::map<std::string, engine::TimeSpan> running;
  std::map<std::string, std::shared_ptr<engine::rx::ReactiveProperty<engine::TimeSpan>>> left;
  std::map<std::string, engine::rx::Subject<engine::rx::Unit>> expiry;
};

// A product without an entry in `names` is called by its id, so most titles can be checked without
// any setup.
class Texts final : public IShopLocalizationProvider {
 public:
  std::string GetShopProductNameLocalized(std::string_view id) override {
    const auto found = names.find(std::string(id));
    return found == names.end() ? std::string(id) : found->second;
  }
  std::string GetShopProductDescriptionLocalized(std::string_view id) override { return "about " + std::string(id); }
  std::string GetShopCategoryNameLocalized(std::string_view section) override { return "Section " + std::string(section); }
  void Initialize() override {}
  std::map<std::string, std::string> names;
};

// A condition is unmet unless its id was put in the set, so tests can use any other word for an
// unmet one.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return satisfied.count(std::string(id)) > 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return true; }
  std::set<std::string> satisfied;
};

class Rewards final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string&) const override { return true; }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    auto reward = std::make_shared<RewardContainer>();
    reward->Id = id;
    // The reward id alone picks the type: "Big_Case_1" becomes a lootbox, "PremiumPack" a RUB
    // reward. The match is case-sensitive, so a lower-case "case" does not make a lootbox.
    reward->ItemType = id.find("Case") != std::string::npos ? EItemType::Lootbox : EItemType::RUB;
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

// Both ways of opening a box window write the id they are given to the same list, so a test need
// not know which one was used.
class Windows final : public IShopLootboxUIController {
 public:
  void ShowBoxWindow(std::shared_ptr<const RewardContainer>, const std::string& id, const std::string&,
                     EItemType) override {
    shown.push_back(id);
  }
  void ShowBoxWindow(const std::string& id) override { shown.push_back(id); }
  void Hide() override {}
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  std::vector<std::string> shown;
};

// Hands back an empty function, meaning that an offer has no custom info action.
class NoCustomInfo final : public IOfferCustomInfoProvider {
 public:
  void Initialize() override {}
  std::function<void()> GetOfferCustomInfo(const std::string&, EItemType) override { return {}; }
};

// States are appended even when they repeat, so a needless switch shows up as an extra entry.
class Hud final : public IShopHudState {
 public:
  void SetGameUIState(EGameUIState state) override { states.push_back(state); }
  std::int32_t MaxPlayerPower() const override { return 12345; }
  std::vector<EGameUIState> states;
};

// The shop group arrives when the test says so; the settings load at once from the shipped record's shape.
class Assets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  // The caller's own reader turns this JSON into the settings object, so the parsing of the
  // settings runs as well. The image list is short on purpose: a product whose sprite is not in it
  // has no picture to draw.
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference, bool, DataAssetReader read) override {
    co_return read(engine::json::Parse(R"({
      "_shopProductsImages": ["shop_energy_25", "shop_big_case"],
      "_shopProductViews": [{"template": "ProductCard_1", "cellSize": 1}, {"template": "ProductCard_2", "cellSize": 2},
                            {"template": "ProductCard_3", "cellSize": 3}],
      "_shopCategorySectionPrefab": "ShopCategorySection",
      "_shopProductsLinePrefab": "ShopProductsLine",
      "_shopOfferViews": ["OfferCard"],
      "_currencySprites": [{"CurrencyType": "RUB", "Icon": "RUB"}, {"CurrencyType": "USD", "Icon": "USD"},
                           {"CurrencyType": "Seeds", "Icon": "Seeds"}]
    })"));
  }
  void ReleaseAsset(const AssetReference&) override {}
  // The label is noted before the wait, so a build that is still held up is already recorded. With
  // `arrived` false the caller stays suspended until the test completes `group`.
  engine::Task<> WaitForGroupAsync(std::string label) override {
    waited.push_back(label);
    if (arrived) co_return;
    engine::Task<> waiting = group.Task();
    co_await waiting;
  }
  bool arrived = true;
  std::vector<std::string> waited;
  engine::TaskCompletionSource<void> group;
};

// Makes the screen from its template; refuses while `refuse` counts above zero.
class Views final : public IViewProvider {
 public:
  int refuse = 0;
  int requests = 0;
  ShopScreenView* screen = nullptr;

 protected:
  engine::Task<engine::Component*> GetByBinding(Request) override {
    // Counted before the refusal, so a refused request is included in the total.
    ++requests;
    if (refuse > 0) {
      --refuse;
      // A refusal is a finished task with a null view, not a failed task, so the caller has to
      // check the result.
      return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    if (!screen) screen = engine::Instantiate(ShopViews::MakeScreen()).GetComponentInChildren<ShopScreenView>(true);
    return engine::Task<engine::Component*>::FromResult(screen);
  }
  engine::Task<engine::Component*> GetByReference(Request request, AssetReference) override {
    return GetByBinding(std::move(request));
  }
  engine::Component* Cached(const ViewId&) const override { return screen; }
  bool ReleaseBinding(const ViewId&) override { return false; }
};

// Holds one set of doubles per test, the controller built over them and helpers that read its
// records. The helpers other than Open() use `controller` directly, so it must have been created
// first.
class ShopScreenTest : public ::testing::Test {
 protected:
  ShopScreenTest() {
    ShopViews::Register();
    // The clock stands at `now`, which the row dates and cool-down ends in the tests are measured
    // against.
    harness.clock().SetUtcNow(now);
  }

  // Created on first use, so a test can reset the pointer to get a fresh controller over the same
  // doubles. The offer date controller is the real one, so date strings in rows are truly parsed.
  std::shared_ptr<ShopUiController> Controller() {
    if (!controller)
      controller = std::make_shared<ShopUiController>(
          rows, visuals, texts, purchases, views, limits, std::make_shared<OfferDateManagementController>(), timers,
          windows, rewards, std::make_shared<NoCustomInfo>(), conditions, assets, nullptr, hud, nullptr);
    return controller;
  }
  // Builds and shows the screen, and lets the build run.
  ShopScreenView& Open() {
    Controller()->Initialize();
    Controller()->Show();
    // The build runs as tasks that need frames to finish; the screen pointer below is not set
    // until the view has loaded.
    harness.RunFrames(2);
    // An ASSERT macro cannot be used here, because it returns without a value and this function
    // returns a reference.
    EXPECT_TRUE(Controller()->IsReady());
    return *views->screen;
  }
  // Each line of a section as its cards' cell widths.
  std::vector<std::vector<int>> Lines(std::size_t category = 0) const {
    std::vector<std::vector<int>> lines;
    for (const auto& line : controller->ProductsCategories().at(category).Lines) {
      lines.emplace_back();
      for (const auto& product : line.Products)
        for (const auto& row : rows->rows)
          if (row->Id == product->Id) lines.back().push_back(row->ProductPrefabName.back() - '0');
    }
    return lines;
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& product : controller->GetAllProductsUiData()) ids.push_back(product->Id);
    return ids;
  }

  // The screen's balances read a live economy.
  shop_test_world::EconomyWorld world;
  // Refers into `world`, so `world` must be declared above it. Members are destroyed in reverse
  // order, so the economy also outlives the controller and the doubles below.
  testing_support::Harness& harness = world.harness;
  const engine::DateTime now{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  // `rows` and `assets` must stay above the settings provider and the limits, whose initialisers
  // copy these pointers.
  std::shared_ptr<Catalogue> rows = std::make_shared<Catalogue>();
  std::shared_ptr<Assets> assets = std::make_shared<Assets>();
  std::shared_ptr<ShopVisualSettingsProvider> visuals =
      std::make_shared<ShopVisualSettingsProvider>(AssetReference("shop_visual_settings"), assets, rows);
  std::shared_ptr<Texts> texts = std::make_shared<Texts>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Views> views = std::make_shared<Views>();
  std::shared_ptr<Limits> limits = std::make_shared<Limits>(rows);
  std::shared_ptr<Timers> timers = std::make_shared<Timers>();
  std::shared_ptr<Windows> windows = std::make_shared<Windows>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<ShopUiController> controller;
};

// Cards are packed in table order and a line is never reopened. With widths 1, 2, 1, 1 the first
// two fill three cells and the others start a new line; with 1, 3, 1 the 3 would make four, so
// each card gets its own line.
TEST_F(ShopScreenTest, CardsArePackedIntoLinesOfThreeCells) {
  const struct {
    std::vector<int> widths;
    std::vector<std::vector<int>> lines;
  } cases[] = {
      {{1, 2, 1, 1}, {{1, 2}, {1, 1}}},
      {{1, 3, 1}, {{1}, {3}, {1}}},
      {{2, 2, 2}, {{2}, {2}, {2}}},
      {{1, 1, 1, 1}, {{1, 1, 1}, {1}}},
  };
  for (const auto& c : cases) {
    // Each case needs empty rows and a new controller, or items from the case before would be
    // packed with its own.
    rows->rows.clear();
    controller.reset();
    for (std::size_t i = 0; i < c.widths.size(); ++i) rows->Add("Cases", "item_" + std::to_string(i), c.widths[i]);
    Open();
    EXPECT_EQ(Lines(), c.lines) << ::testing::PrintToString(c.widths);
  }
}

// The fit is checked before the price. The refused row would make 2 + 2 = 4 cells, so it closes
// the first line and only then drops out. The small card would have fitted beside the wide one, 2
// + 1 = 3, but lands on the next line.
TEST_F(ShopScreenTest, ARowSkippedForItsPriceOrLimitStillClosesTheLineItDidNotFit) {
  engine::LogCapture log;
  rows->Add("Cases", "wide", 2);
  rows->Add("Cases", "bad_price", 2, "Coins");
  rows->Add("Cases", "small", 1);
  Open();
  EXPECT_EQ(Lines(), (std::vector<std::vector<int>>{{2}, {1}}));
  EXPECT_TRUE(log.Contains("[ShopUiController]: Invalid price type: Coins"));
}

// The two end dates lie one second either side of the clock, which pins the comparison closely. An
// end condition, when given, decides instead of the end date: an unmet one keeps a row whose date
// is long past.
TEST_F(ShopScreenTest, RowsAreFilteredByTheirConditionsAndEndDate) {
  const struct {
    const char* name;
    std::function<void(ShopItemData&)> set;
    bool shown;
  } cases[] = {
      {"plain", [](ShopItemData&) {}, true},
      {"start unmet", [](ShopItemData& r) { r.ConditionStart = "unmet"; }, false},
      {"start met", [](ShopItemData& r) { r.ConditionStart = "met"; }, true},
      {"end met", [](ShopItemData& r) { r.ConditionEnd = "met"; }, false},
      {"past end date", [](ShopItemData& r) { r.EndDate = "2026-03-10 11:59:59"; }, false},
      {"end date ahead", [](ShopItemData& r) { r.EndDate = "2026-03-10 12:00:01"; }, true},
      {"unmet end condition beats a past end date",
       [](ShopItemData& r) {
         r.ConditionEnd = "unmet";
         r.EndDate = "2020-01-01 00:00:00";
       },
       true},
      {"start date ahead is not read", [](ShopItemData& r) { r.StartDate = "2030-01-01 00:00:00"; }, true},
      {"disabled", [](ShopItemData& r) { r.IsEnabled = false; }, false},
  };
  conditions->satisfied = {"met"};
  for (const auto& c : cases) {
    rows->rows.clear();
    // A new controller is made per case, so records of the previous row cannot be counted.
    controller.reset();
    auto& row = rows->Add("Cases", "row", 1);
    c.set(row);
    // A disabled row that the section still hands out.
    Open();
    EXPECT_EQ(ShownIds().size(), c.shown ? 1u : 0u) << c.name;
    // A section whose only row was filtered out still gives a category with its title. ASSERT
    // guards the index on the next check.
    ASSERT_EQ(controller->ProductsCategories().size(), 1u) << c.name;
    EXPECT_EQ(controller->ProductsCategories()[0].SectionName, "Section Cases") << c.name;
  }
}

// An item with nothing left is hidden unless it has a cool-down end. "never_limited" has a limit
// of 0 and no such end, so it is missing; "cooling" ends in two hours and stays with 0 left;
// "cooled" ended a second ago, so its limit is reset and shows 3.
TEST_F(ShopScreenTest, LimitsHideASoldOutItemShowACoolDownWithItsTimerAndResetAPassedOne) {
  rows->Add("Cases", "never_limited", 1).PurchaseLimit = 0;
  rows->Add("Cases", "cooling", 1).PurchaseLimit = 3;
  rows->Add("Cases", "cooled", 1).PurchaseLimit = 3;
  rows->Add("Cases", "two_left", 1).PurchaseLimit = 5;
  limits->left = {{"cooling", 0}, {"cooled", 0}, {"two_left", 2}};
  limits->cooldowns = {{"cooling", now + engine::TimeSpan::FromHours(2)}, {"cooled", now - engine::TimeSpan::FromSeconds(1)}};
  Open();
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"cooling", "cooled", "two_left"}));
  // The list holds pointers to the records, so the entry read here also shows the amount that is
  // refilled after the countdown.
  const auto all = controller->GetAllProductsUiData();
  EXPECT_EQ(all[0]->ProductsLeftAmount, 0);
  EXPECT_EQ(all[1]->ProductsLeftAmount, 3);
  EXPECT_EQ(all[2]->ProductsLeftAmount, 2);
  EXPECT_EQ(limits->resets, std::vector<std::string>{"cooled"});
  EXPECT_EQ(timers->started, std::vector<std::string>{"LimitsTimer_cooling"});
  EXPECT_EQ(timers->running["LimitsTimer_cooling"], engine::TimeSpan::FromHours(2));

  // The countdown ends: the limit refills and the card draws the fresh amount.
  ShopProductView* card = views->screen->GetProductView("cooling");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->_buyButton->gameObject().activeSelf());
  // The amount can only return to 3 if the expiry handler resets the limit, because the stored 0
  // for this item would otherwise still win over the row.
  timers->Expire("LimitsTimer_cooling");
  EXPECT_EQ(all[0]->ProductsLeftAmount, 3);
  EXPECT_TRUE(card->_buyButton->gameObject().activeSelf());
}

// An undated row in "Offers" is reported, while one in "SpecialOffers" is dropped without that
// message. An unreadable discount costs only the discount: the offer stays, with 0.
TEST_F(ShopScreenTest, OffersNeedBothDatesAndAnOpenWindowAndStartTheirLifetime) {
  engine::LogCapture log;
  auto dated = [this](const std::string& section, const std::string& id, const char* start, const char* end) {
    auto& row = rows->Add(section, id, 1, "Seeds");
    row.StartDate = start;
    row.EndDate = end;
    // A pointer is returned so that a discount can be set on the same line as the row.
    return &row;
  };
  dated("Offers", "weekly", "2025-01-01 00:00:00", "2030-12-31 23:59:59")->Discount = "30";
  dated("Offers", "undated", "", "");
  dated("SpecialOffers", "special_undated", "", "");
  dated("Offers", "ended", "2025-01-01 00:00:00", "2026-03-10 11:59:59");
  dated("Offers", "unreadable", "2025-01-01 00:00:00", "later");
  // Ends exactly at the clock's time and still counts as open, with a lifetime of zero. The
  // "ended" row, one second earlier, does not.
  dated("SpecialOffers", "bad_discount", "2025-01-01 00:00:00", "2026-03-10 12:00:00")->Discount = "lots";
  Open();
  ASSERT_EQ(controller->Offers().size(), 2u);
  EXPECT_EQ(controller->Offers()[0]->Id, "weekly");
  EXPECT_EQ(controller->Offers()[0]->Discount, 30);
  EXPECT_EQ(controller->Offers()[1]->Id, "bad_discount");
  EXPECT_EQ(controller->Offers()[1]->Discount, 0);
  // Offer sections are kept apart and do not appear among the product categories.
  EXPECT_TRUE(controller->ProductsCategories().empty());
  EXPECT_TRUE(log.Contains("[ShopUiController]: Offer dates not specified for offer: undated"));
  EXPECT_FALSE(log.Contains("Offer dates not specified for offer: special_undated"));
  EXPECT_TRUE(log.Contains("[OfferDateManagementController] Unable to parse date: later]"));
  EXPECT_TRUE(log.Contains("[ShopUiController]: Invalid discount: lots for product: bad_discount"));
  EXPECT_EQ(timers->started, (std::vector<std::string>{"OfferTimer_weekly", "OfferTimer_bad_discount"}));
  EXPECT_EQ(timers->running["OfferTimer_bad_discount"], engine::TimeSpan::Zero());
}

TEST_F(ShopScreenTest, ASecondBuildBeforeTheFirstEndsRaisesReadyOnce) {
  rows->Add("Cases", "big_case", 1).PurchaseLimit = 3;
  assets->arrived = false;
  int ready = 0;
  // Subscribed before the first build starts, so no ready signal can be missed.
  Controller()->OnReadyChanged().Subscribe([&ready] { ++ready; });
  controller->Initialize();
  controller->Initialize();
  // Changed while both builds are waiting. The final amount of 2, not 3, shows that limits are
  // read after the wait and not when the build was requested.
  limits->left["big_case"] = 2;
  harness.RunFrames(2);
  EXPECT_FALSE(controller->IsReady());
  // Completes the one task source that waiting builds share, so whatever is held up can go on in
  // the next frames.
  assets->group.TrySetResult();
  harness.RunFrames(3);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(controller->IsReady());
  const auto product = controller->GetAllProductsUiData().at(0);
  EXPECT_EQ(product->ProductsLeftAmount, 2);
}

TEST_F(ShopScreenTest, APurchaseRefreshesItsCardAndTheLastOneOfAnItemWithoutCoolDownLeavesZeroLeft) {
  rows->Add("Cases", "big_case", 1).PurchaseLimit = 3;
  ShopScreenView& screen = Open();
  ShopProductView* card = screen.GetProductView("big_case");
  ASSERT_NE(card, nullptr);
  purchases->prices["big_case"] = "110";
  limits->left["big_case"] = 1;
  // The reported result carries the price "10", yet the card must show "110": the refresh asks the
  // purchase controller for the current price and does not use the one in the event.
  purchases->Report("big_case");
  EXPECT_EQ(card->_purchaseLimitsText->text(), "1/3");
  EXPECT_EQ(card->_buyButton->_priceText->text(), "110");
  // Sold out with no cool-down end: the card shows none left rather than a button that cannot buy.
  limits->left["big_case"] = 0;
  purchases->Report("big_case");
  EXPECT_EQ(card->_purchaseLimitsText->text(), "0/3");
  EXPECT_FALSE(card->_buyButton->gameObject().activeSelf());
  // The timer panel takes the place of the button even though no countdown exists for this item.
  EXPECT_TRUE(card->_timerPanel->activeSelf());
}

TEST_F(ShopScreenTest, WithoutAViewTheShopStaysClosedAndTheNextBuildLoadsItAgain) {
  engine::LogCapture log;
  rows->Add("Cases", "case", 1);
  views->refuse = 1;
  Controller()->Initialize();
  controller->Show();
  harness.RunFrames(2);
  EXPECT_FALSE(controller->IsReady());
  // The request to be shown is remembered although no screen exists yet, which is why no second
  // Show() is needed after the next build.
  EXPECT_TRUE(controller->IsVisible());
  EXPECT_TRUE(log.Contains("[ShopUiController] Show() called before view loaded; ignoring."));
  controller->Initialize();
  harness.RunFrames(2);
  // One refused request and one successful one: a failed load is not kept as the answer.
  EXPECT_EQ(views->requests, 2);
  EXPECT_TRUE(controller->IsReady());
  // Still asked for: the build that loaded the view binds it.
  EXPECT_EQ(views->screen->CategoryViews().size(), 1u);
}

TEST_F(ShopScreenTest, TheScreenSwitchesTheHudAndTheCloseButtonAndPlaceHoldersAnswer) {
  rows->Add("Cases", "case", 1);
  ShopScreenView& screen = Open();
  EXPECT_TRUE(screen.IsShown());
  // Opening switches the HUD state exactly once.
  EXPECT_EQ(hud->states, std::vector<EGameUIState>{EGameUIState::None});
  EXPECT_EQ(screen._powerText->text(), MFormat::SplitThousands(12345, true));
  // The button is pressed through its own event, so this covers the link from the screen back to
  // the controller's Hide().
  screen.CloseButton()->onClick.Invoke();
  EXPECT_FALSE(controller->IsVisible());
  EXPECT_FALSE(screen.IsShown());
  // Hiding a hidden screen leaves the HUD alone.
  controller->Hide();
  EXPECT_EQ(hud->states, (std::vector<EGameUIState>{EGameUIState::None, EGameUIState::Vovurido}));
  EXPECT_TRUE(controller->GetPlaceHolderView(EPlaceHolder::CloseStore, ""));
  const auto card = controller->GetPlaceHolderView(EPlaceHolder::None, "case");
  // ASSERT stops here when there is no card, since the next line reads inside the optional.
  ASSERT_TRUE(card);
  EXPECT_TRUE(card->PlaceRect);
  EXPECT_FALSE(controller->GetPlaceHolderView(EPlaceHolder::None, "nothing"));
}

// --- Views

TEST_F(ShopScreenTest, CardsDrawTheirRecord) {
  texts->names = {{"energy_25", "{amount} energy"}, {"bucks", "{amount} bucks"}};
  rows->Add("Energy", "energy_25", 1).RewardModifier = 2;
  rows->Add("Energy", "bucks", 1);
  rows->Add("Energy", "limited", 1).PurchaseLimit = 5;
  rows->Add("Energy", "spent", 1).PurchaseLimit = 1;
  rows->Add("Energy", "discounted", 1).Discount = "20";
  limits->left = {{"limited", 2}, {"spent", 0}};
  limits->cooldowns = {{"spent", now + engine::TimeSpan::FromMinutes(1)}};
  ShopScreenView& screen = Open();
  const struct {
    const char* id;
    const char* title;
    const char* limits;  // null: no limit panel
    bool buyable;
    const char* discount;  // null: no discount panel
  } cases[] = {
      {"energy_25", "50 energy", nullptr, true, nullptr},
      {"bucks", "{amount} bucks", nullptr, true, nullptr},
      {"limited", "limited", "2/5", true, nullptr},
      {"spent", "spent", nullptr, false, nullptr},
      {"discounted", "discounted", nullptr, true, "20%"},
  };
  for (const auto& c : cases) {
    ShopProductView* card = screen.GetProductView(c.id);
    ASSERT_NE(card, nullptr) << c.id;
    EXPECT_EQ(card->_productTitle->text(), c.title) << c.id;
    EXPECT_EQ(card->_purchaseLimitsPanel->activeSelf(), c.limits != nullptr) << c.id;
    if (c.limits) {
      EXPECT_EQ(card->_purchaseLimitsText->text(), c.limits) << c.id;
    }
    EXPECT_EQ(card->_discountPanel->activeSelf(), c.discount != nullptr) << c.id;
    if (c.discount) {
      EXPECT_EQ(card->_discountText->text(), c.discount) << c.id;
    }
    EXPECT_EQ(card->_buyButton->gameObject().activeSelf(), c.buyable) << c.id;
    EXPECT_EQ(card->_timerPanel->activeSelf(), !c.buyable) << c.id;
    EXPECT_FLOAT_EQ(card->_productImage->color().a, c.buyable ? 1.0f : 0.5f) << c.id;
  }
  ShopProductView* spent = screen.GetProductView("spent");
  EXPECT_EQ(spent->_timerText->text(), "60s");
  // The card watches the shared property, so setting it redraws the text at once, with no frame
  // run. The entry exists because the card had already asked for its time left.
  timers->left["LimitsTimer_spent"]->SetValue(engine::TimeSpan::FromSeconds(59));
  EXPECT_EQ(spent->_timerText->text(), "59s");
  // A picture only where the settings have one.
  EXPECT_TRUE(screen.GetProductView("energy_25")->_productImage->enabled());
  EXPECT_FALSE(screen.GetProductView("bucks")->_productImage->enabled());
}

// Currency prices share one button with an icon, ads have a button without a price, and store
// products have their own price text. A type outside these, such as Energy, shows no button.
TEST_F(ShopScreenTest, TheBuyButtonShowsTheButtonOfItsPriceType) {
  const struct {
    const char* type;
    const char* shown;  // null: none
    const char* price;
  } cases[] = {
      {"RUB", "PurchaseButton", "10"}, {"USD", "PurchaseButton", "10"}, {"Seeds", "PurchaseButton", "10"},
      {"Ads", "AdsButton", nullptr},   {"IAP", "StorePriceButton", "10"}, {"Energy", nullptr, nullptr},
  };
  for (const auto& c : cases) rows->Add("Mixed", std::string("by_") + c.type, 1, c.type);
  ShopScreenView& screen = Open();
  for (const auto& c : cases) {
    ShopBuyButton* buy = screen.GetProductView(std::string("by_") + c.type)->_buyButton.get();
    engine::ui::Button* shown = buy->ShownButton();
    EXPECT_EQ(shown ? shown->gameObject().name() : "", c.shown ? c.shown : "") << c.type;
    // Counting the active buttons catches one left visible beside the right one, which
    // ShownButton() alone would not reveal.
    int active = 0;
    for (auto* button : {buy->_purchaseButton.get(), buy->_adsButton.get(), buy->_storePriceButton.get()})
      active += button->gameObject().activeSelf();
    EXPECT_EQ(active, c.shown ? 1 : 0) << c.type;
    if (std::string(c.type) == "IAP") {
      EXPECT_EQ(buy->_storePriceText->text(), c.price);
    }
    if (c.shown && std::string(c.shown) == "PurchaseButton") {
      EXPECT_EQ(buy->_priceText->text(), c.price) << c.type;
      // Must hold before the sprite's name is read on the next line.
      ASSERT_TRUE(buy->_priceImage->sprite()) << c.type;
      EXPECT_EQ(buy->_priceImage->sprite()->name(), c.type) << c.type;
    }
  }
}

TEST_F(ShopScreenTest, ADoubleClickSendsOneRequestAndAnAnswerAfterTheCardWasRebuiltTouchesNothing) {
  rows->Add("Cases", "big_case", 1).Reward = "Big_Case_1";
  ShopScreenView& screen = Open();
  ShopProductView* card = screen.GetProductView("big_case");
  int succeeded = 0;
  card->OnPurchaseSuccessfuly().Subscribe([&succeeded] { ++succeeded; });
  // The first click locks the card until its request is answered, so the second click and the
  // click on the item itself add no request.
  card->_buyButton->ShownButton()->onClick.Invoke();
  card->_buyButton->ShownButton()->onClick.Invoke();
  card->_itemButton->onClick.Invoke();
  EXPECT_EQ(purchases->requests, std::vector<std::string>{"big_case"});
  purchases->answers[0](true);
  EXPECT_EQ(succeeded, 1);
  // After the answer the card is unlocked again, so this click goes through as request number two
  // and is left open.
  card->_buyButton->ShownButton()->onClick.Invoke();
  EXPECT_EQ(purchases->requests.size(), 2u);
  // The info button of a case opens its reward window.
  ASSERT_TRUE(card->_informationButton->gameObject().activeSelf());
  card->_informationButton->onClick.Invoke();
  EXPECT_EQ(windows->shown, std::vector<std::string>{"big_case"});

  // The screen is rebuilt while the second request runs; its late answer finds no card to unlock.
  controller->Initialize();
  controller->Show();
  harness.RunFrames(3);
  ShopProductView* rebuilt = screen.GetProductView("big_case");
  ASSERT_NE(rebuilt, nullptr);
  // The stored callback outlives the card it was made for. Calling it must neither raise the old
  // card's success event, so the count stays 1, nor change the lock of the new card.
  purchases->answers[1](true);
  EXPECT_EQ(succeeded, 1);
  EXPECT_TRUE(rebuilt->CanPurchase());
}

TEST_F(ShopScreenTest, TheProductsStartBelowTheOfferStripOnlyWhenThereAreOffers) {
  rows->Add("Cases", "case", 1);
  ShopScreenView& screen = Open();
  // The products' clipping viewport starts under the top bar and the title, or the offer strip too; the
  // list starts at its top.
  ASSERT_TRUE(screen._productsViewport);
  // The top offset is negative when the edge lies below the parent's top, so the sign is turned to
  // give a distance downwards.
  const auto top = [&screen] { return -screen._productsViewport->offsetMax().y; };
  EXPECT_EQ(top(), 120 + 150);
  EXPECT_EQ(screen._productsVerticalLayoutGroup->padding.top, 0);
  EXPECT_FALSE(screen._offersPanel->activeSelf());
  auto& offer = rows->Add("Offers", "weekly", 1, "Seeds");
  offer.StartDate = "2025-01-01 00:00:00";
  offer.EndDate = "2030-12-31 23:59:59";
  controller->Initialize();
  harness.RunFrames(3);
  // Only the second part changes, from 150 to 470, so the list moves down by 320. The viewport
  // moves and the padding stays 0, which keeps cards from scrolling under the strip.
  EXPECT_EQ(top(), 120 + 470);
  EXPECT_EQ(screen._productsVerticalLayoutGroup->padding.top, 0);
  EXPECT_TRUE(screen._offersPanel->activeSelf());
  ASSERT_EQ(screen.OfferViews().size(), 1u);
  EXPECT_EQ(static_cast<int>(screen._pagedScrollRect->_pageIndicators.size()), 1);
}

// The window ends an hour after the clock's time, so the timer starts at 3600 seconds. A
// subscription offer shows neither a timer nor a currency icon, although it has the same dates.
TEST_F(ShopScreenTest, AnOfferCardCountsDownItsWindowAndLeavesTheStripWhenItEnds) {
  auto dated = [this](const std::string& id, const std::string& reward, const std::string& type) {
    auto& row = rows->Add("SpecialOffers", id, 1, type);
    row.Reward = reward;
    row.StartDate = "2025-01-01 00:00:00";
    row.EndDate = "2026-03-10 13:00:00";
    row.PurchaseLimit = 2;
  };
  dated("weekly", "Big_Case_1", "Seeds");
  dated("premium", "PremiumPack", "Subscription");
  ShopScreenView& screen = Open();
  const auto offers = screen.OfferViews();
  ASSERT_EQ(offers.size(), 2u);
  ShopOfferView& weekly = *offers[0];
  ShopOfferView& premium = *offers[1];
  EXPECT_EQ(weekly._timerText->text(), "3600s");
  EXPECT_TRUE(weekly._timerText->gameObject().activeSelf());
  EXPECT_FALSE(premium._timerText->gameObject().activeSelf());
  EXPECT_FALSE(premium._timerIcon->activeSelf());
  EXPECT_EQ(weekly._purchaseLimitsText->text(), "2/2");
  EXPECT_EQ(weekly._priceText->text(), "10");
  EXPECT_TRUE(weekly._priceImageContainer->activeSelf());
  EXPECT_FALSE(premium._priceImageContainer->activeSelf());

  // Offer cards lock like product cards: two clicks before an answer make one request.
  weekly._buyButton->onClick.Invoke();
  weekly._buyButton->onClick.Invoke();
  EXPECT_EQ(purchases->requests, std::vector<std::string>{"weekly"});
  timers->Expire("OfferTimer_weekly");
  // The card is hidden as soon as its countdown ends. The page indicators are checked after two
  // more frames, and only the remaining offer still has one.
  EXPECT_FALSE(weekly.gameObject().activeSelf());
  harness.RunFrames(2);
  EXPECT_EQ(static_cast<int>(screen._pagedScrollRect->_pageIndicators.size()), 1);
}

// Line packing works with cell widths, so the number in a template's name and the width its card
// reports have to agree. The loop includes the widest card.
TEST(ShopTemplatesTest, TheCardTemplatesTakeTheCellsTheirNamesSay) {
  // Created by hand because this test does not use the fixture, and kept alive while cards are
  // instantiated.
  testing_support::Harness harness(0.1);
  for (int cells = 1; cells <= ShopViews::WidestCard; ++cells) {
    engine::GameObject& card = engine::Instantiate(ShopViews::MakeProductCard(cells));
    EXPECT_EQ(card.GetComponent<ShopProductView>()->CellSize(), cells);
  }
}

}  // namespace shop_screen_tests

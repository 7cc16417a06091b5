/*
 * Checks how drop chances are worked out and how lootbox and offer rewards become visual records,
 * or null plus a logged error. Hand-written fakes stand for the catalogue, the item visuals, the
 * shop and the payment channel, while scripted assets serve the icon bundles. The box fixture
 * wires these into one provider, and the offer fixture builds on it and adds a shop. An offer
 * leads from its payload to a shop row, from the row to a catalogue box, and from there through
 * the item fake back into the box provider. Requests are tasks, so the harness has to run before a
 * result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/tests/ItemVisualFakes.h"
#include "economy/tests/VisualTestSupport.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/LootboxVisualProvider.h"
#include "engine/LogCapture.h"
#include "features/shop/IShopDataProvider.h"
#include "features/shop/ShopItemData.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"

namespace lootbox_visual_provider_tests {

using namespace VisualTests;

// A chance is weight * 100 / sum, and entries are rounded one by one, so a row need not add up to
// 100: three weights of 1 give 33.33 each and end as 33, 33, 33.
TEST(DropChancesTest, ChancesAreSinglePrecisionPercentsRoundedHalfToEven) {
  using Weights = std::optional<std::vector<std::int32_t>>;
  const struct {
    Weights weights;
    // Number of payload entries. The result has this many chances even when the weights cannot be
    // used, filled with zeros.
    std::size_t payload;
    std::vector<std::int32_t> chances;
    // False when the weights are absent, empty or fewer than the entries. Zero weights in the
    // right number still count as having chances, though each chance is 0.
    bool hasChances;
  } cases[] = {
      {std::vector<std::int32_t>{1, 1, 1}, 3, {33, 33, 33}, true},
      {std::vector<std::int32_t>{1, 7}, 2, {12, 88}, true},     // 12.5 and 87.5: ties to even
      {std::vector<std::int32_t>{1, 199}, 2, {0, 100}, true},   // 0.5 rounds to 0
      {std::vector<std::int32_t>{3, 5}, 2, {38, 62}, true},     // 37.5 and 62.5
      {std::vector<std::int32_t>{1, 2}, 2, {33, 67}, true},
      {std::vector<std::int32_t>{0, 0, 0}, 3, {0, 0, 0}, true}, // a zero sum divides nothing
      {std::vector<std::int32_t>{5}, 2, {0, 0}, false},         // one weight for two entries
      {std::vector<std::int32_t>{}, 2, {0, 0}, false},
      {std::nullopt, 2, {0, 0}, false},
      {std::vector<std::int32_t>{}, 0, {}, false},
  };
  for (const auto& c : cases) {
    const DropChances got = ComputeDropChances(c.weights, c.payload);
    EXPECT_EQ(got.chances, c.chances);
    EXPECT_EQ(got.HasDropChances, c.hasChances);
  }
}

// Catalogue over a plain map that the tests fill. HasItem and WithId read the same map, so an id
// without a row is reported as not there and also comes back as null. The list and predicate
// queries answer empty.
class Catalogue final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return true; }
  bool HasItem(const std::string& id) const override { return rows.contains(id); }
  bool IsAvailable(const std::string&) const override { return true; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string& id) const override {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : it->second;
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
  std::map<std::string, RewardContainerPtr> rows;
};

// Nested items: a currency record per container; lootboxes through `boxes` when set.
class Items final : public IItemVisualProvider {
 public:
  // The id is noted before any other work, so asked keeps the order of the requests even when a
  // nested box suspends later. The reward is taken by value, so the coroutine frame holds its own
  // handle across that wait.
  engine::Task<VisualRef> CreateVisual(RewardRef reward) override {
    asked.push_back(reward->Id);
    // A box inside a payload goes back to the box provider, so the two call each other as deep as
    // the boxes nest. With boxes left null, a lootbox falls through to a plain record like other
    // items.
    if (reward->ItemType == EItemType::Lootbox && boxes) {
      engine::Task<ILootboxVisualProvider::VisualRef> box = boxes->CreateLootboxViewData(reward);
      co_return co_await box;
    }
    // The id doubles as the record's name, which lets a test recognise an item in a finished box;
    // the amount is the upper count.
    co_return std::make_shared<const ItemCommonVisualData>(reward->Id, std::to_string(reward->CountMax),
                                                           Icons(reward->Id), reward->ItemType);
  }
  // With no co_return in its body this is an ordinary function, so the throw leaves the call
  // itself and is not stored in a task.
  engine::Task<VisualListRef> CreateVisual(std::vector<RewardRef>) override { throw std::logic_error("not used"); }
  engine::Task<std::shared_ptr<const ItemCommonVisualList>> CreateVisualList(std::vector<RewardRef>) override {
    throw std::logic_error("not used");
  }
  // Goes through CreateVisual, so the id lands in asked here too. A record of another kind is
  // turned into null.
  engine::Task<VisualRef> CreateVisualOfKind(RewardRef reward, VisualKind kind) override {
    engine::Task<VisualRef> made = CreateVisual(std::move(reward));
    VisualRef visual = co_await made;
    co_return visual && kind.Matches(*visual) ? visual : nullptr;
  }
  engine::Task<VisualListRef> CreateVisualOfKind(std::vector<RewardRef>, VisualKind) override {
    throw std::logic_error("not used");
  }
  engine::Task<std::shared_ptr<const ItemCommonVisualData>> CreateCurrencyVisual(EItemType type,
                                                                               std::string amount) override {
    // Type and amount are joined into one text, such as "USD 250", so one comparison covers the
    // price kind, the price text and the order of requests.
    prices.push_back(engine::Enum::ToString(type) + " " + amount);
    co_return std::make_shared<const ItemCommonVisualData>("price", amount, Icons("price"), type);
  }
  // Borrowed, not owned: the fixture points it at its own provider, so this fake must not be asked
  // for a box once the fixture is gone.
  ILootboxVisualProvider* boxes = nullptr;
  std::vector<std::string> asked;
  std::vector<std::string> prices;
};

class Shop final : public ShopDataProviderStub {
 public:
  // A disabled row is passed over unless includeDisabled is set, and the scan goes on to later
  // rows. On false the caller's row is left as it was.
  bool TryGetItemData(std::string_view id, ShopItemData& row, bool includeDisabled) const override {
    for (const auto& r : rows)
      if (r.Id == id && (r.IsEnabled || includeDisabled)) {
        row = r;
        return true;
      }
    return false;
  }
  std::vector<ShopItemData> rows;
};

// The ids case_big and StarterPack appear twice with different sprites, so a test can tell which
// entry was used. The second StarterPack also has a size the first lacks, which would show up if
// entries were merged. Strongbox has no opened sprite and is the look that a box without an icon
// id gets.
constexpr const char* kBundles = R"({"bundles": [
  {"name": "Boxes", "kind": "LootboxIconBundle", "lootboxes": [
    {"id": "Strongbox", "closed": "strong_closed", "icons": [{"size": "Default", "sprite": "strong"}]},
    {"id": "case_big", "closed": "big_closed", "opened": "big_opened", "icons": [{"size": "Default", "sprite": "big"}]},
    {"id": "case_big", "closed": "other", "icons": [{"size": "Default", "sprite": "other"}]}
  ]},
  {"name": "Offers", "kind": "OfferIconBundle", "offers": [
    {"key": "StarterPack", "icons": [{"size": "Default", "sprite": "starter"}]},
    {"key": "StarterPack", "icons": [{"size": "Default", "sprite": "other_starter"},
                                     {"size": "TextSymbolSize", "sprite": "other_starter_small"}]}
  ]}
]})";

// Wires one box provider to the fakes. Members are built in declaration order, so the fakes and
// bundles must stay above the provider that takes them. The constructor body then boots the
// harness and fills the fakes, when the provider already exists.
class LootboxVisualTest : public ::testing::Test {
 protected:
  LootboxVisualTest() {
    harness.Boot();
    // Ties the references the providers are built with to the bundle names in kBundles.
    assets->names = {{"boxes", "Boxes"}, {"offers", "Offers"}};
    localization->terms[DeviceLanguage::English] = {{"Lootbox/big", "Big case"}, {"Offer/starter", "Starter pack"}};
    // The three rows share the type RUB whatever their id says, so tests tell them apart by id.
    for (const char* id : {"RUB_S", "USD_S", "Seeds_S"})
      catalogue->rows[id] = Reward(EItemType::RUB, id, std::nullopt, 10, 20);
    items->boxes = &lootboxes;
  }

  // Of the counts 1 and 3 a box record shows the upper one, "3". The container comes back mutable
  // so that a test can alter a field before the request.
  std::shared_ptr<RewardContainer> Box(std::vector<std::string> payload, std::optional<std::vector<std::int32_t>> weights,
                                       std::string iconId = "case_big") {
    auto box = std::make_shared<RewardContainer>("Big_Case", std::move(payload), EItemType::Lootbox, std::move(weights),
                                                 1, 3, 1, std::move(iconId), "Lootbox/big", "Lootbox/big.descr");
    return box;
  }

  template <class T>
  T Await(engine::Task<T> task) {
    // The task completes while the harness runs, so the result is read after this loop and not
    // straight after the call.
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }

  testing_support::Harness harness;
  engine::LogCapture log;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<Catalogue> catalogue = std::make_shared<Catalogue>();
  std::shared_ptr<Items> items = std::make_shared<Items>();
  std::shared_ptr<Shop> shop = std::make_shared<Shop>();
  std::shared_ptr<ItemVisualBundles> bundles = Bundles(kBundles);
  // Items and boxes need each other, and the lazy handles let the provider be built before that
  // loop is closed in the constructor body. The lambdas hold this, so they must not be resolved
  // after the fixture is gone.
  LootboxVisualProvider lootboxes{AssetReference("boxes"),
                                  assets,
                                  engine::di::Lazy<IItemVisualProvider>([this] { return items; }),
                                  engine::di::Lazy<ILootboxDataProvider>([this] { return catalogue; }),
                                  localization,
                                  bundles};
};

TEST_F(LootboxVisualTest, ABoxRecordHasItsNameTopAmountLookItemsInOrderAndChances) {
  auto box = Await(lootboxes.CreateLootboxViewData(Box({"RUB_S", "USD_S", "Seeds_S"}, std::vector<std::int32_t>{1, 1, 2})));
  ASSERT_NE(box, nullptr) << log.Dump();
  EXPECT_EQ(box->LocalizedName, "Big case");
  EXPECT_EQ(box->Amount, "3");
  EXPECT_EQ(box->ItemType, EItemType::Lootbox);
  EXPECT_EQ(box->Icons->at(EItemSize::Default)->name(), "big") << "the first look of an id wins";
  ASSERT_NE(box->VisualSizedData, nullptr);
  EXPECT_EQ(box->VisualSizedData->Opened()->name(), "big_opened");
  EXPECT_EQ(box->DescriptionLocalizationKey, "Lootbox/big.descr");
  // An assertion that stops the test, since the next check indexes the third item.
  ASSERT_EQ(box->items->size(), 3u);
  EXPECT_EQ((*box->items)[2]->LocalizedName, "Seeds_S");
  // The weights 1, 1 and 2 sum to 4, which gives 25, 25 and 50.
  EXPECT_EQ(*box->chances, (std::vector<std::int32_t>{25, 25, 50}));
  EXPECT_TRUE(box->HasDropChances);
  EXPECT_EQ(items->asked, (std::vector<std::string>{"RUB_S", "USD_S", "Seeds_S"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// An empty payload list is valid and gives a record with no items, whereas an absent payload is
// rejected. An unknown look is milder than a bad payload: the error is logged, but the record
// still comes.
TEST_F(LootboxVisualTest, ABoxWithoutIconIdTakesTheDefaultLookAndAnUnknownLookLeavesTheRecordWithoutIcons) {
  auto plain = Await(lootboxes.CreateLootboxViewData(Box({}, std::nullopt, "")));
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Icons->at(EItemSize::Default)->name(), "strong");
  EXPECT_TRUE(plain->items->empty());
  EXPECT_FALSE(plain->HasDropChances);

  auto unknown = Await(lootboxes.CreateLootboxViewData(Box({"RUB_S"}, std::nullopt, "case_gold")));
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->Icons, nullptr);
  EXPECT_EQ(unknown->VisualSizedData, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No lootbox visuals with id case_gold"));
}

// Good entries do not save a record: RUB_S and USD_S both exist, yet a blank or unknown id between
// them gives null.
TEST_F(LootboxVisualTest, OneBadEntryVoidsTheWholeRecord) {
  auto noPayload = Box({}, std::nullopt);
  // Makes the payload absent, which is a different case from the empty list that Box was given.
  noPayload->Payload.reset();
  const struct {
    std::shared_ptr<RewardContainer> box;
    const char* error;
  } cases[] = {
      {nullptr, "LootboxVisualProvider: RewardContainer must not be null."},
      {noPayload, "Lootbox Big_Case has no payload."},
      {Box({"RUB_S", "", "USD_S"}, std::nullopt), "Lootbox Big_Case has empty payload."},
      {Box({"RUB_S", "Gold_S", "USD_S"}, std::nullopt), "Lootbox Big_Case has invalid payload. Item Gold_S not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // The cases share one log, so it is emptied first; an error left by an earlier case must not
    // count for this one.
    log.Clear();
    EXPECT_EQ(Await(lootboxes.CreateLootboxViewData(c.box)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST_F(LootboxVisualTest, ConcurrentRequestsShareOneLoadAndNoBundleIsAnError) {
  // Holds the bundle load open until the pending result is set, so the second request arrives
  // while the first is still waiting.
  assets->scripts["boxes"] = {ScriptedAssets::Outcome::Pending};
  auto first = lootboxes.CreateLootboxViewData(Box({"RUB_S"}, std::nullopt));
  auto second = lootboxes.CreateLootboxViewData(Box({"USD_S"}, std::nullopt));
  // Has to come after both requests. Completing the load sooner would test the reuse of a finished
  // load, not the sharing of a running one.
  assets->pending.TrySetResult(assets->Asset("boxes"));
  harness.RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
  EXPECT_NE(first.Result(), nullptr);
  EXPECT_NE(second.Result(), nullptr);
  EXPECT_EQ(assets->loads["boxes"], 1);

  // The first provider already has its bundle, so the failing load needs a provider of its own
  // with another reference. The box it is asked for is valid, which leaves the load as the one
  // reason for null.
  LootboxVisualProvider missing{AssetReference("boxes_gone"), assets,
                                engine::di::Lazy<IItemVisualProvider>([this] { return items; }),
                                engine::di::Lazy<ILootboxDataProvider>([this] { return catalogue; }), localization,
                                bundles};
  assets->scripts["boxes_gone"] = {ScriptedAssets::Outcome::Fail};
  EXPECT_EQ(Await(missing.CreateLootboxViewData(Box({"RUB_S"}, std::nullopt))), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "LootboxVisualProvider: failed to load LootboxIconBundle."));
}

class FakeChannel final : public sdk::store::IPaymentChannel {
 public:
  void Initialize() override {}
  bool IsReady() const override { return true; }
  sdk::store::EPaymentMethod CurrentPaymentMethod() const override { return {}; }
  sdk::store::PremiumKind PremiumProductKind() const override { return {}; }
  // One product has a price; other ids, com.dromak.sub among them, get an empty string.
  std::string GetLocalizedPrice(const std::string& id, sdk::store::ProductKind) const override {
    return id == "com.dromak.starter" ? "$4.99" : "";
  }
  double GetLocalizedPriceValue(const std::string&) const override { return 0; }
  std::string IsoCurrencyCode(const std::string&) const override { return {}; }
  engine::Task<sdk::store::PurchaseResult> PurchaseAsync(const std::string&, sdk::store::ProductKind) override {
    throw std::logic_error("not used");
  }
  void ConfirmPurchase(const std::string&) override {}
};

// Adds a shop and an offer provider to the box fixture. The base constructor runs first, so items
// already forwards boxes to the box provider when an offer asks for its lootbox.
class OfferVisualTest : public LootboxVisualTest {
 protected:
  OfferVisualTest() {
    catalogue->rows["Big_Case"] = Box({"RUB_S", "USD_S"}, std::vector<std::int32_t>{1, 3});
    auto row = [](std::string id, std::string reward, std::string type, std::string value, bool enabled) {
      ShopItemData r;
      r.Id = std::move(id);
      r.Reward = std::move(reward);
      r.PriceType = std::move(type);
      r.PriceValue = std::move(value);
      r.IsEnabled = enabled;
      return r;
    };
    // The first three rows differ in price type and lead to a box that exists. shop_nobox names a
    // reward the catalogue lacks, and shop_off is a good row except that it is disabled.
    shop->rows = {row("shop_starter", "Big_Case", "IAP", "com.dromak.starter", true),
                  row("shop_usd", "Big_Case", "USD", "250", true),
                  row("shop_sub", "Big_Case", "Subscription", "com.dromak.sub", true),
                  row("shop_nobox", "Gold_Case", "USD", "250", true),
                  row("shop_off", "Big_Case", "USD", "250", false)};
  }

  // The payload carries the id of the shop row, while the container itself is always "offer_1";
  // the not-found errors quote the latter. StarterPack picks the icons from the offer bundle.
  std::shared_ptr<const OfferVisual> Offer(const std::string& row) {
    auto container = std::make_shared<RewardContainer>("offer_1", std::vector<std::string>{row}, EItemType::SpecialOffer,
                                                       std::nullopt, 1, 3, 0, "StarterPack", "Offer/starter");
    return Await(offers.GetOfferViewData(container));
  }

  // Derived members are built after the base ones, so the assets, bundles and localization passed
  // in already exist. The payment channel is created by its lambda and has no state that a test
  // reads.
  OfferVisualProvider offers{AssetReference("offers"),
                             assets,
                             engine::di::Lazy<IItemVisualProvider>([this] { return items; }),
                             engine::di::Lazy<ILootboxDataProvider>([this] { return catalogue; }),
                             engine::di::Lazy<IShopDataProvider>([this] { return shop; }),
                             localization,
                             bundles,
                             engine::di::Lazy<sdk::store::IPaymentChannel>(
                                 [] { return std::make_shared<FakeChannel>(); })};
};

// The container has counts 1 and 3, and the offer uses the lower one twice, as its amount and as
// its countdown in days. The nested box has the same counts but shows the upper one.
TEST_F(OfferVisualTest, AnOfferHasItsIconsLowerCountAsAmountAndCountdownPriceAndLootbox) {
  auto offer = Offer("shop_usd");
  ASSERT_NE(offer, nullptr) << log.Dump();
  EXPECT_EQ(offer->LocalizedName, "Starter pack");
  EXPECT_EQ(offer->Amount, "1");
  EXPECT_EQ(offer->DaysToFinnishCountDown, 1);
  EXPECT_EQ(offer->ItemType, EItemType::SpecialOffer);
  EXPECT_EQ(offer->Icons->at(EItemSize::Default)->name(), "starter");
  ASSERT_NE(offer->price, nullptr);
  ASSERT_NE(offer->lootbox, nullptr);
  EXPECT_EQ(offer->lootbox->Amount, "3");
  EXPECT_EQ(*offer->lootbox->chances, (std::vector<std::int32_t>{25, 75}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// An offer key set twice takes the icons of its first entry, whole and without a word, as the box looks do.
TEST_F(OfferVisualTest, AKeySetTwiceTakesTheIconsOfItsFirstEntry) {
  auto offer = Offer("shop_usd");
  ASSERT_NE(offer, nullptr) << log.Dump();
  ASSERT_NE(offer->Icons, nullptr);
  // The later entry has two sizes and the first has one, so a size of 1 rules out a merge.
  EXPECT_EQ(offer->Icons->size(), 1u) << "not merged with the later entry";
  EXPECT_EQ(offer->Icons->at(EItemSize::Default)->name(), "starter");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

// A USD price is the row's value as written, an IAP price is the channel's text for the product id
// in that value, and a subscription shows 0. The offers themselves are not looked at, just the
// price requests they caused, in order.
TEST_F(OfferVisualTest, ThePriceTextFollowsThePriceType) {
  for (const char* row : {"shop_usd", "shop_starter", "shop_sub"}) Offer(row);
  EXPECT_EQ(items->prices, (std::vector<std::string>{"USD 250", "IAP $4.99", "Subscription 0"}));
}

// A disabled row fails with the same message as a row that does not exist. When the row is found
// but its box is not, the error names the box instead of the offer.
TEST_F(OfferVisualTest, AMissingShopRowOrLootboxGivesNone) {
  const struct {
    const char* row;
    const char* error;
  } cases[] = {{"shop_gone", "OfferVisualProvider: Shop item offer_1 not found."},
               {"shop_off", "OfferVisualProvider: Shop item offer_1 not found."},
               {"shop_nobox", "OfferVisualProvider: Lootbox Gold_Case not found."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    log.Clear();
    EXPECT_EQ(Offer(c.row), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

}  // namespace lootbox_visual_provider_tests

/*
 * Checks the shop's row look-ups, section lists, row edits, localization keys and binary codec
 * against small JSON tables. The fixture loads one table into a ShopDataProvider, and the lootbox
 * catalogue and payment channel it is given stay open to change, so a test can alter them between
 * calls and see the answers follow. Derived fixtures swap the table, and one of them also wraps
 * the provider in the section decorator. Rows come back as copies from TryGetItemData but as
 * shared pointers in lists, and several expectations rest on that difference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "features/shop/RublesSectionModifier.h"
#include "features/shop/ShopBinaryCodec.h"
#include "features/shop/ShopDataProvider.h"
#include "features/shop/ShopDataProviderSectionModificationDecorator.h"
#include "features/shop/ShopItemData.h"
#include "features/shop/ShopLocalizationProvider.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"

namespace shop_data_provider_tests {

using sdk::store::EPaymentMethod;

// An enabled and a disabled row of one id, an offer box, a store product and a row of an unknown price type.
constexpr const char* kRows = R"([
  {"Id": "rub_pack", "IsEnabled": false, "Reward": "RUB_L", "PriceType": "USD", "PriceValue": "90", "ProductSpriteName": "old",
   "GooglePlayPrice": "0.99", "ShopSection": "Rubles"},
  {"Id": "rub_pack", "IsEnabled": true, "Reward": "RUB_L", "PriceType": "USD", "PriceValue": "100", "ProductSpriteName": "rub_pack",
   "PurchaseLimit": 3, "PurchaseCooldown": 3600, "ShopSection": "Rubles"},
  {"Id": "starter", "IsEnabled": true, "Reward": "Welcome_Bundle_1", "PriceType": "IAP", "PriceValue": "com.dromak.starter",
   "GooglePlayPrice": " 4.99e0 ", "ShopSection": "SpecialOffers"},
  {"Id": "odd", "IsEnabled": true, "Reward": "Big_Case_1", "PriceType": "Gems", "PriceValue": "5", "ProductSpriteName": "",
   "GooglePlayPrice": "four", "ShopSection": "Cases"},
  {"Id": "ticket", "IsEnabled": true, "Reward": "Ticket_1", "PriceType": "Ads", "PriceValue": "1", "ShopSection": "Hidden"}
])";

// Knows "Gone_1" and calls it unavailable; every other id is unknown to it.
class Lootboxes final : public ILootboxDataProvider {
 public:
  bool IsDataReady() const override { return ready; }
  bool HasItem(const std::string& id) const override { return id == "Gone_1"; }
  // Availability is true for an id the catalogue does not know, so rewards such as "RUB_L" never
  // hide their rows. Only "Gone_1" is both known and unavailable.
  bool IsAvailable(const std::string& id) const override { return id != "Gone_1"; }
  bool IsAvailable(const RewardContainer*) const override { return true; }
  RewardContainerPtr WithId(const std::string&) const override { return nullptr; }
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  RewardContainerList WithId(const std::vector<std::string>&) const override { return {}; }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }
  // A test clears this after the provider is built, and the next list call already behaves
  // differently, so readiness is asked at the time of the call.
  bool ready = true;
};

class Maps final : public IMapsProvider {
 public:
  const std::vector<std::string>* GetMapTileData(std::string_view) const override { return nullptr; }
  // Returns a reference, so the empty list has to be a member that outlives the call.
  const std::vector<std::string>& GetMapTileData(std::int32_t) const override { return noTiles; }
  // Gives each map its own multiplier that is easy to tell apart: map 1 yields 1.5 and map 2
  // yields 2.0, while 1.0 stays the mark of a row nobody modified.
  float GetMapTileIapModifier(std::int32_t mapNumber) const override { return 1.0f + 0.5f * mapNumber; }
  std::int32_t GetMapsCount() const override { return 3; }
  std::vector<std::string> noTiles;
};

// Turns a row list into ids in list order and marks disabled rows, so one comparison covers order,
// duplicates and the enabled flag, as in "rub_pack(off)".
std::vector<std::string> Ids(const ShopItemRows& rows) {
  std::vector<std::string> ids;
  for (const auto& row : rows) ids.push_back(row->Id + (row->IsEnabled ? "" : "(off)"));
  return ids;
}

class ShopDataProviderTest : public ::testing::Test {
 protected:
  // Derived fixtures pass their own table here. The default member initializers of the catalogue
  // and the channel run before this body, which is why the body can already use both.
  explicit ShopDataProviderTest(const char* rows = kRows) : configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::Shop, rows)) {
    // Starts with the channel not ready, so look-ups do not depend on a payment method unless a
    // test makes the channel ready.
    channel->ready = false;
    provider = std::make_shared<ShopDataProvider>(
        configs, engine::di::Lazy<ILootboxDataProvider>([this] { return std::shared_ptr<ILootboxDataProvider>(lootboxes); }),
        channel);
    // Construction and reading the table are separate steps; doing both here means each test body
    // starts with the rows loaded.
    provider->InitializeConfig();
  }

  engine::LogCapture log;
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<Lootboxes> lootboxes = std::make_shared<Lootboxes>();
  std::shared_ptr<sdk::store::FakePaymentChannel> channel = std::make_shared<sdk::store::FakePaymentChannel>();
  std::shared_ptr<ShopDataProvider> provider;
};

TEST_F(ShopDataProviderTest, RowsAreFoundByIdEnabledFirstAndDisabledOnlyWhenAskedFor) {
  ShopItemData row;
  ASSERT_TRUE(provider->TryGetItemData("rub_pack", row, false));
  EXPECT_EQ(row.PriceValue, "100");
  EXPECT_FLOAT_EQ(row.RewardModifier, 1.0f) << "a row that does not set it";
  // Once disabled rows count, both "rub_pack" rows match and the one written first in the table is
  // returned: the disabled row priced 90, not the enabled one priced 100.
  ASSERT_TRUE(provider->TryGetItemData("rub_pack", row, true));
  EXPECT_EQ(row.PriceValue, "90");
  EXPECT_FALSE(provider->TryGetItemData("gold_pack", row, true));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[ShopDataProvider]: Can't find ShopItemData for id gold_pack (including disabled)"));

  // The dollar price is read from every row, the disabled one included.
  float price = -1;
  // Only the disabled "rub_pack" row carries a store price, so 0.99 can have come from no other
  // row.
  EXPECT_TRUE(provider->TryGetItemPriceUSD("rub_pack", price));
  EXPECT_FLOAT_EQ(price, 0.99f);
  EXPECT_TRUE(provider->TryGetItemPriceUSD("starter", price));
  EXPECT_FLOAT_EQ(price, 4.99f) << "white space and an exponent are a number";
  EXPECT_FALSE(provider->TryGetItemPriceUSD("ticket", price)) << "no store price";
  EXPECT_FALSE(provider->TryGetItemPriceUSD("odd", price));
  // A failed read overwrites the output: price still held 4.99 from "starter" before the two
  // failing calls, so callers must check the result rather than rely on the old value.
  EXPECT_EQ(price, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ShopDataProvider]: Invalid price: four"));
}

TEST_F(ShopDataProviderTest, PriceTypesAndSpriteNamesComeFromTheRows) {
  // Starts at a value none of the look-ups below should give, so a call that leaves the output
  // untouched would show.
  EItemType type = EItemType::RUB;
  EXPECT_TRUE(provider->TryGetItemPriceType("starter", type));
  EXPECT_EQ(type, EItemType::IAP);
  // The type held IAP from the call before, so None shows that a missing id resets the output as
  // well as returning false.
  EXPECT_FALSE(provider->TryGetItemPriceType("gold_pack", type));
  EXPECT_EQ(type, EItemType::None);
  // This row exists and is enabled; it fails because "Gems" is not the name of an EItemType, and
  // that case logs an error of its own.
  EXPECT_FALSE(provider->TryGetItemPriceType("odd", type));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ShopDataProvider]: Invalid price type: Gems"));

  std::string sprite;
  EXPECT_TRUE(provider->TryGetSpriteNameByRewardId("RUB_L", sprite));
  EXPECT_EQ(sprite, "old") << "the first row of the reward, enabled or not";
  EXPECT_FALSE(provider->TryGetSpriteNameByRewardId("Big_Case_1", sprite)) << "its row names no sprite";
  EXPECT_FALSE(provider->TryGetSpriteNameByRewardId("", sprite));

  // An empty table text still makes the provider ready, just with no rows. The calls below also
  // get by with an empty lootbox Lazy and a null channel.
  ShopDataProvider empty(std::make_shared<OneTableConfigs>(ERemoteConfigs::Shop, ""), {}, nullptr);
  empty.InitializeConfig();
  EXPECT_TRUE(empty.IsReady());
  EXPECT_TRUE(empty.GetAllItemsData(false, true).empty());
  EXPECT_FALSE(empty.TryGetSpriteNameByRewardId("RUB_L", sprite));
}

TEST_F(ShopDataProviderTest, SectionsListOfferedRowsAndARemovedRowLeavesItsSectionButNotItsList) {
  // Sections come in the order their rows first appear and each is named once. "Hidden" is left
  // out although its "ticket" row is enabled.
  EXPECT_EQ(provider->GetAllSectionsNames(), (std::vector<std::string>{"Rubles", "SpecialOffers", "Cases"}));
  EXPECT_EQ(Ids(provider->GetProductsBySection("Rubles", false)), std::vector<std::string>{"rub_pack"});
  EXPECT_TRUE(provider->GetProductsBySection("Hidden", false).empty()) << "hidden rows are never listed";

  // Removal switches the row off instead of erasing it. The section name therefore stays in the
  // list of names while its product list becomes empty.
  provider->RemoveShopItemData("rub_pack");
  EXPECT_EQ(provider->GetAllSectionsNames().front(), "Rubles");
  EXPECT_TRUE(provider->GetProductsBySection("Rubles", false).empty());
  EXPECT_EQ(Ids(provider->GetAllItemsData(false, false)),
            (std::vector<std::string>{"rub_pack(off)", "starter", "odd", "ticket"}));
  // With the second argument true the list holds all five table rows. Index 0 is the row that was
  // disabled from the start, so index 1 is the one just removed.
  EXPECT_EQ(Ids(provider->GetAllItemsData(false, true)).at(1), "rub_pack(off)") << "the row is shared by both lists";
  ShopItemData row;
  // Even the look-up that does not ask for disabled rows still returns the removed row, so a
  // caller has to read IsEnabled on the result.
  ASSERT_TRUE(provider->TryGetItemData("rub_pack", row, false));
  EXPECT_FALSE(row.IsEnabled);
}

TEST_F(ShopDataProviderTest, AnUpdateReplacesTheRowOfItsPaymentMethodOrAddsOne) {
  ShopItemData row;
  ASSERT_TRUE(provider->TryGetItemData("starter", row, false));
  row.PriceValue = "com.dromak.starter2";
  // The payment method is unchanged here, so the existing row is overwritten and keeps its
  // position in the list.
  provider->UpdateShopItemData("starter", row);
  // No "starter" row has this method yet, so the next update appends a second row with the same id
  // instead of replacing the first. An id alone does not identify a row; id and payment method
  // together do.
  row.PaymentMethod = "RuStore";
  row.PriceValue = "ru.starter";
  provider->UpdateShopItemData("starter", row);
  EXPECT_EQ(Ids(provider->GetAllItemsData(false, false)),
            (std::vector<std::string>{"rub_pack", "starter", "odd", "ticket", "starter"}));
  ShopItemData found;
  // The channel is not ready and neither row is marked Any, so the first "starter" row answers,
  // which is the replaced one.
  ASSERT_TRUE(provider->TryGetItemData("starter", found, false));
  EXPECT_EQ(found.PriceValue, "com.dromak.starter2") << "replaced in its place";
  // Both lists have five entries for different reasons: the offered list is four loaded rows plus
  // the added one, the full list is the five rows of the table.
  EXPECT_EQ(Ids(provider->GetAllItemsData(false, true)).size(), 5u) << "added rows join the offered list only";
}

// The RuStore row stands first and the Any row last, so an answer picked by position differs from
// one picked by method. One row names two methods separated by a comma and a space, and "rub_only"
// has no Any row to fall back on.
constexpr const char* kChannelRows = R"([
  {"Id": "bucks_100", "IsEnabled": true, "PriceType": "IAP", "PriceValue": "ru_bucks_100", "PaymentMethod": "RuStore"},
  {"Id": "bucks_100", "IsEnabled": true, "PriceType": "IAP", "PriceValue": "bucks_100", "PaymentMethod": "StorePurchasing, Dev"},
  {"Id": "bucks_100", "IsEnabled": true, "PriceType": "IAP", "PriceValue": "any_bucks_100", "PaymentMethod": "Any"},
  {"Id": "rub_only", "IsEnabled": true, "PriceType": "IAP", "PriceValue": "x", "PaymentMethod": "RuStore"}
])";

class ShopChannelTest : public ShopDataProviderTest {
 protected:
  ShopChannelTest() : ShopDataProviderTest(kChannelRows) {}
};

TEST_F(ShopChannelTest, TheRowServingAnIdFollowsTheChannelsMethodAndWaitsForItWithTheAnyRow) {
  // The first case names RuStore but expects the Any row, because the method does not count until
  // the channel is ready. Xsolla has no row of its own and falls back to Any as well.
  const struct {
    bool ready;
    EPaymentMethod method;
    const char* sku;
  } cases[] = {{false, EPaymentMethod::RuStore, "any_bucks_100"},
               {true, EPaymentMethod::RuStore, "ru_bucks_100"},
               {true, EPaymentMethod::Dev, "bucks_100"},
               {true, EPaymentMethod::Xsolla, "any_bucks_100"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sku);
    // The same provider serves every case, so the row must be chosen afresh on each look-up and
    // not fixed when the table is read.
    channel->ready = c.ready;
    channel->paymentMethod = c.method;
    ShopItemData row;
    ASSERT_TRUE(provider->TryGetItemData("bucks_100", row, false));
    EXPECT_EQ(row.PriceValue, c.sku);
  }

  channel->ready = false;
  ShopItemData row;
  ASSERT_TRUE(provider->TryGetItemData("rub_only", row, false)) << "without an Any row, the first row of the id";
  channel->ready = true;
  channel->paymentMethod = EPaymentMethod::Xsolla;
  // Once the method is known, a row of another method is no longer an acceptable answer, although
  // the same id was found a moment earlier while the channel was not ready.
  EXPECT_FALSE(provider->TryGetItemData("rub_only", row, false));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[ShopDataProvider]: Can't find ShopItemData for id rub_only with PaymentMethod Xsolla"));
  // Passing true first narrows the list to the channel's method. With Xsolla the three "bucks_100"
  // rows shrink to the Any row, and "rub_only" drops out.
  EXPECT_EQ(Ids(provider->GetAllItemsData(true, false)), (std::vector<std::string>{"bucks_100"}));
}

// One row in the section the modifier changes, one in a section it must leave alone, and one whose
// reward the catalogue calls unavailable.
constexpr const char* kSectionRows = R"([
  {"Id": "rub_small", "IsEnabled": true, "Reward": "RUB_S", "PriceType": "USD", "PriceValue": "5", "ShopSection": "Rubles"},
  {"Id": "seeds", "IsEnabled": true, "Reward": "SEEDS_S", "PriceType": "USD", "PriceValue": "5", "ShopSection": "Seeds"},
  {"Id": "gone", "IsEnabled": true, "Reward": "Gone_1", "PriceType": "USD", "PriceValue": "5", "ShopSection": "Cases"}
])";

class ShopSectionsTest : public ShopDataProviderTest {
 protected:
  ShopSectionsTest() : ShopDataProviderTest(kSectionRows) {
    engine::di::List<IShopSectionModifier> modifiers;
    // The base constructor has already built the provider, and maps and districts are initialized
    // before this body, so the Lazy callbacks can read them through this whenever they are
    // resolved.
    modifiers.push_back(std::make_shared<RublesSectionModifier>(
        engine::di::Lazy<IMapsProvider>([this] { return std::shared_ptr<IMapsProvider>(maps); }),
        engine::di::Lazy<IDistrictsStorage>([this] { return std::shared_ptr<IDistrictsStorage>(districts); })));
    decorated = std::make_shared<ShopDataProviderSectionModificationDecorator>(provider, modifiers);
  }

  std::shared_ptr<Maps> maps = std::make_shared<Maps>();
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<ShopDataProviderSectionModificationDecorator> decorated;
};

TEST_F(ShopSectionsTest, RoubleRowsCarryTheCurrentDistrictsMultiplierAndOtherSectionsStayAsTheyAre) {
  // The expected multiplier follows from Maps: 1 + 0.5 * 2 = 2.0 here, and 1 + 0.5 * 1 = 1.5 after
  // the index changes below.
  districts->index = 2;
  const ShopItemRows rubles = decorated->GetProductsBySection("Rubles", false);
  ASSERT_EQ(rubles.size(), 1u);
  EXPECT_FLOAT_EQ(rubles[0]->RewardModifier, 2.0f);
  districts->index = 1;
  ShopItemData row;
  ASSERT_TRUE(decorated->TryGetItemData("rub_small", row, false));
  EXPECT_FLOAT_EQ(row.RewardModifier, 1.5f);
  // Called only for its effect on the rows; the returned list is dropped. The pointer kept in
  // rubles then shows 1.5 instead of 2.0, so a listed row is not a snapshot and may change under
  // whoever holds it.
  decorated->GetAllItemsData(false, false);
  EXPECT_FLOAT_EQ(rubles[0]->RewardModifier, 1.5f) << "the same row object, read again in another district";
  ASSERT_TRUE(decorated->TryGetItemData("seeds", row, false));
  EXPECT_FLOAT_EQ(row.RewardModifier, 1.0f);

  // Two modifiers for one section are refused in the constructor. Nothing is looked up through
  // them, so their Lazy arguments can stay empty.
  engine::di::List<IShopSectionModifier> twice;
  twice.push_back(std::make_shared<RublesSectionModifier>(engine::di::Lazy<IMapsProvider>(), engine::di::Lazy<IDistrictsStorage>()));
  twice.push_back(twice.front());
  EXPECT_THROW(ShopDataProviderSectionModificationDecorator(provider, twice), std::invalid_argument);
}

TEST_F(ShopSectionsTest, AnUnavailableRewardHidesItsRowsFromTheListsButNotFromTheLookUp) {
  // "Cases" disappears from the names as well, because its only row has the unavailable reward.
  EXPECT_EQ(decorated->GetAllSectionsNames(), (std::vector<std::string>{"Rubles", "Seeds"}));
  EXPECT_TRUE(decorated->GetProductsBySection("Cases", false).empty());
  ShopItemData row;
  EXPECT_TRUE(decorated->TryGetItemData("gone", row, false));
  lootboxes->ready = false;
  EXPECT_EQ(decorated->GetProductsBySection("Cases", false).size(), 1u) << "a catalogue not ready hides nothing";
}

// The expected text is the requested key between # marks, so the key itself is compared:
// "StarterPack" has to become "starterpack" behind its prefix.
TEST(ShopLocalizationProviderTest, KeysArePrefixesWithTheIdLowerCased) {
  auto terms = std::make_shared<FakeLocalization>();
  ShopLocalizationProvider texts(terms);
  EXPECT_EQ(texts.GetShopProductNameLocalized("StarterPack"), "#Shop/product.name.starterpack#");
  EXPECT_EQ(texts.GetShopProductDescriptionLocalized("bucks_100"), "#Shop/product.desc.bucks_100#");
  EXPECT_EQ(texts.GetShopCategoryNameLocalized("SpecialOffers"), "#Shop/category.name.specialoffers#");
}

// A field left at its default would compare equal even if the codec dropped it, so a field added
// to ShopItemData needs a distinct value in full.
TEST(ShopBinaryCodecTest, TheSnapshotCodecKeepsEveryField) {
  ShopItemData full;
  full.Id = "starter";
  full.IsEnabled = true;
  full.ProductSpriteName = "starter_art";
  full.ProductPrefabName = "StarterView";
  full.Reward = "Welcome_Bundle_1";
  full.PriceType = "IAP";
  full.PriceValue = "com.dromak.starter";
  full.Discount = "30";
  full.PurchaseLimit = 1;
  // The fraction would be lost if the cooldown were written as an integer.
  full.PurchaseCooldown = 86400.5f;
  full.StartDate = "2026-01-01 00:00:00";
  full.EndDate = "2026-12-31 23:59:59";
  full.ShopSection = "SpecialOffers";
  full.AppStorePrice = "4.99";
  full.GooglePlayPrice = "4.99";
  full.ConditionStart = "cond_a";
  full.ConditionEnd = "cond_b";
  full.PaymentMethod = "StorePurchasing,RuStore";
  full.RewardModifier = 1.5f;
  // The default row after the full one checks that empty values survive and that reading the first
  // row stops exactly where the second begins.
  const std::vector<ShopItemData> rows = {full, ShopItemData{}};
  ShopBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // The pointer cast is unchecked, so it must name the same vector type that was handed to Write.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<ShopItemData>>(codec.Read(reader)), rows);
}

}  // namespace shop_data_provider_tests

/*
 * Checks the shop's offer side against in-memory fakes: visual settings lookups, the product
 * record's change signal, offer dates, offers added at run time and the premium pack's window. The
 * fakes record what the controllers do to them in public fields, which the tests read afterwards.
 * A visual settings test starts a load through the provider and the Assets fake keeps it open
 * until the test answers it; the lookups are checked after that. The added-offer test pushes
 * purchases through a subject and watches the callback, the catalogue and the screen. The last
 * test repeats the lookups on the shipped data files.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "engine/LogCapture.h"
#include "engine/TimeSource.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Subject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/offers/IOfferInteractionsStorage.h"
#include "features/offers/IOffersStateStorage.h"
#include "features/shop/IShopPurchaseController.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/OfferCustomInfoProvider.h"
#include "features/shop/OfferDateManagementController.h"
#include "features/shop/ShopAdditionalOffersController.h"
#include "features/shop/ShopProductUiData.h"
#include "features/shop/ShopVisualSettings.h"
#include "features/shop/ShopVisualSettingsProvider.h"
#include "features/shop/tests/ShopTestWorld.h"
#include "features/shop/ui/ShopViews.h"
#include "tests/support/Harness.h"
#include "tests/support/ShopStubs.h"
#include "tests/support/SourceTree.h"

namespace shop_offers_tests {

using shop_test_world::Rows;

// Serves one data asset per load, when the test completes it; counts the loads.
class Assets final : public IRemoteAssetsManager {
 public:
  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool,
                                                              DataAssetReader read) override {
    // Each load replaces both the completion source and the reader, so only the latest one can be
    // answered. A test must answer a load before it lets another one start, or the earlier caller
    // keeps waiting.
    keys.push_back(reference.RuntimeKey);
    pending = engine::TaskCompletionSource<std::shared_ptr<engine::Object>>();
    reader = std::move(read);
    return pending.Task();
  }
  void ReleaseAsset(const AssetReference&) override {}
  engine::Task<> WaitForGroupAsync(std::string) override { co_return; }

  // Runs the reader on the test's JSON first and completes the load with its result. If the reader
  // throws, the exception reaches the test and the load stays open.
  void Answer(const engine::Json& content) { pending.TrySetResult(reader(content)); }
  // Completes the load with a null object and never calls the reader, as when the asset cannot be
  // found.
  void AnswerNothing() { pending.TrySetResult(std::shared_ptr<engine::Object>()); }

  std::vector<std::string> keys;
  engine::TaskCompletionSource<std::shared_ptr<engine::Object>> pending;
  DataAssetReader reader;
};

// The two-cell ProductCard_2 comes before the one-cell ProductCard_1 on purpose: a default picked
// by position and one picked by cell size then give different cards.
engine::Json Settings() {
  return engine::json::Parse(R"({
    "name": "ShopVisualSettings",
    "_shopProductsImages": ["shop_case", "shop_energy_25"],
    "_shopProductViews": [{"template": "ProductCard_2", "cellSize": 2}, {"template": "ProductCard_1", "cellSize": 1},
                          {"template": "ProductCard_3", "cellSize": 3}],
    "_shopCategorySectionPrefab": "ShopCategorySection",
    "_shopProductsLinePrefab": "ShopProductsLine",
    "_shopOfferViews": ["OfferCard"],
    "_currencySprites": [{"CurrencyType": "Seeds", "Icon": "Seeds"}]
  })");
}

class VisualSettingsTest : public ::testing::Test {
 protected:
  VisualSettingsTest() {
    // The settings name their templates by text, and reading them throws for a name that is not
    // registered, so the views are registered before a test can answer a load. The harness already
    // exists here, because members are built before the constructor body runs.
    ShopViews::Register();
    auto row = rows->Add("energy_25", "USD", "15");
    row.ProductSpriteName = "shop_energy_25";
    // The provider shares this rows object, so the picture name has to be on the stored row for
    // the lookup by product id to get from energy_25 to shop_energy_25.
    rows->rows.back()->ProductSpriteName = "shop_energy_25";
  }
  engine::Task<> Load() { return provider->EnsureLoadedAsync(); }

  // Declared first, so it is built before the provider and the fakes and destroyed after them.
  testing_support::Harness harness{0.1};
  std::shared_ptr<Assets> assets = std::make_shared<Assets>();
  std::shared_ptr<Rows> rows = std::make_shared<Rows>();
  std::shared_ptr<ShopVisualSettingsProvider> provider =
      std::make_shared<ShopVisualSettingsProvider>(AssetReference("shop_visual_settings"), assets, rows);
};

TEST_F(VisualSettingsTest, CallersBeforeTheLoadEndsShareOneLoadAndLookUpTheLoadedRecord) {
  engine::LogCapture log;
  // A lookup before the load gives null and logs an error, but does not start a load itself: the
  // key list checked below holds a single entry after the two Load calls.
  EXPECT_EQ(provider->GetProductPrefab("ProductCard_1"), nullptr);
  EXPECT_TRUE(log.Contains("[ShopVisualSettingsProvider]: EnsureLoadedAsync should be called before visual access."));
  EXPECT_EQ(provider->TryGetProductImage("shop_case", "case"), nullptr);

  engine::Task<> first = Load();
  // Made while the first load is still open. It joins that load, so one Answer completes both
  // tasks.
  engine::Task<> second = Load();
  ASSERT_EQ(assets->keys, std::vector<std::string>{"shop_visual_settings"});
  assets->Answer(Settings());
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsCompleted());
  // With the record in place the call completes at once and asks the assets for nothing, so the
  // key count stays at 1.
  engine::Task<> third = Load();
  EXPECT_TRUE(third.IsCompleted());
  EXPECT_EQ(assets->keys.size(), 1u);

  // The first card one cell wide, not the first card.
  ASSERT_NE(provider->GetProductDefaultPrefab(), nullptr);
  EXPECT_EQ(provider->GetProductDefaultPrefab()->Template.name(), "ProductCard_1");
  ASSERT_NE(provider->GetProductPrefab("ProductCard_3"), nullptr);
  EXPECT_EQ(provider->GetProductPrefab("ProductCard_3")->CellSize, 3);
  EXPECT_EQ(provider->CategoryPrefab().name(), "ShopCategorySection");
  EXPECT_EQ(provider->ProductsLinePrefab().name(), "ShopProductsLine");
  EXPECT_EQ(provider->GetOfferPrefab("").name(), "OfferCard");
  EXPECT_EQ(provider->GetOfferPrefab("OfferCard").name(), "OfferCard");
  ASSERT_NE(provider->GetProductImage("shop_case", "case"), nullptr);
  EXPECT_EQ(provider->GetProductImage("shop_case", "case")->name(), "shop_case");
  // The id is not a picture name. The provider finds the row energy_25, takes its
  // ProductSpriteName and looks that picture up.
  ASSERT_NE(provider->GetProductImageById("energy_25"), nullptr);
  EXPECT_EQ(provider->GetProductImageById("energy_25")->name(), "shop_energy_25");
  EXPECT_NE(provider->GetPriceSprite(EItemType::Seeds), nullptr);
}

TEST_F(VisualSettingsTest, MissingEntriesAreLoggedAndAnEmptyPictureNameIsSilent) {
  engine::Task<> load = Load();
  assets->Answer(Settings());
  // Capture starts after the load, so the log holds only what the lookups write.
  engine::LogCapture log;
  EXPECT_EQ(provider->GetProductImage("", "case"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  // Each lookup sits in a lambda so that it runs inside the loop, next to the check for its own
  // message. The offer card comes back by value, so it is tested with IsValid, the others by null.
  // The log is not cleared between cases, which works because the four messages differ.
  const struct {
    std::function<bool()> missing;
    std::string error;
  } cases[] = {
      {[&] { return !provider->GetProductImage("shop_nothing", "nothing"); },
       "[ShopVisualSettings]: Could not find product image 'shop_nothing' for product 'nothing'"},
      {[&] { return !provider->GetProductPrefab("ShopItemView"); },
       "[ShopVisualSettings] Could not find product prefab: ShopItemView"},
      {[&] { return !provider->GetOfferPrefab("Gone").IsValid(); }, "[ShopVisualSettings] Could not find offer prefab: Gone"},
      {[&] { return !provider->GetPriceSprite(EItemType::RUB); },
       "[ShopVisualSettings]: Could not find currency sprite for type: RUB"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.missing()) << c.error;
    EXPECT_TRUE(log.Contains(c.error)) << c.error;
  }
}

TEST_F(VisualSettingsTest, ALoadThatYieldsNothingIsTriedAgainAndAnUnconfiguredReferenceLoadsNothing) {
  engine::Task<> first = Load();
  // A null result still completes the waiting caller, but it is not kept as loaded. The next call
  // therefore asks again and the key count goes from 1 to 2.
  assets->AnswerNothing();
  EXPECT_TRUE(first.IsCompleted());
  engine::Task<> second = Load();
  EXPECT_EQ(assets->keys.size(), 2u);
  assets->Answer(Settings());
  EXPECT_NE(provider->GetProductDefaultPrefab(), nullptr);

  engine::LogCapture log;
  auto unconfigured = std::make_shared<ShopVisualSettingsProvider>(AssetReference(""), assets, rows);
  engine::Task<> none = unconfigured->EnsureLoadedAsync();
  EXPECT_TRUE(none.IsCompleted());
  // Still 2, counting the two loads above: the second provider shares the same assets and added no
  // request of its own.
  EXPECT_EQ(assets->keys.size(), 2u);
  EXPECT_TRUE(log.Contains("[ShopVisualSettingsProvider]: _shopVisualSettingsReference is not configured."));
}

// One bad entry fails the whole read with InvalidData instead of being skipped. This holds for a
// card's template as well as for a currency entry.
TEST(ShopVisualSettingsRead, ATemplateThatIsNotRegisteredMakesTheSettingsUnreadable) {
  testing_support::Harness harness(0.1);
  ShopViews::Register();
  EXPECT_THROW(ShopVisualSettings::Read(engine::json::Parse(R"({"_shopProductViews": [{"template": "Nope"}]})")),
               engine::InvalidData);
  EXPECT_THROW(ShopVisualSettings::Read(engine::json::Parse(R"({"_currencySprites": [{"CurrencyType": "Coins"}]})")),
               engine::InvalidData);
}

TEST(ShopProductUiDataTest, InitRaisesOneChangeAfterEveryFieldIsSet) {
  ShopProductUiData record;
  std::vector<std::string> seen;
  // The text is built inside the callback, so it shows the fields as they stood when the change
  // was raised. A field set after the signal would appear here with its old value.
  auto subscription = record.OnChanged.Subscribe([&seen](ShopProductUiData* changed) {
    seen.push_back(changed->Id + " " + changed->PriceValue + " " + std::to_string(changed->ProductsLeftAmount) + "/" +
                   std::to_string(changed->ProductLimit));
  });
  // Init takes the limit (3) before the amount left (2), while the callback prints the amount left
  // first, hence 2/3. The single entry in seen also proves that the change was raised once, not
  // once per field.
  record.Init("big_case", EItemType::USD, "90", "shop_big_case", "ProductCard_1", 20, 3, 2, 1.5f);
  EXPECT_EQ(seen, std::vector<std::string>{"big_case 90 2/3"});
  // 1.5 has an exact binary form, so comparing floats for equality is reliable here.
  EXPECT_EQ(record.Modifier, 1.5f);
  EXPECT_EQ(record.Discount, 20);
}

// --- Offer dates

class OfferDatesTest : public ::testing::Test {
 protected:
  testing_support::Harness harness{0.1};
  OfferDateManagementController dates;
  static engine::DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
    return engine::DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
  }
};

TEST_F(OfferDatesTest, DatesReadAsUtcInAnyZoneAndTheFallbackReadsIsoText) {
  // The texts carry no zone and must give the same instant wherever the player is. Read as Moscow
  // local time, 10:00 on 1 March 2025 would become 07:00 UTC and the tick comparison would fail.
  for (const char* zone : {"UTC", "Europe/Moscow", "America/New_York"}) {
    harness.clock().SetLocalZone(zone);
    const struct {
      const char* text;
      engine::DateTime expected;
    } cases[] = {
        {"2025-03-01 10:00:00", Utc(2025, 3, 1, 10, 0, 0)},
        {"2025-03-01T10:00:00", Utc(2025, 3, 1, 10, 0, 0)},
        {"2030-12-31 23:59:59", Utc(2030, 12, 31, 23, 59, 59)},
    };
    for (const auto& c : cases) {
      engine::DateTime parsed;
      ASSERT_TRUE(dates.TryParseDate(c.text, parsed)) << c.text << " in " << zone;
      // Both sides are compared as UTC ticks, so a parsed date of another kind still passes if it
      // means the same instant.
      EXPECT_EQ(parsed.ToUniversalTime().Ticks(), c.expected.Ticks()) << c.text << " in " << zone;
    }
  }
  engine::LogCapture log;
  engine::DateTime parsed;
  EXPECT_FALSE(dates.TryParseDate("soon", parsed));
  EXPECT_TRUE(log.Contains("[OfferDateManagementController] Unable to parse date: soon]"));
}

TEST_F(OfferDatesTest, TheWindowHoldsBothOfItsEnds) {
  const engine::DateTime now = Utc(2026, 3, 10, 12, 0, 0);
  // The controller takes the current time from the harness clock. Pinning it makes the checks on
  // the exact ends repeatable.
  harness.clock().SetUtcNow(now);
  const engine::TimeSpan second = engine::TimeSpan::FromSeconds(1);
  // Start, end and current time are all equal, which passes only if both comparisons include their
  // end. The last two checks put the whole window one second after and one second before now.
  EXPECT_TRUE(dates.IsOfferAvailableByDate(now, now));
  EXPECT_TRUE(dates.IsOfferAvailableByDate(now - second, now + second));
  EXPECT_FALSE(dates.IsOfferAvailableByDate(now + second, now + second * 10));
  EXPECT_FALSE(dates.IsOfferAvailableByDate(now - second * 10, now - second));
}

// --- Added offers

class Purchases final : public IShopPurchaseController {
 public:
  engine::rx::Observable<ProductPurchaseResult> OnItemPurchased() const override { return bought.AsObservable(); }
  bool IsEnoughToPurchase(const std::string&, bool) override { return true; }
  bool IsItemAvailableToPurchase(const std::string&) override { return true; }
  std::string GetCurrentPrice(const std::string&) override { return "1"; }
  std::int32_t GetDiscount(const std::string&) override { return 0; }
  void Purchase(const std::string&, std::function<void(bool)>, EMechanicName, EMechanicDetail) override {}
  void HandleItemPurchasedSuccessfully(const std::string&) override {}
  // Announces a finished purchase directly, without going through Purchase, so a test can report
  // any product id as bought.
  void Buy(const std::string& id) { bought.OnNext(ProductPurchaseResult{id, "USD", "1", ""}); }
  engine::rx::Subject<ProductPurchaseResult> bought;
};

class Interactions final : public IOfferInteractionsStorage {
 public:
  std::string OfferIdBuy() const override { return {}; }
  std::string OfferIdNonBuy() const override { return nonBuy; }
  void SetOfferIdBuy(const std::string&) override {}
  void SetOfferIdNonBuy(const std::string& id) override { nonBuy = id; }
  // Starts with a marker text, so a value written by the controller can be told from one that was
  // never touched.
  std::string nonBuy = "untouched";
};

class OfferStates final : public IOffersStateStorage {
 public:
  const std::vector<std::shared_ptr<ActiveOfferModel>>& ActiveOffers() const override { return active; }
  const std::map<std::string, std::int32_t>& OfferPurchaseCounts() const override { return counts; }
  const std::map<std::string, engine::DateTime>& OfferFirstOpenUtc() const override { return firstOpen; }
  const std::vector<std::string>& ExpiredOfferIds() const override { return expired; }
  void AddActiveOffer(std::shared_ptr<ActiveOfferModel>) override {}
  void RemoveActiveOffer(const std::shared_ptr<ActiveOfferModel>&) override {}
  void SetOfferPurchaseCount(const std::string&, std::int32_t) override {}
  // emplace leaves an existing entry alone, so a second call for the same offer keeps the first
  // date.
  void SetOfferFirstOpenUtcIfAbsent(const std::string& id, engine::DateTime at) override { firstOpen.emplace(id, at); }
  // Reports no date even when firstOpen holds one, so the controller sees every offer as never
  // opened. Tests read the map itself.
  bool TryGetOfferFirstOpenUtc(std::string_view, engine::DateTime&) const override { return false; }
  void MarkOfferExpired(const std::string&) override {}
  void ClearOfferExpired(const std::string&) override {}
  std::vector<std::shared_ptr<ActiveOfferModel>> active;
  std::map<std::string, std::int32_t> counts;
  std::map<std::string, engine::DateTime> firstOpen;
  std::vector<std::string> expired;
};

class ShopScreen final : public IShopUiController {
 public:
  bool IsVisible() const override { return visible; }
  bool IsReady() const override { return true; }
  void Initialize() override { calls.push_back("Initialize"); }
  // Records the call but leaves visible as it is; the test alone decides whether the shop counts
  // as open.
  void Show() override { calls.push_back("Show"); }
  void Hide() override {}
  std::vector<std::shared_ptr<ShopProductUiData>> GetAllProductsUiData() const override { return {}; }
  std::optional<TutorialFocusTarget> GetPlaceHolderView(EPlaceHolder, const std::string&) override { return {}; }
  bool visible = false;
  std::vector<std::string> calls;
};

class CatalogueRows final : public ShopDataProviderStub {
 public:
  // Keeps the id and drops the row data, so tests can check which rows were written, not what was
  // in them.
  void UpdateShopItemData(const std::string& id, const ShopItemData&) override { updated.push_back(id); }
  void RemoveShopItemData(std::string_view id) override { removed.emplace_back(id); }
  std::vector<std::string> updated, removed;
};

TEST(ShopAdditionalOffersTest, AnAddedOffersCallbackRunsOnItsFirstPurchaseOnlyAndItsRemovalRebuildsAnOpenShop) {
  testing_support::Harness harness(0.1);
  auto rows = std::make_shared<CatalogueRows>();
  auto interactions = std::make_shared<Interactions>();
  auto states = std::make_shared<OfferStates>();
  auto purchases = std::make_shared<Purchases>();
  auto screen = std::make_shared<ShopScreen>();
  // The screen is passed as a lazy factory and looked up when the controller needs it. The lambda
  // holds a shared pointer, which keeps the screen alive as long as the factory.
  ShopAdditionalOffersController offers(rows, interactions, states, purchases,
                                        engine::di::Lazy<IShopUiController>([screen] { return screen; }));
  ShopItemData premium;
  premium.Id = "premium_offer";
  int called = 0;
  // Adding an offer has three effects, checked in turn: its row goes into the catalogue, its id is
  // stored as the offer not yet bought, and its first opening time is recorded.
  offers.AddAdditionalOffer([&called] { ++called; }, premium);
  EXPECT_EQ(rows->updated, std::vector<std::string>{"premium_offer"});
  EXPECT_EQ(interactions->nonBuy, "premium_offer");
  EXPECT_EQ(states->firstOpen.count("premium_offer"), 1u);

  // The controller hears of every purchase, so one of another product must neither run the
  // callback nor clear the stored offer id.
  purchases->Buy("big_case");
  EXPECT_EQ(called, 0);
  EXPECT_EQ(interactions->nonBuy, "premium_offer");
  purchases->Buy("premium_offer");
  // The repeat shows that the callback is spent by the first purchase: called stays at 1.
  purchases->Buy("premium_offer");
  EXPECT_EQ(called, 1);
  EXPECT_EQ(interactions->nonBuy, "");

  offers.RemoveAdditionalOffer("premium_offer");
  EXPECT_TRUE(offers.AdditionalOffers().empty());
  EXPECT_EQ(rows->removed, std::vector<std::string>{"premium_offer"});
  // The shop is hidden at this point, so the removal changes the catalogue and leaves the screen
  // alone.
  EXPECT_TRUE(screen->calls.empty());
  screen->visible = true;
  // An id that was never added is still passed on to the catalogue, and an open shop is still
  // rebuilt. The order matters: Initialize has to come before Show.
  offers.RemoveAdditionalOffer("never_added");
  EXPECT_EQ(rows->removed.back(), "never_added");
  EXPECT_EQ(screen->calls, (std::vector<std::string>{"Initialize", "Show"}));
}

TEST(OfferCustomInfoTest, ThePremiumPacksOfferOpensItsWindowForASubscriptionOnceThePackIsReady) {
  testing_support::Harness harness(0.1);
  auto pack = std::make_shared<shop_test_world::PremiumPack>();
  pack->ready = false;
  pack->offerId = "PremiumPack";
  auto provider = std::make_shared<OfferCustomInfoProvider>(
      engine::di::Lazy<IPremiumPackController>([pack] { return pack; }));
  provider->Initialize();
  // Initialize waits for the pack across frames, so frames must run for it to look. While the pack
  // is not ready, even a matching id and type give an empty function.
  harness.RunFrames(2);
  EXPECT_FALSE(provider->GetOfferCustomInfo("PremiumPack", EItemType::Subscription));
  pack->ready = true;
  // Setting the flag is not enough; the provider notices it when the next frames run.
  harness.RunFrames(2);
  // Id and type must both match: here the id is right and the type wrong, in the next check the
  // other way round.
  EXPECT_FALSE(provider->GetOfferCustomInfo("PremiumPack", EItemType::IAP));
  EXPECT_FALSE(provider->GetOfferCustomInfo("StarterPack", EItemType::Subscription));
  const auto open = provider->GetOfferCustomInfo("PremiumPack", EItemType::Subscription);
  ASSERT_TRUE(open);
  open();
  // One entry means that only the call to open() showed the window; none of the lookups before it
  // did.
  EXPECT_EQ(pack->shown, std::vector<bool>{false});
}

}  // namespace shop_offers_tests

namespace shop_offers_tests {

// Every shipped shop row names a card template and a picture that the shipped visual settings hold.
TEST_F(VisualSettingsTest, EveryShippedShopRowResolvesItsCardAndPicture) {
  const std::string data = testing_support::ShippedDataFolder();
  engine::Task<> load = Load();
  assets->Answer(engine::json::Parse(engine::fs::ReadAllText(data + "/content/shop/shop_visual_settings.json")));
  // Stops the test if the shipped settings did not load, since each later lookup would then fail
  // for that one reason.
  ASSERT_NE(provider->GetProductDefaultPrefab(), nullptr);
  engine::LogCapture log;
  // This local hides the fixture's rows member: the loop walks the shipped JSON, not the fake
  // catalogue.
  const engine::Json rows = engine::json::Parse(engine::fs::ReadAllText(data + "/config/Shop.json"));
  // Without this an empty file would pass, because the loop would check nothing.
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    const std::string id = row["Id"].get<std::string>();
    const std::string section = row["ShopSection"].get<std::string>();
    const std::string card = row["ProductPrefabName"].get<std::string>();
    // Offer sections take their cards from the offer views and the other sections from the product
    // views, so the same name is looked up in a different list. The checks do not stop at a
    // failure, and the id in the message names each broken row.
    if (section == "Offers" || section == "SpecialOffers")
      EXPECT_TRUE(provider->GetOfferPrefab(card).IsValid()) << id;
    else
      EXPECT_NE(provider->GetProductPrefab(card), nullptr) << id;
    EXPECT_NE(provider->GetProductImage(row["ProductSpriteName"].get<std::string>(), id), nullptr) << id;
  }
  // The prices, and every currency the not-enough window asks for when a spend finds too little (a roll's
  // energy, a mini-game's or a PvP fight's ticket).
  for (EItemType price : {EItemType::RUB, EItemType::USD, EItemType::Seeds, EItemType::Energy,
                          EItemType::MinigameHubTickets, EItemType::PvpTickets})
    EXPECT_NE(provider->GetPriceSprite(price), nullptr) << engine::Enum::ToString(price);
  // Catches a lookup that returned something but still logged an error on the way.
  EXPECT_TRUE(log.Lines(engine::LogType::Error).empty()) << log.Dump();
}

}  // namespace shop_offers_tests

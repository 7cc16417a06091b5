/*
 * Checks what the player is offered and told about premium: the configured factors, when the offer
 * shows, the text lines, the end date and which products count as premium. JSON rows pass through
 * a one-table config into a real PremiumDataProvider, and a real localization provider turns its
 * factors into lines. The end date texts come from a real PremiumService over a stored shop model
 * and a clock that stands still until a test moves it. The stubs answer from public fields, so a
 * test changes their answers by assigning to those fields between calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "config/IUniversalConditionsController.h"
#include "core/IGameTime.h"
#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeFormat.h"
#include "features/premium/PremiumDataProvider.h"
#include "features/premium/PremiumLocalizationProvider.h"
#include "features/premium/PremiumService.h"
#include "features/premium/PremiumSkuCatalog.h"
#include "features/premium/PremiumSourceExtensions.h"
#include "tests/support/ShopStubs.h"
#include "features/shop/ShopModel.h"
#include "features/shop/ShopStorage.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"

namespace premium_perks_tests {

using engine::DateTime;
using engine::TimeSpan;

// An id counts as satisfied exactly when it is in held, so an id nobody has heard of is simply
// false. The query for several ids answers false whatever is held, so the offer can open only
// through the single-id query.
class Conditions final : public IUniversalConditionsController {
 public:
  bool IsConditionSatisfied(std::string_view id) override { return held.count(std::string(id)) > 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> held;
};

// The lazy factory keeps its own copy of the conditions pointer, so a caller can still change held
// through the pointer it passed in. With no conditions the factory yields null; the rows passed
// that way name no condition id. The config is initialized before the provider is returned, so
// callers get it loaded.
std::shared_ptr<PremiumDataProvider> Provider(const std::string& rows, std::shared_ptr<Conditions> conditions = nullptr) {
  auto provider = std::make_shared<PremiumDataProvider>(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::Premium, rows),
      engine::di::Lazy<IUniversalConditionsController>(
          [conditions] { return std::shared_ptr<IUniversalConditionsController>(conditions); }));
  provider->InitializeConfig();
  return provider;
}

// An empty id means no condition on that side, so two empty ids show the offer. A start id must be
// held, and a held end id closes the offer even though the start still holds, as with "level_5"
// and "bought" both held.
TEST(PremiumDataProviderTest, TheOfferShowsAfterItsStartConditionAndUntilItsEndCondition) {
  auto conditions = std::make_shared<Conditions>();
  const struct {
    const char* start;
    const char* end;
    std::set<std::string> held;
    bool shown;
  } cases[] = {{"", "", {}, true},
               {"level_5", "", {}, false},
               {"level_5", "", {"level_5"}, true},
               {"", "bought", {}, true},
               {"level_5", "bought", {"level_5", "bought"}, false},
               {"unknown_id", "", {}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + "/" + c.end);
    // All the providers in this loop share one stub, so held is replaced rather than added to;
    // otherwise "level_5" would leak into later cases.
    conditions->held = c.held;
    const auto provider = Provider(std::string(R"([{"MaxDicesMultiplier": 1.5, "DiceRegenerationMultiplier": 0.5,
        "ConditionStart": ")") + c.start + R"(", "ConditionEnd": ")" + c.end + R"("}])", conditions);
    EXPECT_EQ(provider->IsConditionsSatisfied(), c.shown);
    // The factors are read the same whether or not the offer is shown.
    EXPECT_FLOAT_EQ(provider->GetMaxDicesMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(provider->GetDiceRegenerationMultiplier(), 0.5f);
  }
}

TEST(PremiumDataProviderTest, AMissingRowOrAFactorOfZeroOrLessChangesNothingAndIsReported) {
  // The capture has to exist before the provider is built, because the bad table is reported while
  // Provider() runs.
  engine::LogCapture log;
  auto empty = Provider("[]");
  EXPECT_TRUE(log.ContainsPart("[PremiumDataProvider]: The Premium table has no row"));
  EXPECT_FLOAT_EQ(empty->GetMaxDicesMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(empty->GetDiceRegenerationMultiplier(), 1.0f);
  EXPECT_EQ(empty->GetConditionStart(), "");
  // With no row the offer stays hidden although the start condition reads as empty. That differs
  // from a row with two empty ids, which is shown.
  EXPECT_FALSE(empty->IsConditionsSatisfied());

  // Dropping the missing-row report lets the count below cover only the second table: two bad
  // factors, -2 and 0, give two errors, and both fall back to 1.
  log.Clear();
  auto broken = Provider(R"([{"MaxDicesMultiplier": -2, "DiceRegenerationMultiplier": 0}])");
  EXPECT_FLOAT_EQ(broken->GetMaxDicesMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(broken->GetDiceRegenerationMultiplier(), 1.0f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();
}

// The terms with their "{0}" replaced, as the game's localization does.
class Terms final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // A key without a text comes back between "#" signs, so a test can check which key was asked for
  // without having to define a text for it.
  std::string Get(std::string_view key) override {
    const auto found = terms.find(std::string(key));
    return found == terms.end() ? "#" + std::string(key) + "#" : found->second;
  }
  // The values are ignored, so a text fetched this way would keep its "{0}". The expected lines
  // can come out right only through GetAndReplace.
  std::string GetFormat(std::string_view key, std::span<const engine::Value>) override { return Get(key); }
  std::string GetAndReplace(std::string_view key, std::string_view pattern, std::string_view replacement) override {
    std::string text = Get(key);
    // The search goes on behind the inserted text, so a replacement that itself contains the
    // pattern is not replaced again.
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
      text.replace(at, pattern.size(), replacement);
    return text;
  }
  void ConfigureLanguage() override {}

  std::map<std::string, std::string> terms{{"Main/premium.energy_limit", "Energy limit x{0}"},
                                           {"Main/premium.energy_recovery_speed", "Energy recovers x{0} faster"},
                                           {"Main/premium.subscription_time", "{0} days, renews"},
                                           {"Main/premium.subscription_time_without_autopay", "{0} days"}};
  engine::Event<> changed;
};

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // Points into this object, so the value lives as long as the stub. For any other type the answer
  // is null, in step with HasValue.
  const engine::Value* GetValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays ? &days : nullptr; }
  bool HasValue(EMiscType type) const override { return type == EMiscType::PremiumPackDays; }
  engine::Value days = std::int32_t{30};
};

class Clock final : public IGameTime {
 public:
  DateTime UtcNow() const override { return now; }
  bool IsVerified() const override { return true; }
  engine::Event<>& Verified() override { return verified; }
  DateTime now{2026, 4, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc};
  engine::Event<> verified;
};

class PremiumTextsTest : public ::testing::Test {
 protected:
  // The service refuses grants until a save is loaded, so the storage gets an empty shop model
  // before any test body runs.
  PremiumTextsTest() {
    storage->SetData(ModelObject::Of(std::make_shared<ShopModel>()));
    channel->premiumKind = sdk::store::PremiumKind::Subscription;
  }

  // The order of these members matters: premium is built from storage and clock, and texts from
  // terms, premium and channel, so each has to be declared before the member that uses it.
  std::shared_ptr<ShopStorage> storage = std::make_shared<ShopStorage>();
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<PremiumService> premium = std::make_shared<PremiumService>(storage, clock);
  std::shared_ptr<sdk::store::FakePaymentChannel> channel = std::make_shared<sdk::store::FakePaymentChannel>();
  std::shared_ptr<Terms> terms = std::make_shared<Terms>();
  PremiumLocalizationProvider texts{terms, std::make_shared<Misc>(),
                                    Provider(R"([{"MaxDicesMultiplier": 1.5, "DiceRegenerationMultiplier": 0.5}])"),
                                    premium, channel};
};

// The limit line prints its factor as it is, 1.5, while the recovery line prints the inverse: a
// regeneration factor of 0.5 means half the wait, 1 / 0.5 = 2, hence "x2 faster".
TEST_F(PremiumTextsTest, ThePerkLinesShowTheFactorsAndThePriceLineTheDays) {
  EXPECT_EQ(texts.GetPremiumContetnt(),
            (std::vector<std::string>{"#Main/premium.no_ads#", "Energy limit x1.5", "Energy recovers x2 faster",
                                      "#Main/premium.fight_speed#"}));
  EXPECT_EQ(texts.GetSubscriptionTextByType(), "30 days, renews");
  // The channel's kind is read at each call, so switching it on the same objects is enough to get
  // the text without renewal.
  channel->premiumKind = sdk::store::PremiumKind::IAP;
  EXPECT_EQ(texts.GetSubscriptionTextByType(), "30 days");
}

TEST_F(PremiumTextsTest, TheEndDateShowsARenewingSubscriptionsRenewalDayAndNothingWhenInactive) {
  // Formats with the machine's own time zone and culture, as the expected texts must, so the
  // comparison does not depend on where the tests run.
  const auto shortDate = [](DateTime utc) {
    return engine::FormatDateTime(utc.ToLocalTime(), "d", engine::CultureInfo::Current());
  };
  // The renewal is on 11 April at 12:00 UTC. The service keeps a renewing subscription alive one
  // day longer, to 12 April, but the player must see the 11th.
  const DateTime renewal = clock->now + TimeSpan(10, 0, 0, 0);
  ASSERT_TRUE(premium->ApplyDate(EPremiumSource::GooglePlay, renewal, "premium_sub", true, false));
  EXPECT_EQ(texts.GetPremiumEndDate(), shortDate(renewal)) << "not the end of its day of grace";
  EXPECT_EQ(texts.GetNextPaymentStr(), "#Main/profile.premium.remaining_time#");

  // Without this the web grant would be refused: it ends on 11 April, earlier than the 12 April
  // stored for the subscription with its day of grace.
  premium->Revoke();
  ASSERT_TRUE(premium->ApplyDate(EPremiumSource::Xsolla, renewal, "premium_web", false, true));
  EXPECT_EQ(texts.GetPremiumEndDate(), shortDate(renewal));
  EXPECT_EQ(texts.GetNextPaymentStr(), "#Main/profile.premium.time_left#");

  // A one-time grant has no day of grace, so one second past its end is already enough to empty
  // the text.
  clock->now = renewal + TimeSpan(0, 0, 1);
  EXPECT_EQ(texts.GetPremiumEndDate(), "") << "an expired end is not shown";
}

}  // namespace premium_perks_tests

namespace premium_perks_tests {

// Every row of the shop, disabled ones included: two premium pack rows (one per payment channel), a repeat,
// and rows that only look like premium.
class Shop final : public ShopDataProviderStub {
 public:
  // Returns rows for just one combination of flags, no payment filter and disabled rows included.
  // A catalog that asked in another way would get an empty list and fail the test. The list is
  // rebuilt at each call, so repeated calls do not pile up rows, but a reference from an earlier
  // call sees the change.
  const ShopItemRows& GetAllItemsData(bool filterByPaymentMethod, bool includeDisabled) const override {
    rows.clear();
    if (filterByPaymentMethod || !includeDisabled) return rows;
    const auto add = [this](const char* id, const char* section, const char* sku) {
      auto row = std::make_shared<ShopItemData>();
      row->Id = id;
      row->ShopSection = section;
      row->PriceValue = sku;
      rows.push_back(row);
    };
    add("PremiumPack", "SpecialOffers", "premium_sub");
    add("PremiumPack", "SpecialOffers", "ru_premium_sub");
    add("PremiumPack", "SpecialOffers", "premium_sub");
    // This row and the two after it each lack one mark of a premium product: the section, the id
    // and the sku.
    add("PremiumPack", "Offers", "offer_sub");
    add("StarterPack", "SpecialOffers", "starterpack_1");
    add("PremiumPack", "SpecialOffers", "");
    return rows;
  }
  mutable ShopItemRows rows;
};

TEST(PremiumSkuCatalogTest, PremiumProductsAreThePremiumPackRowsOfEveryChannelAndThePacksCommonId) {
  auto shop = std::make_shared<Shop>();
  PremiumSkuCatalog catalog(engine::di::Lazy<IShopDataProvider>([shop] { return std::shared_ptr<IShopDataProvider>(shop); }));
  // The repeated "premium_sub" appears once, and the products keep the order of the shop rows.
  EXPECT_EQ(catalog.AllPremiumSkus(), (std::vector<std::string>{"premium_sub", "ru_premium_sub"}));
  // "premiumpack_1" stands in no shop row and is missing from the list above, yet it counts as
  // premium, because it is the pack's common id. An empty sku never matches, even though one pack
  // row has an empty sku.
  const struct {
    const char* sku;
    bool premium;
  } cases[] = {{"premium_sub", true},  {"ru_premium_sub", true}, {"premiumpack_1", true},
               {"offer_sub", false},   {"starterpack_1", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(catalog.IsPremiumSku(c.sku), c.premium) << c.sku;

  EXPECT_TRUE(PremiumSourceExtensions::IsStoreSubscription(EPremiumSource::RuStore));
  EXPECT_FALSE(PremiumSourceExtensions::IsStoreSubscription(EPremiumSource::Xsolla));
  // The payment method decides which source a store subscription is recorded under. Dev is treated
  // as GooglePlay, and Xsolla gives None because it is not a store subscription, in line with the
  // check above.
  EXPECT_EQ(PremiumSourceExtensions::StoreSubscriptionSource(sdk::store::EPaymentMethod::RuStore), EPremiumSource::RuStore);
  EXPECT_EQ(PremiumSourceExtensions::StoreSubscriptionSource(sdk::store::EPaymentMethod::Dev), EPremiumSource::GooglePlay);
  EXPECT_EQ(PremiumSourceExtensions::StoreSubscriptionSource(sdk::store::EPaymentMethod::Xsolla), EPremiumSource::None);
}

}  // namespace premium_perks_tests

/*
 * Checks how purchases, ads, events and crashes are translated into calls on four analytics SDKs.
 * Each test hands a controller a fake SDK that records calls as JSON lines in a journal, sends one
 * input and inspects the last line, the number of lines or the captured log. The fixture owns the
 * settings, mediation source and payment channel that decide tokens, network ids and whether a
 * purchase is sent. Logging and sandbox payments are governed by static switches, which the
 * fixture turns off again after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/json/Json.h"
#include "platform/AnalyticsCheats.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsMechanics.h"
#include "platform/AnalyticsSendLogger.h"
#include "platform/AttributionAnalyticsController.h"
#include "platform/GameStatsAnalyticsController.h"
#include "platform/IMediationInfoProvider.h"
#include "platform/MetricsAnalyticsController.h"
#include "platform/TrackerAnalyticsController.h"
#include "sdk/analytics/FirstAttributionSdk.h"
#include "sdk/analytics/GameAnalytics.h"
#include "sdk/analytics/MobileAnalytics.h"
#include "sdk/analytics/SecondAttributionSdk.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/store/PaymentChannel.h"
#include "tests/support/Harness.h"

namespace analytics_sdk_providers_tests {

using Analytics::Data::PurchaseIAPDetails;
using Analytics::Shared::AdDetailsData;
using Analytics::Shared::EMediationSource;
using Strings = std::vector<std::string>;

class SetMediation : public IMediationInfoProvider {
 public:
  EMediationSource MediationSource() const override { return source; }
  EMediationSource source = EMediationSource::ApplovinMax;
};

class SdkProvidersTest : public ::testing::Test {
 protected:
  SdkProvidersTest() { h.Boot(); }
  ~SdkProvidersTest() override {
    // Both switches are static and outlive the fixture; left on, they would change what later
    // tests log or send.
    AnalyticsSendLogger::IsEnabled = false;
    AnalyticsCheats::Testing::SetPaymentAnalyticsEnabled(false);
  }
  // The SDK's values are keyed without order: compared as such.
  static nlohmann::json Last(sdk::analytics::MemoryAnalyticsJournal& journal) {
    const auto lines = journal.Lines();
    // An empty journal gives a null JSON value, so a comparison fails cleanly where back() on an
    // empty vector would be undefined.
    return lines.empty() ? nlohmann::json() : lines.back();
  }
  static PurchaseIAPDetails Purchase() {
    PurchaseIAPDetails p;
    // Order id, transaction id, window id and the sandbox flag keep their defaults; tests set the
    // ones they are about.
    p.LocalizedPrice = 4.99;
    p.IsoCurrencyCode = "USD";
    p.ProductId = "pack_1";
    return p;
  }

  testing_support::Harness h;
  // Later expectations rest on these values: a store code exists for Xsolla alone, "abc123" is the
  // purchase token of the second attribution SDK, and "group" is the id attached to crash reports.
  std::shared_ptr<const sdk::SdkSettings> settings = sdk::SdkSettings::FromJson(engine::Json::parse(
      R"({"analytics":{"attribution1":{"storeCodes":{"Xsolla":"xsolla"}},
          "attribution2":{"purchaseEventToken":"abc123"},"metrics":{"errorGroupId":"group"}}})"));
  std::shared_ptr<SetMediation> mediation = std::make_shared<SetMediation>();
  std::shared_ptr<sdk::analytics::FakeFirstAttributionSdk> first = std::make_shared<sdk::analytics::FakeFirstAttributionSdk>();
  std::shared_ptr<sdk::store::FakePaymentChannel> store = std::make_shared<sdk::store::FakePaymentChannel>();
  // Must remain the last member, because its initialiser uses the four declared above it and
  // members are initialised in declaration order.
  AttributionAnalyticsController attribution{mediation, first, store, settings};
};

TEST_F(SdkProvidersTest, APurchaseEventReachesTheFirstAttributionSdkWithItsRevenueAndCurrencyCleanedLast) {
  AnalyticsSendLogger::IsEnabled = true;
  engine::LogCapture log;
  // Revenue "4,99" becomes "4.99" and currency "usd" becomes "USD". Both are moved behind the
  // other parameters although they come first in the input, and the integer 3 is sent as the text
  // "3".
  EXPECT_TRUE(attribution.LogEvent("purchase", {{"revenue", "4,99"}, {"currency", "usd"}, {"ProductId", "pack_1"},
                                                {"none", nullptr}, {"level", 3}}));
  const nlohmann::json line = Last(first->Journal());
  EXPECT_EQ(line["name"], "purchase");
  EXPECT_EQ(line["values"], nlohmann::json::parse(R"({"ProductId":"pack_1","level":"3","revenue":"4.99","currency":"USD"})"))
      << "a null value is left out";
  // The log line is what proves the order; the JSON comparison above cannot, since it ignores the
  // order of keys.
  EXPECT_TRUE(log.Contains(
      "[AttributionAnalyticsController] event='purchase' params={ProductId=pack_1, level=3, revenue=4.99, currency=USD}"))
      << log.Dump();

  // Not a purchase: the values go as they are; a sandbox purchase is held back while payment analytics is off.
  EXPECT_TRUE(attribution.LogEvent("other", {{"revenue", "1,5"}, {"k", 1}, {"k", 2}}));
  // The decimal comma survives because cleaning applies to purchases, and of the two values given
  // for "k" the later one wins.
  EXPECT_EQ(Last(first->Journal())["values"], nlohmann::json::parse(R"({"revenue":"1,5","k":"2"})"));
  EXPECT_TRUE(attribution.LogEvent("empty", {}));
  EXPECT_EQ(Last(first->Journal())["values"], nlohmann::json::object());
  const std::size_t before = first->Journal().Lines().size();
  // The last argument marks a sandbox event. The call still returns true when nothing is sent, so
  // the line count is what shows that it was held back.
  EXPECT_TRUE(attribution.LogEvent("purchase", {{"revenue", "1"}}, true));
  EXPECT_EQ(first->Journal().Lines().size(), before);
  EXPECT_TRUE(log.Contains(" [NOT SENT - SANDBOX] [AttributionAnalyticsController] event='purchase' params={revenue=1}"));
  AnalyticsCheats::Testing::SetPaymentAnalyticsEnabled(true);
  EXPECT_TRUE(attribution.LogEvent("purchase", {{"revenue", "1"}}, true));
  // The same call as before now adds exactly one line, so the payment switch alone makes the
  // difference.
  EXPECT_EQ(first->Journal().Lines().size(), before + 1);
}

TEST_F(SdkProvidersTest, AdRevenueNamesItsMediationNetworkAndFallsBackToTheCustomOneAfterAnError) {
  struct Case {
    EMediationSource source;
    int network;
    bool error;
  } cases[] = {{EMediationSource::ApplovinMax, 3, false},
               {EMediationSource::XMediator, 13, false},
               {EMediationSource::Undefined, 13, true},
               {EMediationSource::Quvix, 13, true}};
  AdDetailsData ad;
  ad.AdPlatform = "LocalNetwork";
  ad.Currency = "USD";
  ad.Value = 0.01;
  // The two unsupported sources report the same network number as XMediator, so the error log is
  // what tells a fallback from a real match.
  for (const Case& c : cases) {
    SCOPED_TRACE(Analytics::Shared::MediationSourceName(c.source));
    // Created anew in each pass, so the error count belongs to one case.
    engine::LogCapture log;
    // Changing the shared fake is enough, because the controller asks for the source on each
    // impression and does not keep it from construction.
    mediation->source = c.source;
    EXPECT_TRUE(attribution.LogAdImpression(&ad));
    const nlohmann::json line = Last(first->Journal());
    EXPECT_EQ(line["op"], "ad_revenue");
    EXPECT_EQ(line["mediationNetwork"], c.network);
    EXPECT_EQ(line["revenue"], 0.01);
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);
    if (c.error) {
      EXPECT_TRUE(log.ContainsPart(std::string("AttributionAnalyticsController: Unknown mediation source ") +
                                   Analytics::Shared::MediationSourceName(c.source) + ". "));
    }
  }
  // A null ad throws from this controller, whereas the tracker and game statistics controllers
  // below return false for it.
  EXPECT_THROW(attribution.LogAdImpression(nullptr), std::invalid_argument);
}

TEST_F(SdkProvidersTest, AfPurchaseGoesOnlyForTheWebShopAndTheSecondStore) {
  struct Case {
    sdk::store::EPaymentMethod method;
    bool sent;
    bool error;
  } cases[] = {{sdk::store::EPaymentMethod::StorePurchasing, false, false},
               {sdk::store::EPaymentMethod::Xsolla, true, false},
               {sdk::store::EPaymentMethod::RuStore, true, false},
               {sdk::store::EPaymentMethod::Dev, false, true}};
  // StorePurchasing and Dev both send nothing, but they differ: the first is an expected skip
  // without an error, the second is an unsupported method and logs one.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.method));
    engine::LogCapture log;
    // Emptied per case so that the journal size is simply 0 or 1.
    first->Journal().Clear();
    store->paymentMethod = c.method;
    PurchaseIAPDetails purchase = Purchase();
    purchase.OrderId = "order-9";
    purchase.WindowId = "shop_window";
    // Returns true in all four cases, including those that send nothing, so the result does not
    // tell whether an event went out.
    EXPECT_TRUE(attribution.LogPurchase(purchase));
    ASSERT_EQ(first->Journal().Lines().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u) << log.Dump();
    if (c.error) {
      EXPECT_TRUE(log.ContainsPart("[AttributionAnalyticsController]: Can't determine or unsupported payment "
                                   "method=Dev. ProductId=pack_1, Price=4.99, Currency=USD"));
    }
    if (!c.sent) continue;
    const nlohmann::json values = Last(first->Journal())["values"];
    EXPECT_EQ(Last(first->Journal())["name"], "af_purchase");
    // The price is a number in the purchase but travels as text, as does the quantity.
    EXPECT_EQ(values["af_revenue"], "4.99");
    EXPECT_EQ(values["af_currency"], "USD");
    EXPECT_EQ(values["af_content_id"], "pack_1");
    EXPECT_EQ(values["af_quantity"], "1");
    EXPECT_EQ(values["af_order_id"], "order-9");
    EXPECT_EQ(values["window_id"], "shop_window");
    // RuStore is sent too, but it has no entry under storeCodes in the fixture's settings, so its
    // event goes out without this key.
    EXPECT_EQ(values.contains("af_store"), c.method == sdk::store::EPaymentMethod::Xsolla)
        << "only a payment method with a store code names its store";
  }
  // A sandbox purchase is only logged while payment analytics is off.
  store->paymentMethod = sdk::store::EPaymentMethod::Xsolla;
  first->Journal().Clear();
  AnalyticsSendLogger::IsEnabled = true;
  engine::LogCapture log;
  PurchaseIAPDetails sandbox = Purchase();
  sandbox.IsSandbox = true;
  EXPECT_TRUE(attribution.LogPurchase(sandbox));
  EXPECT_TRUE(first->Journal().Lines().empty());
  EXPECT_TRUE(log.ContainsPart(" [NOT SENT - SANDBOX] [AttributionAnalyticsController] event='af_purchase' "
                               "params={ProductId=pack_1, IsoCurrencyCode=USD, "))
      << log.Dump();
  // The store code is worked out even for a purchase that is held back, so the log shows what
  // would have been sent.
  EXPECT_TRUE(log.ContainsPart("IsSandbox=True, additionalParameters=af_store=xsolla"));
}

TEST_F(SdkProvidersTest, TheSecondAttributionSdkGetsPurchaseRevenueKeyedByTheOrderOrTransaction) {
  sdk::analytics::FakeSecondAttributionSdk second;
  // The fake lives on the stack, so the deleter does nothing; a default one would try to delete a
  // local object. Being declared first, the fake also outlives the tracker.
  TrackerAnalyticsController tracker(std::shared_ptr<sdk::analytics::ISecondAttributionSdk>(&second, [](auto*) {}),
                                     settings);
  struct Case {
    std::optional<std::string> orderId;
    std::optional<std::string> transactionId;
    std::string expected;
  } cases[] = {{"order-1", "tx-1", "order-1"}, {"", "tx-2", "tx-2"}, {std::nullopt, "tx-3", "tx-3"}, {"", "", ""}};
  // An empty order id counts as missing, just like nullopt: "" with "tx-2" gives "tx-2". When both
  // ids are empty the key is empty too and the purchase is still sent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    PurchaseIAPDetails purchase = Purchase();
    purchase.OrderId = c.orderId;
    purchase.TransactionId = c.transactionId;
    EXPECT_TRUE(tracker.LogPurchase(purchase));
    const nlohmann::json line = Last(second.journal);
    EXPECT_EQ(line["eventToken"], "abc123");
    EXPECT_EQ(line["revenue"], 4.99);
    // One id fills both the callback and the deduplication field, so repeated reports of an order
    // carry the same key.
    EXPECT_EQ(line["callbackId"], c.expected);
    EXPECT_EQ(line["deduplicationId"], c.expected);
    nlohmann::json params = nlohmann::json::array();
    // Parameters are an ordered array of pairs, for example
    // [["order_id","tx-2"],["order_name","pack_1"]]. Without an id the first pair is left out
    // rather than sent empty.
    if (!c.expected.empty()) params.push_back({"order_id", c.expected});
    params.push_back({"order_name", "pack_1"});
    EXPECT_EQ(line["callbackParameters"], params);
  }
  const std::size_t sent = second.journal.Lines().size();
  PurchaseIAPDetails sandbox = Purchase();
  sandbox.IsSandbox = true;
  EXPECT_TRUE(tracker.LogPurchase(sandbox));
  // Payment analytics is off by default here, so the sandbox purchase is accepted with true but
  // adds no line.
  EXPECT_EQ(second.journal.Lines().size(), sent);

  AdDetailsData ad;
  ad.AdSource = "net";
  ad.AdFormat = "Rewarded";
  EXPECT_TRUE(tracker.LogAdImpression(&ad));
  EXPECT_EQ(Last(second.journal)["currency"], "USD") << "no currency counts as dollars";
  EXPECT_FALSE(tracker.LogAdImpression(nullptr));
  // The tracker turns down a general event by returning false; purchases and ad impressions are
  // what it accepts in this test.
  EXPECT_FALSE(tracker.LogEvent("x", {}));
}

TEST_F(SdkProvidersTest, TheMobileAnalyticsSendsNothingAndKeepsNothingBeforeActivation) {
  auto metricsSdk = std::make_shared<sdk::analytics::FakeMobileAnalytics>();
  MetricsAnalyticsController metrics(metricsSdk, settings);
  engine::LogCapture log;
  // Refused before activation with a warning and a false result. The event is dropped, not queued,
  // which the line count after activation confirms.
  EXPECT_FALSE(metrics.LogPublisherEvent("level_up", {{"level", 4}}, false));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[MetricsAnalyticsController]: SDK is not activated, publisher event skipped: level_up"))
      << log.Dump();
  EXPECT_FALSE(metrics.LogCrashEvent("boom"));
  EXPECT_TRUE(metricsSdk->Journal().Lines().empty());

  sdk::analytics::MetricsConfig config;
  config.apiKey = "key";
  metricsSdk->Activate(config);
  // Discards whatever activation recorded, so the three lines counted below come from the two
  // calls that follow.
  metricsSdk->Journal().Clear();
  EXPECT_TRUE(metrics.LogPublisherEvent("level_up", {{"level", 4}, {"flag", true}, {"mechanic", EMechanicName::Shop},
                                                     {"none", nullptr}, {"name", "x"}},
                                        true));
  EXPECT_TRUE(metrics.LogCrashEvent("boom"));
  const auto lines = metricsSdk->Journal().Lines();
  ASSERT_EQ(lines.size(), 3u) << "the event, the forced send and the error; nothing kept from before";
  // Compared as exact text, so the input order of keys matters. Unlike the first attribution SDK,
  // this one keeps numbers and booleans typed, writes a null as null, and sends the mechanic as
  // its integer value.
  EXPECT_EQ(lines[0]["json"], R"({"level":4,"flag":true,"mechanic":)" +
                                  std::to_string(static_cast<int>(EMechanicName::Shop)) + R"(,"none":null,"name":"x"})");
  // Comes from the final true passed to LogPublisherEvent, which forces a send right after the
  // event.
  EXPECT_EQ(lines[1]["op"], "send_buffer");
  EXPECT_EQ(lines[2]["groupId"], "group");
  // No parameters must still give an empty JSON object, not null or an empty string.
  EXPECT_EQ(MetricsAnalyticsController::EventDataJson({}).dump(), "{}");
}

TEST_F(SdkProvidersTest, TheGameAnalyticsSendsBusinessEventsInCentsAndImpressionsAsOrderedJson) {
  auto stats = std::make_shared<sdk::analytics::FakeGameAnalytics>(
      sdk::analytics::GameAnalyticsSettings{{{"Test", "g", "s"}}}, "Test");
  GameStatsAnalyticsController provider(stats);
  // The controller checks that the SDK is initialised on each call, so the same provider accepts
  // purchases after Initialize below.
  EXPECT_FALSE(provider.LogPurchase(Purchase())) << "before initialisation";
  stats->Initialize();
  stats->Journal().Clear();
  struct Case {
    double price;
    int cents;
  } cases[] = {{0.125, 12}, {0.135, 14}, {4.99, 499}, {0, 0}};
  // The price is turned into whole cents with halves going to the even neighbour: 0.125 is 12.5
  // cents and gives 12, while 0.135 is 13.5 cents and gives 14. Rounding halves up would give 13
  // for the first. A price of zero is still sent.
  for (const Case& c : cases) {
    PurchaseIAPDetails purchase = Purchase();
    purchase.LocalizedPrice = c.price;
    EXPECT_TRUE(provider.LogPurchase(purchase));
    EXPECT_EQ(Last(stats->Journal())["amount"], c.cents) << c.price;
    EXPECT_EQ(Last(stats->Journal())["itemType"], "iap");
    EXPECT_EQ(Last(stats->Journal())["cartType"], "shop");
  }
  AdDetailsData ad;
  ad.AdSource = "net";
  ad.AdUnitName = "unit";
  ad.AdFormat = "REWARDED";
  ad.EAdFormat = EAdFormat::Rewarded;
  ad.MechanicName = EMechanicName::Shop;
  ad.Value = 0.5;
  // The exact text fixes the key order. Unset country and creative id appear as empty strings
  // instead of being left out, the format comes from the AdFormat text, and the mechanic is
  // written by name, not as the integer used for publisher events.
  EXPECT_EQ(GameStatsAdImpressions::ImpressionJson(ad),
            R"({"country":"","network_name":"net","adunit_id":"unit","adunit_format":"REWARDED",)"
            R"("placement":"Shop","creative_id":"","revenue":0.5})");
  EXPECT_TRUE(provider.LogAdImpression(&ad));
  EXPECT_EQ(Last(stats->Journal())["op"], "impression");
  EXPECT_FALSE(provider.LogAdImpression(nullptr));
  EXPECT_TRUE(provider.LogCrashEvent("bad"));
  // Crash text is passed on as an error event of the highest concern to this test, with severity
  // "Critical" set by the controller and not by the caller.
  EXPECT_EQ(Last(stats->Journal())["severity"], "Critical");
}

}  // namespace analytics_sdk_providers_tests

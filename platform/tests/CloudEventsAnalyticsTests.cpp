/*
 * Checks a provider that passes events on to the cloud analytics as they are logged: how it
 * converts boxed values and which channels it accepts. Each test builds its own recorder and
 * provider, so nothing carries over between them. A channel it does not handle returns false and
 * leaves no name in the recorder.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "platform/AnalyticsDetails.h"
#include "platform/AnalyticsLeastForms.h"
#include "platform/AnalyticsMechanics.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace cloud_events_analytics_tests {

// Keeps every event name but only the latest parameter list. An event without parameters leaves
// that list as it was.
class RecordingCloudAnalytics : public sdk::analytics::ICloudAnalytics {
 public:
  void LogEvent(std::string_view name) override { names.emplace_back(name); }
  void LogEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& parameters) override {
    names.emplace_back(name);
    last = parameters;
  }
  void SetUserProperty(std::string_view, std::string_view) override {}
  void SetConsent(const std::map<sdk::analytics::ConsentType, sdk::analytics::ConsentStatus>&) override {}
  void SetAnalyticsCollectionEnabled(bool) override {}
  std::vector<std::string> names;
  std::vector<sdk::analytics::Parameter> last;
};

TEST(CloudEventsAnalyticsTest, BoxedValuesReachTheCloudAnalyticsAsItTakesThem) {
  auto cloud = std::make_shared<RecordingCloudAnalytics>();
  CloudEventsAnalytics provider(cloud);
  // All kinds of value go out in one event, so reading them back by index also checks that their
  // order is kept.
  EXPECT_TRUE(provider.LogEvent("mixed", {{"int", 4},
                                          {"long", std::int64_t{1} << 40},
                                          {"flag", true},
                                          {"off", false},
                                          {"text", "Map"},
                                          {"none", nullptr},
                                          {"name", EMechanicName::Regeneration},
                                          {"detail", EMechanicDetail::QDS_own_RUB},
                                          {"rarity", ERarity::Legendary},
                                          {"real", 1.5}}));
  // A fatal check, because entries up to index 9 are read below.
  ASSERT_EQ(cloud->last.size(), 10u);
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[0].Value), 4);
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[1].Value), std::int64_t{1} << 40);
  // These are the expected texts of entries 2 to 8, so texts[i] belongs to entry i + 2. For
  // example, i = 3 is entry 5, the null value, expected as NULL.
  const std::vector<std::string> texts = {"True", "False", "Map", "NULL", "Regeneration", "QDS_own_RUB", "Legendary"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(cloud->last[i + 2].Name);
    EXPECT_EQ(std::get<std::string>(cloud->last[i + 2].Value), texts[i]);
  }
  // std::get throws if the variant holds another type, so this also proves that the value arrived
  // as a double.
  EXPECT_EQ(std::get<double>(cloud->last[9].Value), 1.5);
}

TEST(CloudEventsAnalyticsTest, OnlyTheEventChannelsAreSent) {
  auto cloud = std::make_shared<RecordingCloudAnalytics>();
  CloudEventsAnalytics provider(cloud);
  Analytics::Shared::AdDetailsData ad;
  EXPECT_TRUE(provider.LogEvent("plain"));
  // Sent like the plain event: this provider does not hold it back despite the extra flag.
  EXPECT_TRUE(provider.LogEvent("sandbox", {}, true));
  EXPECT_FALSE(provider.LogAdImpression(&ad));
  EXPECT_FALSE(provider.LogCrashEvent("x"));
  EXPECT_FALSE(provider.LogPublisherEvent("p", {}, true));
  // Refused here, whereas CloudAnalyticsController accepts a purchase without sending an event for
  // it.
  EXPECT_FALSE(provider.LogPurchase(Analytics::Data::PurchaseIAPDetails{}));
  // The four refused calls in between must not add a name.
  EXPECT_EQ(cloud->names, (std::vector<std::string>{"plain", "sandbox"}));
}

}  // namespace cloud_events_analytics_tests

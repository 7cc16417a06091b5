#include "platform/AnalyticsEventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ERarity.h"
#include "engine/LogCapture.h"
#include "platform/AnalyticsMechanics.h"
#include "sdk/analytics/CloudAnalytics.h"

namespace analytics_event_dispatcher_test {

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

TEST(AnalyticsEventDispatcherTest, QueuesUntilConsentsThenSendsInOrderDroppingTheOldestPast256) {
  engine::LogCapture log;
  auto cloud = std::make_shared<RecordingCloudAnalytics>();
  AnalyticsEventDispatcher dispatcher(cloud);
  for (int i = 0; i < 300; ++i) dispatcher.LogEvent("e" + std::to_string(i), {});
  EXPECT_TRUE(cloud->names.empty()) << "nothing leaves before the consents are applied";
  EXPECT_EQ(dispatcher.QueuedCount(), 256u);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

  dispatcher.NotifyConsentsApplied();
  ASSERT_EQ(cloud->names.size(), 256u);
  EXPECT_EQ(cloud->names.front(), "e44");
  EXPECT_EQ(cloud->names.back(), "e299");

  dispatcher.LogEvent("live",
                      {{"stage", std::string("app_start")}, {"t_ms", std::int64_t{12}}, {"attempt", 3}});
  EXPECT_EQ(cloud->names.back(), "live");
  ASSERT_EQ(cloud->last.size(), 3u);
  EXPECT_EQ(std::get<std::string>(cloud->last[0].Value), "app_start");
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[1].Value), 12);
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[2].Value), 3);
}

TEST(AnalyticsEventDispatcherTest, BoxedValuesReachTheCloudAnalyticsAsItTakesThem) {
  auto cloud = std::make_shared<RecordingCloudAnalytics>();
  AnalyticsEventDispatcher dispatcher(cloud);
  dispatcher.NotifyConsentsApplied();
  dispatcher.LogEvent("mixed", {{"int", 4},
                                {"long", std::int64_t{1} << 40},
                                {"flag", true},
                                {"off", false},
                                {"text", "Map"},
                                {"none", nullptr},
                                {"name", EMechanicName::Regeneration},
                                {"detail", EMechanicDetail::QDS_own_RUB},
                                {"rarity", ERarity::Legendary},
                                {"real", 1.5}});
  ASSERT_EQ(cloud->last.size(), 10u);
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[0].Value), 4);
  EXPECT_EQ(std::get<std::int64_t>(cloud->last[1].Value), std::int64_t{1} << 40);
  const std::vector<std::string> texts = {"True", "False", "Map", "NULL", "Regeneration", "QDS_own_RUB", "Legendary"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(cloud->last[i + 2].Name);
    EXPECT_EQ(std::get<std::string>(cloud->last[i + 2].Value), texts[i]);
  }
  EXPECT_EQ(std::get<double>(cloud->last[9].Value), 1.5);
}

}  // namespace analytics_event_dispatcher_test

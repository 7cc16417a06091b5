/*
 * Checks how rows of the Misc table become typed values looked up by EMiscType. The provider reads
 * its table through an embedded configuration, so the configuration has to be fetched first and
 * the provider initialized after it. Names are matched while the table is loaded, which is when
 * unknown ones are reported, and values are converted when they are read. A failed read logs an
 * error and returns the type's default. The last test covers the same conversions in
 * TypedConfigValues, which puts its owner's name into its messages.
 */
#include "config/MiscInfoDataProvider.h"

#include <gtest/gtest.h>

#include "config/EmbeddedRemoteConfigs.h"
#include "config/RemoteConfigsSettings.h"
#include "config/TypedConfigValues.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"

namespace misc_info_data_provider_tests {

// A provider over an embedded configuration whose Misc table is `json` (no table when null).
class MiscInfoDataProviderTest : public ::testing::Test {
 protected:
  // Misc is listed in the settings even when json is null, so that case stands for a known config
  // without a payload. The fetch must come before InitializeConfig, which takes the table from
  // configs_.
  MiscInfoDataProvider& Load(const char* json) {
    auto settings = config_test::MakeSettings({ERemoteConfigs::Misc});
    if (json)
      settings->_bakedFallbacks.push_back({ERemoteConfigs::Misc, ConfigAsset::FromText("Misc", json)});
    configs_->FetchRemoteConfigs(settings, std::string(config_test::kBadge));
    provider_.InitializeConfig();
    return provider_;
  }

  // An empty data folder, so no local cache file can take the place of the baked table under test.
  engine::TestDataFolder data_;
  std::shared_ptr<EmbeddedRemoteConfigs> configs_ =
      std::make_shared<EmbeddedRemoteConfigs>(config_test::MakeEncryption());
  MiscInfoDataProvider provider_{configs_};
};

TEST_F(MiscInfoDataProviderTest, RowNamesParseCaseSensitivelyOrAsNumbers) {
  // Has to start before Load, as the warnings about names are logged while the table is being
  // read.
  engine::LogCapture log;
  auto& misc = Load(R"([{"Name":"turnCooldownTime","Value":1},{"Name":"3","Value":125},
                        {"Name":"SessionTimeout","Value":1800},{"Name":"SessionTimeout","Value":900},
                        {"Name":"NoSuchValue","Value":5}])");
  EXPECT_EQ(log.Lines(engine::LogType::Warning),
            (std::vector<std::string>{"Error parse name: turnCooldownTime to EMiscType",
                                      "Error parse name: NoSuchValue to EMiscType"}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  // The value comes from the row named "3", the number of this member. The row "turnCooldownTime"
  // differs in its first letter and is dropped, so its value 1 must not appear.
  EXPECT_EQ(misc.GetValue<int>(EMiscType::TurnCooldownTime), 125);
  // The later row wins.
  EXPECT_EQ(misc.GetValue<int>(EMiscType::SessionTimeout), 900);
}

TEST_F(MiscInfoDataProviderTest, TypedReadsConvert) {
  auto& misc = Load(R"([{"Name":"DoubleDefault","Value":2.5},{"Name":"PremiumPackDays","Value":3.5},
                        {"Name":"GrannySeedsPerEdge","Value":-2.5},{"Name":"HardUpdateEnabled","Value":120},
                        {"Name":"DoubleCoef","Value":"0.75"},{"Name":"DoubleMulti_2","Value":2},
                        {"Name":"SeedsCountOnStart","Value":"40"},{"Name":"TutorialEnable","Value":true},
                        {"Name":"TelegramUrl","Value":"https://t.example/x"},{"Name":"DoubleMulti_3","Value":1.25}])");
  engine::LogCapture log;
  EXPECT_EQ(misc.GetValue<int>(EMiscType::DoubleDefault), 2);  // halves to even
  // 3.5 goes to the even neighbour 4. Together with 2.5 giving 2, this rules out both cutting off
  // and always rounding up.
  EXPECT_EQ(misc.GetValue<int>(EMiscType::PremiumPackDays), 4);
  // -2.5 goes to -2; rounding away from zero would give -3.
  EXPECT_EQ(misc.GetValue<int>(EMiscType::GrannySeedsPerEdge), -2);
  // Conversion works in both directions: a number can be read as text, and further down the texts
  // "0.75" and "40" are read as numbers.
  EXPECT_EQ(misc.GetValue<std::string>(EMiscType::HardUpdateEnabled), "120");
  EXPECT_DOUBLE_EQ(misc.GetValue<double>(EMiscType::DoubleCoef), 0.75);
  EXPECT_FLOAT_EQ(misc.GetValue<float>(EMiscType::DoubleMulti_2), 2.0f);
  EXPECT_FLOAT_EQ(misc.GetValue<float>(EMiscType::DoubleMulti_3), 1.25f);
  EXPECT_EQ(misc.GetValue<int>(EMiscType::SeedsCountOnStart), 40);
  EXPECT_TRUE(misc.GetValue<bool>(EMiscType::TutorialEnable));
  EXPECT_EQ(misc.GetValue<std::string>(EMiscType::TelegramUrl), "https://t.example/x");
  EXPECT_EQ(misc.GetValue<std::int64_t>(EMiscType::PremiumPackDays), 4);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
}

TEST_F(MiscInfoDataProviderTest, UnconvertibleAndMissingValuesGiveTheDefaultWithAnError) {
  auto& misc = Load(R"([{"Name":"TurnCooldownTime","Value":"soon"},{"Name":"SessionTimeout","Value":1e12}])");
  engine::LogCapture log;
  EXPECT_EQ(misc.GetValue<int>(EMiscType::TurnCooldownTime), 0);
  ASSERT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart(
      "Error converting value soon (System.String) to type System.Int32, for TurnCooldownTime: "))
      << log.Dump();
  log.Clear();
  // 1e12 is above the 32-bit limit of 2147483647, and the result is the default 0, neither clamped
  // nor wrapped.
  EXPECT_EQ(misc.GetValue<int>(EMiscType::SessionTimeout), 0);  // too large for 32 bits
  EXPECT_TRUE(log.ContainsPart("to type System.Int32, for SessionTimeout: ")) << log.Dump();

  log.Clear();
  EXPECT_FALSE(misc.HasValue(EMiscType::FeedbackUrl));
  EXPECT_EQ(misc.GetValue<std::string>(EMiscType::FeedbackUrl), "");
  EXPECT_DOUBLE_EQ(misc.GetValue<double>(EMiscType::DoubleCoef), 0.0);
  // Only the two reads appear in the list, so HasValue logs nothing and can be used to test for a
  // value quietly.
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"Error getting value for: FeedbackUrl, returning default value.",
                                      "Error getting value for: DoubleCoef, returning default value."}));
}

TEST_F(MiscInfoDataProviderTest, BeforeAndWithoutTheTable) {
  // The provider may be asked before InitializeConfig: it behaves like an empty table and does not
  // fail.
  EXPECT_FALSE(provider_.HasValue(EMiscType::TurnCooldownTime));
  {
    engine::LogCapture log;
    EXPECT_EQ(provider_.GetValue<int>(EMiscType::TurnCooldownTime), 0);
    EXPECT_TRUE(log.Contains("Error getting value for: TurnCooldownTime, returning default value."));
  }
  engine::LogCapture log;
  Load(nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[MiscInfoDataProvider]: Misc config is not available"))
      << log.Dump();
  // After the failed load the provider is still usable and simply has no values.
  EXPECT_FALSE(provider_.HasValue(EMiscType::TurnCooldownTime));
}

TEST_F(MiscInfoDataProviderTest, ShippedTableHasEveryMember) {
  config_test::ShippedData shipped;
  configs_->FetchRemoteConfigs(RemoteConfigsSettings::LoadBuild(), std::string(config_test::kBadge));
  engine::LogCapture log;
  provider_.InitializeConfig();
  // This and the loop below check the table both ways: a row whose name matches no member would
  // log a warning, and a member without a row fails HasValue. A new member of EMiscType therefore
  // needs a row in the shipped data.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
  for (const EMiscType type : engine::Enum::GetValues<EMiscType>())
    EXPECT_TRUE(provider_.HasValue(type)) << engine::Enum::ToString(type);
  EXPECT_EQ(provider_.GetValue<int>(EMiscType::TurnCooldownTime), 125);
  EXPECT_FLOAT_EQ(provider_.GetValue<float>(EMiscType::FistPowerFactorMin), 0.8f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

// A small enum of the test's own. Its member names matter, because the error texts print them, as
// in 'Title'.
DROMAK_ENUM(ETestPassMain, std::int32_t, Duration = 0, Price = 1, Title = 2)

TEST(TypedConfigValues, ConvertsAndLogsUnderItsOwner) {
  TypedConfigValues<ETestPassMain> values("DromakPassMainDataProvider");
  values.Set(ETestPassMain::Duration, 1.5);
  values.Set(ETestPassMain::Price, 7);
  values.Set(ETestPassMain::Title, std::string("Summer"));
  engine::LogCapture log;
  EXPECT_EQ(values.Get<int>(ETestPassMain::Duration), 2);
  EXPECT_EQ(values.Get<std::string>(ETestPassMain::Price), "7");
  // Setting a key again replaces its value. 0.5 then reads as 0, the even neighbour, where
  // rounding up would give 1.
  values.Set(ETestPassMain::Duration, 0.5);
  EXPECT_EQ(values.Get<int>(ETestPassMain::Duration), 0);
  EXPECT_EQ(log.Size(), 0u) << log.Dump();

  EXPECT_EQ(values.Get<int>(ETestPassMain::Title), 0);
  EXPECT_TRUE(
      log.ContainsPart("[DromakPassMainDataProvider] Cannot convert 'Summer' (System.String) to System.Int32 "
                       "for 'Title': "))
      << log.Dump();
  log.Clear();
  values.Clear();
  // Price held 7 before Clear, so the default and the "No value" error show that it was really
  // dropped.
  EXPECT_EQ(values.Get<double>(ETestPassMain::Price), 0.0);
  EXPECT_EQ(log.Lines(engine::LogType::Error),
            (std::vector<std::string>{"[DromakPassMainDataProvider] No value for 'Price'."}));
}

}  // namespace misc_info_data_provider_tests

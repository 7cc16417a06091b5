/*
 * Checks the table that gives each district its asset labels: how label texts are parsed, how
 * queries combine rows, and how the rows survive the binary codec. Query tests hand a JSON text to
 * the fixture, which parses it once on construction, and then ask the provider. Expected lists are
 * ordered, so the order of rows and labels is part of what is checked. The last test takes its
 * text from the shipped config file, so editing that file can change its result.
 */
#include "content/AddressableSettingsDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/AddressableSettingsBinaryCodec.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/fs/File.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace addressable_settings_data_provider_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Names = std::vector<std::string>;
using P = EAddressablePriority;

// The lazy localization captures this, so a fixture must stay where it was built. The configs are
// declared before the provider because its initializer reads them.
struct Fixture {
  explicit Fixture(std::string payload)
      : configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::AddressableSettings, std::move(payload))),
        localization(std::make_shared<FakeLocalization>()),
        provider(configs, engine::di::Lazy<ILocalization>([this] { return std::shared_ptr<ILocalization>(localization); })) {
    provider.InitializeConfig();
  }
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<FakeLocalization> localization;
  AddressableSettingsDataProvider provider;
};

// Rows with only priority labels, `texts[i]` for district i.
std::string PriorityRows(const std::vector<std::string>& texts) {
  // The index becomes the MapId: {"p0", "p1:M"} gives maps 0 and 1. Texts go in unescaped, so they
  // must hold no quotes or backslashes.
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i)
    out += (i ? "," : "") + std::string("{\"MapId\":") + std::to_string(i) + ",\"PriorityLabels\":\"" + texts[i] + "\"}";
  return out + "]";
}

TEST(AddressableSettingsParseTest, EntriesTakeTheirSuffixOrLow) {
  struct Case {
    std::string text;
    std::vector<LabelEntry> entries;
    std::size_t warnings;
  };
  // The last colon splits, so "a:b:H" is "a:b" at High. "x:Q" has an unknown one-letter suffix,
  // keeps its whole text and warns; "x:HH" and ":H" also stay whole but silently, as the suffix is
  // too long or the name is empty. A repeated name keeps both entries.
  const std::vector<Case> cases = {
      {"a:H, b:m ,c, d:L", {{"a", P::High}, {"b", P::Medium}, {"c", P::Low}, {"d", P::Low}}, 0},
      {"x:Q", {{"x:Q", P::Low}}, 1},
      {":H", {{":H", P::Low}}, 0},
      {"x:HH", {{"x:HH", P::Low}}, 0},
      {"a:b:H", {{"a:b", P::High}}, 0},
      {"x :H", {{"x", P::High}}, 0},
      {",, a,  ,", {{"a", P::Low}}, 0},
      {"   ", {}, 0},
      {"dup:H, dup:L", {{"dup", P::High}, {"dup", P::Low}}, 0},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(AddressableSettingsDataProvider::ParseLabels(c.text), c.entries) << c.text;
    EXPECT_EQ(log.Count(engine::LogType::Warning), c.warnings) << c.text << log.Dump();
  }
  engine::LogCapture log;
  // The leading blank shows that the warning quotes the entry before trimming.
  AddressableSettingsDataProvider::ParseLabels(" x:Q");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "[AddressableSettingsDataProvider] Unknown priority suffix ':Q' in label ' x:Q'. "
                           "Defaulting to Low."))
      << log.Dump();
}

TEST(AddressableSettingsProviderTest, CumulativeAndWindowQueriesSpanRows) {
  Fixture three(PriorityRows({"p0", "p1:M", "p0, p2"}));
  // Map 1 takes rows 0 and 1 at any priority. Map 2 at Low drops p1, which is Medium, and gives
  // the repeated p0 once.
  EXPECT_THAT(three.provider.GetAllActualPriorityLabels(1), ElementsAre("p0", "p1"));
  EXPECT_THAT(three.provider.GetAllActualPriorityLabels(2, P::Low), ElementsAre("p0", "p2"));
  EXPECT_THAT(three.provider.GetPriorityLabels(1, P::Low), IsEmpty());

  // District 1 shares "shared" with district 2, which lies inside the window around 3.
  Fixture six(PriorityRows({"q0", "q1, shared", "q2, shared", "q3", "q4", "q5"}));
  // The window covers districts 2 to 4, leaving rows 0, 1 and 5; "shared" from row 1 is dropped
  // because row 2 lists it too.
  EXPECT_THAT(six.provider.GetPriorityLabelsOutsideWindow(3, 1), ElementsAre("q0", "q1", "q5"));
}

TEST(AddressableSettingsProviderTest, LocalizedLabelsFollowTheResourceCode) {
  // menu_ruen carries both codes, so Russian and English both get it. It has no suffix and so is
  // Low, which the priority filters below leave out.
  Fixture f(R"([{"MapId":0,"LocalizedLabels":"banners_ru:H, banners_en:M, menu_ruen"}])");
  struct Case {
    std::string code;
    Names names;
  };
  // Case does not matter, and "de" gets the English labels.
  for (const Case& c : std::vector<Case>{{"RU", {"banners_ru", "menu_ruen"}},
                                         {"ru", {"banners_ru", "menu_ruen"}},
                                         {"de", {"banners_en", "menu_ruen"}},
                                         {"", {"banners_en", "menu_ruen"}}})
    EXPECT_EQ(f.provider.GetLocalizedLabelByLanguage(0, c.code), c.names) << c.code;
  EXPECT_THAT(f.provider.GetLocalizedLabelByLanguage(0, "en", P::Medium), ElementsAre("banners_en"));
  // The current language is read at each query.
  EXPECT_THAT(f.provider.GetLocalizedLabel(0), ElementsAre("banners_en", "menu_ruen"));
  f.localization->Switch(DeviceLanguage::Russian);
  EXPECT_THAT(f.provider.GetLocalizedLabel(0, P::High), ElementsAre("banners_ru"));
}

TEST(AddressableSettingsProviderTest, AMissingRowIsAnErrorOnlyForAdditionalLabels) {
  Fixture f(R"([{"MapId":0,"AdditionalLabels":"a","PriorityLabels":"p","LocalizedLabels":"l_en"}])");
  // The first two queries must log nothing, while each query for additional labels logs its own
  // error, with or without a priority, which makes 2.
  engine::LogCapture log;
  EXPECT_THAT(f.provider.GetPriorityLabels(7), IsEmpty());
  EXPECT_THAT(f.provider.GetLocalizedLabel(7), IsEmpty());
  EXPECT_EQ(log.Size(), 0u) << log.Dump();
  EXPECT_THAT(f.provider.GetAdditionalLabels(7), IsEmpty());
  EXPECT_THAT(f.provider.GetAdditionalLabels(7, P::High), IsEmpty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Addressable settings for map 7 not found")) << log.Dump();
}

TEST(AddressableSettingsProviderTest, ARepeatedMapIdAnswersExactQueriesFromTheFirstRow) {
  Fixture f(R"([{"MapId":0,"AdditionalLabels":"first","PriorityLabels":"p_first"},
                {"MapId":0,"AdditionalLabels":"second","PriorityLabels":"p_second"}])");
  EXPECT_THAT(f.provider.GetAdditionalLabels(0), ElementsAre("first"));
  EXPECT_THAT(f.provider.GetPriorityLabels(0), ElementsAre("p_first"));
  // The cumulative query goes through every row up to the id, so unlike the exact ones it also
  // returns p_second.
  EXPECT_THAT(f.provider.GetAllActualPriorityLabels(0), ElementsAre("p_first", "p_second"));
}

TEST(AddressableSettingsProviderTest, TheLoadSetJoinsOwnLocalizedAndEarlierPriorityLabels) {
  Fixture f(R"([{"MapId":0,"AdditionalLabels":"own0:H","PriorityLabels":"start:H, ui:M"},
                {"MapId":1,"AdditionalLabels":"own1:H, start:H, own1m:M","PriorityLabels":"p1:H",
                 "LocalizedLabels":"b1_en:H, b1_ru:H"}])");
  // Own labels come first, then those of the current language, then the priority labels of maps 0
  // to 1. Row 0's "start" is already there through row 1's own labels and is not repeated.
  EXPECT_THAT(f.provider.GetMapLabelsForLoad(1, P::High), ElementsAre("own1", "start", "b1_en", "p1"));
  EXPECT_THAT(f.provider.GetMapLabelsForLoad(1, P::Medium), ElementsAre("own1m", "ui"));
  EXPECT_THAT(f.provider.GetMapLabelsForLoad(1, P::Low), IsEmpty());
}

TEST(AddressableSettingsProviderTest, ARowWithoutMapIdIsRefusedByName) {
  engine::LogCapture log;
  Fixture f(R"([{"AdditionalLabels":"orphan:H"},{"MapId":0,"AdditionalLabels":"kept"}])");
  // The refused row is named by its index, and the row after it still loads.
  EXPECT_TRUE(log.ContainsPart("Row 0 of AddressableSettings has no MapId")) << log.Dump();
  EXPECT_THAT(f.provider.GetAdditionalLabels(0), ElementsAre("kept"));
}

TEST(AddressableSettingsProviderTest, NoTableAnswersEveryQueryEmpty) {
  Fixture f("");
  EXPECT_THAT(f.provider.GetAllActualPriorityLabels(5), IsEmpty());
  EXPECT_THAT(f.provider.GetPriorityLabelsOutsideWindow(0, 1), IsEmpty());
}

TEST(AddressableSettingsProviderTest, TheShippedTableGivesEveryDistrictItsHighSetAndTheCodecKeepsIt) {
  const std::string payload =
      engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/AddressableSettings.json");
  Fixture f(payload);
  EXPECT_THAT(f.provider.GetMapLabelsForLoad(0, P::High),
              ElementsAre("map_0", "district0_board", "banners0_en", "start", "character_select"));
  EXPECT_THAT(f.provider.GetMapLabelsForLoad(2, P::Medium),
              ElementsAre("district2_traffic", "feature_profile", "feature_gang", "ui_common", "L0_back_fight",
                          "feature_minigames", "feature_calendarBonus", "feature_dromakPass", "L1_back_fight",
                          "feature_granny", "feature_boss", "L2_back_fight"));

  // A copy, so that the extra row below does not change the list held by the configs.
  auto rows = std::make_shared<std::vector<AddressableSettingsDataRaw>>(
      *static_cast<IRemoteConfigs&>(*f.configs).GetData<std::vector<AddressableSettingsDataRaw>>(
          ERemoteConfigs::AddressableSettings));
  // A row with no MapId: the codec must bring it back as absent, not as some number.
  rows->push_back({std::nullopt, "no_id", "", ""});
  AddressableSettingsBinaryCodec codec;
  engine::BinaryWriter writer;
  codec.Write(writer, rows.get());
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  const auto read = std::static_pointer_cast<const std::vector<AddressableSettingsDataRaw>>(codec.Read(reader));
  EXPECT_EQ(*read, *rows);
}

}  // namespace addressable_settings_data_provider_tests

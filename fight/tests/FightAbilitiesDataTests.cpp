/*
 * Follows the Dromak ability table from JSON text through DromakAbilitiesDataProvider to the three
 * values and the localized description of an ability. Small tables built by Row and Table cover
 * odd ids, duplicates and missing rows, while other tests read the shipped config, texts and icons
 * from the source tree. The last test goes through the installer and takes the rows through their
 * binary codec. Problems in a table show up as log errors, so many tests compare captured log
 * lines as well as values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/IBinaryConfigCodec.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/codec/BinaryReader.h"
#include "engine/codec/BinaryWriter.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "fight/DromakAbilitiesDataProvider.h"
#include "fight/FightAbilitiesInstaller.h"
#include "fight/FightBinaryCodecs.h"
#include "startup/foundation/Initializables.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace fight_abilities_data_tests {

using ::testing::ElementsAre;
using Values = std::optional<std::array<float, 3>>;

// The id goes in unescaped, so it must hold no quote or backslash. Values left out are still
// written, as 0, so the row has all three columns; 1.5f becomes 1.500000.
std::string Row(const std::string& id, float v1, float v2 = 0, float v3 = 0) {
  return R"({"ID":")" + id + R"(","Value1":)" + std::to_string(v1) + R"(,"Value2":)" + std::to_string(v2) +
         R"(,"Value3":)" + std::to_string(v3) + "}";
}

// The comma goes in front of each row but the first, so an empty list gives "[]", which is still
// valid JSON.
std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// Formats each text as the game does and keeps what it was asked for.
class FormattingLocalization final : public ILocalization {
 public:
  std::string GetCurrentLanguageCode() override { return "en"; }
  std::string GetLanguageCode(std::string_view) override { return {}; }
  engine::Event<>& OnLanguageChange() override { return changed; }
  DeviceLanguage CurrentLanguage() override { return DeviceLanguage::English; }
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  engine::Task<> SetLanguage(DeviceLanguage) override { return engine::CompletedTask(); }
  std::vector<DeviceLanguage> GetAllLanguages() override { return {DeviceLanguage::English}; }
  // The text repeats its key before the placeholders, so one formatted string shows both which key
  // was asked for and which values were passed, in order.
  std::string Get(std::string_view key) override { return std::string(key) + " {0}|{1}|{2}"; }
  // The invariant culture keeps the decimal point a point, so 3.5f is expected as "3.5" on any
  // machine.
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    return engine::text::FormatValues(engine::CultureInfo::Invariant(), Get(key), args);
  }
  std::string GetAndReplace(std::string_view key, std::string_view, std::string_view) override { return Get(key); }
  void ConfigureLanguage() override {}
  engine::Event<> changed;
};

struct Abilities {
  // The table is parsed inside this constructor. A test that wants the parse errors must create
  // its LogCapture first; one that wants only later errors creates it afterwards.
  explicit Abilities(std::string payload)
      : provider(std::make_shared<OneTableConfigs>(ERemoteConfigs::DromakSkills, std::move(payload)),
                 std::make_shared<FormattingLocalization>()) {
    provider.InitializeConfig();
  }
  DromakAbilitiesDataProvider provider;
};

TEST(DromakAbilitiesDataProviderTest, KeysRowsByTheirExactCaseIdAndAnUnparsableIdByNone) {
  engine::LogCapture log;
  // Ids match by exact case, so "berserk" is not Berserk and its row 1, 2, 3 ends up under None
  // instead of clashing with the first row.
  Abilities abilities(Table({Row("Berserk", 30, 1.5f), Row("berserk", 1, 2, 3), Row("ParalyzeTarget", 8, 30, 3)}));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::Berserk), (Values{{30, 1.5f, 0}}));
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::ParalyzeTarget), (Values{{8, 30, 3}}));
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::None), (Values{{1, 2, 3}})) << "\"berserk\"";
}

TEST(DromakAbilitiesDataProviderTest, ASecondRowOfAKeyIsSkippedNamingItsIdAndTheRestStillCount) {
  engine::LogCapture log;
  // "Sleep" and "Sneeze" are different ids, but neither names an ability, so both map to None and
  // the second counts as a duplicate. That makes two errors from five rows: the second HealTarget
  // and "Sneeze". BuffArmor comes last to show that loading goes on after a skipped row.
  Abilities abilities(Table({Row("HealTarget", 6, 25), Row("Sleep", 1), Row("HealTarget", 99, 99), Row("Sneeze", 2),
                             Row("BuffArmor", 20)}));
  const auto errors = log.Lines(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u) << log.Dump();
  EXPECT_NE(errors[0].find("'HealTarget'"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("'Sneeze'"), std::string::npos) << errors[1];
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::HealTarget), (Values{{6, 25, 0}})) << "the first stays";
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::None), (Values{{1, 0, 0}}));
  EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::BuffArmor), (Values{{20, 0, 0}}));
}

TEST(DromakAbilitiesDataProviderTest, ATypeWithoutARowGivesNoValuesAndADescriptionOfZerosWithTheError) {
  // A table that lacks the asked type and an empty payload must look the same to callers.
  for (const std::string& payload : {Table({Row("Berserk", 30, 1.5f)}), std::string()}) {
    SCOPED_TRACE(payload.empty() ? "no table" : payload);
    Abilities abilities(payload);
    // Created after the provider has loaded, so whatever loading the empty payload logs is left
    // out. The two expected lines come from the two calls below, one each.
    engine::LogCapture log;
    EXPECT_EQ(abilities.provider.GetValues(EDromakAbilityType::HealTarget), std::nullopt);
    EXPECT_EQ(abilities.provider.GetAbilityDescriptionLocalized(EDromakAbilityType::HealTarget),
              "Main/ability.desc.healtarget 0|0|0");
    EXPECT_EQ(log.Lines(engine::LogType::Error),
              (std::vector<std::string>(2, "Error. Not found DromakAbilityData for EDromakAbilityType: HealTarget")));
  }
}

TEST(DromakAbilitiesDataProviderTest, TheDescriptionIsTheLowerCaseKeyFormattedWithTheThreeValues) {
  Abilities abilities(Table({Row("ParalyzeTarget", 8, 30, 3.5f), Row("Berserk", 30, 1.5f)}));
  EXPECT_EQ(abilities.provider.GetAbilityDescriptionLocalized(EDromakAbilityType::ParalyzeTarget),
            "Main/ability.desc.paralyzetarget 8|30|3.5");
  EXPECT_EQ(abilities.provider.GetAbilityDescriptionLocalized(EDromakAbilityType::Berserk),
            "Main/ability.desc.berserk 30|1.5|0");
}

TEST(DromakAbilitiesDataProviderTest, TheShippedTableGivesEveryAbilityItsNumbersAndBothLanguagesDescribeIt) {
  engine::LogCapture log;
  const std::string data = testing_support::ShippedDataFolder();
  // Read under the capture above, so the error count at the end covers loading as well as the
  // lookups.
  Abilities abilities(engine::fs::ReadAllText(data + "/config/DromakSkills.json"));
  // These numbers repeat the shipped config on purpose: a balance change in DromakSkills.json has
  // to be made here too.
  struct Case {
    EDromakAbilityType type;
    std::array<float, 3> values;
  } const cases[] = {{EDromakAbilityType::Berserk, {30, 1.5f, 0}},
                     {EDromakAbilityType::BuffArmor, {20, 0, 0}},
                     {EDromakAbilityType::HealTarget, {6, 25, 0}},
                     {EDromakAbilityType::ParalyzeTarget, {8, 30, 3}}};
  const engine::Json terms[] = {engine::json::Parse(engine::fs::ReadAllText(data + "/localization/en.json")),
                                engine::json::Parse(engine::fs::ReadAllText(data + "/localization/ru.json"))};
  for (const Case& c : cases) {
    // The localization keys use the enum name in lower case, so BuffArmor is looked up as
    // "buffarmor".
    const std::string name = engine::text::ToLowerInvariant(engine::Enum::ToString(c.type));
    SCOPED_TRACE(name);
    EXPECT_EQ(abilities.provider.GetValues(c.type), Values{c.values});
    // All three values are passed even where the later ones are 0, so a text may use {0} to {2}
    // for any ability.
    const engine::Value args[] = {c.values[0], c.values[1], c.values[2]};
    for (const engine::Json& language : terms) {
      ASSERT_TRUE(language.contains("Main/ability.name." + name));
      // The empty default turns a missing description into a failed assertion with the ability's
      // name in the trace, instead of an exception.
      const std::string desc = language.value("Main/ability.desc." + name, std::string());
      ASSERT_FALSE(desc.empty());
      // A placeholder past {2} or a stray brace would throw here.
      EXPECT_NO_THROW(engine::text::FormatValues(engine::CultureInfo::Invariant(), desc, args)) << desc;
      // Looks for the bare placeholder, so a text that writes it with a format, such as {0:0},
      // fails here although it would format.
      EXPECT_NE(desc.find("{0}"), std::string::npos) << desc;
    }
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

TEST(FightIconsContentTest, TheShippedFightIconsNameTheIconsFightersAskForAndEachHasArt) {
  const std::string content = testing_support::ShippedDataFolder() + "/content";
  // The icon list may contain comments, which the parser has to be told to accept.
  const engine::Json icons =
      engine::json::Parse(engine::fs::ReadAllText(content + "/fight/fight_icons.json"), {.allowComments = true});
  // ElementsAre also checks the order and that there is no further name, so adding an icon means
  // extending this list.
  EXPECT_THAT(icons.at("sprites").get<std::vector<std::string>>(), ElementsAre("miss", "knockout", "attack_cooldown"));
  for (const auto& name : icons.at("sprites"))
    EXPECT_TRUE(engine::fs::FileExists(content + "/sprites/" + name.get<std::string>() + ".png")) << name;
}

TEST(FightAbilitiesInstallerTest, BindsOneProviderForTheConfigurationPhaseAndTheTableCodecThatKeepsEveryField) {
  engine::di::Container container;
  // The installer binds only the fight's own services; the configs and the localization that the
  // provider needs are supplied here.
  container.Bind<IRemoteConfigs>().FromInstance(
      std::make_shared<OneTableConfigs>(ERemoteConfigs::DromakSkills, Table({Row("BuffArmor", 20)})));
  container.Bind<ILocalization>().FromInstance(std::make_shared<FakeLocalization>());
  container.Install<FightAbilitiesInstaller>();
  const auto phase1 = container.ResolveAll<IConfigDataProviderInitializer>();
  ASSERT_EQ(phase1.size(), 1u);
  const auto provider = container.Resolve<IDromakAbilityDataProvider>();
  // The two pointers come from different interfaces of one object and may differ in address, so
  // the first is cast to the second's interface before comparing.
  EXPECT_EQ(dynamic_cast<IDromakAbilityDataProvider*>(phase1[0].get()), provider.get());
  // Resolving does not load the table; this call stands for the configuration phase and must come
  // before GetValues.
  phase1[0]->InitializeConfig();
  EXPECT_EQ(provider->GetValues(EDromakAbilityType::BuffArmor), (Values{{20, 0, 0}}));

  const auto codecs = container.ResolveAll<IBinaryConfigCodec>();
  ASSERT_EQ(codecs.size(), 1u);
  // Ids that differ only in case, a negative number, zero and fractions show that the codec stores
  // rows as they are, without merging or rounding them.
  const std::vector<DromakAbilityData> rows = {{"Berserk", 30, 1.5f, 0.25f}, {"berserk", -1, 0, 7}};
  engine::BinaryWriter writer;
  codecs[0]->Write(writer, &rows);
  const engine::Bytes bytes = writer.Take();
  engine::BinaryReader reader(bytes);
  // Read gives back a pointer without the element type, and the static cast does no check, so it
  // must name exactly the vector type that was written.
  EXPECT_EQ(*std::static_pointer_cast<const std::vector<DromakAbilityData>>(codecs[0]->Read(reader)), rows);
}

}  // namespace fight_abilities_data_tests

/*
 * Pins down how config keys and file names are built, which numbers the config ids carry, how the
 * settings merge and search their lists, and how the storage wrapper is parsed. Expected strings
 * and counts are written out in full, so a change of format shows up as a failed comparison. The
 * tests share no fixture: each one builds its own input.
 */
#include <gtest/gtest.h>

#include "config/RemoteConfigKey.h"
#include "config/RemoteConfigsSettings.h"
#include "config/StorageRemoteConfig.h"
#include "config/tests/ConfigTestSupport.h"
#include "engine/LogCapture.h"

namespace remote_config_key_tests {

// Dots and commas in the badge become underscores and the config name is lowercased. "1,2.3" and
// "1_2_3" therefore give the same key, so two badges that differ just in separators share cached
// data. An empty badge keeps the "v" and the joining underscore.
TEST(RemoteConfigKey, KeysAndFileNamesForABadge) {
  const struct {
    const char* badge;
    ERemoteConfigs config;
    const char* key;
  } cases[] = {
      {"1.2.3", ERemoteConfigs::Buildings, "v1_2_3_buildings"},
      {"1.2.3", ERemoteConfigs::DromakRarityGlobals, "v1_2_3_dromakrarityglobals"},
      {"1,2.3", ERemoteConfigs::Misc, "v1_2_3_misc"},
      {"1_2_3", ERemoteConfigs::Misc, "v1_2_3_misc"},
      {"", ERemoteConfigs::TutorialSteps3, "v_tutorialsteps3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RemoteConfigKey::Build(c.badge, c.config), c.key) << c.badge;
    EXPECT_EQ(RemoteConfigKey::CacheFileName(c.badge, c.config), c.key);
  }
  // The payload name is the key plus the hash, so content with another hash gets another file.
  EXPECT_EQ(RemoteConfigKey::StoragePayloadFileName("1.2.3", ERemoteConfigs::Quests, "a1b2"),
            "v1_2_3_quests_a1b2");
}

TEST(RemoteConfigKey, HashThatCouldLeaveTheDataFolderIsRefused) {
  // A slash or backslash is refused wherever it stands, while dots are refused just when the whole
  // hash is "." or "..". That is why "v2.json" and "..." pass.
  const struct {
    const char* hash;
    bool safe;
  } cases[] = {{"5f3c9a", true}, {"v2.json", true}, {"...", true},   {".", false},   {"..", false},
               {"../x", false},  {"a/b", false},    {"a\\b", false}, {"/etc", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(RemoteConfigKey::IsSafeHash(c.hash), c.safe) << c.hash;
    // A refused hash yields an empty file name instead of an exception, so a caller has to test
    // for empty before building a path.
    EXPECT_EQ(RemoteConfigKey::StoragePayloadFileName("1", ERemoteConfigs::Misc, c.hash).empty(), !c.safe)
        << c.hash;
  }
}

TEST(RemoteConfigKey, EveryConfigIdHasItsPositionAsValue) {
  const auto values = engine::Enum::GetValues<ERemoteConfigs>();
  ASSERT_EQ(values.size(), 81u);
  // This loop proves that the values run from 0 to 80 without gaps, but it would still pass if two
  // names swapped places. The named checks below tie particular ids to their numbers.
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(values[i]), i);
  EXPECT_EQ(static_cast<int>(ERemoteConfigs::Buildings), 15);
  EXPECT_EQ(static_cast<int>(ERemoteConfigs::Quests), 25);
  EXPECT_EQ(static_cast<int>(ERemoteConfigs::UniversalConditions), 37);
  EXPECT_EQ(static_cast<int>(ERemoteConfigs::DromakRarityGlobals), 78);
  EXPECT_EQ(engine::Enum::ToString(ERemoteConfigs::TutorialSteps3), "TutorialSteps3");
}

TEST(RemoteConfigsSettings, ListsAndLookUps) {
  RemoteConfigsSettings settings;
  settings._storageConfigs = {ERemoteConfigs::Quests, ERemoteConfigs::Buildings};
  settings._remoteConfigs = {ERemoteConfigs::Misc, ERemoteConfigs::Buildings};
  // Storage entries come first, then the remote ones not yet listed: 2 + 2 entries with Buildings
  // shared give 3.
  EXPECT_EQ(
      settings.AllConfigs(),
      (std::vector<ERemoteConfigs>{ERemoteConfigs::Quests, ERemoteConfigs::Buildings, ERemoteConfigs::Misc}));
  // Built once: later edits of the lists are not seen.
  settings._remoteConfigs.push_back(ERemoteConfigs::Shop);
  EXPECT_EQ(settings.AllConfigs().size(), 3u);

  // Buildings is in both lists, and the storage list decides.
  EXPECT_TRUE(settings.UseStorage(ERemoteConfigs::Buildings));
  EXPECT_FALSE(settings.UseStorage(ERemoteConfigs::Misc));
  EXPECT_TRUE(settings.Contains(ERemoteConfigs::Misc));
  EXPECT_FALSE(settings.Contains(ERemoteConfigs::Hero));

  const auto first = ConfigAsset::FromText("first", "[1]");
  settings._overrideConfigs = {{ERemoteConfigs::Misc, first},
                               {ERemoteConfigs::Misc, ConfigAsset::FromText("b", "[2]")}};
  // With two overrides for one id the first is returned; the comparison is by pointer, not by
  // text.
  EXPECT_EQ(settings.GetOverrideConfig(ERemoteConfigs::Misc), first);
  EXPECT_EQ(settings.GetOverrideConfig(ERemoteConfigs::Shop), nullptr);
  EXPECT_EQ(settings.GetBakedFallbackAsset(ERemoteConfigs::Misc), nullptr);
}

TEST(RemoteConfigsSettings, ValidateNoOverlapReportsSharedConfigs) {
  RemoteConfigsSettings settings;
  settings._storageConfigs = {ERemoteConfigs::Quests, ERemoteConfigs::Buildings, ERemoteConfigs::Shop};
  settings._remoteConfigs = {ERemoteConfigs::Misc, ERemoteConfigs::Buildings, ERemoteConfigs::Quests};
  {
    engine::LogCapture log;
    settings.ValidateNoOverlap();
    // Shared ids are reported in storage order: Quests comes first although the remote list names
    // Buildings earlier.
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error,
                     "[RemoteConfigsSettings] Обнаружены пересечения (2): Quests, Buildings. Уберите конфиги "
                     "из одного из списков."))
        << log.Dump();
  }
  settings._remoteConfigs = {ERemoteConfigs::Misc};
  engine::LogCapture log;
  settings.ValidateNoOverlap();
  EXPECT_TRUE(log.Contains("[RemoteConfigsSettings] Пересечений нет. Storage: 3, Remote: 1")) << log.Dump();
}

TEST(RemoteConfigsSettings, ShippedBuildListsEveryConfigWithItsBakedTable) {
  config_test::ShippedData shipped;
  const auto settings = RemoteConfigsSettings::LoadBuild();
  // 81 is also the size of the enum, so a new id must be added to the shipped settings and given a
  // baked table.
  EXPECT_EQ(settings->AllConfigs().size(), 81u);
  EXPECT_TRUE(settings->StorageConfigs().empty());
  for (const ERemoteConfigs config : settings->AllConfigs())
    EXPECT_NE(settings->GetBakedFallbackAsset(config), nullptr) << engine::Enum::ToString(config);
}

TEST(StorageRemoteConfig, ParsesTheWrapper) {
  const auto wrapper = StorageRemoteConfig::Parse(R"({"Url":"configs/quests.json","Hash":"9a1f"})");
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(wrapper->Url, "configs/quests.json");
  EXPECT_EQ(wrapper->Hash, "9a1f");
  // Blank text gives an empty result, whereas JSON of the wrong shape throws, so callers have two
  // failures to handle.
  EXPECT_FALSE(StorageRemoteConfig::Parse("  "));
  EXPECT_ANY_THROW(StorageRemoteConfig::Parse("[1,2]"));
}

}  // namespace remote_config_key_tests

/*
 * Feeds JSON settings to the settings readers of the two ad networks and checks what comes out:
 * the keys, whether the network is active and how many warnings were logged. The two table tests
 * parse a JSON text into SdkSettings, pass it to the reader while a LogCapture listens, and
 * compare the result with the row. The last test runs the same readers on the shipped settings
 * folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/ads/MaxAdsSettings.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/SourceTree.h"

namespace ads_settings_tests {

using Monetization::Ads::MaxAdsConfigSO;
using Monetization::Ads::MaxAdsRuntimeSettingsSo;
using Monetization::Ads::SecondaryAdsRuntimeSettings;

// The first network's keys come only from the settings: a store whose entry is missing or malformed has
// none, and the network of that store stays inactive with one warning.
TEST(MaxAdsSettingsTest, KeysComeFromTheSettingsAndAnythingMissingLeavesTheNetworkInactive) {
  struct Case {
    const char* name;
    const char* json;
    bool active;
  };
  // The failing rows break the path ads, primary, store, id at different levels: an entry for
  // another store, an empty or numeric id, a string in place of the entry, an array in place of
  // the store map, and no ads at all. One bad id out of three is enough to drop the store.
  const std::vector<Case> cases = {
      {"complete", R"({"ads":{"primary":{"GooglePlay":{"sdkKey":"k","interstitialUnitId":"i","rewardedUnitId":"r"}}}})",
       true},
      {"no entry", R"({"ads":{"primary":{"RuStore":{"sdkKey":"k","interstitialUnitId":"i","rewardedUnitId":"r"}}}})",
       false},
      {"empty id", R"({"ads":{"primary":{"GooglePlay":{"sdkKey":"k","interstitialUnitId":"","rewardedUnitId":"r"}}}})",
       false},
      {"id no text", R"({"ads":{"primary":{"GooglePlay":{"sdkKey":"k","interstitialUnitId":5,"rewardedUnitId":"r"}}}})",
       false},
      {"entry no object", R"({"ads":{"primary":{"GooglePlay":"k"}}})", false},
      {"primary no object", R"({"ads":{"primary":[1]}})", false},
      {"nothing", R"({})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto settings = sdk::SdkSettings::FromJson(nlohmann::json::parse(c.json));
    // The capture starts after the JSON is parsed, so the count covers what FromSettings and
    // ForStore log.
    engine::LogCapture log;
    const auto runtime = MaxAdsRuntimeSettingsSo::ForStore(MaxAdsConfigSO::FromSettings(*settings), EStore::GooglePlay);
    EXPECT_EQ(runtime != nullptr, c.active);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), c.active ? 0u : 1u);
    if (runtime) {
      EXPECT_EQ(runtime->Store(), EStore::GooglePlay);
      EXPECT_EQ(runtime->SdkKey(), "k");
      EXPECT_EQ(runtime->InterstitialUnitId(), "i");
      EXPECT_EQ(runtime->RewardedUnitId(), "r");
    }
  }
}

// The second network is active only when told so with its key and both placements.
TEST(SecondaryAdsSettingsTest, ActiveOnlyWhenCompleteAndWellFormed) {
  struct Case {
    const char* name;
    const char* json;
    bool active;
    // Kept apart from active: a network that is switched off or absent is a normal state without a
    // warning, while a broken entry is inactive with one.
    std::size_t warnings;
  };
  const std::vector<Case> cases = {
      {"active", R"({"ads":{"secondary":{"active":true,"appKey":"A","interstitialPlacementId":"I","rewardedPlacementId":"R"}}})",
       true, 0},
      {"inactive", R"({"ads":{"secondary":{"active":false,"appKey":"A"}}})", false, 0},
      {"absent", R"({})", false, 0},
      {"no key", R"({"ads":{"secondary":{"active":true,"interstitialPlacementId":"I","rewardedPlacementId":"R"}}})",
       false, 1},
      {"flag no bool", R"({"ads":{"secondary":{"active":"yes","appKey":"A"}}})", false, 1},
      {"no object", R"({"ads":{"secondary":3}})", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    const auto settings = SecondaryAdsRuntimeSettings::FromSettings(*sdk::SdkSettings::FromJson(nlohmann::json::parse(c.json)));
    // A broken entry still gives a settings object, so activity is read from IsActiveMediator and
    // not from a null pointer as with ForStore.
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->IsActiveMediator(), c.active);
    EXPECT_EQ(log.Lines(engine::LogType::Warning).size(), c.warnings);
  }
}

// The shipped settings give the first network keys for every store it serves and leave the second inactive.
TEST(ShippedAdsSettingsTest, TheFirstNetworkHasKeysPerStoreAndTheSecondIsInactive) {
  const auto settings = sdk::SdkSettings::LoadFrom(testing_support::ShippedDataFolder() + "/settings");
  const MaxAdsConfigSO config = MaxAdsConfigSO::FromSettings(*settings);
  EXPECT_TRUE(config.GooglePlay);
  EXPECT_TRUE(config.RuStore);
  EXPECT_TRUE(config.Ios);
  EXPECT_FALSE(SecondaryAdsRuntimeSettings::FromSettings(*settings)->IsActiveMediator());
}

}  // namespace ads_settings_tests

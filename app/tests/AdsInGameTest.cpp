#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "features/offers/IAdPermissionController.h"
#include "features/offers/IAdsController.h"
#include "sdk/core/SdkSettings.h"

namespace ads_in_game_test {

using AdsInGameTest = BootedGameRuns;

// Once the board is ready the first network starts and loads both ads; the Dev build answers a rewarded
// show once, at once. The budgets of every configured target are saved and kept across a restart.
TEST_F(AdsInGameTest, TheNetworkStartsOnTheReadyBoardAndARewardedShowAnswersOnce) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    ASSERT_TRUE(h->RunUntil([&] { return log.Contains("Rewarded ad loaded"); }, 600)) << log.Dump();
    EXPECT_TRUE(log.Contains("Interstitial loaded: 3f9a1c7e5b2d8e40")) << log.Dump();

    const auto ads = ServiceLocator::Instance()->Get<IAdsController>();
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->MediationSource(), EMediationSource::ApplovinMax);
    EXPECT_TRUE(ads->IsLoaded(AdType::Reward));
    std::vector<RewardAdEvent> answers;
    ads->ShowRewarded([&](const RewardAdEvent& e) { answers.push_back(e); }, "booted", EMechanicName::Shop,
                      EMechanicDetail::Free);
    h->RunFor(3);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].success);

    const auto permissions = ServiceLocator::Instance()->Get<IAdPermissionController>();
    ASSERT_TRUE(permissions);
    ASSERT_TRUE(permissions->HasPermission(EAdTarget::FightRestart));
    permissions->UsePermission(EAdTarget::FightRestart);
    h->RunFor(2);
    Quit(*h);
  }
  ASSERT_TRUE(engine::fs::FileExists(SaveFile("AdRewardsModel")));
  const engine::Json saved =
      ReadSave("AdRewardsModel");
  const engine::Json* budgets = engine::json::Find(saved, "AdPermissions");
  ASSERT_TRUE(budgets && budgets->is_object()) << engine::json::Write(saved);
  EXPECT_EQ(budgets->size(), 6u) << engine::json::Write(saved);
  for (const char* target :
       {"MinigameReward", "GrannyTileReward", "Achievement", "DailyFinalReward", "FightRestart", "OfflineBonus"})
    EXPECT_TRUE(engine::json::Find(*budgets, target)) << target;

  auto h = Boot(start);
  const auto permissions = ServiceLocator::Instance()->Get<IAdPermissionController>();
  ASSERT_TRUE(permissions);
  EXPECT_EQ(permissions->GetPermissionStatus(EAdTarget::FightRestart).currentAds, 1) << "the view stays used";
  EXPECT_EQ(permissions->GetPermissionStatus(EAdTarget::FightRestart).availableAds, 2);
  Quit(*h);
}

class AdsWithoutFillInGameTest : public CopiedDataBootTest {};

// With nothing to fill the loads, the interstitial is asked again after 2, 4 and 8 s.
TEST_F(AdsWithoutFillInGameTest, FailedLoadsAreRetriedAfterGrowingWaits) {
  const std::filesystem::path sdkFile = folder / "settings" / "sdk.json";
  engine::Json settings = engine::json::Parse([&] {
    std::ifstream in(sdkFile);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }());
  settings["ads"]["local"]["fillRate"] = 0.0;
  std::ofstream(sdkFile) << engine::json::Write(settings);
  // The sdk settings are read once per process: this run takes the changed ones, later ones the shipped.
  struct ShippedAgain {
    ~ShippedAgain() { sdk::SdkSettings::SetCurrent(nullptr); }
  } shippedAgain;
  sdk::SdkSettings::SetCurrent(sdk::SdkSettings::LoadFrom(folder.string() + "/settings"));

  engine::LogCapture log;
  // Up to the ready game only: the retries are timed from the first failure, which the boot's other steps
  // would run past.
  auto h = Launch(start);
  ASSERT_TRUE(PumpUntilReady(*h)) << log.Dump();
  const auto failures = [&] { return log.Count("OnInterstitialFailedEvent 3f9a1c7e5b2d8e40"); };
  ASSERT_TRUE(h->RunUntil([&] { return failures() == 1; }, 1200)) << log.Dump();
  // Each retry waits, then the load itself takes half a second to fail.
  struct Step {
    double seconds;
    std::size_t failures;
  };
  for (Step step : {Step{2.3, 1}, Step{0.5, 2}, Step{4.0, 2}, Step{0.5, 3}, Step{8.0, 3}, Step{0.5, 4}}) {
    h->RunFor(step.seconds);
    EXPECT_EQ(failures(), step.failures) << step.seconds;
  }
  Quit(*h);
}

}  // namespace ads_in_game_test

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/ProjectInstaller.h"
#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/scene/SceneWorld.h"
#include "playerdata/ICloudSaveController.h"
#include "sdk/store/GameCenterProfile.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/ModalPopupInput.h"

namespace game_center_save_in_game_test {

namespace fs = std::filesystem;
using testing_support::ModalPopupInput;

// The real times at which the store's profile was asked to take a copy.
std::vector<double> syncTimes;
// How long the store takes to answer a call: longer than the first launch takes to reach its cloud question,
// so the question always shows while the look-up runs.
constexpr double kStoreLatencySeconds = 1.0;
// The first uploads' failures, as a dropped connection gives them.
const sdk::store::GameCenterError kDroppedUploads[] = {
    {sdk::store::game_center_errors::kIo, "connection reset"},
    {sdk::store::game_center_errors::kSocketTimeout, "read timed out"}};

// The device's store profile, as the build has it, made available and set to fail the first two uploads
// the way a dropped connection does.
class FlakyStoreProfile final : public sdk::store::IGameCenterProfile {
 public:
  using Inject = engine::di::Deps<sdk::store::IGameCenterProfile>;
  explicit FlakyStoreProfile(std::shared_ptr<sdk::store::IGameCenterProfile> inner)
      : _inner(std::move(inner)) {
    if (auto* local = dynamic_cast<sdk::store::LocalGameCenterProfile*>(_inner.get())) {
      local->Knobs().supported = true;
      local->Knobs().latencySeconds = kStoreLatencySeconds;
    }
  }
  bool IsSupported() const override { return _inner->IsSupported(); }
  void GetProfile(sdk::store::GameCenterFailure onFailure, sdk::store::GameCenterSuccess onSuccess) override {
    _inner->GetProfile(std::move(onFailure), std::move(onSuccess));
  }
  void SyncProfile(const std::string& text, sdk::store::GameCenterFailure onFailure,
                   sdk::store::GameCenterSuccess onSuccess) override {
    syncTimes.push_back(engine::Time::realtimeSinceStartupAsDouble());
    if (syncTimes.size() > std::size(kDroppedUploads)) {
      _inner->SyncProfile(text, std::move(onFailure), std::move(onSuccess));
      return;
    }
    // A dropped upload fails after the store's usual time and writes nothing: a read of the profile takes
    // that time, and its answer is replaced by the failure. Only uploads fail; the game's reads go on.
    const sdk::store::GameCenterError error = kDroppedUploads[syncTimes.size() - 1];
    _inner->GetProfile([onFailure, error](const sdk::store::GameCenterError&) { onFailure(error); },
                       [onFailure, error](const sdk::store::GameCenterProfileData&) { onFailure(error); });
  }

 private:
  std::shared_ptr<sdk::store::IGameCenterProfile> _inner;
};

class FlakyStoreProfileInstaller final : public engine::di::Installer {
 public:
  void InstallBindings(engine::di::Container& container) override {
    container.Decorate<sdk::store::IGameCenterProfile>().With<FlakyStoreProfile>();
  }
};

// The game-center store's build (store 1) over the shipped data.
class GameCenterSaveInGameTest : public BootedGameRuns {
 protected:
  GameCenterSaveInGameTest() {
    syncTimes.clear();
    UseBuild(layout, "settings/game_config.json");
    const fs::path configFile = fs::path(layout.Path()) / "settings" / GameConfigSO::kFileName;
    std::ifstream in(configFile);
    nlohmann::json config = nlohmann::json::parse(in);
    in.close();
    config["BuildProfileBakedConfigSO"]["Store"] = "RuStore";
    std::ofstream(configFile, std::ios::trunc) << config.dump(2);
  }

  std::unique_ptr<testing_support::Harness> LaunchOverFlakyStore(engine::DateTime startUtc) {
    testing_support::Harness::EndLiveRun();
    StartupBlackBox::WaitUntilStored();
    StartupBlackBox::Testing::Reset();
    Game::Testing::Reset();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(startUtc);
    app::InstallHeadlessGame(h->player());
    h->player().Scenes().SetAppInstallers(
        {std::make_shared<app::ProjectInstaller>(), std::make_shared<FlakyStoreProfileInstaller>()});
    h->Boot();
    return h;
  }
  static std::string StoredProfile() {
    std::ifstream in(sdk::store::LocalGameCenterProfile::FilePath());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  codec_test::TempFolder layout;
};

// A first launch finds no copy in the store profile and uploads its own: the first two attempts fail on the
// connection, are retried after 2 s and then 4 s, and the third lands in the profile; the next launch loads
// that copy for certain.
TEST_F(GameCenterSaveInGameTest,
       AnUploadThatFailsTwiceIsRetriedAfterTwoAndFourSecondsAndTheNextLaunchReadsIt) {
  engine::LogCapture log;
  {
    auto h = LaunchOverFlakyStore(start);
    // While the store looks for a copy, the first launch asks whether the player has progress in the cloud;
    // a new player says no.
    ASSERT_TRUE(h->PumpRealTime([] { return ModalPopupInput::Shown() != nullptr; }, 60)) << log.Dump();
    ASSERT_TRUE(ModalPopupInput(*h).Tap(ModalPopupInput::Which::Cancel)) << log.Dump();
    ASSERT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 60)) << log.Dump();
    KeepSaveCipher();
    ASSERT_TRUE(h->RunUntil([] { return syncTimes.size() >= 3; }, 60 * 30)) << log.Dump();
    h->RunFor(1);
    EXPECT_TRUE(log.ContainsPart("[GameCenterCloudSaveController]: Sync attempt 1 failed: ")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[GameCenterCloudSaveController]: Sync attempt 2 failed: ")) << log.Dump();
    EXPECT_FALSE(log.ContainsPart("[GameCenterCloudSaveController]: Sync attempt 3 failed")) << log.Dump();
    // Each answer takes the store's latency; the pauses come between an answer and the next attempt.
    EXPECT_NEAR(syncTimes[1] - syncTimes[0], kStoreLatencySeconds + 2, 0.1);
    EXPECT_NEAR(syncTimes[2] - syncTimes[1], kStoreLatencySeconds + 4, 0.1);
    EXPECT_TRUE(log.ContainsPart("[BlackBox] cloud_gamecenter_save_ok")) << log.Dump();
    EXPECT_FALSE(StoredProfile().empty()) << "the third attempt wrote the copy";
    Quit(*h);
  }
  log.Clear();
  auto h = LaunchOverFlakyStore(start + engine::TimeSpan::FromHours(1));
  ASSERT_TRUE(h->PumpRealTime([] { return Game::GameIsReady(); }, 60)) << log.Dump();
  KeepSaveCipher();
  const auto cloud = h->AppContainer()->Resolve<ICloudSaveController>();
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(h->PumpRealTime([&] { return cloud->IsCloudLoadVerified(); }, 30)) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cloud_gamecenter_load_ok"))
      << "the copy was found, not an empty profile";
  Quit(*h);
}

}  // namespace game_center_save_in_game_test

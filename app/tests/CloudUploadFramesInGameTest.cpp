#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/IPlayerStatsStorage.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/scene/Scene.h"
#include "player/IPlayerTimeTrackingController.h"
#include "playerdata/ICloudSaveController.h"
#include "playerdata/ICloudSaveTrigger.h"
#include "playerdata/ICloudSyncController.h"
#include "tests/support/AllocationCounter.h"

namespace cloud_upload_frames_in_game_test {

namespace fs = std::filesystem;

class CloudUploadFramesInGameTest : public BootedGameRuns {
 protected:
  // The player's cloud file of the local cloud storage, under any bucket.
  std::string CloudFileText() const {
    const fs::path root = fs::path(data.Path()) / "sdk" / "storage";
    if (!fs::exists(root)) return {};
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().filename() == "gameData.json") {
        std::ifstream in(entry.path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      }
    return {};
  }
};

// A play-time save asks the cloud sync for an upload: at the end of the frame the payload is built, the
// file save controller sends it and the local storage writes it on a worker. Once a first upload has
// warmed that path, the frames of a later one, from the save's request to the end of the upload, take
// nothing from the heap on the main thread, and the cloud file holds the new data.
TEST_F(CloudUploadFramesInGameTest, AnUploadAfterTheFirstTakesNothingFromTheHeapInItsFrames) {
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Scn_Game"; }));
  auto cloud = h->AppContainer()->Resolve<ICloudSaveController>();
  auto sync = h->AppContainer()->Resolve<ICloudSyncController>();
  auto stats = h->AppContainer()->Resolve<IPlayerStatsStorage>();
  auto trigger = std::dynamic_pointer_cast<ICloudSaveTrigger>(
      h->AppContainer()->Resolve<IPlayerTimeTrackingController>());
  ASSERT_TRUE(cloud && sync && stats && trigger);
  ASSERT_TRUE(h->PumpRealTime([&] { return cloud->IsCloudLoadVerified(); }, 30));

  // Just after a play-time save and its upload the next save is ten seconds of game time away; the save's
  // other work (the offline bonus's notification lands in the player data) is let finish first.
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("SaveCloseTime(Normal)"); }, 15 * 60));
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[FileCloudSaveController]: Uploaded"); }, 5 * 60))
        << log.Dump();
  }
  // The data changes as a play-time save changes it, so an upload is not skipped as unchanged.
  const auto changeThePlayTime = [&] {
    stats->SetStat(EPlayerStatInt::TotalTimeInGameSeconds,
                   stats->GetStat(EPlayerStatInt::TotalTimeInGameSeconds) + 1);
    h->RunFrames(30);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    h->RunFrames(5);
  };
  // One upload of the settled data warms the path.
  changeThePlayTime();
  trigger->OnSaveTriggered().Raise(EMetaSavePriority::Normal);
  ASSERT_TRUE(h->PumpRealTime([&] { return !sync->IsSyncing(); }, 10));
  changeThePlayTime();
  ASSERT_FALSE(sync->IsSyncing());
  const std::string before = CloudFileText();
  ASSERT_FALSE(before.empty());

  // No log capture lives through the counted frames: keeping a line takes memory of its own.
  std::size_t allocations = 0;
  int frames = 0;
  {
    testing_support::AllocationScope scope;
    trigger->OnSaveTriggered().Raise(EMetaSavePriority::Normal);
    do {
      h->RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (sync->IsSyncing() && ++frames < 300);
    allocations = scope.Count();
  }
  ASSERT_FALSE(sync->IsSyncing()) << "the upload ended within " << frames << " frames";
  EXPECT_EQ(allocations, 0u) << "heap allocations in the " << frames << " frames of an upload";
  const std::string after = CloudFileText();
  EXPECT_NE(after, before) << "the upload wrote the changed data";
  Quit(*h);
}

}  // namespace cloud_upload_frames_in_game_test

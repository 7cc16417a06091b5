#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/di/Container.h"
#include "playerdata/ICloudSaveController.h"

namespace cloud_flush_at_quit_in_game_test {

namespace fs = std::filesystem;

class CloudFlushAtQuitInGameTest : public BootedGameRuns {
 protected:
  // Every file of the local cloud storage, under any bucket.
  std::vector<fs::path> CloudFiles() const {
    std::vector<fs::path> files;
    const fs::path root = fs::path(data.Path()) / "sdk" / "storage";
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
  }

  static std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

// The first launch found no cloud copy and uploaded its own. On the second launch the kiosks bought in one
// frame start an upload, and the window closed right after waits for it: the player's cloud file holds the
// purchase once the game quit.
TEST_F(CloudFlushAtQuitInGameTest, ClosingTheWindowRightAfterAPurchaseWaitsForItsUploadToReachTheCloudFile) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  auto cloud = h->AppContainer()->Resolve<ICloudSaveController>();
  ASSERT_TRUE(cloud);
  ASSERT_TRUE(h->PumpRealTime([&] { return cloud->IsCloudLoadVerified(); }, 30)) << log.Dump();
  auto console = h->AppContainer()->Resolve<engine::console::DebugConsole>();
  ASSERT_TRUE(console);
  const auto before = CloudFiles();
  ASSERT_EQ(before.size(), 1u) << "the first launch's upload";
  const std::string firstCopy = FileText(before[0]);
  console->Execute("kiosks_unlock_all");
  h->RunFrames(1);
  ASSERT_EQ(FileText(before[0]), firstCopy) << "the upload is still under way when the window closes";

  h->player().QueueQuit();
  h->RunFrames(1);
  EXPECT_TRUE(h->player().HasQuit());
  const auto files = CloudFiles();
  ASSERT_EQ(files.size(), 1u) << log.Dump();
  EXPECT_NE(files[0].generic_string().find("/Dev/gameData.json"), std::string::npos) << files[0];
  EXPECT_NE(FileText(files[0]), firstCopy) << "the purchase reached the cloud file";
  EXPECT_TRUE(log.ContainsPart("[FileCloudSaveController]: Uploaded ")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("Cloud upload not finished")) << log.Dump();
}

}  // namespace cloud_flush_at_quit_in_game_test

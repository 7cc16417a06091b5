#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "ExecutableRuns.h"

namespace service_commands_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using executable_runs::PipeInto;
using executable_runs::ReadSave;

class ServiceCommandsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  ServiceCommandsExecutable() : ScratchFolderTest("dromak_e2e_service_commands_") {}

  // The copy the local cloud storage holds under the alias, in any bucket; empty when there is none.
  std::string CloudCopy(const std::string& alias) const {
    const fs::path root = fs::path(folder) / "sdk" / "storage";
    if (!fs::exists(root)) return {};
    const std::string tail = "saves/" + alias + "/data.json";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string path = entry.path().generic_string();
      if (entry.is_regular_file() && path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0) {
        std::ifstream in(entry.path(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      }
    }
    return {};
  }
};

// The state saved for the task of that id in the list ("DailiesData" or "WeekliesData"); empty when the list
// does not hold it.
std::string SavedState(const nlohmann::json& model, const char* list, const std::string& id) {
  if (!model.is_object() || !model.contains(list)) return {};
  for (const auto& task : model[list])
    if (task.value("DailyID", "") == id) return task.value("State", "");
  return {};
}

// A tester's daily commands change the drawn tasks the way play would, and the save keeps it.
TEST_F(ServiceCommandsExecutable, PipedDailyCommandsCompleteAndRemoveDrawnTasksInTheSave) {
  const auto first = PipeInto(folder, "time_get_utc\\n");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const nlohmann::json drawn = ReadSave(folder, "DailyModel");
  ASSERT_TRUE(drawn.is_object()) << first.output;
  ASSERT_FALSE(drawn["DailiesData"].empty());
  ASSERT_GE(drawn["WeekliesData"].size(), 2u);
  const std::string daily = drawn["DailiesData"][0].value("DailyID", "");
  const std::string weekly = drawn["WeekliesData"][0].value("DailyID", "");
  const std::string kept = drawn["WeekliesData"][1].value("DailyID", "");
  ASSERT_EQ(SavedState(drawn, "DailiesData", daily), "Active");

  const auto second =
      PipeInto(folder, "dly_complete " + daily + "\\ndly_remove " + weekly + "\\ndly_remove not_a_task\\n");
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("Can't find active daily or weekly quest with id: not_a_task"));
  const nlohmann::json changed = ReadSave(folder, "DailyModel");
  EXPECT_EQ(SavedState(changed, "DailiesData", daily), "Completed") << second.output;
  EXPECT_EQ(SavedState(changed, "WeekliesData", weekly), "") << "the removed task leaves the save";
  EXPECT_EQ(SavedState(changed, "WeekliesData", kept), "Active");
}

// The forced-update command shows the store's message, which waits for the player's tap (once the hero is
// chosen: the hero choice of a fresh game is drawn over the overlay's messages).
TEST_F(ServiceCommandsExecutable, PipedHardUpdateCommandShowsTheStoresMessage) {
  const auto run = PipeInto(folder, "ui_press Confirm\\nui_press ButtonConfirm\\ncall_hardupdate\\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("[UI] QuickMessageScreen waits for the player: Button \"OK\""));
  EXPECT_THAT(run.output, Not(HasSubstr("[HardUpdateCheats]")));
}

#ifdef DROMAK_DEVELOPER_INSTALLERS
// A developer's "save" puts the whole player data in the cloud under the alias and says so; an alias that
// could name another path is refused before anything is written.
TEST_F(ServiceCommandsExecutable, PipedSaveWritesTheCloudCopyUnderTheAliasAndABadAliasNothing) {
  const auto run = PipeInto(folder, "save e2e_copy\\nsave ../escape\\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Successfully saved e2e_copy. ")) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Failed to save ../escape: bad alias")) << run.output;
  const std::string copy = CloudCopy("e2e_copy");
  ASSERT_FALSE(copy.empty()) << run.output;
  EXPECT_FALSE(nlohmann::json::parse(copy, nullptr, false).is_discarded()) << copy.substr(0, 200);
  EXPECT_FALSE(fs::exists(fs::path(folder) / "sdk" / "escape"));
}
#endif

}  // namespace service_commands_executable_tests

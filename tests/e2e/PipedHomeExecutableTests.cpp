#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ExecutableRuns.h"

namespace piped_home_executable_tests {

using ::testing::HasSubstr;
using executable_runs::PipeInto;

class PipedHomeExecutable : public executable_runs::ScratchFolderTest {
 protected:
  PipedHomeExecutable() : ScratchFolderTest("dromak_e2e_home_") {}

  // The home's save, deciphered with the build's key and IV by the openssl tool.
  nlohmann::json HomeSave() const {
    const std::string executable = DROMAK_EXECUTABLE;
    std::ifstream settings(executable.substr(0, executable.rfind('/')) + "/data/settings/encryption.json");
    const nlohmann::json cipher = nlohmann::json::parse(settings, nullptr, false);
    if (!cipher.is_object()) return {};
    auto hex = [](const std::string& text) {
      std::string out;
      for (const unsigned char c : text) out += "0123456789abcdef"[c >> 4], out += "0123456789abcdef"[c & 15];
      return out;
    };
    const std::string command = "openssl enc -d -aes-256-cbc -base64 -A -K " + hex(cipher.value("key", "")) +
                                " -iv " + hex(cipher.value("iv", "")) + " -in " + folder +
                                "/PlayerData/HomeInteriorModel.save 2>/dev/null";
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
      ::pclose(pipe);
    }
    return nlohmann::json::parse(text, nullptr, false);
  }
};

#ifdef DROMAK_DEVELOPER_INSTALLERS
// The level command raises the first room's first item to level 2 through its level change; a level past
// the item's maximum is refused. The home's save holds the shipped scene's three rooms.
TEST_F(PipedHomeExecutable, TheLevelCommandRaisesAnItemInTheSavedHomeAndRefusesALevelPastItsMaximum) {
  const auto run = PipeInto(folder, "furn_set 1 2\\nfurn_set 2 6\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Furniture with ID 2 is already have max level!"));
  ASSERT_TRUE(std::filesystem::exists(folder + "/PlayerData/HomeInteriorModel.save"));
  const nlohmann::json save = HomeSave();
  ASSERT_TRUE(save.is_object()) << run.output;
  ASSERT_EQ(save["Rooms"].size(), 3u);
  EXPECT_EQ(save["Rooms"][0]["FurnitureObjects"].size(), 3u);
  EXPECT_EQ(save["Rooms"][0]["FurnitureObjects"][0]["Level"], 2);
  EXPECT_EQ(save["Rooms"][0]["FurnitureObjects"][1]["Level"], 0);
  EXPECT_EQ(save["Rooms"][2]["FurnitureObjects"].size(), 2u);
}
#endif

}  // namespace piped_home_executable_tests

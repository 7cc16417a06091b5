#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace map_commands_executable_tests {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Standard output and errors of a shell command.
std::string Shell(const std::string& command) {
  std::string output;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

// The headless game driven over standard input as a script drives it: once the game is ready, the tiles
// are listed, every kiosk is bought and the hero walks to the second business, passing the kiosks, which
// pay their fees; the input ends after the walk.
TEST(MapCommandsExecutable, TheHeadlessConsoleListsTheTilesBuysTheKiosksAndWalksTheHeroPastThem) {
  const std::string folder =
      (fs::temp_directory_path() / ("dromak_e2e_map_commands_" + std::to_string(::getpid()))).string();
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string output = folder + "/output.txt";
  const std::string feed =
      "{ for i in $(seq 1 600); do grep -qs load_state_ready " + output +
      " && break; sleep 0.1; done; printf 'map_tiles_show\\nkiosks_unlock_all\\nmap_goto "
      "B1_02\\n'; sleep 8; }";
  const std::string run = Shell(feed + " | timeout 60 " + DROMAK_EXECUTABLE + " --headless --data-dir " +
                                folder + "/data 2>&1 | tee " + output);
  // The play of the run is recorded in the first district's records, one save per kind.
  for (const char* model : {"DistrictsBattleModel", "DistrictsCompletedModel", "DistrictsDromakModel",
                            "DistrictsEconomyModel", "DistrictsGoodsModel", "DistrictsStatsModel",
                            "DistrictsTileModel"})
    EXPECT_TRUE(fs::exists(folder + "/data/PlayerData/" + model + ".save")) << model;
  fs::remove_all(folder);
  EXPECT_THAT(run, HasSubstr("Id: X1 number: 0 type: XATA"));
  EXPECT_THAT(run, HasSubstr("Id: B1_02 number: 10 type: Business"));
  EXPECT_THAT(run, HasSubstr("[MapCheats]: Buyed 10 kiosks."));
  // The first kiosk's level-1 fee of the shipped table, at the starting authority.
  EXPECT_THAT(run, HasSubstr("[TileIncome] T1_01 pays +40 RUB"));
  EXPECT_THAT(run, HasSubstr("[TileIncome] T1_05 pays +"));
  EXPECT_THAT(run, ::testing::Not(HasSubstr("[TileIncome] T1_06 pays"))) << "the walk ends at B1_02";
}

}  // namespace map_commands_executable_tests

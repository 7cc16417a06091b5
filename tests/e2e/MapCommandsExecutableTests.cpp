#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ExecutableRuns.h"

namespace map_commands_executable_tests {

namespace fs = std::filesystem;
using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

using executable_runs::PipeInto;

class MapCommandsExecutable : public executable_runs::ScratchFolderTest {
 protected:
  MapCommandsExecutable() : ScratchFolderTest("dromak_e2e_map_") {}
};

// The tiles are listed, every kiosk is bought and the hero walks to the second business, passing the
// kiosks, which pay their fees; the run ends by itself once the walk is over.
TEST_F(MapCommandsExecutable, TheHeadlessConsoleListsTheTilesBuysTheKiosksAndWalksTheHeroPastThem) {
  const auto run = PipeInto(folder, "map_tiles_show\\nkiosks_unlock_all\\nmap_goto B1_02\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // The play of the run is recorded in the first district's records, one save per kind.
  for (const char* model : {"DistrictsBattleModel", "DistrictsCompletedModel", "DistrictsDromakModel",
                            "DistrictsEconomyModel", "DistrictsGoodsModel", "DistrictsStatsModel",
                            "DistrictsTileModel"})
    EXPECT_TRUE(fs::exists(folder + "/PlayerData/" + model + ".save")) << model;
  EXPECT_THAT(run.output, HasSubstr("Id: X1 number: 0 type: XATA"));
  EXPECT_THAT(run.output, HasSubstr("Id: B1_02 number: 10 type: Business"));
  EXPECT_THAT(run.output, HasSubstr("[MapCheats]: Buyed 10 kiosks."));
  EXPECT_THAT(run.output, HasSubstr("[MapCheats]: The hero walks 10 tiles to B1_02."));
  // The first kiosk's level-1 fee of the shipped table, at the starting authority.
  EXPECT_THAT(run.output, HasSubstr("[TileIncome] T1_01 pays +40 RUB"));
  EXPECT_THAT(run.output, HasSubstr("[TileIncome] T1_05 pays +"));
  EXPECT_THAT(run.output, Not(HasSubstr("[TileIncome] T1_06 pays"))) << "the walk ends at B1_02";
}

// Piped at once, the commands wait for the ready game and each for the one before it to play out; the end
// of the input quits once the game has settled, and what they did is in the saves, which the next run
// reads: the hero stands on the tile and the kiosks are the player's.
TEST_F(MapCommandsExecutable, PipedCommandsWaitForTheGameAndWhatTheyDidIsInTheSave) {
  const auto first = PipeInto(folder, "map_goto T1_01\\nkiosks_unlock_all\\n");
  EXPECT_EQ(first.exitCode, 0) << first.output;
  const auto ready = first.output.find("[DebugConsole] The game is ready: running the commands from standard input.");
  const auto walk = first.output.find("[MapCheats]: The hero walks 1 tile to T1_01.");
  const auto bought = first.output.find("[MapCheats]: Buyed 10 kiosks.");
  const auto end = first.output.find(
      "[DebugConsole] End of standard input: the commands have run and the game has settled; quitting.");
  ASSERT_NE(ready, std::string::npos) << first.output;
  ASSERT_NE(walk, std::string::npos) << first.output;
  ASSERT_NE(bought, std::string::npos) << first.output;
  ASSERT_NE(end, std::string::npos) << first.output;
  EXPECT_LT(first.output.find("Boot done"), ready) << "nothing runs before the game is ready";
  EXPECT_LT(ready, walk);
  EXPECT_LT(walk, bought);
  EXPECT_LT(bought, end);
  EXPECT_THAT(first.output, Not(HasSubstr("MapBehaviour.inst is null")));

  const auto later = PipeInto(folder, "map_goto T1_01\\nkiosks_unlock_all\\n");
  EXPECT_EQ(later.exitCode, 0) << later.output;
  EXPECT_THAT(later.output, HasSubstr("[MapCheats]: The hero already stands on T1_01."));
  EXPECT_THAT(later.output, HasSubstr("[MapCheats]: All kiosks are bought already."));
}

// An unknown command and a command that fails each say so in one line, and the commands after them run.
TEST_F(MapCommandsExecutable, ABadPipedCommandSaysWhyInOneLineAndTheRunGoesOn) {
  const auto run = PipeInto(folder, "teleport_home\\nmap_goto NOPE_99\\nmap_goto T1_01\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, ContainsRegex("\nUnknown command 'teleport_home'. Type 'help' for the list.\n"));
  EXPECT_THAT(run.output,
              HasSubstr("[MapCheats]: No tile id on this board contains 'NOPE_99'; map_tiles_show lists them."));
  EXPECT_THAT(run.output, HasSubstr("[MapCheats]: The hero walks 1 tile to T1_01."));
  EXPECT_THAT(run.output, HasSubstr("End of standard input: the commands have run"));
}

// The boot loads district 0's content in its three phases; changing to district 1 loads that district and
// gives back the groups of district 0 that district 1 does not list, keeping the earlier districts' priority
// groups.
TEST_F(MapCommandsExecutable, ADistrictChangeLoadsTheNewDistrictAndGivesBackTheOldDistrictsOwnGroups) {
  const auto run = PipeInto(folder, "map_change 1\\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("[AddressablesMapLoadController] Phase High ("));
  EXPECT_THAT(run.output, HasSubstr("[AddressablesMapLoadController] Phase Medium ("));
  EXPECT_THAT(run.output, HasSubstr("[AddressablesMapLoadController] Phase Low ("));
  const auto loading = run.output.find("[AddressablesMapLoadController] Loading assets for map 1");
  const auto leaving = run.output.find("[AddressableByMapController] Выгружаем предыдущий район 0 после входа в 1.");
  ASSERT_NE(loading, std::string::npos) << run.output;
  ASSERT_NE(leaving, std::string::npos) << run.output;
  EXPECT_LT(loading, leaving) << "the new district is loaded before the old one is given back";
  EXPECT_THAT(run.output, HasSubstr("Phase High (5): map_1, district1_board, banners1_en, start, character_select"));
  for (const char* group : {"map_0", "district0_board"})
    EXPECT_THAT(run.output, HasSubstr(std::string("[AddressablesMapLoadController] Released group: ") + group));
  EXPECT_THAT(run.output, HasSubstr("[AddressablesMapLoadController] Released localized group: banners0_en"));
  EXPECT_THAT(run.output, Not(HasSubstr("Released priority group:")))
      << "districts 0 to 2 are all within one of district 1";
}

}  // namespace map_commands_executable_tests

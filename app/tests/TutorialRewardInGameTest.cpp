#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "economy/currency/Economy.h"
#include "economy/presentation/IRewardPopupController.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/tutorial/TutorialCheats.h"
#include "tests/support/CodecTestSupport.h"
#include "ui/tutorial/ITutorialController.h"
#include "ui/tutorial/ITutorialStorage.h"

namespace tutorial_reward_in_game_test {

namespace stdfs = std::filesystem;

// The shipped data, but with the quest tutorial cut down to its reward row, a tutorial whose only row claims
// an id the reward catalogue does not hold, and one that claims a reward and then waits for its popup.
void LayOutRewardTutorials(const stdfs::path& folder) {
  const stdfs::path shipped = testing_support::ShippedDataFolder();
  for (const auto& entry : stdfs::directory_iterator(shipped))
    if (entry.path().filename() != "config")
      stdfs::create_directory_symlink(entry.path(), folder / entry.path().filename());
  stdfs::create_directories(folder / "config");
  for (const auto& entry : stdfs::directory_iterator(shipped / "config")) {
    const std::string name = entry.path().filename().string();
    if (name != "Tutorial3.json" && name != "TutorialSteps3.json")
      stdfs::create_symlink(entry.path(), folder / "config" / name);
  }
  auto read = [&shipped](const char* name) {
    std::ifstream in(shipped / "config" / name);
    return engine::Json::parse(in);
  };
  engine::Json tutorials = read("Tutorial3.json");
  for (engine::Json& row : tutorials)
    if (row["TutorialId"] == "OpenQuest") row["Steps"] = "OpenQuest_3";
  engine::Json steps = read("TutorialSteps3.json");
  // A tutorial of its own rows, each an action and a payload, that nothing triggers.
  auto add = [&](const std::string& id, const std::vector<std::pair<std::string, std::string>>& rows) {
    engine::Json tutorial = tutorials[0];
    tutorial["TutorialId"] = tutorial["TutorialName"] = id;
    tutorial["Trigger"] = "PassTutor";
    tutorial["TriggerItem"] = "NoSuchTutorial";
    std::string ids;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      engine::Json step = steps[0];
      step["StepId"] = id + "_" + std::to_string(i + 1);
      step["Target"] = "";
      step["Action"] = rows[i].first;
      step["Payload"] = rows[i].second;
      ids += (i ? "," : "") + step["StepId"].get<std::string>();
      steps.push_back(step);
    }
    tutorial["Steps"] = ids;
    tutorials.push_back(tutorial);
  };
  add("ClaimUnknown", {{"AddReward", "NoSuchReward"}});
  add("ClaimAndWatch", {{"AddReward", "RUB_S"}, {"WaitForRewardClaiming", ""}});
  std::ofstream(folder / "config" / "Tutorial3.json") << tutorials.dump();
  std::ofstream(folder / "config" / "TutorialSteps3.json") << steps.dump();
}

using TutorialRewardInGameTest = BootedGameRuns;

// "tutor_force_start" runs the quest tutorial's reward row: it pays the catalogue's thousand roubles, which
// the economy save keeps; a forced tutorial whose row names an id the catalogue lacks fails at that row and
// pays nothing; a reward row followed by the wait for its popup ends once the popup has closed; the district tutorial's wait for the board lets it go on at once on the idle board.
TEST_F(TutorialRewardInGameTest, ForcedTutorialsPayRewardRowsIntoTheSaveFailAnUnknownRewardAndWaitForThePopupAndTheBoard) {
  codec_test::TempFolder shipped;
  LayOutRewardTutorials(shipped.Path());
  engine::Application::Testing::SetAppDataPath(shipped.Path());
  engine::LogCapture log;
  auto h = Boot(start);
  const auto storage = Service<ITutorialStorage>();
  ASSERT_TRUE(storage);
  const std::int64_t before = Economy::Get(EItemType::RUB).amount;

  TutorialCheats::Cmd_ForceStart("OpenQuest");
  ASSERT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: OpenQuest"); }, 30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] END tutorial=OpenQuest id=OpenQuest_3 result=ok")) << log.Dump();
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, before + 1000);
  const auto popup = Service<IRewardPopupController>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(h->PumpRealTime([&] { return popup->IsPopupOpened(); }, 10)) << "the reward shows its popup";
  ASSERT_TRUE(h->PumpRealTime([&] { return !popup->IsShowInProgress(); }, 30)) << "a currency's popup closes itself";

  TutorialCheats::Cmd_ForceStart("ClaimUnknown");
  ASSERT_TRUE(h->PumpRealTime([&] { return storage->HistoryContainsTutorial("ClaimUnknown"); }, 30)) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "NoSuchReward is not a valid reward")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialController] Step failed: ClaimUnknown_1")) << log.Dump();
  h->RunFor(1);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, before + 1000) << "nothing more is paid";

  // A reward row, then the wait for its popup: the tutorial ends once the popup has shown and closed.
  TutorialCheats::Cmd_ForceStart("ClaimAndWatch");
  ASSERT_TRUE(
      h->PumpRealTime([&] { return log.ContainsPart("[TutorialController] Tutorial completed: ClaimAndWatch"); }, 60))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] END tutorial=ClaimAndWatch id=ClaimAndWatch_2 result=ok")) << log.Dump();
  EXPECT_FALSE(popup->IsPopupOpened());
  EXPECT_TRUE(popup->HasCompletedShowCycle());
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, before + 2000);

  // The district tutorial's first row waits for the board, which the player is on with no window open (the
  // reward popup is not one of the HUD's windows), so its next row starts.
  TutorialCheats::Cmd_ForceStart("NextMap");
  EXPECT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialStep] START tutorial=NextMap index=2/3"); }, 30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] END tutorial=NextMap id=NextMap_1 result=ok")) << log.Dump();
  TutorialCheats::Cmd_Skip();
  h->RunFrames(5);
  Quit(*h);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), before + 2000);
}

}  // namespace tutorial_reward_in_game_test

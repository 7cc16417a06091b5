#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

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

// The shipped data, but with the quest tutorial cut down to its reward row and one more tutorial whose only
// row claims an id the reward catalogue does not hold.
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
  engine::Json unknown = tutorials[0];
  unknown["TutorialId"] = unknown["TutorialName"] = "ClaimUnknown";
  unknown["Trigger"] = "PassTutor";
  unknown["TriggerItem"] = "NoSuchTutorial";
  unknown["Steps"] = "ClaimUnknown_1";
  tutorials.push_back(unknown);
  engine::Json steps = read("TutorialSteps3.json");
  engine::Json unknownStep = steps[0];
  unknownStep["StepId"] = "ClaimUnknown_1";
  unknownStep["Target"] = "";
  unknownStep["Action"] = "AddReward";
  unknownStep["Payload"] = "NoSuchReward";
  steps.push_back(unknownStep);
  std::ofstream(folder / "config" / "Tutorial3.json") << tutorials.dump();
  std::ofstream(folder / "config" / "TutorialSteps3.json") << steps.dump();
}

using TutorialRewardInGameTest = BootedGameRuns;

// "tutor_force_start" runs the quest tutorial's reward row: it pays the catalogue's thousand roubles, which
// the economy save keeps; a forced tutorial whose row names an id the catalogue lacks fails at that row and
// pays nothing; the district tutorial's wait for the board lets it go on at once on the idle board.
TEST_F(TutorialRewardInGameTest, AForcedTutorialsRewardRowPaysIntoTheSaveAndAnUnknownRewardFailsTheRow) {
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

  TutorialCheats::Cmd_ForceStart("ClaimUnknown");
  ASSERT_TRUE(h->PumpRealTime([&] { return storage->HistoryContainsTutorial("ClaimUnknown"); }, 30)) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "NoSuchReward is not a valid reward")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialController] Step failed: ClaimUnknown_1")) << log.Dump();
  h->RunFor(1);
  EXPECT_EQ(Economy::Get(EItemType::RUB).amount, before + 1000) << "nothing more is paid";

  // The district tutorial's first row waits for the board, which the player is on with no window open (the
  // reward popup is not one of the HUD's windows), so its next row starts.
  TutorialCheats::Cmd_ForceStart("NextMap");
  EXPECT_TRUE(h->PumpRealTime([&] { return log.ContainsPart("[TutorialStep] START tutorial=NextMap index=2/3"); }, 30))
      << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[TutorialStep] END tutorial=NextMap id=NextMap_1 result=ok")) << log.Dump();
  TutorialCheats::Cmd_Skip();
  h->RunFrames(5);
  Quit(*h);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), before + 1000);
}

}  // namespace tutorial_reward_in_game_test

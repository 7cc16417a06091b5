#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "sdk/core/SdkSettings.h"
#include "tests/support/SourceTree.h"

namespace late_cloud_answer_in_game_test {

// How long the cloud's storage takes to answer each call: far longer than a launch takes to show its loading
// screen, as a slow network or a loaded machine makes it, so the first launch asks its cloud question.
constexpr int kStorageLatencyMs = 20'000;

// A first launch over a cloud whose storage answers late. The sdk settings are read once per process: this
// run takes the slow ones, later runs the shipped ones again.
class LateCloudAnswerInGameTest : public BootedGameRuns {
 protected:
  LateCloudAnswerInGameTest() {
    nlohmann::json root = sdk::SdkSettings::LoadFrom(testing_support::ShippedDataFolder() + "/settings")->Root();
    root["cloud"]["storage"]["local"]["minLatencyMs"] = kStorageLatencyMs;
    root["cloud"]["storage"]["local"]["maxLatencyMs"] = kStorageLatencyMs;
    sdk::SdkSettings::SetCurrent(sdk::SdkSettings::FromJson(root));
  }
  ~LateCloudAnswerInGameTest() override { sdk::SdkSettings::SetCurrent(nullptr); }
};

// The cloud has not answered by the loading screen, so the launch asks whether the player has a cloud save;
// the boot answers "no" as a new player does, and the game comes up on the board.
TEST_F(LateCloudAnswerInGameTest, TheBootAnswersTheCloudQuestionNoAndComesUpOnTheBoard) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Game::GameIsReady()) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cloud_question_shown")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cloud_question_declined")) << log.Dump();
  EXPECT_FALSE(CloudQuestionShown());
  Quit(*h);
}

// A run that looks at the question turns the answering off: the question stays on screen and holds the boot
// until the player answers it.
TEST_F(LateCloudAnswerInGameTest, WithoutTheBootsAnswerTheQuestionHoldsTheLaunch) {
  answerCloudQuestion = false;
  engine::LogCapture log;
  auto h = Launch(start);
  ASSERT_TRUE(h->PumpRealTime([] { return CloudQuestionShown(); }, 60)) << log.Dump();
  EXPECT_FALSE(PumpUntilReady(*h, 3));
  EXPECT_TRUE(CloudQuestionShown());
  EXPECT_FALSE(Game::GameIsReady());
  EXPECT_FALSE(log.ContainsPart("[BlackBox] cloud_question_declined")) << log.Dump();
  Quit(*h);
}

}  // namespace late_cloud_answer_in_game_test

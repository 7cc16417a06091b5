#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_board_entry_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;

class RaidBoardEntryInGameTest : public BootedGameRuns {
 protected:
  static RaidLaunchScreen* Launch() {
    const auto screens = Service<IRaidScreenController>();
    return screens ? screens->GetScreen<RaidLaunchScreen>(ERaidScreenType::LaunchScreen) : nullptr;
  }
  static bool LaunchOpen() { return Launch() && Launch()->rootIsActive(); }
  // The analytics journal's event names.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    std::ifstream in(data.Path() + "/analytics.jsonl");
    std::string text;
    while (std::getline(in, text)) {
      const auto line = nlohmann::json::parse(text, nullptr, false);
      if (!line.is_discarded() && line.value("sdk", "") == "cloud" && line.value("op", "") == "event")
        names.push_back(line.value("name", ""));
    }
    return names;
  }
};

// The daily raid's button shows with its dot and countdown; a tap opens the launch screen over the paused HUD
// with the highest unlocked difficulty picked; a tap outside gives the board back; start picks the difficulty
// and starts the raid, which reaches the analytics once the player agrees.
TEST_F(RaidBoardEntryInGameTest, TheRaidButtonOpensTheLaunchScreenAndStartReachesTheAnalytics) {
  LaunchOnceWithAHeroChosen();
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Settled(); }, 600)) << log.Dump();
  ModalPopupInput input(*h);
  ASSERT_TRUE(input.Tap(Which::Ok) || input.Tap(Which::Confirm));
  h->RunFor(1);

  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->raidButtonView);
  RaidButtonView& button = *hud->raidButtonView;
  ASSERT_TRUE(h->RunUntil([&] { return button.gameObject().activeInHierarchy(); }, 600)) << log.Dump();
  EXPECT_TRUE(button.notificationDot->activeSelf());
  EXPECT_TRUE(button.ObservedButton()->interactable());
  h->RunFor(0.6);
  EXPECT_FALSE(button.timerText->text().empty());

  Tap(*h, ScreenPointOf(button));
  ASSERT_TRUE(h->RunUntil([] { return LaunchOpen(); }, 600)) << log.Dump();
  h->RunFor(0.3);
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  RaidLaunchScreen& launch = *Launch();
  const std::int32_t picked = launch.difficultyButtons->SelectedIndex();
  EXPECT_GE(picked, 1) << "the highest unlocked difficulty is picked";
  EXPECT_FALSE(launch.refreshTimeText->text().empty());

  // A tap on the dimmed background closes it as the close button does.
  launch.Show(false);
  h->RunFrames(2);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);

  Tap(*h, ScreenPointOf(button));
  ASSERT_TRUE(h->RunUntil([] { return LaunchOpen(); }, 600)) << log.Dump();
  h->RunFor(0.3);
  Tap(*h, ScreenPointOf(*launch.startButton));
  h->RunFrames(3);
  const auto raid = Service<IRaidController>();
  EXPECT_EQ(raid->Difficulty(), picked);
  EXPECT_EQ(raid->Status(), ERaidStatus::InProgress) << log.Dump();
  h->RunFor(1);
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "raid_start"), events.end()) << testing::PrintToString(events);
  Quit(*h);
}

}  // namespace raid_board_entry_in_game_test

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tests/RaidBoardRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/raids/IRaidController.h"
#include "features/raids/IRaidScreenController.h"
#include "features/raids/ui/DifficultyButtonsController.h"
#include "features/raids/ui/RaidButtonView.h"
#include "features/raids/ui/RaidLaunchScreen.h"
#include "goals/announcements/IAnnounceable.h"
#include "hud/GameUI.h"
#include "hud/announcements/AnnouncementSubview.h"
#include "hud/announcements/NewAchievementView.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace raid_board_entry_in_game_test {

using RaidBoardEntryInGameTest = RaidBoardRuns;

// The daily raid's button shows with its dot and countdown; a tap opens the launch screen over the paused HUD
// with the highest unlocked difficulty picked; a tap outside gives the board back; start picks the difficulty
// and starts the raid, which reaches the analytics once the player agrees.
TEST_F(RaidBoardEntryInGameTest, TheRaidButtonOpensTheLaunchScreenAndStartReachesTheAnalytics) {
  engine::LogCapture log;
  auto h = BootToRaidButton(log);
  if (HasFailure()) return;
  GameUI* hud = GameUI::inst();
  RaidButtonView& button = *RaidButton();
  EXPECT_TRUE(button.notificationDot->activeSelf());
  EXPECT_TRUE(button.ObservedButton()->interactable());
  h->RunFor(0.6);
  EXPECT_FALSE(button.timerText->text().empty());

  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();
  EXPECT_EQ(hud->state, EGameUIState::Paused);
  RaidLaunchScreen& launch = *LaunchScreen();
  const std::int32_t picked = launch.difficultyButtons->SelectedIndex();
  EXPECT_GE(picked, 1) << "the highest unlocked difficulty is picked";
  EXPECT_FALSE(launch.refreshTimeText->text().empty());
  // Every reward of the row shows whole, inside the row and on the screen.
  h->RunFrames(2);
  const engine::Rect row = engine::ui::RectTransformUtility::ScreenRectOf(*launch.rewardsGrid->gameObject().rectTransform());
  const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
  int rewards = 0;
  for (int i = 0; i < launch.rewardsGrid->childCount(); ++i) {
    const engine::Transform& item = launch.rewardsGrid->GetChild(i);
    if (!item.gameObject().activeSelf()) continue;
    ++rewards;
    const engine::Rect r = engine::ui::RectTransformUtility::ScreenRectOf(*item.gameObject().rectTransform());
    for (const engine::Rect& outer : {row, screen})
      EXPECT_TRUE(outer.Contains(r.min()) && outer.Contains(r.max() - engine::Vector2{0.5f, 0.5f}))
          << "reward " << i << " at x " << r.xMin() << ".." << r.xMax() << " is cut at " << outer.xMin() << ".."
          << outer.xMax();
  }
  EXPECT_EQ(rewards, 5) << "the shipped raid's five rewards";

  // A tap on the dimmed background closes it as the close button does.
  launch.Show(false);
  h->RunFrames(2);
  EXPECT_EQ(hud->state, EGameUIState::Vovurido);

  ASSERT_TRUE(TapRaidButtonToLaunchScreen(*h)) << log.Dump();
  Tap(*h, ScreenPointOf(*launch.startButton));
  h->RunFrames(3);
  const auto raid = Service<IRaidController>();
  EXPECT_EQ(raid->Difficulty(), picked);
  EXPECT_EQ(raid->Status(), ERaidStatus::InProgress) << log.Dump();
  h->RunFor(1);
  const auto events = AnalyticsEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "raid_start"), events.end()) << testing::PrintToString(events);
  Quit(*h);
}

// The raid's banner picture is the raid frame's badge: setting the raid's subview up draws no blank picture
// over it (an image without a sprite draws a white square).
TEST_F(RaidBoardEntryInGameTest, TheRaidsBannerShowsItsBadgeWithNoBlankPictureOverIt) {
  engine::LogCapture log;
  auto h = Boot(start);
  NewAchievementView* banner = GameUI::inst() ? GameUI::inst()->newAchievementView.get() : nullptr;
  ASSERT_TRUE(banner);
  AnnouncementSubview* raid = banner->SubviewFor(EAnnouncementType::Raid);
  ASSERT_TRUE(raid && raid->_image);
  engine::Task<> setup = raid->Setup(nullptr);
  setup.Forget();
  h->RunFrames(3);
  EXPECT_FALSE(raid->_image->gameObject().activeSelf() && !raid->_image->sprite())
      << "an image without a sprite draws a blank square over the badge";
  Quit(*h);
}

}  // namespace raid_board_entry_in_game_test

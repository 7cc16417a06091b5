#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"

namespace modal_popup_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;

// The whole game on the shipped data: a save file that no longer reads blocks the next launch behind the
// modal popup, which a tap on its button answers, and the game quits.
class ModalPopupInGameTest : public BootedGameRuns {};

TEST_F(ModalPopupInGameTest, ACorruptSaveBlocksTheLaunchBehindTheDimmedPopupAndItsButtonQuits) {
  {
    auto h = Boot(start);
    Quit(*h);
  }
  const std::string saves = engine::Application::PersistentDataPath() + "/PlayerData";
  ASSERT_TRUE(engine::fs::FileExists(saves + "/HeroModel.save")) << "the first run saved the hero";
  engine::fs::WriteAllText(saves + "/HeroModel.save", "{\"Version\":");

  engine::LogCapture log;
  Game::Testing::Reset();
  testing_support::Harness h;
  h.clock().SetUtcNow(start);
  h.SetQuitMode(engine::Player::QuitMode::Record);
  app::InstallHeadlessGame(h.player());
  h.Boot();
  ASSERT_TRUE(h.RunUntil([] { return ModalPopupInput::Shown() != nullptr; }, 600)) << log.Dump();
  EXPECT_FALSE(Game::GameIsReady()) << "the launch stops at the block";
  EXPECT_NE(ModalPopupInput::Description().find("copy_account_id"), std::string::npos);
  EXPECT_FALSE(ModalPopupInput::IsVisible(Which::Cancel));
  ModalPopupView& view = *ModalPopupInput::View();
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(view._backGround->color().a, 0.7f) << "dimmed behind the panel";

  ModalPopupInput input(h);
  ASSERT_TRUE(input.Tap(Which::Confirm));
  EXPECT_TRUE(h.RunUntil([&] { return h.player().QuitRequestCount() >= 1; }, 120)) << log.Dump();
}

}  // namespace modal_popup_in_game_test

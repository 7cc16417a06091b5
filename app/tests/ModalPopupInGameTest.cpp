#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "playerdata/IEncryption.h"
#include "tests/support/Harness.h"
#include "tests/support/ModalPopupInput.h"

namespace modal_popup_in_game_test {

using testing_support::ModalPopupInput;
using Which = ModalPopupInput::Which;

// The whole game on the shipped data: a save file that no longer reads blocks the next launch behind the
// modal popup, which a tap on its button answers, and the game quits.
class ModalPopupInGameTest : public BootedGameRuns {
 protected:
  // Launches the game over the saves in place, up to the popup that blocks the launch with the account id.
  void LaunchUpToTheBlock(testing_support::Harness& h, engine::LogCapture& log) {
    h.clock().SetUtcNow(start);
    h.SetQuitMode(engine::Player::QuitMode::Record);
    app::InstallHeadlessGame(h.player());
    h.Boot();
    ASSERT_TRUE(h.RunUntil([] { return ModalPopupInput::Shown() != nullptr; }, 600)) << log.Dump();
    EXPECT_FALSE(Game::GameIsReady()) << "the launch stops at the block";
    EXPECT_NE(ModalPopupInput::Description().find("copy_account_id"), std::string::npos);
  }
};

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
  LaunchUpToTheBlock(h, log);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(ModalPopupInput::IsVisible(Which::Cancel));
  ModalPopupView& view = *ModalPopupInput::View();
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(view._backGround->color().a, 0.7f) << "dimmed behind the panel";

  ModalPopupInput input(h);
  ASSERT_TRUE(input.Tap(Which::Confirm));
  EXPECT_TRUE(h.RunUntil([&] { return h.player().QuitRequestCount() >= 1; }, 120)) << log.Dump();
}

// A save file a newer game wrote is whole: the popup that blocks the launch says so and asks for an update,
// in the device's language, instead of calling the save damaged.
TEST_F(ModalPopupInGameTest, ASaveFromANewerGameBlocksTheLaunchWithAPopupAskingForAnUpdate) {
  const struct {
    const char* name;
    engine::SystemLanguage language;
    const char* message;
  } cases[] = {
      {"English", engine::SystemLanguage::English,
       "Your save was made by a newer version of the game, and this version can't read it. It is kept as it is: "
       "please update the game to continue.\n"},
      {"Russian", engine::SystemLanguage::Russian,
       "Сохранение сделано более новой версией игры, и эта версия не может его прочитать. Оно сохранено как "
       "есть: пожалуйста, обновите игру, чтобы продолжить.\n"},
  };
  std::shared_ptr<IEncryption> cipher;
  {
    auto h = Boot(start);
    cipher = h->AppContainer()->Resolve<IEncryption>();
    Quit(*h);
  }
  ASSERT_TRUE(cipher);
  const std::string path = engine::Application::PersistentDataPath() + "/PlayerData/EconomyModel.save";
  ASSERT_TRUE(engine::fs::FileExists(path)) << "the first run saved the economy";
  std::string text = cipher->Decrypt(engine::fs::ReadAllText(path));
  const std::size_t version = text.find("\"Version\":\"");
  ASSERT_NE(version, std::string::npos) << text;
  const std::size_t from = version + 11;
  text.replace(from, text.find('"', from) - from, "99.0.0");
  const std::string newer = cipher->Encrypt(text);
  engine::fs::WriteAllText(path, newer);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application::Testing::SetLanguage(c.language);
    engine::LogCapture log;
    Game::Testing::Reset();
    testing_support::Harness h;
    LaunchUpToTheBlock(h, log);
    if (HasFatalFailure()) return;
    EXPECT_EQ(ModalPopupInput::Description().rfind(c.message, 0), 0u) << ModalPopupInput::Description();

    ModalPopupInput input(h);
    ASSERT_TRUE(input.Tap(Which::Confirm));
    EXPECT_TRUE(h.RunUntil([&] { return h.player().QuitRequestCount() >= 1; }, 120)) << log.Dump();
  }
  engine::Application::Testing::Reset();
  EXPECT_EQ(engine::fs::ReadAllText(path), newer) << "the newer game's file is kept as it is";
}

}  // namespace modal_popup_in_game_test

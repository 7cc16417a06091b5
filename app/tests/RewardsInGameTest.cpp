#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessGame.h"
#include "board/Game.h"
#include "characters/IDromaksStorage.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace {

// The whole game, booted headless on the shipped data in a fresh data folder.
class RewardsInGameTest : public ::testing::Test {
 protected:
  RewardsInGameTest() {
    engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
    app::InstallHeadlessGame(h.player());
    h.Boot();
  }
  ~RewardsInGameTest() override {
    h.player().RequestQuit();
    h.RunFrames(1);
    engine::Application::Testing::SetAppDataPath(previousAppData);
  }

  std::string previousAppData = engine::Application::AppDataPath();
  engine::TestDataFolder data;
  testing_support::Harness h;
};

TEST_F(RewardsInGameTest, AFreshStartPutsTheStartingCardInTheRoster) {
  engine::LogCapture log;
  ASSERT_TRUE(h.RunUntil([] { return Game::loadState == LoadState::Ready; }));
  const auto roster = h.AppContainer()->Resolve<IDromaksStorage>();
  const DromakCard* card = roster->GetDromakCard(Game::StartingDromakId);
  ASSERT_TRUE(card) << log.Dump();
  EXPECT_EQ(card->count, 1);
  EXPECT_EQ(card->rank, 1);
  EXPECT_FALSE(log.ContainsPart("starting_dromak_missing"));
}

}  // namespace

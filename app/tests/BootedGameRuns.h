#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/HeadlessGame.h"
#include "board/Game.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

// Runs of the whole game, booted headless on the shipped data in one data folder, one after another as a
// player's launches are: each run starts the game root's statics over, as a new process would.
class BootedGameRuns : public ::testing::Test {
 protected:
  BootedGameRuns() { engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder()); }
  ~BootedGameRuns() override {
    Game::Testing::Reset();
    engine::Application::Testing::SetAppDataPath(previousAppData);
  }

  // Boots a run whose device clock starts at `startUtc`, up to the ready game.
  std::unique_ptr<testing_support::Harness> Boot(engine::DateTime startUtc) {
    Game::Testing::Reset();
    auto h = std::make_unique<testing_support::Harness>();
    h->clock().SetUtcNow(startUtc);
    app::InstallHeadlessGame(h->player());
    h->Boot();
    EXPECT_TRUE(h->RunUntil([] { return Game::GameIsReady(); }));
    return h;
  }

  static void Quit(testing_support::Harness& h) {
    h.player().RequestQuit();
    h.RunFrames(1);
  }

  std::string previousAppData = engine::Application::AppDataPath();
  engine::TestDataFolder data;
  const engine::DateTime start{2026, 3, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc};
};

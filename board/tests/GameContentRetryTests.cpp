#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/tests/GameFixture.h"
#include "content/ContentCatalogUpdates.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"

namespace game_content_retry_tests {

using game_test::Crumbs;
using game_test::GameFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kStage = "addressables_test_content";

class GameContentRetryTest : public GameFixture {
 protected:
  ~GameContentRetryTest() override {
    ContentCatalogUpdates::Testing::SetCheck({});
    ContentCatalogUpdates::Testing::SetUpdate({});
    engine::Time::SetTimeScale(1);
  }

  // A load that fails its first `failures` attempts, then succeeds.
  std::function<engine::Task<>()> FailingLoad(int failures) {
    return [this, failures]() -> engine::Task<> {
      ++attempts;
      if (attempts <= failures) throw engine::InvalidOperation("bundle missing");
      co_return;
    };
  }

  // Runs the retry loop to its end; answers the seconds of frame time it took.
  double Run(Game& game, std::function<engine::Task<>()> load) {
    const double start = engine::Time::realtimeSinceStartupAsDouble();
    engine::Task<> run = game.RunContentLoadWithSilentRetryAsync(std::move(load), kStage);
    h.RunUntil([&] { return run.IsCompleted(); }, 5000);
    run.Result();
    return engine::Time::realtimeSinceStartupAsDouble() - start;
  }

  int attempts = 0;
};

TEST_F(GameContentRetryTest, ALoadThatSucceedsAtOnceLeavesNoLineAndNoCrumb) {
  Game& game = Make();
  engine::LogCapture log;
  Run(game, FailingLoad(0));
  EXPECT_EQ(attempts, 1);
  EXPECT_THAT(Crumbs(log), IsEmpty());
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u);
  EXPECT_FALSE(log.ContainsPart("[Game]"));
}

// One failure: the retry crumb with the attempt and the error's type, the error line, the pause of real
// time (also with the game paused), the catalogue check, then the success line naming attempt 2.
TEST_F(GameContentRetryTest, AFailedAttemptIsRecordedWaitedOutAndRetried) {
  struct Case {
    std::optional<std::vector<std::string>> newer;
    bool updated;
    std::vector<std::string> catalogCrumbs;
  } cases[] = {
      {std::vector<std::string>{}, true, {std::string(kStage) + "_catalog_update none"}},
      {std::vector<std::string>{"remote"}, true, {std::string(kStage) + "_catalog_update ok"}},
      {std::vector<std::string>{"remote"}, false, {std::string(kStage) + "_catalog_update failed"}},
      {std::nullopt, true, {}},
  };
  Game& game = Make();
  engine::Time::SetTimeScale(0);
  for (const auto& c : cases) {
    attempts = 0;
    ContentCatalogUpdates::Testing::SetCheck(
        [newer = c.newer]() -> engine::Task<std::optional<std::vector<std::string>>> { co_return newer; });
    ContentCatalogUpdates::Testing::SetUpdate(
        [updated = c.updated](std::vector<std::string>) -> engine::Task<bool> { co_return updated; });
    engine::LogCapture log;
    const double seconds = Run(game, FailingLoad(1));
    EXPECT_EQ(attempts, 2);
    EXPECT_GE(seconds, 2.0);
    std::vector<std::string> expected = {std::string(kStage) + "_retry 1:InvalidOperationException"};
    expected.insert(expected.end(), c.catalogCrumbs.begin(), c.catalogCrumbs.end());
    EXPECT_EQ(Crumbs(log), expected);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "[Game] 'addressables_test_content' failed on attempt 1. Retrying in 2s. Error: bundle "
                             "missing"));
    EXPECT_TRUE(log.Contains("[Game] 'addressables_test_content' succeeded on attempt 2."));
  }
}

class CyclingRoute : public game_test::SwitchingRoute {
 public:
  ECdnProvider SwitchToNextProvider() override {
    current = static_cast<ECdnProvider>(static_cast<int>(current) + 1);
    return current;
  }
};

TEST_F(GameContentRetryTest, AProviderSwitchIsRecordedOnlyWhenTheResolverMoves) {
  Game& game = Make();
  engine::LogCapture log;
  Run(game, FailingLoad(1));
  EXPECT_EQ(route->switches, 1);
  EXPECT_EQ(log.Count("[BlackBox] cdn_provider_switch"), 0u);
  for (const auto& crumb : Crumbs(log)) EXPECT_NE(crumb.rfind("cdn_provider_switch", 0), 0u) << crumb;

  Game::Testing::Reset();
  route = std::make_shared<CyclingRoute>();
  attempts = 0;
  Game& cycling = Make();
  engine::LogCapture cycled;
  Run(cycling, FailingLoad(2));
  std::vector<std::string> switches;
  for (const auto& crumb : Crumbs(cycled))
    if (crumb.rfind("cdn_provider_switch", 0) == 0) switches.push_back(crumb);
  EXPECT_THAT(switches, ElementsAre("cdn_provider_switch EngineCloud", "cdn_provider_switch 2"));
}

TEST_F(GameContentRetryTest, AFailingCatalogueCheckWarnsAndTheNextAttemptStillRuns) {
  ContentCatalogUpdates::Testing::SetCheck([]() -> engine::Task<std::optional<std::vector<std::string>>> {
    throw std::runtime_error("catalogue offline");
    co_return std::nullopt;
  });
  Game& game = Make();
  engine::LogCapture log;
  Run(game, FailingLoad(2));
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(log.Count("[Game] 'addressables_test_content' catalog refresh failed: catalogue offline"), 2u);
}

// After a run of silent failures the next attempt waits for the player's go-ahead; the silent retries
// then start over.
TEST_F(GameContentRetryTest, ARunOfFailuresWaitsForTheRetryPromptBeforeTheNextAttempt) {
  Game& game = Make();
  const int failures = Game::SilentContentAttemptsBeforePrompt;
  const double seconds = Run(game, FailingLoad(failures));
  EXPECT_EQ(attempts, failures + 1);
  // Each failure waits the retry delay; the last of the run also waits for the prompt.
  EXPECT_GE(seconds, failures * Game::ContentRetryDelay.TotalSeconds() + 2.0);
}


// With the stage guard, the run of silent failures ends in its retry prompt; once confirmed the silent
// attempts go on.
TEST_F(GameContentRetryTest, TheRetryPromptIsTheGuardsAfterARunOfFailures) {
  guard = std::make_shared<game_test::FramesGuard>();
  Game& game = Make();
  Run(game, FailingLoad(Game::SilentContentAttemptsBeforePrompt + 2));
  EXPECT_EQ(guard->prompts, 1);
  EXPECT_EQ(attempts, Game::SilentContentAttemptsBeforePrompt + 3);
  EXPECT_EQ(guard->stage, kStage);
}

}  // namespace game_content_retry_tests

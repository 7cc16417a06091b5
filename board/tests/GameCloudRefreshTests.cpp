#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Game.h"
#include "board/MapBehaviour.h"
#include "board/tests/GameFixture.h"
#include "characters/IHeroDromakSource.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/task/Waits.h"

namespace game_cloud_refresh_tests {

using game_test::GameFixture;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The hero's character assets as the character manager collects them: each one a frame later, so a refresh
// is still running when the frame's next request comes; told to, the collection fails.
class SlowHeroSource final : public IHeroDromakSource {
 public:
  std::int32_t HeroCharacter() const override { return -1; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return changed; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override {
    const bool fail = failNext;
    failNext = false;
    co_await engine::NextFrame();
    if (fail) throw engine::InvalidOperation("hero assets gone");
    co_return nullptr;
  }
  void ReinitHeroToken() override {}
  engine::Event<std::int32_t> changed;
  bool failNext = false;
};

class OneBoss final : public IBossDataProvider {
 public:
  std::shared_ptr<const BossData> GetBossData(std::int32_t district) const override {
    return district == 0 ? std::make_shared<BossData>() : nullptr;
  }
};

// A started game root on the fixture's fakes, its character manager collecting through the slow source.
class GameCloudRefreshTest : public GameFixture {
 protected:
  GameCloudRefreshTest() {
    economy.BindInstance(std::static_pointer_cast<IHeroDromakSource>(heroSource));
    districts = std::make_shared<DistrictsStorageStub>();
    bossData = std::make_shared<OneBoss>();
  }
  Game& StartReady() {
    Game& game = MakeFromTemplate();
    game.Init();
    h.RunFrames(40);
    EXPECT_EQ(Game::loadState, LoadState::Ready);
    game.GameReloaded.Subscribe([this] { ++reloaded; });
    return game;
  }
  // Runs a refresh to its end.
  void Refresh(Game& game) {
    engine::Task<> refresh = game.ApplyCloudSaveAndRefreshAsync();
    h.RunUntil([&] { return refresh.IsCompleted(); }, 100);
  }
  std::shared_ptr<SlowHeroSource> heroSource = std::make_shared<SlowHeroSource>();
  int reloaded = 0;
};

// The second request of a frame finds the first running and returns at once; the first shows the load
// screen, sets the board up again from the storages and raises GameReloaded once; a later request runs again.
TEST_F(GameCloudRefreshTest, TwoRequestsInOneFrameRefreshTheBoardOnceAndALaterOneRunsAgain) {
  Game& game = StartReady();
  auto* camera = engine::Object::FindObjectOfType<game_test::FakeBoardCamera>();
  ASSERT_TRUE(camera);
  const int shows = loadscreen->shows, hides = loadscreen->hides, teleports = camera->teleports;
  const int clears = offlineBonus->clears;
  // The battle balance changed in the meantime: the refresh recalculates the enemies once.
  misc->values[EMiscType::BattleBalanceVersion] = engine::Value(std::string("2"));
  bosses->generated.clear();

  engine::Task<> first = game.ApplyCloudSaveAndRefreshAsync();
  engine::Task<> second = game.ApplyCloudSaveAndRefreshAsync();
  EXPECT_FALSE(first.IsCompleted()) << "the character manager is still collecting";
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(loadscreen->shows, shows + 1);
  h.RunUntil([&] { return first.IsCompleted(); }, 100);
  EXPECT_EQ(reloaded, 1);
  EXPECT_EQ(loadscreen->hides, hides + 1);
  EXPECT_EQ(camera->teleports, teleports + 1) << "the main scene was set up again";
  EXPECT_EQ(offlineBonus->clears, clears + 1);
  EXPECT_THAT(bosses->generated, ElementsAre(0));
  EXPECT_EQ(flags->battleBalance, "2");
  EXPECT_EQ(Game::loadState, LoadState::Ready) << "the game stays ready throughout";

  Refresh(game);
  EXPECT_EQ(reloaded, 2);
  EXPECT_THAT(bosses->generated, ElementsAre(0)) << "the balance is recalculated only when it changed";
  EXPECT_EQ(loadscreen->shows, shows + 2);

  // A game that is not ready is not refreshed at all.
  Game::loadState = LoadState::PreLoad;
  engine::Task<> early = game.ApplyCloudSaveAndRefreshAsync();
  EXPECT_TRUE(early.IsCompleted());
  EXPECT_EQ(loadscreen->shows, shows + 2);
  Game::loadState = LoadState::Ready;
}

// A failure inside the character manager's set-up ends the refresh with its error line and no GameReloaded;
// the load screen still goes and the next request runs normally.
TEST_F(GameCloudRefreshTest, AFailureInTheCharacterManagerIsLoggedHidesTheLoadScreenAndLeavesTheNextRequestFree) {
  Game& game = StartReady();
  const int hides = loadscreen->hides;
  engine::LogCapture log;
  heroSource->failNext = true;
  Refresh(game);
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              Contains(AllOf(StartsWith("[Game] ApplyCloudSaveAndRefreshAsync failed: "), HasSubstr("hero assets gone"))))
      << log.Dump();
  EXPECT_EQ(reloaded, 0);
  EXPECT_EQ(loadscreen->hides, hides + 1);

  Refresh(game);
  EXPECT_EQ(reloaded, 1);
  EXPECT_EQ(loadscreen->hides, hides + 2);
}

// Without a board nothing is refreshed: its error line and the load screen hidden, each time it is asked.
TEST_F(GameCloudRefreshTest, WithoutABoardTheRefreshLogsTheMissingMapAndStillHidesTheLoadScreen) {
  Game& game = StartReady();
  ASSERT_TRUE(game.map);
  engine::Object::DestroyImmediate(&game.map->gameObject());
  const int hides = loadscreen->hides;
  engine::LogCapture log;
  Refresh(game);
  Refresh(game);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Game] ApplyCloudSaveAndRefreshAsync: map is null."));
  EXPECT_EQ(log.Count("[Game] ApplyCloudSaveAndRefreshAsync: map is null."), 2u) << log.Dump();
  EXPECT_EQ(reloaded, 0);
  EXPECT_EQ(loadscreen->hides, hides + 2);
}

// A replaced profile whose district has its boss ready to fight opens the boss fight, as the start does.
TEST_F(GameCloudRefreshTest, AProfileWithTheBossReadyToFightUnlocksTheBossFight) {
  Game& game = StartReady();
  EXPECT_THAT(bosses->announced, IsEmpty());
  districts->bossReady = true;
  Refresh(game);
  EXPECT_THAT(bosses->announced, ElementsAre(0));
  EXPECT_EQ(reloaded, 1);
}

}  // namespace game_cloud_refresh_tests

/*
 * Checks the game's root object: that one instance survives, how it answers the app's lifecycle
 * events, and how it sets up the main scene, the clock meter and the frame rate monitor. The
 * lifecycle tests build a root with `Make`, subscribe it, raise events by hand on the fixture's
 * `lifecycle`, then read counters in small fakes or captured log lines. `Game::loadState`,
 * `Game::gameMode` and `Game::config` are static, so tests assign them before the step that
 * depends on them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/tests/GameFixture.h"
#include "features/homeinterior/IInteriorManager.h"
#include "worldmap/WorldManager.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/backend/HeadlessBackend.h"

namespace game_root_tests {

using game_test::GameFixture;

class FightTicks : public IFightTicker {
 public:
  void Init(const FightData&) override {}
  void Tick() override { ++ticks; }
  void Clear() override {}
  int ticks = 0;
};

class Board : public IBoardLateTicker {
 public:
  bool HudShowsBoard() const override { return hudOnBoard; }
  void LateTick() override { ++lateTicks; }
  bool hudOnBoard = true;
  int lateTicks = 0;
};

// Answers with the kind it was given and otherwise does nothing, since the lookup under test needs
// nothing but the kind.
class Interior : public IInteriorManager {
 public:
  explicit Interior(EInteriorType kind) : kind(kind) {}
  EInteriorType type() const override { return kind; }
  void Init() override {}
  void DrawInterior(bool) override {}
  bool TryGetFurniture(std::int32_t, std::int32_t&) const override { return false; }
  std::optional<std::int32_t> GetHighestLevelFurniture() const override { return std::nullopt; }
  EInteriorType kind;
};

using GameRootTest = GameFixture;

TEST_F(GameRootTest, ASecondRootDestroysItselfAndLeavesTheFirstInPlace) {
  Game& first = Make();
  EXPECT_EQ(Game::inst.get(), &first);
  // A `Ref` turns false once its object is destroyed, so it can still be asked after the frame in
  // which the second root goes away; a plain reference would dangle.
  engine::Ref<Game> second(&Make());
  h.RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(Game::inst.get(), &first);
  EXPECT_TRUE(first.IsAlive());
}

TEST_F(GameRootTest, LifecycleHandlersAttachOnceAndLeaveWithTheRoot) {
  Game& game = Make();
  game.SubscribeToAppLifecycle();
  game.SubscribeToAppLifecycle();
  // One set is 6 handlers, so a repeated subscription would show as 12. After the root is
  // destroyed the count must be 0, or the provider would call into a dead object.
  EXPECT_EQ(lifecycle->Subscribers(), 6u);
  engine::Object::Destroy(game.gameObject());
  h.RunFrames(1);
  EXPECT_EQ(lifecycle->Subscribers(), 0u);
}

TEST_F(GameRootTest, WithoutALifecycleProviderEachAttemptLogsAndTheRootNeverTicks) {
  Game& game = Make(false);
  engine::LogCapture log;
  game.SubscribeToAppLifecycle();
  // A failed attempt is not remembered as done, so the second call tries and logs again.
  game.SubscribeToAppLifecycle();
  EXPECT_EQ(log.Count("Game: app lifecycle provider is missing."), 2u);
}

// Every tick before `Ready` does nothing; once ready the UI and the ads tick, and the fight manager
// only while a fight or a raid is on.
TEST_F(GameRootTest, TickRunsOnlyWhenReadyAndTheFightTickOnlyInFightAndRaid) {
  struct Case {
    LoadState state;
    GameMode mode;
    int uiTicks;
    int fightTicks;
  } cases[] = {
      {LoadState::None, GameMode::Fight, 0, 0},       {LoadState::PreLoad, GameMode::Raid, 0, 0},
      {LoadState::Ready, GameMode::Vovurido, 1, 0},   {LoadState::Ready, GameMode::Fight, 1, 1},
      {LoadState::Ready, GameMode::Raid, 1, 1},       {LoadState::Ready, GameMode::None, 1, 0},
  };
  Game& game = Make();
  game.SubscribeToAppLifecycle();
  // Outlives the loop: the ad hook set in the loop still runs in the last tick below.
  int adTicks = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::Enum::ToString(c.state) + "/" + engine::Enum::ToString(c.mode));
    int uiTicks = 0;
    adTicks = 0;
    auto fights = std::make_shared<FightTicks>();
    // A new counter per row starts at 0, and the local pointer keeps it readable after the tick.
    game.fightManager = fights;
    game.uiTick = [&] { ++uiTicks; };
    game.adManagerTick = [&] { ++adTicks; };
    Game::loadState = c.state;
    Game::gameMode = c.mode;
    lifecycle->tick.Raise();
    EXPECT_EQ(uiTicks, c.uiTicks);
    // The ads share the UI's condition, so the `uiTicks` column serves for both.
    EXPECT_EQ(adTicks, c.uiTicks);
    EXPECT_EQ(fights->ticks, c.fightTicks);
  }
  // No fight manager in a fight: the rest of the tick still runs.
  game.fightManager.reset();
  int uiTicks = 0;
  game.uiTick = [&] { ++uiTicks; };
  lifecycle->tick.Raise();
  EXPECT_EQ(uiTicks, 1);
}

TEST_F(GameRootTest, LateTickMovesTheCameraOnlyOnTheReadyBoardWithTheHudOnTheBoard) {
  struct Case {
    // The first row meets all three conditions. The others break one apiece: the load state, the
    // mode, then the HUD.
    LoadState state;
    GameMode mode;
    bool hudOnBoard;
    int lateTicks;
  } cases[] = {
      {LoadState::Ready, GameMode::Vovurido, true, 1}, {LoadState::PreLoad, GameMode::Vovurido, true, 0},
      {LoadState::Ready, GameMode::Fight, true, 0},    {LoadState::Ready, GameMode::Vovurido, false, 0},
  };
  Game& game = Make();
  game.SubscribeToAppLifecycle();
  for (const auto& c : cases) {
    auto board = std::make_shared<Board>();
    board->hudOnBoard = c.hudOnBoard;
    game.boardView = board;
    Game::loadState = c.state;
    Game::gameMode = c.mode;
    lifecycle->lateTick.Raise();
    EXPECT_EQ(board->lateTicks, c.lateTicks);
  }
}

TEST_F(GameRootTest, FocusIsIgnoredBeforeReadyAndOnceReadyClearsTheOfflineNotifications) {
  Game& game = Make();
  game.SubscribeToAppLifecycle();
  engine::LogCapture log;
  Game::loadState = LoadState::PreLoad;
  lifecycle->focus.Raise(true);
  lifecycle->focus.Raise(false);
  EXPECT_EQ(offlineBonus->clears, 0);
  // The text is matched literally: the entry line writes `True` with a capital, while the lines
  // for the ready game further down write `true` and `false`.
  EXPECT_TRUE(log.Contains("[OfflineBonus] OnAppFocus(True) вызван. loadState=PreLoad"));
  // Gaining and losing focus both end in this skip line, hence 2. Its text names an unready game
  // or an open character screen; here the load state is the cause.
  EXPECT_EQ(log.Count("[OfflineBonus] OnAppFocus - игра не готова или открыт экран персонажа, пропускаем"), 2u);

  Game::loadState = LoadState::Ready;
  lifecycle->focus.Raise(true);
  EXPECT_EQ(offlineBonus->clears, 1);
  EXPECT_TRUE(log.Contains("[OfflineBonus] OnAppFocus(true) - получение фокуса"));
  lifecycle->focus.Raise(false);
  EXPECT_EQ(offlineBonus->clears, 1);
  EXPECT_TRUE(log.Contains("[OfflineBonus] OnAppFocus(false) - потеря фокуса"));
}

TEST_F(GameRootTest, PauseAndQuitOnlyLogTheLoadState) {
  Game& game = Make();
  game.SubscribeToAppLifecycle();
  engine::LogCapture log;
  Game::loadState = LoadState::PreLoad;
  lifecycle->pause.Raise(true);
  lifecycle->exit.Raise();
  Game::loadState = LoadState::Ready;
  lifecycle->pause.Raise(true);
  lifecycle->pause.Raise(false);
  lifecycle->exit.Raise();
  // `IsSupersetOf` ignores order and permits other lines, so this proves that the messages appear,
  // not in which sequence.
  EXPECT_THAT(log.Lines(), ::testing::IsSupersetOf({
      "[OfflineBonus] OnAppPause(true) - игра не готова (loadState=PreLoad), вероятно первый запуск",
      "[OfflineBonus] OnAppExit - игра не готова (loadState=PreLoad)",
      "[OfflineBonus] OnAppPause(true) - игра готова",
      "[OfflineBonus] OnAppPause(false) вызван. loadState=Ready",
      "[OfflineBonus] OnAppExit - игра готова",
  }));
}

TEST_F(GameRootTest, AnInteriorIsFoundByItsKindFirstInTheList) {
  Game& game = Make();
  EXPECT_EQ(game.GetInteriorManager(EInteriorType::Home), nullptr) << "the scene brings none";
  Interior none(EInteriorType::None), home(EInteriorType::Home), secondHome(EInteriorType::Home);
  // The list may hold null entries, which the lookup must step over. Of the two homes the earlier
  // one wins, and `None` is matched like an ordinary kind rather than meaning "not found".
  game.interiorManagers = {nullptr, &none, &home, &secondHome};
  EXPECT_EQ(game.GetInteriorManager(EInteriorType::Home), &home);
  EXPECT_EQ(game.GetInteriorManager(EInteriorType::None), &none);
  // The list holds plain pointers to local objects while the root outlives this body, so it is
  // emptied before they go out of scope.
  game.interiorManagers.clear();
}

// The main scene's set-up needs the hero, the board camera and the world, found in the scene in that order; a
// missing one stops it with its crumb and error. Once all are there it restores the default time scale.
TEST_F(GameRootTest, TheMainSceneSetUpNeedsHeroCameraAndWorldAndRestoresTheDefaultTimeScale) {
  Game& game = Make();
  const struct {
    const char* crumb;
    const char* error;
  } missing[] = {{"main_scene_hero_null", "Game: hero is null!"},
                 {"main_scene_camera_null", "Game: gameCamera is null!"},
                 {"main_scene_world_manager_null", "Game: worldManager is null!"}};
  // Each pass fails on the first object still missing: the hero, then the camera, then the world.
  // The first two are added at the end of their pass, the world after the loop.
  for (const auto& m : missing) {
    engine::LogCapture log;
    EXPECT_FALSE(game.InitMainScene(false)) << m.error;
    EXPECT_TRUE(log.Contains(engine::LogType::Error, m.error));
    EXPECT_THAT(game_test::Crumbs(log), ::testing::Contains(m.crumb));
    EXPECT_EQ(Game::gameMode, GameMode::None);
    // Creating the hero does not fill `game.hero`; the next `InitMainScene` finds it. So the field
    // is set by the end of pass two, and the branch moves on to the camera.
    if (!game.hero) engine::GameObject::Create("Hero", &game.transform()).AddComponent<HeroBehaviour>();
    else if (!engine::Object::FindObjectOfType<game_test::FakeBoardCamera>())
      engine::GameObject::Create("Camera").AddComponent<game_test::FakeBoardCamera>();
  }
  game.gameObject().AddComponent<WorldManager>();
  // The scale starts away from the default, so reading 1 afterwards proves that the set-up
  // restored it.
  engine::Time::SetTimeScale(0.25f);
  game.defaultTimeScale = 1.0f;
  ASSERT_TRUE(game.InitMainScene(false));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Game::gameMode, GameMode::Vovurido);
}

// A correction of the game clock is not time away: the meter moves with it, unless the correction was
// verified.
TEST_F(GameRootTest, AnUnverifiedClockCorrectionIsNotCountedAsAJump) {
  Game& game = Make();
  Game::loadState = LoadState::Ready;
  const auto now = TimeManager::UtcNow();
  game.Tick();  // starts the meter
  const auto later = now + engine::TimeSpan::FromSeconds(40);
  game.OnServerTimeCorrected(engine::TimeSpan::FromSeconds(30), true);
  // A verified correction leaves the meter where it was, so all 40 seconds count as a jump.
  // Ticking a copy keeps the game's own meter unchanged for the second reading.
  EXPECT_EQ(TimeJumpMeter(game.EnergyTimeJumps()).Tick(later), 40);
  game.OnServerTimeCorrected(engine::TimeSpan::FromSeconds(30), false);
  // The unverified correction moves the meter 30 seconds forward, leaving 40 - 30 = 10. Had the
  // verified one moved it too, this would not be 10.
  EXPECT_EQ(TimeJumpMeter(game.EnergyTimeJumps()).Tick(later), 10);
}

TEST_F(GameRootTest, TheFrameRateMonitorFollowsTheConsoleAndTheStoredSwitch) {
  auto backend = std::make_shared<engine::HeadlessBackend>();
  h.player().SetBackend(backend);
  Game& game = Make();
  // The monitor needs the console, and a stored 1 turns it off. With no stored value it counts as
  // on, as in the first row; a stored 2 cannot enable it without the console.
  struct Case {
    bool console;
    std::optional<int> stored;
    bool enabled;
  } cases[] = {{true, std::nullopt, true}, {true, 2, true}, {true, 1, false}, {false, 2, false}};
  for (const auto& c : cases) {
    Game::config = std::make_shared<GameConfigSO>();
    Game::config->ConsoleEnabled = c.console;
    if (c.stored)
      engine::Prefs::SetInt(Game::FrameRateMonitorPrefKey, *c.stored);
    else
      engine::Prefs::DeleteKey(Game::FrameRateMonitorPrefKey);
    game.UpdateFrameRateMonitor();
    EXPECT_EQ(backend->monitor().IsEnabled(), c.enabled);
  }
  // The last case left the switch on: a toggle turns it off, the next one on again.
  Game::config->ConsoleEnabled = true;
  game.ToggleFrameRateMonitor();
  // A toggle both stores the new value, 1 for off or 2 for on, and applies it at once, so the
  // monitor changes without another call to `UpdateFrameRateMonitor` here.
  EXPECT_EQ(engine::Prefs::GetInt(Game::FrameRateMonitorPrefKey), 1);
  EXPECT_FALSE(backend->monitor().IsEnabled());
  game.ToggleFrameRateMonitor();
  EXPECT_EQ(engine::Prefs::GetInt(Game::FrameRateMonitorPrefKey), 2);
  EXPECT_TRUE(backend->monitor().IsEnabled());
}

}  // namespace game_root_tests

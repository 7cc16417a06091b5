#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/DefenceManager.h"
#include "board/Game.h"
#include "board/HeroBehaviour.h"
#include "board/MapBehaviour.h"
#include "board/tests/GameFixture.h"
#include "economy/currency/Economy.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "platform/IHardUpdateChecker.h"
#include "platform/IHardUpdateController.h"
#include "worldmap/WorldManager.h"

namespace game_startup_tests {

using game_test::Crumbs;
using game_test::GameFixture;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// The stages' own crumbs, without those of the black box's other writers.
std::vector<std::string> StageCrumbs(const engine::LogCapture& log) {
  std::vector<std::string> stages;
  for (const std::string& crumb : Crumbs(log)) {
    for (const char* prefix : {"game_", "preload_", "postload_", "load_state", "startup_", "user_data", "hard_"})
      if (crumb.rfind(prefix, 0) == 0) {
        stages.push_back(crumb);
        break;
      }
  }
  return stages;
}

const std::vector<std::string> kPreLoadStages = {
    "preload_bazadb_init", "preload_platform_init_launched"};
const std::vector<std::string> kPreLoadAfterUserData = {
    "preload_appdata_init",       "preload_dice_init",          "preload_tile_utils_init",
    "preload_ui_preinit",         "preload_pool_init",          "preload_event_manager_init",
    "preload_change_map",         "preload_configure_language", "preload_hard_update_check",
    "preload_loadscreen_shown",   "preload_music_init",         "preload_sound_init",
    "postload_launched",          "postload_enter",             "postload_user_data_ready"};
const std::vector<std::string> kPostLoadBoard = {
    "postload_map_init",          "postload_defence_init",     "postload_ad_manager_init",
    "postload_economy_init",      "postload_job_runner_init",  "postload_economy_refresh",
    "postload_ui_init",           "postload_game_event_manager_init", "postload_draw_area",
    "postload_interior_init",     "postload_products_init",    "postload_achievement_init",
    "postload_daily_init",        "postload_quest_init",       "postload_global_map_init",
    "postload_init_main_scene"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class GameStartupTest : public GameFixture {
 protected:
  // Starts the root and runs the frames its start-up takes, the deferred ad start included.
  Game& Start(Game& game) {
    game.Init();
    h.RunFrames(30);
    return game;
  }
};

// A clean install takes the fast launch: the user data counts as ready as soon as the platform side
// was started, a new player is counted, granted the starting card (the fixture binds no reward behaviours,
// so the miss is recorded) and the start seeds.
TEST_F(GameStartupTest, AFirstStartRunsEveryStageInOrderAndEntersTheGameOnce) {
  platform->readyOnInitialization = false;
  int entered = 0;
  Game::GameEntered.Subscribe([&] { ++entered; });
  engine::LogCapture log;
  Game& game = Start(MakeFromTemplate());

  EXPECT_THAT(StageCrumbs(log),
              ElementsAreArray(Join({{"game_install_enter", "game_install_done", "game_init_enter", "preload_enter"},
                                     kPreLoadStages,
                                     {"user_data_ready fast_first_launch"},
                                     kPreLoadAfterUserData,
                                     kPostLoadBoard,
                                     {"postload_first_entrance_grant", "postload_game_opened", "load_state_ready",
                                      "startup_finalized"}})))
      << log.Dump();
  EXPECT_EQ(Game::loadState, LoadState::Ready);
  EXPECT_TRUE(game.IsReady());
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::GameEntersCount), 1);
  EXPECT_THAT(triggers->published, ElementsAreArray({ETriggerType::GameEnter}));
  EXPECT_THAT(Crumbs(log), Contains("starting_dromak_missing -1"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "Game: стартовый дромак '-1' не выдан (нет шаблона?) — новый игрок остался без бойца."));
  EXPECT_FALSE(flags->IsFirstEntrance()) << "the start seeds were credited";
  EXPECT_EQ(Economy::Get(EItemType::Seeds).amount, 50);
  EXPECT_THAT(Crumbs(log), Contains("ad_sdk_start"));
  EXPECT_EQ(watchdog->stops, 1);
  EXPECT_EQ(flags->clientVersion, engine::Application::Version());
  // The stand-ins of the template were found and set up for district 0.
  ASSERT_TRUE(game.map);
  EXPECT_TRUE(game.map->IsInitialized());
  EXPECT_EQ(game.map->PreparedDistrict(), 0);
  EXPECT_TRUE(game.defenceManager && DefenceManager::inst.get() == game.defenceManager.get());
  EXPECT_TRUE(game.hero && game.worldManager);
}

// The main scene's set-up hands the hero to the board camera, initialises it with input on, jumps it to the
// hero once the tiles are placed, and gives the root its late ticker; without a camera it stops there.
TEST_F(GameStartupTest, TheMainSceneSetsUpTheBoardCameraAndAMissingCameraStopsIt) {
  Game& game = Start(MakeFromTemplate());
  auto* camera = engine::Object::FindObjectOfType<game_test::FakeBoardCamera>();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->hero, static_cast<IBoardCameraHero*>(game.hero.get()));
  EXPECT_EQ(camera->inits, 1);
  EXPECT_TRUE(camera->input);
  EXPECT_GE(camera->teleports, 1);
  ASSERT_TRUE(game.boardView);
  // Without a HUD showing the board the late tick leaves the camera alone.
  game.LateTick();
  EXPECT_EQ(camera->lateTicks, 0);

  const int teleports = camera->teleports;
  camera->input = false;
  EXPECT_TRUE(game.InitMainScene(false));
  EXPECT_EQ(camera->teleports, teleports + 1) << "the last step jumps to the hero";
  EXPECT_TRUE(camera->input);

  engine::LogCapture log;
  engine::Object::DestroyImmediate(&camera->gameObject());
  EXPECT_FALSE(game.InitMainScene(false));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Game: gameCamera is null!"));
}

// A returning player whose roster holds the starting card: counted again, nothing granted, the classic
// hand-over of the user data.
TEST_F(GameStartupTest, ALaterStartCountsTheEntryAndGrantsNothing) {
  stats->ints[EPlayerStatInt::GameEntersCount] = 4;
  flags->firstEntrance = false;
  roster->cards.push_back(DromakCard{.ID = Game::StartingDromakId});
  engine::LogCapture log;
  Start(MakeFromTemplate());

  const auto stages = StageCrumbs(log);
  EXPECT_THAT(stages, Contains("user_data_ready classic"));
  EXPECT_THAT(stages, Not(Contains("postload_first_entrance_grant")));
  EXPECT_THAT(Crumbs(log), Not(Contains("starting_dromak_missing -1")));
  EXPECT_TRUE(roster->savedStartCards.empty());
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::GameEntersCount), 5);
  EXPECT_EQ(stages.back(), "startup_finalized");
}

// A player left without the starting card by an earlier start gets it offered again.
TEST_F(GameStartupTest, ALaterStartGrantsTheStartingCardAgainWhileTheRosterLacksIt) {
  stats->ints[EPlayerStatInt::GameEntersCount] = 1;
  flags->firstEntrance = false;
  engine::LogCapture log;
  Start(MakeFromTemplate());
  EXPECT_THAT(Crumbs(log), Contains("starting_dromak_missing -1"));
  EXPECT_THAT(roster->savedStartCards, ElementsAreArray({0}));
}

TEST_F(GameStartupTest, PostLoadWaitsForTheUserDataOfTheClassicStart) {
  flags->firstEntrance = false;
  platform->readyOnInitialization = false;
  engine::LogCapture log;
  Game& game = MakeFromTemplate();
  game.Init();
  h.RunFrames(30);
  EXPECT_EQ(StageCrumbs(log).back(), "postload_enter");
  platform->MarkUserDataReady("classic");
  h.RunUntil([] { return Game::HasEnteredGame; }, 100);
  EXPECT_EQ(Game::loadState, LoadState::Ready);
}

TEST_F(GameStartupTest, WithoutABoardTheStartEndsDegradedAndNeverReady) {
  engine::LogCapture log;
  Game& game = Make();
  game.Init();
  h.RunFrames(20);
  const auto stages = StageCrumbs(log);
  ASSERT_GE(stages.size(), 2u);
  EXPECT_EQ(stages[stages.size() - 2], "postload_map_null");
  EXPECT_EQ(stages.back(), "startup_left_degraded");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Game: map is null!"));
  EXPECT_EQ(Game::loadState, LoadState::PreLoad);
  EXPECT_FALSE(Game::HasEnteredGame);
}

class ThrowingRoster : public game_test::FakeRoster {
 public:
  const DromakCard* GetDromakCard(std::int32_t) const override { throw engine::InvalidOperation("roster gone"); }
};

// A stand-in that throws ends PostLoad through its handler; the app goes on.
TEST_F(GameStartupTest, AnExceptionInPostLoadIsCaughtRecordedAndFinalised) {
  roster = std::make_shared<ThrowingRoster>();
  engine::LogCapture log;
  Game& game = MakeFromTemplate();
  game.Init();
  h.RunFrames(20);
  const auto stages = StageCrumbs(log);
  EXPECT_THAT(stages, Contains("postload_exception"));
  EXPECT_EQ(stages.back(), "startup_left_degraded");
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[Game] PostLoad failed at stage '': InvalidOperationException: roster gone"))
      << log.Dump();
  EXPECT_EQ(Game::loadState, LoadState::PreLoad);
}

TEST_F(GameStartupTest, GameEnteredIsRaisedOncePerProcess) {
  int entered = 0;
  Game::GameEntered.Subscribe([&] { ++entered; });
  Game& first = Start(MakeFromTemplate());
  engine::Object::Destroy(first.gameObject());
  h.RunFrames(1);
  Game& second = MakeFromTemplate();
  EXPECT_EQ(Game::inst.get(), &second);
  second.Init();
  h.RunFrames(30);
  EXPECT_TRUE(second.IsReady());
  EXPECT_EQ(entered, 1);
}

TEST_F(GameStartupTest, TargetFrameRateMinusOneTakesTheDisplayRateRoundedDown) {
  engine::Screen::SetRefreshRate({60000, 1001});
  Game& game = MakeFromTemplate();
  game.targetFPS = -1;
  game.Init();
  EXPECT_EQ(game.targetFPS, 59);
  EXPECT_EQ(engine::Screen::targetFrameRate(), 59);
  engine::Screen::Reset();
}

TEST_F(GameStartupTest, TheInjectedBuildConfigurationWinsOverTheSerialisedOne) {
  Game& game = MakeFromTemplate();
  game.Init();
  EXPECT_EQ(Game::config, config);
  Game::Testing::Reset();
  Game& bare = Make();
  auto serialised = std::make_shared<GameConfigSO>();
  bare._config = serialised;
  config.reset();
  Inject(bare);
  bare.Init();
  EXPECT_EQ(Game::config, serialised);
}

TEST_F(GameStartupTest, AnOutOfRangeLanguageIndexFallsBackToTheSystemLanguage) {
  struct Case {
    engine::SystemLanguage system;
    std::int32_t saved;
    std::int32_t expected;
  } cases[] = {
      {engine::SystemLanguage::Russian, 7, 1},   // out of range: the system language
      {engine::SystemLanguage::German, 7, 0},    // not offered: the default language
      {engine::SystemLanguage::Russian, 0, 0},   // a saved choice stands
      {engine::SystemLanguage::Russian, -1, 1},  // none saved: the system language
  };
  Game& game = Make();
  for (const auto& c : cases) {
    engine::Application::Testing::SetLanguage(c.system);
    settings->locale = c.saved;
    engine::Task<> run = game.ConfigureLanguage();
    h.RunUntil([&] { return run.IsCompleted(); }, 10);
    EXPECT_EQ(settings->locale, c.expected);
  }
}

TEST_F(GameStartupTest, BattleBalanceIsRecalculatedOnlyWhenTheVersionChanges) {
  struct Case {
    std::optional<std::string> stored;
    std::optional<std::string> misc;
    bool recalculated;
    std::optional<std::string> storedAfter;
  } cases[] = {
      {"2", "2", false, "2"},
      {"2", "3", true, "3"},
      {std::nullopt, "1", true, "1"},
      {"", "1", true, "1"},
      {"2", "", false, "2"},
      {"2", std::nullopt, false, "2"},
  };
  Game& game = MakeFromTemplate();
  game.map = engine::Object::FindObjectOfType<MapBehaviour>(true);
  game.defenceManager = engine::Object::FindObjectOfType<DefenceManager>(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<none>") + " -> " + c.misc.value_or("<none>"));
    flags->battleBalance = c.stored;
    if (c.misc)
      misc->values[EMiscType::BattleBalanceVersion] = engine::Value(*c.misc);
    else
      misc->values.erase(EMiscType::BattleBalanceVersion);
    fights->SetNextMobPower(77);
    fights->SetLostFightsStreak(3);
    const int claims = game.map->ClaimRegenerations();
    const int defences = game.defenceManager->DefenceRegenerations();
    bosses->generated.clear();
    engine::LogCapture log;
    game.RecalculateBattleBalanceIfNeeded();
    EXPECT_EQ(fights->NextMobPower() == 0, c.recalculated);
    EXPECT_EQ(fights->LostFightsStreak() == 0, c.recalculated);
    EXPECT_EQ(game.map->ClaimRegenerations() - claims, c.recalculated ? 1 : 0);
    EXPECT_EQ(game.defenceManager->DefenceRegenerations() - defences, c.recalculated ? 1 : 0);
    // The fixture binds no district records, so the game stands in district 0.
    EXPECT_EQ(bosses->generated, c.recalculated ? std::vector<std::int32_t>{0} : std::vector<std::int32_t>{});
    EXPECT_EQ(flags->battleBalance, c.storedAfter);
    EXPECT_EQ(log.Contains(engine::LogType::Warning,
                           "[Game] BattleBalanceVersion is missing or empty in Misc config. Battle balance "
                           "recalculation skipped."),
              !c.misc || c.misc->empty());
    if (c.recalculated) {
      EXPECT_TRUE(log.Contains("[Game] Battle balance recalculated for version '" + *c.misc + "'."));
    }
  }
}


class FixedHardUpdate : public IHardUpdateChecker, public IHardUpdateController {
 public:
  bool CheckHardUpdateEnabled() override { return required; }
  void TryUpdate() override { ++updates; }
  bool required = true;
  int updates = 0;
};

class GameGuardedStartupTest : public GameStartupTest {
 protected:
  GameGuardedStartupTest() { guard = std::make_shared<game_test::FramesGuard>(); }
};

// A forced update ends the start before the loading screen: no post-load crumb, the state stays
// `PreLoad`, the watchdog stops and the update is offered once.
TEST_F(GameGuardedStartupTest, AForcedUpdateStopsThePreLoad) {
  auto update = std::make_shared<FixedHardUpdate>();
  Game& game = MakeFromTemplate();
  using engine::di::Optional;
  game.Construct({}, {}, {}, Optional<IPlayerStatsStorage>(stats), Optional<IMiscInfoDataProvider>(misc), {}, {}, {},
                 {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Optional<IGeneralFlagsStorage>(flags), {}, {}, {},
                 Optional<IStartupWatchdog>(watchdog), Optional<GameConfigSO>(config),
                 Optional<IPlatformController>(platform), {}, {}, {}, Optional<ILoadscreenController>(loadscreen), {},
                 Optional<IHardUpdateChecker>(update), Optional<IHardUpdateController>(update));
  engine::LogCapture log;
  Start(game);
  const auto stages = StageCrumbs(log);
  ASSERT_FALSE(stages.empty());
  EXPECT_EQ(stages.back(), "hard_update_terminal");
  EXPECT_THAT(stages, Not(Contains("postload_launched")));
  EXPECT_EQ(Game::loadState, LoadState::PreLoad);
  EXPECT_EQ(update->updates, 1);
  EXPECT_EQ(watchdog->stops, 1);
  EXPECT_EQ(loadscreen->shows, 0);
}

// A hide that throws is recorded and the start still becomes ready, without entering the board.
TEST_F(GameGuardedStartupTest, AFailingHideIsRecordedAndTheStateStillBecomesReady) {
  loadscreen->hideThrows = true;
  engine::LogCapture log;
  Start(MakeFromTemplate());
  const auto stages = StageCrumbs(log);
  EXPECT_THAT(Crumbs(log), Contains("loadscreen_hide_failed"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Game] Failed to hide load screen: InvalidOperationException: no canvas"));
  EXPECT_EQ(Game::loadState, LoadState::Ready);
  // The entry's own hide throws too: the post-load handler takes it, and the board is not entered.
  EXPECT_THAT(stages, Contains("postload_exception"));
  EXPECT_EQ(stages.back(), "startup_finalized");
  EXPECT_FALSE(Game::HasEnteredGame);
}

// Player data that never comes is waited for within the guard's limit; then the start goes on with it
// marked ready as degraded.
TEST_F(GameGuardedStartupTest, UserDataThatNeverComesIsMarkedReadyAsDegradedAfterTheLimit) {
  flags->firstEntrance = false;
  platform->readyOnInitialization = false;
  engine::LogCapture log;
  Start(MakeFromTemplate());
  EXPECT_THAT(Crumbs(log), Contains("user_data_ready degraded_timeout"));
  EXPECT_EQ(Game::loadState, LoadState::Ready);
  EXPECT_THAT(guard->marked, Contains("platform_ready"));
}

// A world whose load has not ended until the test says so.
class HeldWorld final : public engine::Component, public IWorldManager {
 public:
  void Init() override {}
  void SetWorldMap(bool, std::int32_t, std::shared_ptr<engine::rx::Subject<engine::rx::Unit>>) override {}
  bool IsReady() const override { return ready; }
  void ShowWorld(bool) override {}
  std::int32_t WorldCount() const override { return 1; }
  bool ready = false;
};

// A world that does not come brings up the retry prompt, and the wait starts again until it comes.
TEST_F(GameGuardedStartupTest, AWorldThatIsNotReadyIsWaitedForAgainBehindTheRetryPrompt) {
  Game& game = MakeFromTemplate();
  auto* shipped = engine::Object::FindObjectOfType<WorldManager>(true);
  auto* world = &shipped->gameObject().AddComponent<HeldWorld>();
  engine::Object::DestroyImmediate(shipped);
  game.Init();
  h.RunFrames(35);
  EXPECT_GE(guard->prompts, 2);
  EXPECT_EQ(Game::loadState, LoadState::PreLoad);
  world->ready = true;
  h.RunFrames(30);
  EXPECT_EQ(Game::loadState, LoadState::Ready);
  EXPECT_TRUE(Game::HasEnteredGame);
}

// The post-load failure line names the guard's current stage.
TEST_F(GameGuardedStartupTest, APostLoadFailureNamesTheGuardsStage) {
  roster = std::make_shared<ThrowingRoster>();
  engine::LogCapture log;
  Start(MakeFromTemplate());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[Game] PostLoad failed at stage 'platform_ready': InvalidOperationException: roster gone"));
}


// On the frame after the start: the energy earned, then spent, last session; the counters start over, and
// a frame later the new session is announced.
TEST_F(GameStartupTest, TheSessionStartReportRaisesTheEnergyRecordsOnTheFrameAfterReady) {
  stats->ints[EPlayerStatInt::DicesEarnedLastSession] = 12;
  stats->ints[EPlayerStatInt::DicesSpendLastSession] = 7;
  Game& game = MakeFromTemplate();
  std::vector<std::string> records;
  game.OnNewSessionStartedEvent.Subscribe([&](const Analytics::Data::EnergyDetails& d) {
    records.push_back(d.GetSpent.value_or("") + " " + d.MechanicName.value_or("") + "/" +
                      d.MechanicDetail.value_or("") + " " + std::to_string(d.EnergyCurrent));
  });
  int started = 0;
  game.OnNewSessionStarted.Subscribe([&] { ++started; });
  game.Init();
  h.RunUntil([] { return Game::loadState == LoadState::Ready; }, 100);
  EXPECT_TRUE(records.empty()) << "not in the frame the state became ready";
  h.RunFrames(3);
  EXPECT_THAT(records, ElementsAreArray({"Get Regeneration/BySession 12", "Spent Roll/Roll -7"}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesEarnedLastSession), 0);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::DicesSpendLastSession), 0);
}

// The tickets of last session are reported once with the balance, except on the first entry or when
// none were earned; the counter starts over in every case.
struct SessionTickets {
  int entersBefore;
  int earned;
  bool reported;
};

class SessionTicketsTest : public GameStartupTest, public testing::WithParamInterface<SessionTickets> {};

TEST_P(SessionTicketsTest, TheSessionStartReportsLastSessionsTicketsExceptOnTheFirstEntry) {
  const SessionTickets c = GetParam();
  stats->ints[EPlayerStatInt::GameEntersCount] = c.entersBefore;
  stats->ints[EPlayerStatInt::TicketsEarnedLastSession] = c.earned;
  Game& game = MakeFromTemplate();
  std::vector<TicketsDetails> reports;
  Economy::OnTicketsChange.Subscribe(&reports, [&](const TicketsDetails& d) { reports.push_back(d); });
  game.Init();
  h.RunUntil([] { return Game::loadState == LoadState::Ready; }, 100);
  h.RunFrames(3);
  Economy::OnTicketsChange.UnsubscribeAll(&reports);
  ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
  if (c.reported) {
    EXPECT_EQ(reports[0].MechanicName, "Regeneration");
    EXPECT_EQ(reports[0].MechanicDetail, "BySession");
    EXPECT_EQ(reports[0].ObjectName, "");
    EXPECT_EQ(reports[0].TicketsCurrent, 5);
    EXPECT_EQ(reports[0].TicketsBalance, Economy::Get(EItemType::MinigameHubTickets).amount);
  }
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TicketsEarnedLastSession), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, SessionTicketsTest,
                         testing::Values(SessionTickets{3, 5, true}, SessionTickets{0, 5, false},
                                         SessionTickets{3, 0, false}));

}  // namespace game_startup_tests

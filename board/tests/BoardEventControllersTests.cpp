/*
 * Checks which analytics lines the event controllers send, and that they send none once disposed.
 * Each test builds its own BoardAnalyticsWorld, initialises controllers over its recording
 * dispatcher, raises game, quest or play events and compares the recorded lines with exact text.
 * The world has to come first, because its constructor boots the harness and creates the
 * components whose events the tests raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/analytics/BoardEventControllers.h"
#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/IQuestManager.h"
#include "goals/quests/QuestInfoData.h"
#include "platform/LevelUpAnalyticsEventController.h"
#include "tests/support/GameSessionEventsStub.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingAnalyticsDispatcher.h"

namespace board_event_controllers_tests {

using Lines = std::vector<std::string>;
using testing_support::GameSessionEventsStub;
using testing_support::RecordingAnalyticsDispatcher;
using testing_support::SwitchableGameLoadState;

// The quest manager's activation notice, raised by the test.
class QuestActivations final : public engine::Component, public IQuestManager {
 public:
  // The overrides up to the event accessor do nothing or answer none, leaving the activation event
  // as the only live part.
  void Init() override {}
  void WipeQuestsByMapId(std::int32_t) override {}
  void OnHeroStopped(MapTile*) override {}
  void RefreshKiosksQuestsGoals() override {}
  std::shared_ptr<Quest> FirstReachMapQuest(std::int32_t) const override { return nullptr; }
  std::optional<std::string> FirstQuestIdWithGoal(EEventTrackerType, std::optional<std::int32_t>) const override {
    return std::nullopt;
  }
  // Hands out the member's address, so Activate reaches whoever subscribed through the interface.
  engine::Event<const QuestInfoData&>* QuestActivatedEvent() override { return &activated; }

  void Activate(const std::string& id, EEventTrackerType goal) {
    EventTrackerInfo goalInfo;
    goalInfo.type = goal;
    const QuestInfoData quest(id, "0", {}, goalInfo, "", "", EQuestShortDescType{}, "", "", std::nullopt, "");
    activated.Raise(quest);
  }
  engine::Event<const QuestInfoData&> activated;
};

// The harness is declared first, so it is constructed before the other members and destroyed after
// them. The game and quests pointers refer to components on the "Game" object and own nothing.
struct BoardAnalyticsWorld {
  BoardAnalyticsWorld() {
    h.Boot();
    auto& data = scope.common->data;
    // Every figure differs from the others, so a line that mixes up two fields fails the
    // comparison.
    data.PlayerLevel = 3;
    data.AreaNum = 1;
    data.LapNum = 4;
    data.BalanceEnergy = 20;
    data.MinigameTickets = 2;
    data.Power = 900;
    data.BalanceAuthority = 15;
    data.BalanceSoft = 5000;
    data.BalanceHard = 8;
    data.Seeds = 60;
    auto& root = engine::GameObject::Create("Game");
    game = &root.AddComponent<GameSessionEventsStub>();
    quests = &root.AddComponent<QuestActivations>();
  }
  testing_support::Harness h;
  testing_support::AnalyticsCommonDataScope scope;
  GameSessionEventsStub* game = nullptr;
  QuestActivations* quests = nullptr;
  std::shared_ptr<RecordingAnalyticsDispatcher> dispatcher = std::make_shared<RecordingAnalyticsDispatcher>();
  std::shared_ptr<SwitchableGameLoadState> loadState = std::make_shared<SwitchableGameLoadState>(true);
};

// The subscription value is empty, so the block ends in "=" and the next field follows after one
// space.
const std::string kCommon = "LevelProfile=3 MapNum=1 LapNum=4 Subscription=";
// The names differ from the data fields: BalanceSoft's 5000 appears as RublesBalance and
// BalanceHard's 8 as UsdBalance.
const std::string kBalances =
    "EnergyBalance=20 TicketsBalance=2 PlayerPower=900 AuthorityBalance=15 RublesBalance=5000 UsdBalance=8 SeedsBalance=60";

TEST(BoardEventControllersTest, LapsSessionsAndLevelUpsCarryTheCommonThenTheBalanceBlock) {
  BoardAnalyticsWorld world;
  LapEventController laps(world.dispatcher, world.loadState);
  StatsSessionStartEventController sessions(world.dispatcher, world.loadState);
  // This controller takes the common data instead of the load state, and its event is raised on
  // that data.
  LevelUpAnalyticsEventController levels(world.dispatcher, world.scope.common);
  laps.Initialize();
  sessions.Initialize();
  levels.Initialize();
  world.game->lapCompleted.Raise();
  world.game->newSessionStarted.Raise();
  world.scope.common->levelChanged.Raise();
  // One line per event, in the order raised, so no controller may react to another's event.
  EXPECT_EQ(world.dispatcher->events, (Lines{"Lap " + kCommon + " " + kBalances,
                                             "StatsSessionStart " + kCommon + " " + kBalances,
                                             "LevelUp " + kCommon + " " + kBalances}));
  laps.Dispose();
  sessions.Dispose();
  levels.Dispose();
  // The same three events again: a controller still subscribed would lift the count above 3.
  world.game->lapCompleted.Raise();
  world.game->newSessionStarted.Raise();
  world.scope.common->levelChanged.Raise();
  EXPECT_EQ(world.dispatcher->events.size(), 3u) << "disposed controllers report nothing";
}

TEST(BoardEventControllersTest, TheMapStatusFollowsTheDistrictAndAReachQuestIsReportedOncePerRun) {
  BoardAnalyticsWorld world;
  MapEventController map(world.dispatcher, world.loadState);
  map.Initialize();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::optional<std::string> status;
  };
  // The steps share one controller and build on each other, so their order matters. Only the last
  // reach quest is remembered: Q_5 repeated is silent, Q_6 of another kind does not displace it,
  // and after Q_7 has been reported Q_5 is reported again.
  const std::vector<Step> steps = {
      {"a district reached", [] { MEvent::Trigger(PlayEvent_ReachMap{}); }, "StartThisMap"},
      {"a quest to reach a district", [&] { world.quests->Activate("Q_5", EEventTrackerType::ReachMap); }, "UnlockNextMap"},
      {"the same quest again in a row", [&] { world.quests->Activate("Q_5", EEventTrackerType::ReachMap); }, std::nullopt},
      {"another kind of quest leaves the last one", [&] { world.quests->Activate("Q_6", EEventTrackerType::WinBoss); },
       std::nullopt},
      {"still the same reach quest", [&] { world.quests->Activate("Q_5", EEventTrackerType::ReachMap); }, std::nullopt},
      {"another reach quest", [&] { world.quests->Activate("Q_7", EEventTrackerType::ReachMap); }, "UnlockNextMap"},
      {"the first one after it", [&] { world.quests->Activate("Q_5", EEventTrackerType::ReachMap); }, "UnlockNextMap"},
      {"a district change begins", [&] { world.game->mapChangingBegun.Raise(); }, "FinishThisMap"},
  };
  for (const Step& step : steps) {
    world.dispatcher->events.clear();
    step.act();
    const Lines expected = step.status ? Lines{"Map " + kCommon + " Status=" + *step.status + " " + kBalances} : Lines{};
    EXPECT_EQ(world.dispatcher->events, expected) << step.what;
  }
  map.Dispose();
  world.dispatcher->events.clear();
  MEvent::Trigger(PlayEvent_ReachMap{});
  // A fresh id, so the silence comes from Dispose and not from the rule against repeats.
  world.quests->Activate("Q_9", EEventTrackerType::ReachMap);
  world.game->mapChangingBegun.Raise();
  EXPECT_TRUE(world.dispatcher->events.empty());
}

// These lines carry no balance block; the player's strength is the 900 set in data.Power. A bought
// business is reported with the status buy and a conquered kiosk with fight.
TEST(BoardEventControllersTest, AcquisitionsReportThePlayersStrengthAndABusinessHasNoEnemy) {
  BoardAnalyticsWorld world;
  GetBusinessEventController business(world.dispatcher, world.loadState);
  business.Initialize();
  PlayEvent_BuyBusiness bought;
  bought.tileID = "B3";
  MEvent::Trigger(bought);
  PlayEvent_ConquereKiosk won;
  won.tileID = "T9";
  MEvent::Trigger(won);
  EXPECT_EQ(world.dispatcher->events,
            (Lines{"GetBusiness " + kCommon + " MechanicDetail=Business ObjectName=B3 PowerEnemy=0 PowerPlayer=900 Status=buy",
                   "GetBusiness " + kCommon + " MechanicDetail=Kiosk ObjectName=T9 PowerEnemy=0 PowerPlayer=900 Status=fight"}))
      << "a kiosk not on a board reports no enemy";
  business.Dispose();
  MEvent::Trigger(bought);
  EXPECT_EQ(world.dispatcher->events.size(), 2u);
}

}  // namespace board_event_controllers_tests

/*
 * The tests drive the game event manager over one small table of rows and check each result in up
 * to three places: the list of running lap events, the ids held by the save, and the journal of
 * shown starts and ends. Lap events run for a number of laps and are saved; once events only leave
 * a start in the journal. Random picks are seeded, or the expectations accept any row that could
 * be picked. The journal is emptied right before the step under test, so that an exact match shows
 * that step alone. The last two tests replace the saved model as a whole and check what is rebuilt
 * from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/GameEventManager.h"
#include "board/events/GameEventsModel.h"
#include "board/tests/EventsWorld.h"
#include "engine/LogCapture.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "goals/quests/IQuestManager.h"

namespace game_event_manager_tests {

using board_testing::EventsWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lap rows 1 (3 laps) and 2 (2 laps, bad); once rows 10 and 11; row 12 has no template, row 13 a refusing
// one, row 14 is weightless and out of the district, row 15 names no type.
constexpr const char* kRows = R"([
  {"Id":1,"Type":"Lap","Subtype":"Rec","MaxMapID":2,"Weight":1,"Duration":3,"Relation":2},
  {"Id":2,"Type":"Lap","Subtype":"Rec","MaxMapID":2,"Weight":1,"Duration":2,"Relation":1},
  {"Id":10,"Type":"Once","Subtype":"Rec","MaxMapID":2,"Weight":1},
  {"Id":11,"Type":"Once","Subtype":"Rec","MaxMapID":2,"Weight":3},
  {"Id":12,"Type":"Once","Subtype":"Missing","MaxMapID":2,"Weight":50},
  {"Id":13,"Type":"Once","Subtype":"Refusing","MaxMapID":2,"Weight":50},
  {"Id":14,"Type":"Once","Subtype":"Rec","MinMapID":5,"MaxMapID":6,"Weight":0},
  {"Id":15,"Type":"lap","Subtype":"Rec","MaxMapID":2,"Weight":50}])";

// The scene's quest manager, recording what the game root asks of it.
class RecordingQuests final : public engine::Component, public IQuestManager {
 public:
  void Init() override { calls.push_back("init"); }
  void WipeQuestsByMapId(std::int32_t id) override { calls.push_back("wipe " + std::to_string(id)); }
  void OnHeroStopped(MapTile*) override {}
  void RefreshKiosksQuestsGoals() override {}
  std::shared_ptr<Quest> FirstReachMapQuest(std::int32_t) const override { return nullptr; }
  std::optional<std::string> FirstQuestIdWithGoal(EEventTrackerType, std::optional<std::int32_t>) const override {
    return std::nullopt;
  }
  // Kept in call order, so a test can match both what was asked and in which sequence.
  std::vector<std::string> calls;
};

// Both templates are added before the manager's Init. "Missing" is deliberately not added, so row
// 12 has a subtype nobody answers for, while row 13 finds its template but is turned down by
// available = false.
class GameEventManagerTest : public EventsWorldTest {
 protected:
  GameEventManagerTest() : EventsWorldTest(kRows) {
    AddTemplate("Rec");
    AddTemplate("Refusing")->available = false;
    manager->Init();
  }

  // Generation has to be complete on return, which lets the tests read its effects on the next
  // line without running frames. A failed ASSERT leaves only this helper; the calling test goes
  // on.
  void Generate(EGameEventType type) {
    auto generation = manager->GenerateGameEvent(type);
    ASSERT_TRUE(generation.IsCompleted());
  }
  void CompleteLap() { game->OnLapCompleted(); }
};

TEST_F(GameEventManagerTest, EveryFifthLapOrTheFlagStartsALapEventThatCountsDownAfterTheSaleAndEnds) {
  engine::Random::Seed(3);
  struct Case {
    std::int32_t lapsBefore;
    bool flag;
    bool starts;
  } const cases[] = {{9, false, true}, {10, false, false}, {13, true, true}, {19, false, true}};
  // The lap being completed is lapsBefore + 1: 9 gives lap 10 and 19 gives lap 20, both multiples
  // of five; 10 gives lap 11, which starts nothing; 13 gives lap 14, which starts an event only
  // because of the flag.
  for (const Case& c : cases) {
    // Without this the event of the case before would still be listed and the expected sizes of 0
    // and 1 would not hold.
    manager->RemoveAllActiveEvents();
    stats->ints[EPlayerStatInt::TotalLaps] = c.lapsBefore;
    manager->shouldGenerateLapEvent = c.flag;
    CompleteLap();
    EXPECT_EQ(manager->activeEvents.size(), c.starts ? 1u : 0u) << "lap " << c.lapsBefore + 1;
    // The flag must be down after the lap in each case; left up after lap 14, it would start an
    // event on the next lap too.
    EXPECT_FALSE(manager->shouldGenerateLapEvent);
  }

  manager->RemoveAllActiveEvents();
  // Emptied after the removal above, so that an end of the loop's last event does not get into the
  // journal matched at the end.
  seen->clear();
  // Queueing row 1 takes chance out of the start: the pick could as well give row 2, which runs
  // for 2 laps and not 3.
  storage->EventToQueue(1);
  stats->ints[EPlayerStatInt::TotalLaps] = 9;
  engine::LogCapture log;
  CompleteLap();  // lap 10 starts row 1 for 3 laps
  EXPECT_TRUE(log.Contains("GameEventManager: New lap event: 1"));
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 3);
  std::vector<std::int32_t> left;
  // Lap 10 itself does not count, so the three laps go 3 to 2, 2 to 1 and 1 to 0. At 0 the event
  // is gone from the list, hence the check for an empty list before reading element 0. None of
  // laps 11 to 13 is a multiple of five, so no new event mixes in.
  for (int lap = 11; lap <= 13; ++lap) {
    CompleteLap();
    left.push_back(manager->activeEvents.empty() ? 0 : manager->activeEvents[0]->lapCount());
  }
  EXPECT_EQ(left, (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_THAT(*seen, ElementsAre("start 1 shown", "end 1"));
  EXPECT_THAT(storage->AllIds(), IsEmpty()) << "an ended event leaves the save";
}

TEST_F(GameEventManagerTest, AForcedOnceIdWaitsThroughLapGenerationsAndStartsAtTheNextChanceBypassingRangeAndWeight) {
  // Row 14 can't come from the random pick: its weight is 0 and its map range is 5 to 6. If it
  // starts, it was the queue that started it.
  manager->ForcePushEvent(14);
  engine::LogCapture log;
  Generate(EGameEventType::Lap);
  EXPECT_TRUE(log.Contains("GameEventManager: Have waited event 14, but event have type Once, when required type is Lap"));
  EXPECT_EQ(manager->activeEvents.size(), 1u) << "the lap generation fell back to the random pick";
  // Reading the first waited id does not take it off the queue; the once generation below still
  // finds it there.
  std::int32_t first = 0;
  ASSERT_TRUE(storage->TryGetFirstWaitedEventId(first));
  EXPECT_EQ(first, 14);
  seen->clear();
  Generate(EGameEventType::Once);
  EXPECT_THAT(*seen, ElementsAre("start 14 shown"));
  EXPECT_FALSE(storage->TryGetFirstWaitedEventId(first));
}

// Ids 99 (no row) and 12 (no template) fail the check of the queued id and are dropped with the
// same message. Id 13 passes that check and fails only when its start is tried, so it stays
// queued. In all three cases the same generation then goes on to the random pick.
TEST_F(GameEventManagerTest, AForcedIdWithoutRowOrTemplateIsDroppedAndAFailedStartStaysQueuedBothFallingBackToThePick) {
  struct Case {
    std::int32_t id;
    const char* line;
    bool staysQueued;
  } const cases[] = {
      {99, "GameEventManager: Have force pushed event: 99, but even doesn't available or not match type Once)", false},
      {12, "GameEventManager: Have force pushed event: 12, but even doesn't available or not match type Once)", false},
      {13, "[GameEventManager]: Event 13 is not available!", true},
  };
  for (const Case& c : cases) {
    // A fresh default model for each case, so that an id queued in one case can't be read as the
    // first waited id of the next.
    storage->SetDataSilent(ModelType::Of<GameEventsModel>().CreateDefault());
    manager->ForcePushEvent(c.id);
    seen->clear();
    engine::LogCapture log;
    Generate(EGameEventType::Once);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.line)) << c.id;
    ASSERT_EQ(seen->size(), 1u) << c.id << ": the random pick starts a row";
    EXPECT_THAT((*seen)[0], ::testing::AnyOf("start 10 shown", "start 11 shown"));
    std::int32_t first = 0;
    EXPECT_EQ(storage->TryGetFirstWaitedEventId(first), c.staysQueued) << c.id;
  }
}

TEST_F(GameEventManagerTest, ThePickSkipsRowsWithoutTemplateOrThatTheirTemplateRefusesAndFollowsTheWeights) {
  engine::Random::Seed(11);
  int first = 0, second = 0;
  // Rows 10 and 11 weigh 1 and 3, so row 10 should get 1 / (1 + 3) = 0.25 of the draws, about 1000
  // of 4000. The tolerance of 0.03 allows 880 to 1120, more than four standard deviations. If the
  // rows 12 and 13, of weight 50, still counted in the total, the share would be 1 / 104.
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    seen->clear();
    Generate(EGameEventType::Once);
    ASSERT_EQ(seen->size(), 1u);
    first += (*seen)[0] == "start 10 shown";
    second += (*seen)[0] == "start 11 shown";
  }
  EXPECT_EQ(first + second, draws) << "rows 12, 13 and 14 are never picked";
  EXPECT_NEAR(static_cast<double>(first) / draws, 0.25, 0.03);

  // With no templates left no row qualifies; the generation must still complete, with a log line
  // in place of a start.
  manager->gameEventTemplates.clear();
  engine::LogCapture log;
  Generate(EGameEventType::Once);
  EXPECT_TRUE(log.Contains("GameEventManager: No events to fire!"));
}

TEST_F(GameEventManagerTest, ARunningLapRowIsNeverStartedAgainByThePickByIdOrByTheQueue) {
  manager->GenerateGameEvent(1);
  ASSERT_EQ(Running(), (std::vector<std::int32_t>{1}));
  // The first of the twenty can only pick row 2, as row 1 is running; the other nineteen find both
  // lap rows taken and must leave the list as it is.
  for (int i = 0; i < 20; ++i) Generate(EGameEventType::Lap);
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{1, 2})) << "only the other lap row could start";
  engine::LogCapture log;
  manager->GenerateGameEvent(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventManager]: Event 1 is already running!"));
  manager->ForcePushEvent(2);
  Generate(EGameEventType::Lap);
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{1, 2}));
  std::int32_t first = 0;
  EXPECT_TRUE(storage->TryGetFirstWaitedEventId(first)) << "a refused start stays queued";
  // Still the full 3 laps of the row: generations don't count down, only a completed lap does.
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 3) << "one copy, one countdown";
  CompleteLap();
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 2);
}

// A start by id respects the map range, unlike a forced id from the queue, which starts the same
// row 14. Row 15 fails because its type is written "lap" and the match with "Lap" is
// case-sensitive.
TEST_F(GameEventManagerTest, AStartByIdNeedsTheRowAvailableInTheDistrict) {
  engine::LogCapture log;
  manager->GenerateGameEvent(14);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventManager]: Event 14 is not available!"));
  manager->GenerateGameEvent(77);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No event found with id 77"));
  manager->GenerateGameEvent(15);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GameEventManager]: Event 15 is not available!"))
      << "a row of no type is never available";
  EXPECT_THAT(*seen, IsEmpty());
  manager->GenerateGameEvent(10);
  EXPECT_THAT(*seen, ElementsAre("start 10 shown"));
  EXPECT_TRUE(log.Contains("GameEventManager: New event: 10"));
  EXPECT_TRUE(manager->activeEvents.empty()) << "one-off events are not listed";
}

TEST_F(GameEventManagerTest, AReloadRebuildsLapEventsFromTheSaveWithoutStartingThemAndDropsEntriesThatCannotRun) {
  manager->GenerateGameEvent(1);
  manager->GenerateGameEvent(2);
  // The running copy is set to 1 lap and the saved entry below to 2, so the final count tells
  // which of them survived the reload.
  manager->activeEvents[0]->setLapCount(1);
  auto model = std::make_shared<GameEventsModel>();
  for (const auto& [id, subtype] : std::vector<std::pair<std::int32_t, std::string>>{
           {1, "Rec"}, {2, "Other"}, {10, "Rec"}, {40, "Rec"}, {3, "Rec"}}) {
    auto entry = std::make_shared<GameEventModel>();
    // The key and the entry's own id agree except for key 3, whose entry says 4. Of the five
    // entries only key 1 has a matching id, a lap row and that row's subtype.
    entry->EventID = id == 3 ? 4 : id;
    entry->EventSubtype = subtype;
    entry->LapCount = 2;
    model->ActiveEvents[id] = entry;
  }
  seen->clear();
  engine::LogCapture log;
  // Replacing the model is enough to set off the rebuild; the manager is not called here.
  storage->SetData(ModelObject::Of(model));
  EXPECT_THAT(*seen, ElementsAre("end 1", "end 2")) << "the running copies end; nothing starts again";
  EXPECT_FALSE(log.ContainsPart("New lap event"));
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{1})) << "the replaced model's entry of a running id is kept";
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 2);
  EXPECT_EQ(storage->AllIds(), (std::vector<std::int32_t>{1}))
      << "wrong subtype, a once row, no row and a mismatched id are dropped";

  manager->OnInit();
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{1})) << "an explicit reload after the replace finds it again";
  manager->WipeLapEvents();
  EXPECT_THAT(storage->AllIds(), IsEmpty());
}

TEST_F(GameEventManagerTest, TheLapEventsOfADistrictLeftEndForGoodAndTheGameRootReloadsThemAndTheQuestLineAfterARestore) {
  game->gameEventManager = manager;
  manager->GenerateGameEvent(1);
  manager->GenerateGameEvent(2);
  seen->clear();
  manager->WipeLapEvents();
  EXPECT_THAT(*seen, ElementsAre("end 1", "end 2"));
  EXPECT_THAT(Running(), IsEmpty());
  EXPECT_THAT(storage->AllIds(), IsEmpty()) << "nothing of the district left comes back at the next start";

  // A restored save runs row 2 with one lap left: the replaced model's reload rebuilds it, and the game
  // root's own reload after the restore keeps it.
  auto model = std::make_shared<GameEventsModel>();
  auto entry = std::make_shared<GameEventModel>();
  entry->EventID = 2;
  entry->EventSubtype = "Rec";
  entry->LapCount = 1;
  model->ActiveEvents[2] = entry;
  storage->SetData(ModelObject::Of(model));
  engine::LogCapture log;
  auto& questsObject = engine::GameObject::Create("quests");
  // Nothing hands this component to the game root: being in the scene is enough for the calls to
  // reach it.
  auto& quests = questsObject.AddComponent<RecordingQuests>();
  // The refresh of the ready board; this world has no hero to set the main scene up with, so it stops there.
  Game::loadState = LoadState::Ready;
  engine::Task<> refresh = game->ApplyCloudSaveAndRefreshAsync();
  // The load state is static and would carry over into later tests, so it is put back before the
  // checks.
  Game::loadState = LoadState::None;
  EXPECT_TRUE(refresh.IsCompleted());
  EXPECT_THAT(quests.calls, ElementsAre("init", "wipe 0")) << "the quest line starts over from the restored save";
  // The recorded calls are read before this line because the recorder goes away with its object.
  engine::Object::DestroyImmediate(&questsObject);
  EXPECT_EQ(Running(), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(manager->activeEvents[0]->lapCount(), 1);
  EXPECT_FALSE(log.ContainsPart("New lap event")) << "rebuilt, not started again";
}

}  // namespace game_event_manager_tests

/*
 * Checks the saved state of the race: runs by event id, the index from bot to event, the list of
 * pending ended windows and the tutorial flags. A storage is given a model through SetData and is
 * then changed through its methods, while a subscriber counts the change notifications. Those
 * counts matter as much as the values, because a notification is what marks the data as needing a
 * save. The bot index is not part of a run's own data, so it is also tested after a load and after
 * a run is removed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "features/liveops/ratrace/RatRaceStorage.h"
#include "playerdata/SaveJsonSettings.h"

namespace rat_race_storage_tests {

// The subscription comes after SetData, so `changes` starts at 0 whether or not loading a model
// notifies.
struct StorageFixture : ::testing::Test {
  StorageFixture() {
    storage.SetData(ModelObject::Of(std::make_shared<RatRaceModel>()));
    storage.OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++changes; });
  }
  RatRaceStorage storage;
  int changes = 0;
};

// The status is written as its name, so the save does not depend on the numeric order of the enum
// values.
TEST_F(StorageFixture, ANewRunHoldsTheDefaultsAndTheSaveWritesTheStatusByName) {
  RatRaceModel fresh;
  EXPECT_EQ(fresh.Version, "1.41.0");
  storage.CreateEvent("race");
  RatRaceInstance run;
  ASSERT_TRUE(storage.TryGetEvent("race", run));
  EXPECT_EQ(run.Status, ERatRaceStatus::NotStarted);
  EXPECT_EQ(run.PersonalMilestoneIndex, 0);
  EXPECT_TRUE(run.BotIds.empty() && run.Leaderboard.empty() && run.FinishOrder.empty());

  storage.SetStatus("race", ERatRaceStatus::InProgress);
  storage.AddStageBot("race", "b1");
  storage.SetLeaderboard("race", {"", "b1"});
  // "old" has no run. The pending list stands apart from the runs, so a window can still be owed
  // after its event is gone.
  storage.SetEndedWindowPending("old", true);
  const engine::Json saved = *storage.GetJsonToken();
  EXPECT_EQ(saved["Version"], "1.41.0");
  EXPECT_EQ(saved["PendingEndedWindowEventIds"], engine::Json::parse(R"(["old"])"));
  for (const char* flag : {"IsHardTutorialShown", "IsSoftTutorialMilestoneShown", "IsSoftTutorialStageRestartShown"})
    EXPECT_EQ(saved[flag], false) << flag;
  const engine::Json& written = saved["EventsById"]["race"];
  EXPECT_EQ(written["Status"], "InProgress");
  // These fields keep their default values here and must be written all the same.
  for (const char* key : {"PeriodId", "PersonalMilestoneId", "PersonalMilestoneIndex", "PersonalPoints",
                          "PersonalMilestoneCompleted", "CurrentStageId", "PlayerPoints", "FinishOrder"})
    EXPECT_TRUE(written.contains(key)) << key;
  EXPECT_EQ(written["BotIds"], engine::Json::parse(R"(["b1"])"));
  EXPECT_EQ(written["Leaderboard"], engine::Json::parse(R"(["", "b1"])"));

  // A status name the game does not know fails this model's read.
  engine::Json unknown = saved;
  unknown["EventsById"]["race"]["Status"] = "Paused";
  // Read with the same settings as a real save. The unknown name throws instead of quietly
  // becoming a default status.
  EXPECT_ANY_THROW(ModelType::Of<RatRaceModel>().Read(unknown, SaveJsonSettings()));
}

// Logged lookups report a missing run once per event id; plain lookups never.
TEST_F(StorageFixture, LoggedLookupsReportAMissingRunOncePlainOnesStaySilent) {
  struct Case {
    const char* name;
    std::function<void(RatRaceStorage&)> call;
    bool logged;
  };
  const std::vector<Case> cases{
      {"GetStatus", [](RatRaceStorage& s) { EXPECT_EQ(s.GetStatus("gone"), ERatRaceStatus::NotStarted); }, true},
      {"SetStatus", [](RatRaceStorage& s) { s.SetStatus("gone", ERatRaceStatus::Completed); }, true},
      {"GetPeriodId", [](RatRaceStorage& s) { EXPECT_EQ(s.GetPeriodId("gone"), ""); }, true},
      {"GetStagePlayerPoints", [](RatRaceStorage& s) { EXPECT_EQ(s.GetStagePlayerPoints("gone"), 0); }, true},
      {"AddStageBot", [](RatRaceStorage& s) { s.AddStageBot("gone", "b"); }, true},
      {"GetStageBots", [](RatRaceStorage& s) { EXPECT_TRUE(s.GetStageBots("gone").empty()); }, true},
      {"SetLeaderboard", [](RatRaceStorage& s) { s.SetLeaderboard("gone", {"x"}); }, true},
      {"GetPersonalProgress", [](RatRaceStorage& s) { EXPECT_EQ(s.GetPersonalProgress("gone"), 0); }, false},
      {"SetPersonalProgress", [](RatRaceStorage& s) { s.SetPersonalProgress("gone", 4); }, false},
      {"GetLeaderboard", [](RatRaceStorage& s) { EXPECT_TRUE(s.GetLeaderboard("gone").empty()); }, false},
      {"ClearStageBots", [](RatRaceStorage& s) { s.ClearStageBots("gone"); }, false},
      {"RemoveEvent", [](RatRaceStorage& s) { s.RemoveEvent("gone"); }, false},
  };
  for (const Case& c : cases) {
    // The storage remembers which ids it has reported, so sharing one between cases would silence
    // those after the first.
    RatRaceStorage fresh;
    fresh.SetData(ModelObject::Of(std::make_shared<RatRaceModel>()));
    int notified = 0;
    fresh.OnDataChanged().Subscribe([&](IPlayerDataStorage&) { ++notified; });
    engine::LogCapture log;
    c.call(fresh);
    // Three calls in a row must give one message for a logged lookup and none for a plain one.
    c.call(fresh);
    c.call(fresh);
    EXPECT_EQ(log.Count("[RatRaceStorage] No event with id 'gone'."), c.logged ? 1u : 0u) << c.name;
    EXPECT_EQ(log.Size(), c.logged ? 1u : 0u) << c.name << log.Dump();
    // A setter on a missing run changes nothing, so it must not ask for a save either. It does not
    // create the run.
    EXPECT_EQ(notified, 0) << c.name;
  }
}

// The second add of b1 leaves the list at one entry but still notifies, which makes two changes
// for one bot.
TEST_F(StorageFixture, ABotJoinsItsRunOnceAndEveryAddNotifies) {
  storage.CreateEvent("race");
  // Reset so that creating the run is not counted.
  changes = 0;
  storage.AddStageBot("race", "b1");
  storage.AddStageBot("race", "b1");
  EXPECT_EQ(storage.GetStageBots("race"), (std::vector<std::string>{"b1"}));
  EXPECT_EQ(changes, 2);
  std::string eventId;
  ASSERT_TRUE(storage.TryGetEventIdByBotId("b1", eventId));
  EXPECT_EQ(eventId, "race");

  // Removing the run leaves the index; clearing the bots unmaps them.
  storage.RemoveEvent("race");
  // The index still answers for b1 although its run is gone, so a hit here does not prove that the
  // run exists.
  EXPECT_TRUE(storage.TryGetEventIdByBotId("b1", eventId));
  storage.CreateEvent("race");
  storage.AddStageBot("race", "b2");
  storage.ClearStageBots("race");
  EXPECT_FALSE(storage.TryGetEventIdByBotId("b2", eventId));
  EXPECT_TRUE(storage.GetStageBots("race").empty());
}

// Adding a, a, b notifies twice, as the repeated a changes nothing. Clearing the unknown zzz
// leaves the count at 2 and clearing a makes it 3. The ids stay in the order they were added.
TEST_F(StorageFixture, ThePendingListChangesOnlyWhenTheStateDoes) {
  storage.SetEndedWindowPending("a", true);
  storage.SetEndedWindowPending("a", true);
  storage.SetEndedWindowPending("b", true);
  EXPECT_EQ(storage.PendingEndedWindowEventIds(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(changes, 2);
  storage.SetEndedWindowPending("zzz", false);
  EXPECT_EQ(changes, 2) << "not pending: nothing to save";
  storage.SetEndedWindowPending("a", false);
  EXPECT_EQ(storage.PendingEndedWindowEventIds(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(changes, 3);
}

// Creating an existing run replaces it: the 40 points are lost and the error is the only trace. A
// caller that wants to keep a run has to check for it first.
TEST_F(StorageFixture, ARecreatedRunIsReportedAndStartsOver) {
  storage.CreateEvent("race");
  storage.SetStagePlayerPoints("race", 40);
  engine::LogCapture log;
  storage.CreateEvent("race");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RatRaceStorage] event race already exists and will be overwritten!"));
  EXPECT_EQ(storage.GetStagePlayerPoints("race"), 0);
}

// Only the runs' BotIds are filled in, and no AddStageBot is called. The lookups can succeed only
// if SetData builds the index from the lists of the loaded runs.
TEST(RatRaceStorageLoadTest, AReloadedSaveFindsTheEventOfEveryStoredBot) {
  auto model = std::make_shared<RatRaceModel>();
  model->EventsById["race"].BotIds = {"b1", "b2"};
  model->EventsById["sprint"].BotIds = {"s1"};
  RatRaceStorage storage;
  storage.SetData(ModelObject::Of(model));
  for (const auto& [bot, event] : std::vector<std::pair<std::string, std::string>>{
           {"b1", "race"}, {"b2", "race"}, {"s1", "sprint"}}) {
    std::string eventId;
    ASSERT_TRUE(storage.TryGetEventIdByBotId(bot, eventId)) << bot;
    EXPECT_EQ(eventId, event) << bot;
  }
}

// The tutorial flags are saved when they change, so a kill right after cannot lose them.
TEST_F(StorageFixture, ATutorialFlagIsSavedWhenItChanges) {
  struct Flag {
    std::function<void(bool)> set;
    std::function<bool()> get;
  };
  for (const Flag& flag :
       {Flag{[&](bool v) { storage.SetHardTutorialCompleted(v); }, [&] { return storage.IsHardTutorialCompleted(); }},
        Flag{[&](bool v) { storage.SetSoftTutorialMilestoneCompleted(v); },
             [&] { return storage.IsSoftTutorialMilestoneCompleted(); }},
        Flag{[&](bool v) { storage.SetSoftTutorialStageRestartCompleted(v); },
             [&] { return storage.IsSoftTutorialStageRestartCompleted(); }}}) {
    // The three flags share one storage, so the count starts again for each. Setting true a second
    // time must leave it at 1.
    changes = 0;
    flag.set(true);
    EXPECT_TRUE(flag.get());
    EXPECT_EQ(changes, 1);
    flag.set(true);
    EXPECT_EQ(changes, 1) << "unchanged: nothing to save";
  }
}

}  // namespace rat_race_storage_tests

/*
 * Supplies the race tests with a small working race: fake bots and a fake calendar that a test
 * controls directly, around the real storage, tables, trackers and controllers. RaceWorld joins
 * them, so the controllers share one storage and one tracker factory. A tile travels from
 * PassTiles through the global event bus to the running trackers, and from there through the
 * controllers into the storage. EventLog records what the controllers announce on the way. A run
 * has to be created before tracking is started on it.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/DateTime.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/calendar/EventCalendarData.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/liveops/ratrace/RatRaceGoalTrackers.h"
#include "features/liveops/ratrace/RatRacePersonalProgressController.h"
#include "features/liveops/ratrace/RatRaceStageController.h"
#include "features/liveops/ratrace/RatRaceStorage.h"
#include "features/liveops/ratrace/data/RatRaceDataProviders.h"
#include "tests/support/OneTableConfigs.h"

namespace rat_race_test_support {

// Bots whose points the test sets. A bot is "<group>_<n>"; its nickname is the first of `names` that
// the caller's exceptions do not hold.
class FakeBots final : public IBotsController {
 public:
  engine::Event<const std::string&>& OnBotPointsChanged() override { return pointsChanged; }
  engine::Event<>& OnBotsBatchUpdated() override { return batch; }
  // Ids count up per group, so two bots from easy are easy_0 and easy_1. A group listed in
  // `failingGroups` gives no bot and uses up no number.
  std::optional<std::string> CreateBot(const std::string& eventId, const std::string& groupId, std::int32_t step,
                                       const std::vector<std::string>* nameExceptions,
                                       const std::vector<std::string>*) override {
    if (failingGroups.count(groupId)) return std::nullopt;
    const std::string id = groupId + "_" + std::to_string(counter[groupId]++);
    std::string nickname;
    // Takes the first name not yet excluded. Once all five are excluded the nickname stays empty,
    // so a test that needs distinct names can have at most five bots.
    for (const std::string& name : names)
      if (!nameExceptions || std::find(nameExceptions->begin(), nameExceptions->end(), name) == nameExceptions->end()) {
        nickname = name;
        break;
      }
    nicknames[id] = nickname;
    // A new bot is off until it is switched on, which lets a test see whether the controller does
    // so.
    enabled[id] = false;
    eventOf[id] = eventId;
    steps.push_back(step);
    return id;
  }
  // Only the switch and the points are dropped. The nickname and the group's counter stay, so a
  // removed id is never handed out again.
  void RemoveBot(const std::string& botId) override {
    removed.push_back(botId);
    enabled.erase(botId);
    points.erase(botId);
  }
  // Unknown ids are ignored. Writing through the index operator without this check would bring a
  // removed bot back into `enabled`.
  void SetBotUpdatesEnabled(const std::string& botId, bool value) override {
    if (enabled.count(botId)) enabled[botId] = value;
  }
  void ProcessPlayerProgress(const std::string& eventId, std::int32_t progress) override {
    playerProgress.emplace_back(eventId, progress);
  }
  // A bot without an entry reads as 0, so a test sets points only for the bots it cares about.
  std::int32_t GetBotPoints(const std::string& botId) const override {
    const auto found = points.find(botId);
    return found == points.end() ? 0 : found->second;
  }
  std::string GetBotIconPath(const std::string& botId) const override {
    const auto found = iconPaths.find(botId);
    return found == iconPaths.end() ? "" : found->second;
  }
  std::string GetBotNicknameKey(const std::string& botId) const override {
    const auto found = nicknames.find(botId);
    return found == nicknames.end() ? "" : found->second;
  }
  // False when there are no bots at all.
  bool AnyEnabled() const {
    return std::any_of(enabled.begin(), enabled.end(), [](const auto& entry) { return entry.second; });
  }

  engine::Event<const std::string&> pointsChanged;
  engine::Event<> batch;
  std::vector<std::string> names{"Bots/ann", "Bots/bob", "Bots/cid", "Bots/dan", "Bots/eve"};
  std::set<std::string> failingGroups;
  std::map<std::string, int> counter;
  std::map<std::string, std::string> nicknames;
  std::map<std::string, bool> enabled;
  std::map<std::string, std::string> eventOf;
  std::map<std::string, std::int32_t> points;
  std::map<std::string, std::string> iconPaths;
  std::vector<std::string> removed;
  // The step given at each creation, in order, including bots that were removed later.
  std::vector<std::int32_t> steps;
  // What the bots were told about the player, oldest first, so back() is the latest total.
  std::vector<std::pair<std::string, std::int32_t>> playerProgress;
};

// A calendar whose active events (event id to period id) the test sets and whose events it raises.
class FakeCalendar final : public IEventsCalendarController {
 public:
  engine::Event<const std::string&>& OnEventStarted() override { return started; }
  engine::Event<const std::string&>& OnEventCompleted() override { return completed; }
  engine::Event<const std::string&>& OnEventCancelled() override { return cancelled; }
  // The ids come out sorted, because `active` is an ordered map, and not in the order a test added
  // them.
  std::vector<std::string> GetActiveEventIds() const override {
    std::vector<std::string> ids;
    for (const auto& [eventId, period] : active) ids.push_back(eventId);
    return ids;
  }
  bool IsEventConditionSatisfied(const EventCalendarData&) const override { return true; }
  // An inactive event returns false and leaves `data` as it was. For an active one `data` is reset
  // first, so a reused object cannot carry over dates from an earlier call.
  bool TryGetActiveEventData(const std::string& eventId, EventCalendarData& data) const override {
    const auto found = active.find(eventId);
    if (found == active.end()) return false;
    data = EventCalendarData{};
    data.EventId = eventId;
    data.PeriodId = found->second;
    const auto end = ends.find(eventId);
    if (end != ends.end()) data.EndDate = end->second;
    const auto start = starts.find(eventId);
    if (start != starts.end()) data.StartDate = start->second;
    return true;
  }
  // The same answer for any event id, so a test cannot give two events different times left.
  engine::TimeSpan GetTimeUntilEventEnd(const std::string&) const override { return timeLeft; }

  engine::Event<const std::string&> started;
  engine::Event<const std::string&> completed;
  engine::Event<const std::string&> cancelled;
  std::map<std::string, std::string> active;
  // Periods without an entry here run without an end, or without a start date.
  std::map<std::string, engine::DateTime> ends;
  std::map<std::string, engine::DateTime> starts;
  engine::TimeSpan timeLeft;
};

// The tables are `inline` because the pointers themselves are not const; without it, each source
// file including this header would define them again and linking would fail.
inline const char* kEvents =
    R"([{"EventId": "race", "GoalProgress": "PassTile 2", "StageIdDefault": "s1", "PersonalMilestonesId": "track"}])";
// The blank ids make rows two and three the second and third place of s1. The third has no
// GoToStage, so finishing there repeats the stage.
inline const char* kStages = R"([
  {"StageId": "s1", "GoalComplete": 100, "BotsDifficulty": "easy, mid", "RewardsId": "RUB:300", "GoToStage": "s2"},
  {"StageId": "", "RewardsId": "RUB:200", "GoToStage": "s2"},
  {"StageId": "", "RewardsId": "", "ParticipationRewardId": "Energy:5"},
  {"StageId": "s2", "GoalComplete": 200, "BotsDifficulty": "hard", "RewardsId": "USD:5"}
])";
// "track" has three steps, at 100, 250 and 500 points. The amount in "rub:x" is not a number, so
// the middle step exists without a reward. "solo" starts a separate group.
inline const char* kMilestones = R"([
  {"MilestoneId": "track", "PointsRequire": 100, "RewardId": "RUB:10"},
  {"MilestoneId": "", "PointsRequire": 250, "RewardId": "rub:x"},
  {"MilestoneId": "", "PointsRequire": 500, "RewardId": "USD:3"},
  {"MilestoneId": "solo", "PointsRequire": 30, "RewardId": "RUB:1"}
])";

// The three tables, each read from its own payload.
struct Tables {
  // A test can replace one payload and keep the other defaults. The providers are initialized
  // here, so they are ready for lookups once the object exists.
  explicit Tables(const std::string& events = kEvents, const std::string& stageRows = kStages,
                  const std::string& milestoneRows = kMilestones)
      : events(std::make_shared<RatRaceEventsDataProvider>(
            std::make_shared<OneTableConfigs>(ERemoteConfigs::RatRaceEvents, events))),
        stages(std::make_shared<RatRaceStagesDataProvider>(
            std::make_shared<OneTableConfigs>(ERemoteConfigs::RatRaceStages, stageRows))),
        milestones(std::make_shared<RatRaceMilestonesDataProvider>(
            std::make_shared<OneTableConfigs>(ERemoteConfigs::RatRaceMilestones, milestoneRows))) {
    // `this->` is needed because the string parameter has the same name as the member and would
    // hide it.
    this->events->Initialize();
    stages->Initialize();
    milestones->Initialize();
  }
  std::shared_ptr<RatRaceEventsDataProvider> events;
  std::shared_ptr<RatRaceStagesDataProvider> stages;
  std::shared_ptr<RatRaceMilestonesDataProvider> milestones;
};

// The storage over a fresh model, the tables, fake bots and the real trackers, stage and personal
// controllers.
struct RaceWorld {
  // The storage, bots and trackers come from their member initializers, so they exist before this
  // body runs. The model is set first, and then the controllers are built on the shared objects.
  explicit RaceWorld(Tables t = Tables()) : tables(std::move(t)) {
    storage->SetData(ModelObject::Of(std::make_shared<RatRaceModel>()));
    stages = std::make_shared<RatRaceStageController>(storage, tables.stages, tables.events, trackers, bots);
    personal = std::make_shared<RatRacePersonalProgressController>(storage, tables.milestones, tables.events, trackers);
  }
  // A run of "race" on `stageId` with the personal track, as the controller makes it.
  void CreateRun(const std::string& stageId = "s1") {
    // The run comes first, since the two calls after it write into it and a missing run would
    // swallow those writes.
    storage->CreateEvent("race");
    personal->CreatePersonalProgress("race", "track", 0);
    stages->CreateStage("race", stageId);
  }
  // Static because the event goes out on the global bus and not to one world. Any tracker alive at
  // that moment hears it, including those of another world in the same test.
  static void PassTiles(int count) {
    for (int i = 0; i < count; ++i) {
      PlayEvent_PassTile passed;
      // Ids are distinct within one call but start again at T0 in the next.
      passed.tileID = "T" + std::to_string(i);
      MEvent::Trigger(passed);
    }
  }

  Tables tables;
  std::shared_ptr<RatRaceStorage> storage = std::make_shared<RatRaceStorage>();
  std::shared_ptr<FakeBots> bots = std::make_shared<FakeBots>();
  std::shared_ptr<RatRaceGoalTrackerFactory> trackers = std::make_shared<RatRaceGoalTrackerFactory>();
  std::shared_ptr<RatRaceStageController> stages;
  std::shared_ptr<RatRacePersonalProgressController> personal;
};

// Names of the raised events in order, "<event>:<id>".
class EventLog {
 public:
  // The handler keeps a pointer to this log, so the log must not be copied or moved after Watch
  // and must stay alive while the event can still be raised.
  void Watch(engine::Event<const std::string&>& event, const std::string& name) {
    event.Subscribe([this, name](const std::string& id) { lines.push_back(name + ":" + id); });
  }
  // Compares whole lines, so the id belongs to the argument, as in "progress:race".
  std::size_t Count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
  std::vector<std::string> lines;
};

}  // namespace rat_race_test_support

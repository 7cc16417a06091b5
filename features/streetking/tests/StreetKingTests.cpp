#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "features/liveops/bots/IBotsController.h"
#include "features/liveops/calendar/IEventsCalendarController.h"
#include "features/streetking/StreetKingEventController.h"
#include "features/streetking/StreetKingEventParamsProvider.h"
#include "features/streetking/StreetKingEventStorage.h"
#include "features/streetking/StreetKingPointsFlightPresenter.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "ui/particles/UIParticles.h"

namespace street_king_tests {

using Strings = std::vector<std::string>;

class Calendar final : public IEventsCalendarController {
 public:
  engine::Event<const std::string&>& OnEventStarted() override { return started; }
  engine::Event<const std::string&>& OnEventCompleted() override { return completed; }
  engine::Event<const std::string&>& OnEventCancelled() override { return cancelled; }
  std::vector<std::string> GetActiveEventIds() const override { return active; }
  bool IsEventConditionSatisfied(const EventCalendarData&) const override { return true; }
  bool TryGetActiveEventData(const std::string&, EventCalendarData&) const override { return false; }
  engine::TimeSpan GetTimeUntilEventEnd(const std::string&) const override { return {}; }

  void Start(const std::string& id) {
    active.push_back(id);
    started.Raise(id);
  }

  engine::Event<const std::string&> started, completed, cancelled;
  Strings active;
};

// Makes bots "b0", "b1" … and notes what is done to them; the groups in `empty` have no rows.
class Bots final : public IBotsController {
 public:
  engine::Event<const std::string&>& OnBotPointsChanged() override { return changed; }
  engine::Event<>& OnBotsBatchUpdated() override { return batch; }
  std::optional<std::string> CreateBot(const std::string& eventId, const std::string& groupId, std::int32_t goal,
                                       const std::vector<std::string>*, const std::vector<std::string>*) override {
    if (failEvery && ++calls % failEvery == 0) return std::nullopt;
    const std::string id = "b" + std::to_string(made++);
    log.push_back("create " + id + " " + eventId + " " + groupId + " " + std::to_string(goal));
    return id;
  }
  void RemoveBot(const std::string& botId) override { log.push_back("remove " + botId); }
  void SetBotUpdatesEnabled(const std::string& botId, bool enabled) override {
    log.push_back(std::string(enabled ? "enable " : "disable ") + botId);
  }
  void ProcessPlayerProgress(const std::string& eventId, std::int32_t progress) override {
    log.push_back("progress " + eventId + " " + std::to_string(progress));
  }
  std::int32_t GetBotPoints(const std::string&) const override { return 0; }
  std::string GetBotIconPath(const std::string&) const override { return ""; }
  std::string GetBotNicknameKey(const std::string&) const override { return ""; }

  engine::Event<const std::string&> changed;
  engine::Event<> batch;
  Strings log;
  int failEvery = 0;
  int calls = 0;
  int made = 0;
};

class Intro final : public IFightIntroSignal {
 public:
  engine::Event<>* FightIntroStarted() override { return &started; }
  engine::Event<> started;
};

std::string ParamsRow(const std::string& id, int bots) {
  return R"([{"EventId": ")" + id + R"(", "BotGroup": "sk_rivals", "BotCount": )" + std::to_string(bots) +
         R"(, "GoalProgress": 1}])";
}

// The league over a fake calendar and fake bots, with the shipped row's shape: "street_king", 3 rivals.
class StreetKingTest : public ::testing::Test {
 protected:
  explicit StreetKingTest(const std::string& table = ParamsRow("street_king", 3))
      : configs(std::make_shared<OneTableConfigs>(ERemoteConfigs::StreetKingEventParams, table)),
        params(std::make_shared<StreetKingEventParamsProvider>(configs)) {
    h.Boot();
    params->InitializeConfig();
    controller = std::make_shared<StreetKingEventController>(storage, params, calendar, bots, intro, nullptr);
    controller->Initialize();
    h.RunFrames(1);
  }
  ~StreetKingTest() override { controller->Dispose(); }

  static void Defeat(int count) {
    PlayEvent_EnemyDefeat defeat;
    defeat.defeatedCount = count;
    MEvent::Trigger(defeat);
  }
  engine::Json Saved() const { return *storage->GetJsonToken(); }

  testing_support::Harness h;
  std::shared_ptr<OneTableConfigs> configs;
  std::shared_ptr<StreetKingEventParamsProvider> params;
  std::shared_ptr<StreetKingEventStorage> storage = std::make_shared<StreetKingEventStorage>();
  std::shared_ptr<Calendar> calendar = std::make_shared<Calendar>();
  std::shared_ptr<Bots> bots = std::make_shared<Bots>();
  std::shared_ptr<Intro> intro = std::make_shared<Intro>();
  std::shared_ptr<StreetKingEventController> controller;
};

// A start of the league's event opens a run with its rivals made and enabled, saved under the keys the
// bots' migration reads; another event's start, and a second start of the same, change nothing; the end
// removes the rivals and clears the run, whether completed or cancelled.
TEST_F(StreetKingTest, TheCalendarStartOpensARunWithItsRivalsAndItsEndRemovesThem) {
  calendar->Start("rat_race");
  EXPECT_TRUE(bots->log.empty());
  EXPECT_EQ(storage->ActiveEventId(), "");

  calendar->Start("street_king");
  EXPECT_EQ(bots->log, (Strings{"create b0 street_king sk_rivals 1", "enable b0", "create b1 street_king sk_rivals 1",
                                "enable b1", "create b2 street_king sk_rivals 1", "enable b2"}));
  const engine::Json saved = Saved();
  EXPECT_EQ(saved["ActiveEventId"], "street_king");
  EXPECT_EQ(saved["BotIds"], engine::json::Parse(R"(["b0", "b1", "b2"])"));
  EXPECT_EQ(saved["RunPoints"], 0);
  calendar->started.Raise("street_king");
  EXPECT_EQ(bots->made, 3) << "a run in progress is kept";

  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "completed");
    if (storage->ActiveEventId().empty()) calendar->started.Raise("street_king");
    const Strings ids = storage->BotIds();
    bots->log.clear();
    calendar->completed.Raise("rat_race");
    EXPECT_TRUE(bots->log.empty()) << "another event's end";
    (cancel ? calendar->cancelled : calendar->completed).Raise("street_king");
    Strings removed;
    for (const std::string& id : ids) removed.push_back("remove " + id);
    EXPECT_EQ(bots->log, removed);
    EXPECT_EQ(storage->ActiveEventId(), "");
    EXPECT_TRUE(storage->BotIds().empty());
  }
}

TEST_F(StreetKingTest, ARivalThatCannotBeMadeIsSkipped) {
  bots->failEvery = 2;
  engine::LogCapture log;
  calendar->Start("street_king");
  EXPECT_EQ(storage->BotIds(), (Strings{"b0", "b1"}));
  EXPECT_TRUE(log.Contains("[StreetKingEventController] 2 of 3 rivals of group sk_rivals were made.")) << log.Dump();
}

// Scoring needs the run, the calendar's event and the configured id all at once.
TEST_F(StreetKingTest, ScoringIsActiveOnlyForARunOfTheConfiguredEventTheCalendarHolds) {
  struct Case {
    bool run;
    bool calendarActive;
    const char* runId;
    bool scoring;
  };
  for (const Case& c : {Case{true, true, "street_king", true}, Case{false, true, "", false},
                        Case{true, false, "street_king", false}, Case{true, true, "other_league", false}}) {
    SCOPED_TRACE(std::string(c.runId) + (c.calendarActive ? " active" : " inactive"));
    storage->Clear();
    if (c.run) storage->StartRun(c.runId);
    calendar->active = c.calendarActive ? Strings{"rat_race", "street_king"} : Strings{"rat_race"};
    EXPECT_EQ(controller->IsScoringActive(), c.scoring);
  }
}

// Each defeated enemy is a point of the run and of the fight; each intro starts the fight's count anew;
// the rivals catch up on the run's total; defeats outside scoring count nothing.
TEST_F(StreetKingTest, DefeatsScoreForTheRunAndTheFightThatEachIntroStartsAnew) {
  Defeat(2);
  EXPECT_EQ(storage->RunPoints(), 0) << "no run";

  calendar->Start("street_king");
  bots->log.clear();
  intro->started.Raise();
  Defeat(1);
  Defeat(1);
  EXPECT_EQ(controller->GetPointsEarnedThisFight(), 2);
  intro->started.Raise();
  Defeat(1);
  EXPECT_EQ(controller->GetPointsEarnedThisFight(), 1);
  EXPECT_EQ(storage->RunPoints(), 3);
  EXPECT_EQ(bots->log, (Strings{"progress street_king 1", "progress street_king 2", "progress street_king 3"}));
  EXPECT_EQ(Saved()["PointsThisFight"], 1);

  calendar->active = {"rat_race"};
  Defeat(5);
  EXPECT_EQ(storage->RunPoints(), 3) << "the calendar no longer holds the event";
}

class StreetKingBadRowTest : public StreetKingTest {
 protected:
  StreetKingBadRowTest() : StreetKingTest(R"([{"EventId": " ", "BotGroup": "sk_rivals", "BotCount": -2}])") {}
};

// A row without an id takes the constant id and one with a negative count makes no rivals, each with an
// error; without a row the league keeps the constant id.
TEST_F(StreetKingBadRowTest, ABadRowTakesTheConstantIdAndMakesNoRivals) {
  EXPECT_EQ(params->GetParams().EventId, "street_king");
  EXPECT_EQ(params->GetParams().BotCount, 0);
  calendar->Start("street_king");
  EXPECT_EQ(storage->ActiveEventId(), "street_king");
  EXPECT_EQ(bots->made, 0);

  engine::LogCapture log;
  StreetKingEventParamsProvider none(std::make_shared<OneTableConfigs>(ERemoteConfigs::StreetKingEventParams, ""));
  none.InitializeConfig();
  EXPECT_EQ(none.GetParams().EventId, "street_king");
  StreetKingEventParamsProvider bad(std::make_shared<OneTableConfigs>(ERemoteConfigs::StreetKingEventParams,
                                                                      ParamsRow("", -1)));
  bad.InitializeConfig();
  EXPECT_TRUE(log.Contains("[StreetKingEventParamsProvider] The row has no EventId; street_king is used.")) << log.Dump();
  EXPECT_TRUE(log.Contains("[StreetKingEventParamsProvider] BotCount -1 is negative; the league makes no bots."))
      << log.Dump();
}

class Widget final : public IStreetKingHudWidget {
 public:
  bool IsShown() const override { return shown; }
  engine::Vector2 ScreenPosition() const override { return {100, 900}; }
  bool shown = true;
};

// The flight waits a frame, then needs points, the widget shown and the icon layer: "Tooth" icons, one a
// point, fly to the widget; without any of them nothing flies and nothing fails.
TEST(StreetKingPointsFlightTest, PointsFlyAFrameLaterOnlyToAShownWidget) {
  testing_support::Harness h;
  h.Boot();
  struct Case {
    bool widget;
    bool shown;
    int points;
    int flying;
  };
  for (const Case& c : {Case{true, true, 3, 3}, Case{true, true, 0, 0}, Case{true, false, 3, 0}, Case{false, false, 3, 0}}) {
    SCOPED_TRACE(std::to_string(c.points) + (c.widget ? (c.shown ? " shown" : " hidden") : " no widget"));
    // An inactive layer keeps its icons waiting, to be counted.
    auto& layer = engine::GameObject::CreateUI("Particles");
    layer.SetActive(false);
    auto& particles = layer.AddComponent<UIParticles>();
    particles.Init();
    auto widget = c.widget ? std::make_shared<Widget>() : nullptr;
    if (widget) widget->shown = c.shown;
    StreetKingPointsFlightPresenter presenter(widget);
    presenter.PlayPointsFlightToWidget({10, 10}, c.points);
    EXPECT_EQ(particles.PendingCount(), 0) << "not before the next frame";
    h.RunFrames(2);
    EXPECT_EQ(particles.PendingCount(), c.flying);
    presenter.Dispose();
    engine::Object::DestroyImmediate(&layer);
  }
}

}  // namespace street_king_tests

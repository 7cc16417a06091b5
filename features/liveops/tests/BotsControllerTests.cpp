#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/numeric/Value.h"
#include "features/liveops/bots/BotsController.h"
#include "features/liveops/bots/BotsStorage.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"

namespace bots_controller_tests {

using engine::TimeSpan;
using liveops_test_support::GroupRow;

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  const engine::Value* GetValue(EMiscType type) const override {
    const auto& value = type == EMiscType::BotsOfflineProgressSoftCapMinutes ? cap : modifier;
    return value ? &*value : nullptr;
  }
  bool HasValue(EMiscType type) const override { return GetValue(type) != nullptr; }
  std::optional<engine::Value> cap = engine::Value(480);
  std::optional<engine::Value> modifier = engine::Value(0.25);
};

class Readiness final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// Every draw is the lower bound.
class LowRandom final : public IBotRandom {
 public:
  float Range(float min, float) override {
    ++draws;
    return min;
  }
  int draws = 0;
};

// The device's clock shifted, as a newly installed server clock would read.
class ShiftedClock final : public IGameClock {
 public:
  explicit ShiftedClock(TimeSpan shift) : shift(shift) {}
  engine::DateTime UtcNow() const override { return SystemGameClock().UtcNow() + shift; }
  TimeSpan shift;
};

class Simulation {
 public:
  explicit Simulation(const std::string& groups = "[" + GroupRow("g", 1, 0, 0) + "]")
      : tables(groups), storage(std::make_shared<BotsStorage>()) {
    controller = std::make_shared<BotsController>(storage, tables.factory, tables.common, random, misc, readiness,
                                                  nullptr);
    controller->OnBotPointsChanged().Subscribe([this](const std::string& id) { changed.push_back(id); });
    controller->OnBotsBatchUpdated().Subscribe([this] { ++batches; });
  }
  ~Simulation() { controller->Dispose(); }

  Bot& Add(const std::string& id, float period, float gain, int step, bool enabled = true, int points = 0) {
    Bot bot;
    bot.Id = id;
    bot.EventId = "race";
    bot.GroupId = "g";
    bot.GoalProgress = step;
    bot.TotalPoints = points;
    bot.UpdatePeriodSeconds = period;
    bot.SecondsToNextTick = period;
    bot.ProgressUpdateMin = bot.ProgressUpdateMax = gain;
    bot.DynamicTargetPercent = 0.9f;
    bot.IsEnabled = enabled;
    storage->Add(bot);
    return *storage->Find(id);
  }
  const Bot& Get(const std::string& id) { return *storage->Find(id); }

  liveops_test_support::ClockedHarness clock;
  liveops_test_support::BotTables tables;
  std::shared_ptr<BotsStorage> storage;
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
  std::shared_ptr<LowRandom> random = std::make_shared<LowRandom>();
  std::shared_ptr<BotsController> controller;
  std::vector<std::string> changed;
  int batches = 0;
};

// Gains of 10 every 60 s banked in steps of 25: the points change only at the third gain.
TEST(BotsControllerTest, TimedGainsFillTheBufferAndBankOnlyWholeSteps) {
  Simulation sim;
  sim.Add("b", 60, 10, 25);
  sim.controller->Initialize();
  sim.clock.h.RunFor(130);
  EXPECT_EQ(sim.Get("b").TotalPoints, 0);
  EXPECT_FLOAT_EQ(sim.Get("b").AccumulatedBuffer, 20);
  EXPECT_TRUE(sim.changed.empty());
  sim.clock.h.RunFor(60);
  EXPECT_EQ(sim.Get("b").TotalPoints, 25);
  EXPECT_FLOAT_EQ(sim.Get("b").AccumulatedBuffer, 5);
  EXPECT_EQ(sim.changed, (std::vector<std::string>{"b"}));
  EXPECT_EQ(sim.batches, 1);
}

// Elapsed time counts in full up to the soft cap and at the modifier's rate beyond it; without the misc
// values it counts nothing.
TEST(BotsControllerTest, ElapsedTimeBeyondTheSoftCapCountsAtTheModifiersRate) {
  struct Case {
    std::optional<engine::Value> cap, modifier;
    int points;
  };
  for (const Case& c : std::vector<Case>{{engine::Value(60), engine::Value(0.25), 120},  // 60 + 240 × 0.25 minutes
                                          {engine::Value(480), engine::Value(0.25), 300},
                                          {std::nullopt, std::nullopt, 0}}) {
    Simulation sim;
    sim.misc->cap = c.cap;
    sim.misc->modifier = c.modifier;
    sim.Add("b", 60, 1, 1);
    sim.controller->Initialize();
    TimeManager::SetDebugOffset(TimeSpan::FromHours(5));
    EXPECT_EQ(sim.Get("b").TotalPoints, c.points);
  }
}

// A catch-up closes half the gap to 0.9 of the player's points, only below 0.9 × (1 − 0.1) of them.
TEST(BotsControllerTest, BotsBehindTheirTargetCatchUpAndOthersDoNot) {
  struct Case {
    int points, gained;
    bool enabled;
    const char* event;
  };
  for (const Case& c : std::vector<Case>{{500, 200, true, "race"},
                                          {850, 0, true, "race"},
                                          {500, 0, false, "race"},
                                          {500, 0, true, "other"}}) {
    Simulation sim;
    sim.misc->cap.reset();
    sim.misc->modifier.reset();
    sim.Add("b", 60, 0, 1, c.enabled, c.points);
    sim.controller->ProcessPlayerProgress(c.event, 1000);
    EXPECT_EQ(sim.Get("b").TotalPoints, c.points + c.gained) << c.points << " " << c.event;
    EXPECT_EQ(sim.batches, c.gained > 0 ? 1 : 0);
  }
}

// A verified forward correction counts as elapsed time; an unverified one does not.
TEST(BotsControllerTest, OnlyAVerifiedForwardCorrectionCountsAsPlayTime) {
  for (const bool verified : {true, false}) {
    Simulation sim;
    sim.Add("b", 60, 1, 1);
    sim.controller->Initialize();
    TimeManager::SetClock(std::make_shared<ShiftedClock>(TimeSpan::FromHours(2)), verified);
    sim.controller->UpdateBots();
    EXPECT_EQ(sim.Get("b").TotalPoints, verified ? 120 : 0) << verified;
  }
}

// Nothing wakes the loop while every bot is disabled; time before the game is ready counts nothing.
TEST(BotsControllerTest, DisabledBotsAndTimeBeforeTheGameIsReadyGainNothing) {
  Simulation sim;
  sim.readiness->ready = false;
  sim.Add("b", 60, 1, 1, false);
  sim.controller->Initialize();
  sim.controller->SetBotUpdatesEnabled("b", false);
  EXPECT_FALSE(sim.controller->HasPendingWait());
  sim.controller->SetBotUpdatesEnabled("b", true);
  EXPECT_TRUE(sim.controller->HasPendingWait());
  sim.clock.h.JumpWallClock(3600);
  sim.clock.h.RunFor(61);
  EXPECT_EQ(sim.Get("b").TotalPoints, 0) << "the first update only sets the reference time";
  sim.readiness->ready = true;
  sim.clock.h.RunFor(2);
  EXPECT_EQ(sim.Get("b").TotalPoints, 0);
  sim.clock.h.RunFor(60);
  EXPECT_EQ(sim.Get("b").TotalPoints, 1);
}

// A points handler that removes another bot does not disturb the pass.
TEST(BotsControllerTest, APointsHandlerMayRemoveBotsDuringAPass) {
  Simulation sim;
  sim.Add("a", 60, 1, 1);
  sim.Add("b", 60, 1, 1);
  sim.Add("c", 60, 1, 1);
  sim.controller->OnBotPointsChanged().Subscribe([&sim](const std::string& id) {
    if (id == "a") sim.controller->RemoveBot("b");
  });
  sim.controller->Initialize();
  sim.clock.h.RunFor(61);
  EXPECT_EQ(sim.changed, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(sim.storage->AllBots().count("b"), 0u);
}

// Ids take the first free number of their group; reads of an absent bot answer defaults.
TEST(BotsControllerTest, NewBotsTakeTheFirstFreeIdOfTheirGroup) {
  Simulation sim;
  sim.Add("g_0", 60, 1, 1);
  sim.Add("g_2", 60, 1, 1);
  const std::optional<std::string> id = sim.controller->CreateBot("race", "g", 5, nullptr, nullptr);
  ASSERT_TRUE(id);
  EXPECT_EQ(*id, "g_1");
  EXPECT_FALSE(sim.Get("g_1").IsEnabled);
  EXPECT_FALSE(sim.controller->CreateBot("race", "none", 5, nullptr, nullptr));
  engine::LogCapture log;
  EXPECT_EQ(sim.controller->GetBotPoints("nobody"), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "BotsController: No bot with id nobody"));
  EXPECT_EQ(sim.controller->GetBotNicknameKey("nobody"), "");
}

// Saved bots without a catch-up target get one from their group's rows once the game is ready; the bots
// are saved only when a drawn target is not 0.
TEST(BotsControllerTest, MissingTargetsAreDrawnOnceTheRowsAreLoaded) {
  struct Case {
    float targetMin, targetMax, drawn;
    int saves;
  };
  for (const Case& c : std::vector<Case>{{0.5f, 1.1f, 0.5f, 1}, {0, 0, 0, 0}}) {
    Simulation sim("[" + GroupRow("g", 1, 0, 0, 1, 1, c.targetMin, c.targetMax) + "]");
    sim.Add("b", 60, 1, 1).DynamicTargetPercent = 0;
    int saves = 0;
    sim.storage->OnDataChanged().Subscribe([&saves](IPlayerDataStorage&) { ++saves; });
    sim.controller->Initialize();
    EXPECT_FLOAT_EQ(sim.Get("b").DynamicTargetPercent, c.drawn);
    EXPECT_EQ(saves, c.saves);
  }
}

}  // namespace bots_controller_tests

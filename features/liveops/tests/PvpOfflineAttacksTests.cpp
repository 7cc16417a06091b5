/*
 * Covers offline PvP attacks in two layers. Resolving drives LocalPvpOfflineAttackResolver alone:
 * it lays out future attack times and turns the due ones into records by comparing an attacker's
 * power with the defence. Offline adds the controller with a real save and history, which resolves
 * what fell due while the game was closed, pays the rewards, stores the last outcome and writes a
 * new schedule. Random draws come from a scripted source where exact numbers matter and from a
 * seeded one where they don't. Resolving takes frames, so the tests run the clock until a task or
 * an event count shows that it is done.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/random/Random.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/LocalPvpOfflineAttackResolver.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/pvp/PvpOfflineAttacksController.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"
#include "tests/support/FlatCardRules.h"

namespace pvp_offline_attacks_tests {

using engine::DateTime;
using engine::TimeSpan;
using liveops_test_support::Utc;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;
using O = EPvpFightOutcome;

const DateTime kStart = Utc(2026, 5, 10, 12);

TimeSpan Hours(double hours) { return TimeSpan::FromHours(hours); }

// Installs a random source for one test and puts the previous one back.
class RandomScope {
 public:
  // The old source is read in the initialiser, before the body replaces it. The source is global,
  // so scopes that overlap have to end in reverse order, as locals do.
  explicit RandomScope(std::shared_ptr<engine::IRandomSource> source) : previous_(engine::Random::Source()) {
    engine::Random::SetSource(std::move(source));
  }
  ~RandomScope() { engine::Random::SetSource(previous_); }

 private:
  std::shared_ptr<engine::IRandomSource> previous_;
};

std::shared_ptr<engine::ScriptedRandomSource> Script(std::initializer_list<double> values) {
  return std::make_shared<engine::ScriptedRandomSource>(values);
}

// Attackers at exactly the asked power, worth 10 points, named in the order they are made; `failAt` lists
// the calls (counting from 0) that make none.
class Attackers final : public IPvpOpponentFactory {
 public:
  // Makes nobody, since the resolver asks for attackers by power through CreateForPower.
  std::optional<PvpOpponent> Create(EPvpEnemyDifficulty, const std::vector<std::string>&,
                                    const std::vector<std::string>&) override {
    return std::nullopt;
  }
  std::optional<PvpOpponent> CreateForPower(std::int32_t teamPower, const std::vector<std::string>& names,
                                            const std::vector<std::string>&) override {
    // The number is taken and the power noted before the failure check, so a failed call uses up
    // its number: with call 0 failing, the first attacker made is a1.
    const int call = calls++;
    powers.push_back(teamPower);
    nameExceptions.push_back(names);
    if (failAll || std::find(failAt.begin(), failAt.end(), call) != failAt.end()) return std::nullopt;
    PvpOpponent opponent;
    opponent.Id = "a" + std::to_string(call);
    opponent.NicknameKey = "Bots/n" + std::to_string(call);
    opponent.TeamPower = teamPower;
    opponent.RewardPoints = 10;
    return opponent;
  }
  std::optional<MobData> BuildMobData(const PvpOpponent&) override { return std::nullopt; }
  int calls = 0;
  bool failAll = false;
  std::vector<int> failAt;
  std::vector<std::int32_t> powers;
  std::vector<std::vector<std::string>> nameExceptions;
};

class Defence final : public IPvpDefencePower {
 public:
  std::int32_t Total() const override { return total; }
  std::int32_t Edps() const override { return 0; }
  // Far above the team power of 1000 that the roster gives by default, so attacks are held unless
  // a test lowers it.
  std::int32_t total = 100000;
};

// Doubles every reward, so a test sees that the multiplied amount is stored.
class Points final : public IPvpPointsController {
 public:
  std::int32_t Total() const override { return total; }
  engine::Event<std::int32_t>& OnPointsChanged() override { return changed; }
  void Add(std::int32_t amount) override { total += amount; }
  float RewardMultiplier() const override { return 2; }
  std::int32_t Multiplied(std::int32_t base) const override { return base * 2; }
  // Adds and returns the same amount, 20 for a base of 10, so the points in a record can be
  // checked against the total.
  std::int32_t AddReward(std::int32_t base) override {
    Add(base * 2);
    return base * 2;
  }
  engine::Event<std::int32_t> changed;
  std::int32_t total = 0;
};

// The time the game was off sets where the window of due attacks begins: now minus that span.
class TimeTracking final : public IPlayerTimeTrackingController {
 public:
  engine::Event<>& OnLastTimeCloseUpdated() override { return updated; }
  TimeSpan LastTimeGameOff() const override { return off; }
  bool IsGameOpenedMarked() const override { return true; }
  void MarkGameOpened() override {}
  void MarkGameClosed() override {}
  void MarkGameChangedFocus(bool) override {}
  TimeSpan GetPlaytimeForLastDays(std::int32_t) const override { return {}; }
  engine::Event<> updated;
  TimeSpan off;
};

class Readiness final : public IGameReadiness {
 public:
  bool IsGameReady() const override { return ready; }
  bool ready = true;
};

// The resolver over a roster whose five strongest cards sum to `top`, on a clock standing at kStart.
struct Resolving {
  explicit Resolving(const std::vector<std::string>& columns = {}, bool withParams = true, std::int32_t top = 1000)
      : params(Params(withParams ? "[" + ParamsRow(columns) + "]" : std::string())),
        attackers(std::make_shared<Attackers>()),
        defence(std::make_shared<Defence>()),
        resolver(std::make_shared<LocalPvpOfflineAttackResolver>(params, attackers, defence, rules.roster)) {
    clock.At(kStart);
    rules.Locate();
    // Five equal cards make up the sum, 200 each for 1000. A sum of 0 leaves the roster empty,
    // which gives attackers a power of 0.
    if (top > 0)
      for (std::int32_t i = 0; i < 5; ++i) rules.roster->cards.push_back(rules.Card(1 + i, top / 5, 7));
  }
  // Runs frames until the task is done, since resolving does not finish within the call; the limit
  // turns a task that hangs into a failed expectation.
  template <class T>
  T Await(engine::Task<T>& task) {
    EXPECT_TRUE(clock.h.RunUntil([&] { return task.IsCompleted(); }, 100));
    return task.Result();
  }
  std::vector<PvpAttackRecord> Resolve(std::vector<DateTime> scheduled, DateTime since, DateTime now,
                                       O previous = O::None) {
    engine::Task<std::vector<PvpAttackRecord>> task =
        resolver->ResolveDueAttacksAsync(std::move(scheduled), since, now, previous);
    return Await(task);
  }
  liveops_test_support::ClockedHarness clock;
  testing_support::FlatCardRules rules;
  std::shared_ptr<PvpEventParamsProvider> params;
  std::shared_ptr<Attackers> attackers;
  std::shared_ptr<Defence> defence;
  std::shared_ptr<LocalPvpOfflineAttackResolver> resolver;
};

TEST(PvpOfflineAttackResolverTest, TheScheduleSpreadsEachDaysAttacksOverItsSlots) {
  struct Case {
    std::string name;
    std::vector<std::string> columns;
    std::vector<double> script;
    std::vector<double> hours;
  };
  // In the first case day 0 has three slots 8 h apart, at 0, 8 and 16; the pushes 4, 0 and 2.5
  // give 4, 8 and 18.5. Day 1 has no attacks and draws nothing, and the single slot of day 2 at 48
  // h is pushed by 3. In the second, two slots 12 h apart and then three 8 h apart fill the two
  // stored days, so the entry for day 2 and later is not reached.
  const std::vector<Case> cases{
      {"three a day, each pushed up to 4 h, none on day 1",
       {"\"PVPOfflineAttacksByAbsentDays\": \"0:3, 1:0, 2+:1\"", "\"PVPOfflineAttackIntervalMod\": 2"},
       {4.0, 0.0, 2.5, 3.0},
       {4, 8, 18.5, 48 + 3}},
      {"IntervalMod 0 draws nothing and is exact",
       {"\"PVPOfflineAttacksByAbsentDays\": \"0:2, 1:3, 2+:4\"", "\"PVPOfflineAttackIntervalMod\": 0",
        "\"PVPOfflineAttacksMaxStorageDays\": 2"},
       {},
       {0, 12, 24, 32, 40}},
      {"a negative IntervalMod as 0",
       {"\"PVPOfflineAttacksByAbsentDays\": \"0:1\"", "\"PVPOfflineAttackIntervalMod\": -1",
        "\"PVPOfflineAttacksMaxStorageDays\": 1"},
       {},
       {0}},
      {"MaxStorageDays 0", {"\"PVPOfflineAttacksMaxStorageDays\": 0"}, {}, {}},
  };
  for (const Case& c : cases) {
    Resolving r(c.columns);
    const auto script = std::make_shared<engine::ScriptedRandomSource>();
    for (const double value : c.script) script->Push(value);
    RandomScope scope(script);
    engine::Task<std::vector<DateTime>> task = r.resolver->ScheduleAttacksAsync(kStart);
    // Scheduling is finished when the call returns; unlike resolving, it needs no frames.
    ASSERT_TRUE(task.IsCompleted()) << c.name;
    std::vector<DateTime> expected;
    for (const double h : c.hours) expected.push_back(kStart + Hours(h));
    EXPECT_EQ(task.Result(), expected) << c.name;
    // An empty script shows that each pushed slot took exactly one draw. In the cases with an
    // empty script there was nothing to draw from to begin with.
    EXPECT_EQ(script->Remaining(), 0u) << c.name;
  }

  Resolving unsorted({"\"PVPOfflineAttacksByAbsentDays\": \"0:2\"", "\"PVPOfflineAttackIntervalMod\": 0.5",
                      "\"PVPOfflineAttacksMaxStorageDays\": 1"});
  // The slot at 0 h is pushed by 20 and the slot at 12 h by nothing, so the later slot comes out
  // earlier. Resolving sorts by time itself and so doesn't depend on the order of the schedule.
  RandomScope scope(Script({20.0, 0.0}));
  engine::Task<std::vector<DateTime>> pushed = unsorted.resolver->ScheduleAttacksAsync(kStart);
  EXPECT_EQ(pushed.Result(), (std::vector<DateTime>{kStart + Hours(20), kStart + Hours(12)}))
      << "a jitter past the next slot keeps the generation order";

  Resolving none({}, false);
  engine::Task<std::vector<DateTime>> empty = none.resolver->ScheduleAttacksAsync(kStart);
  EXPECT_TRUE(empty.Result().empty());
  // The attack an hour after the start lies inside the window, so the empty result comes from the
  // missing parameters.
  EXPECT_TRUE(none.Resolve({kStart + Hours(1)}, kStart, kStart + Hours(2)).empty());
}

TEST(PvpOfflineAttackResolverTest, DueAttacksAreResolvedInTimeOrderAgainstTheDefence) {
  Resolving r;
  r.defence->total = 1000;
  // Factors: 1 - 0.125 after the stored loss (a won defence), then 1 + 0.125 (above the defence: lost), then
  // 1 - 0.0625 after that loss.
  RandomScope scope(Script({1.0, 0.125, 1.0, 0.125, 1.0, 0.0625}));
  const DateTime since = kStart;
  const DateTime now = kStart + Hours(10);
  // The times are shuffled. The window leaves out its own start and the time an hour after now,
  // and the other three come back oldest first, which matters because each outcome shapes the next
  // attacker's power.
  const auto records =
      r.Resolve({now, since, since + Hours(5), now + Hours(1), since + Hours(1)}, since, now, O::PlayerLost);
  // The team power of 1000 times 0.875, 1.125 and 0.9375. The last product is 937.5 and loses its
  // fraction.
  EXPECT_EQ(r.attackers->powers, (std::vector<std::int32_t>{875, 1125, 937}));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].TimeUtc, since + Hours(1)) << "a time equal to the start of the window is not due";
  EXPECT_EQ(records[1].TimeUtc, since + Hours(5));
  EXPECT_EQ(records[2].TimeUtc, now) << "a time equal to now is due";
  // Against a defence of 1000, the powers 875 and 937 are held off and 1125 gets through.
  EXPECT_EQ(records[0].Outcome, O::PlayerWon);
  EXPECT_EQ(records[1].Outcome, O::PlayerLost);
  EXPECT_EQ(records[2].Outcome, O::PlayerWon);
  for (const PvpAttackRecord& record : records) {
    EXPECT_TRUE(record.IsOfflineAttack);
    EXPECT_TRUE(record.IsNew);
    EXPECT_FALSE(record.RevengeUsed);
    // Zero even for the won defences: the resolver only decides fights, and the controller pays
    // the reward.
    EXPECT_EQ(record.PointsEarned, 0);
  }
  // The third attacker is made with the names of the first two excluded, so one batch doesn't
  // repeat a nickname.
  EXPECT_EQ(r.attackers->nameExceptions[2], (std::vector<std::string>{"Bots/n0", "Bots/n1"}));
}

TEST(PvpOfflineAttackResolverTest, PowerZeroAndFailedAttackersAreHandled) {
  // An empty defence loses to any power above 0 and holds against power 0.
  Resolving weak;
  weak.defence->total = 0;
  // The draws don't matter here: whatever the factor, a power above 0 beats a defence of 0.
  RandomScope scope(std::make_shared<engine::SeededRandomSource>(7));
  EXPECT_EQ(weak.Resolve({kStart + Hours(1)}, kStart, kStart + Hours(2)).at(0).Outcome, O::PlayerLost);
  Resolving nobody({}, true, 0);
  nobody.defence->total = 0;
  // Power 0 against defence 0 is a tie, and a tie goes to the defender.
  EXPECT_EQ(nobody.Resolve({kStart + Hours(1)}, kStart, kStart + Hours(2)).at(0).Outcome, O::PlayerWon);

  Resolving skipping;
  // Only the first call fails, so the attack at 1 h leaves no record while the one at 2 h is still
  // resolved.
  skipping.attackers->failAt = {0};
  const auto kept = skipping.Resolve({kStart + Hours(1), kStart + Hours(2)}, kStart, kStart + Hours(3));
  ASSERT_EQ(kept.size(), 1u) << "the attacker that failed is skipped";
  EXPECT_EQ(kept[0].TimeUtc, kStart + Hours(2));
  skipping.attackers->failAll = true;
  EXPECT_TRUE(skipping.Resolve({kStart + Hours(1)}, kStart, kStart + Hours(3)).empty());
}

// The controller over a real save and history, the resolver above and a season that runs.
struct Offline : Resolving {
  // The base is built first, so the history and the controller share the parameters, the resolver
  // and the clock that it made.
  explicit Offline(const std::vector<std::string>& columns = {})
      : Resolving(columns),
        run(std::make_shared<pvp_test_support::Run>()),
        points(std::make_shared<Points>()),
        storage(std::make_shared<PvpEventStorage>()),
        history(std::make_shared<PvpHistoryController>(params, storage)),
        tracking(std::make_shared<TimeTracking>()),
        readiness(std::make_shared<Readiness>()) {}
  std::shared_ptr<PvpOfflineAttacksController> Make() {
    controller = std::make_shared<PvpOfflineAttacksController>(run, points, params, resolver, storage, history,
                                                               tracking, readiness);
    // Both counters are attached before Initialize so that nothing raised during the start is
    // missed. For the same reason a test sets the save, the clock and the time off before it calls
    // Make.
    controller->OnAttacksResolved().Subscribe([this] { ++resolved; });
    controller->OnScheduleChanged().Subscribe([this] { ++scheduled; });
    controller->Initialize();
    return controller;
  }
  void Frames(int n) { clock.h.RunFrames(n); }
  std::shared_ptr<pvp_test_support::Run> run;
  std::shared_ptr<Points> points;
  std::shared_ptr<PvpEventStorage> storage;
  std::shared_ptr<PvpHistoryController> history;
  std::shared_ptr<TimeTracking> tracking;
  std::shared_ptr<Readiness> readiness;
  std::shared_ptr<PvpOfflineAttacksController> controller;
  int resolved = 0;
  int scheduled = 0;
};

// Two attacks on each day with no random push, so schedules are exactly 12 h apart and can be
// compared without scripting the draws.
const std::vector<std::string> kTwoADayExact{"\"PVPOfflineAttacksByAbsentDays\": \"0+:2\"",
                                             "\"PVPOfflineAttackIntervalMod\": 0"};

// Each frame moves the test clock a second: a schedule written "now" starts within a minute after `at`.
void ExpectTwoADayFrom(const std::vector<DateTime>& schedule, DateTime at) {
  // Two a day over the three days that are stored by default.
  ASSERT_EQ(schedule.size(), 6u);
  EXPECT_GE(schedule.front(), at);
  EXPECT_LT(schedule.front(), at + TimeSpan::FromMinutes(1));
  for (std::size_t i = 1; i < schedule.size(); ++i) EXPECT_EQ(schedule[i] - schedule[i - 1], Hours(12)) << i;
}

PvpOpponent Named(const std::string& id) {
  PvpOpponent opponent;
  opponent.Id = id;
  return opponent;
}

TEST(PvpOfflineAttacksControllerTest, AStartResolvesTheAttacksDueWhileClosedAndSchedulesAnew) {
  Offline o(kTwoADayExact);
  // Stored attacks stand at 0, 12, 24, 36, 48 and 60 h after kStart. The window runs from 10 h to
  // 30 h, so those at 12 and 24 are due, and the later ones give way to the new schedule.
  o.storage->SetScheduledAttacks(LocalPvpOfflineAttackResolver::Schedule(*o.params->OfflineAttacks(), kStart));
  o.storage->SetLastOfflineOutcome(O::PlayerWon);
  // Closed at S + 10 h, started again at S + 30 h; the game gets ready a few frames later.
  const DateTime now = kStart + Hours(30);
  o.clock.At(now);
  o.tracking->off = Hours(20);
  o.readiness->ready = false;
  o.Make();
  o.Frames(3);
  EXPECT_EQ(o.resolved, 0) << "nothing before the game is ready";
  o.readiness->ready = true;
  // The schedule event is the last step of a start, so waiting for it also covers the resolving,
  // the paying and the storing checked below.
  ASSERT_TRUE(o.clock.h.RunUntil([&] { return o.scheduled > 0; }, 100));
  const auto& records = o.history->Records();
  ASSERT_EQ(records.size(), 2u);
  // Newest first.
  EXPECT_EQ(records[0].TimeUtc, kStart + Hours(24));
  EXPECT_EQ(records[1].TimeUtc, kStart + Hours(12));
  EXPECT_EQ(records[0].PointsEarned, 20) << "the multiplied reward of a won defence";
  // Two held attacks at 10 points each, doubled by the multiplier.
  EXPECT_EQ(o.points->total, 40);
  EXPECT_EQ(o.storage->LastOfflineOutcome(), O::PlayerWon);
  EXPECT_EQ(o.resolved, 1);
  EXPECT_EQ(o.scheduled, 1);
  ExpectTwoADayFrom(o.storage->GetScheduledAttacks(), now);
}

TEST(PvpOfflineAttacksControllerTest, TheSeasonsEventsAndAStartOutsideASeasonSetScheduleHistoryAndOutcome) {
  Offline o(kTwoADayExact);
  o.run->active = false;
  // An hour before now and inside the five hours the game was off, so it would be due in a running
  // season. Its survival shows that the missing season is what stops the resolution.
  const std::vector<DateTime> old{kStart - Hours(1)};
  o.storage->SetScheduledAttacks(old);
  o.tracking->off = Hours(5);
  o.history->Record(Named("x"), O::PlayerWon, 5);
  o.storage->SetLastOfflineOutcome(O::PlayerLost);
  o.Make();
  o.Frames(3);
  EXPECT_EQ(o.storage->GetScheduledAttacks(), old) << "outside a season nothing is resolved or cleared";
  EXPECT_EQ(o.history->Records().size(), 1u);
  EXPECT_EQ(o.scheduled, 0);

  o.run->active = true;
  // The run is marked active before the event, so a listener that asks already sees a running
  // season.
  o.run->started.Raise("pvp_season");
  o.Frames(1);
  EXPECT_TRUE(o.history->Records().empty()) << "a season start clears the history";
  EXPECT_EQ(o.storage->LastOfflineOutcome(), O::None);
  ExpectTwoADayFrom(o.storage->GetScheduledAttacks(), kStart);

  o.history->Record(Named("y"), O::PlayerLost, 0);
  o.storage->SetLastOfflineOutcome(O::PlayerLost);
  // No frame runs before the checks, so the schedule has to be emptied inside the event. The
  // stored outcome stays along with the history.
  o.run->finished.Raise();
  EXPECT_TRUE(o.storage->GetScheduledAttacks().empty());
  EXPECT_EQ(o.history->Records().size(), 1u) << "a finished season keeps its history";
  EXPECT_EQ(o.storage->LastOfflineOutcome(), O::PlayerLost);

  // The finish has just emptied the schedule, so an attack is put back to give the cancellation
  // something to clear.
  o.storage->SetScheduledAttacks(old);
  o.run->cancelled.Raise();
  EXPECT_TRUE(o.storage->GetScheduledAttacks().empty());
  EXPECT_TRUE(o.history->Records().empty()) << "a cancelled season clears it";
  EXPECT_EQ(o.storage->LastOfflineOutcome(), O::None);
  // One event each for the season's start, its finish and its cancellation; the start outside a
  // season added none.
  EXPECT_EQ(o.scheduled, 3);
}

TEST(PvpOfflineAttacksControllerTest, ABatchWithoutAnyAttackerRaisesNothingAndKeepsTheOutcome) {
  Offline o(kTwoADayExact);
  o.attackers->failAll = true;
  // The attack is due, an hour into a window of two, but no attacker can be made for it.
  o.storage->SetScheduledAttacks({kStart + Hours(1)});
  o.storage->SetLastOfflineOutcome(O::PlayerLost);
  o.clock.At(kStart + Hours(2));
  o.tracking->off = Hours(2);
  o.Make();
  // A new schedule is still written and announced although the batch produced no record.
  ASSERT_TRUE(o.clock.h.RunUntil([&] { return o.scheduled > 0; }, 100));
  EXPECT_EQ(o.resolved, 0);
  // With no fight there is no new outcome, so the loss stored earlier remains the last one.
  EXPECT_EQ(o.storage->LastOfflineOutcome(), O::PlayerLost);
  EXPECT_TRUE(o.history->Records().empty());
}

// A developer simulation still resolving when the game gets ready: the start's resolution waits for it and then
// reads the schedule it left, which begins now, so the simulated attacks are neither played nor paid twice.
TEST(PvpOfflineAttacksControllerTest, OverlappingResolutionsRunOneAfterTheOther) {
  Offline o({"\"PVPOfflineAttacksByAbsentDays\": \"0+:2\"", "\"PVPOfflineAttackIntervalMod\": 2"});
  // A fixed seed is enough, as none of the checks depend on the pushes or the powers: the default
  // defence holds against any attacker near 1000, so both attacks pay.
  RandomScope scope(std::make_shared<engine::SeededRandomSource>(11));
  o.clock.At(kStart);
  o.tracking->off = Hours(24);
  o.readiness->ready = false;
  o.Make();
  // Started while the game is not ready, so the simulation is already under way when the start's
  // own resolution becomes possible.
  engine::Task<> simulated = o.controller->SimulateOfflineDaysAsync(1);
  EXPECT_FALSE(simulated.IsCompleted()) << "the simulated day's attacks take a frame each";
  o.readiness->ready = true;
  // Two schedule events are expected, one from the simulation and one from the start that waited
  // for it.
  ASSERT_TRUE(o.clock.h.RunUntil([&] { return simulated.IsCompleted() && o.scheduled == 2; }, 200));
  o.Frames(3);
  simulated.Result();
  // Playing the simulated attacks again would make 4 calls here and 80 points below.
  EXPECT_EQ(o.attackers->calls, 2) << "the two attacks of the simulated day, each once";
  EXPECT_EQ(o.history->Records().size(), 2u);
  EXPECT_EQ(o.points->total, 40);
  // Only the simulation raises this; the start finds nothing due in the fresh schedule, and an
  // empty batch raises nothing.
  EXPECT_EQ(o.resolved, 1);
  EXPECT_EQ(o.scheduled, 2);
  EXPECT_GT(o.storage->GetScheduledAttacks().front(), kStart);
}

}  // namespace pvp_offline_attacks_tests

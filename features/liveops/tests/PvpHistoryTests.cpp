/*
 * Pins down the rules of PvpHistoryController: which records a write keeps and in what order, what
 * counts as new, when events and saves happen, and when a revenge is offered. Each test builds a
 * History, which puts the controller over an empty save with the clock fixed at kNow and counts
 * saves and change events from the first write on. Rec makes the records, with ages given relative
 * to kNow so that the age limit and the sort order can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpHistoryController.h"
#include "features/liveops/tests/LiveOpsTestSupport.h"
#include "features/liveops/tests/PvpTestSupport.h"

namespace pvp_history_tests {

using liveops_test_support::Utc;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;

const engine::DateTime kNow = Utc(2026, 5, 10, 12);

// The defaults describe a lost, unseen offline attack, the one kind that both counts as new and
// offers a revenge under the default parameters. Tests change only the argument they are about.
PvpAttackRecord Rec(const std::string& id, engine::DateTime time, EPvpFightOutcome outcome = EPvpFightOutcome::PlayerLost,
                    bool offline = true, bool isNew = true) {
  PvpAttackRecord record;
  record.Opponent.Id = id;
  record.TimeUtc = time;
  record.Outcome = outcome;
  record.IsOfflineAttack = offline;
  record.IsNew = isNew;
  return record;
}

std::vector<std::string> Ids(const std::vector<PvpAttackRecord>& records) {
  std::vector<std::string> ids;
  for (const auto& record : records) ids.push_back(record.Opponent.Id);
  return ids;
}

// A history over a fresh save on a clock standing at kNow, its writes and events counted.
struct History {
  // The columns override single values of the parameter row; withParams false leaves the
  // controller without any event parameters.
  explicit History(const std::vector<std::string>& columns = {}, bool withParams = true)
      : storage(std::make_shared<PvpEventStorage>()),
        history(Params(withParams ? "[" + ParamsRow(columns) + "]" : std::string()), storage) {
    clock.At(kNow);
    storage->OnDataChanged().Subscribe([this](IPlayerDataStorage&) { ++saves; });
    history.OnHistoryChanged().Subscribe([this] { ++events; });
  }
  liveops_test_support::ClockedHarness clock;
  std::shared_ptr<PvpEventStorage> storage;
  PvpHistoryController history;
  int saves = 0;
  int events = 0;
};

TEST(PvpHistoryTest, WritesKeepTheYoungRecordsNewestFirstUpToTheCap) {
  History h({"\"PVPHistoryMaxRecords\": 3"});
  const engine::DateTime limit = kNow - engine::TimeSpan::FromDays(3);
  // Newest first the batch reads c and d (1 h), a (5 h), e (9 h), b (one second inside the limit).
  // The cap of 3 cuts after a, so e and b go although they are young enough.
  h.history.Append({Rec("old", limit), Rec("a", kNow - engine::TimeSpan::FromHours(5)),
                    Rec("b", limit + engine::TimeSpan::FromSeconds(1)), Rec("c", kNow - engine::TimeSpan::FromHours(1)),
                    Rec("d", kNow - engine::TimeSpan::FromHours(1)), Rec("e", kNow - engine::TimeSpan::FromHours(9))});
  EXPECT_EQ(Ids(h.history.Records()), (std::vector<std::string>{"c", "d", "a"}))
      << "exactly three days old is dropped, equal times keep their order, the cap keeps three";
  // Six records in one Append make one event, not one per record.
  EXPECT_EQ(h.events, 1);

  // A cap of 0 means that nothing is kept, not that the cap is off.
  History none({"\"PVPHistoryMaxRecords\": 0"});
  none.history.Append({Rec("a", kNow)});
  EXPECT_TRUE(none.history.Records().empty());

  // Without parameters there is neither an age limit nor a sort: the record from the year 2000
  // stays, and stays in front of the newer one.
  History unparameterised({}, false);
  unparameterised.history.Append({Rec("old", Utc(2000, 1, 1)), Rec("new", kNow)});
  EXPECT_EQ(Ids(unparameterised.history.Records()), (std::vector<std::string>{"old", "new"}));

  // Day counts at the edge of the integer range reach millions of years past the calendar. The
  // positive one has to keep even a record from the year 1, and the negative one puts the limit
  // after now, which drops both.
  for (const char* days : {"2147483647", "-2147483647"}) {
    History far({std::string("\"PVPOfflineAttacksMaxStorageDays\": ") + days});
    far.history.Append({Rec("ancient", engine::DateTime(1, 1, 2, 0, 0, 0, 0, engine::DateTimeKind::Utc)), Rec("now", kNow)});
    EXPECT_EQ(far.history.Records().size(), days[0] == '-' ? 0u : 2u) << days;
  }
}

TEST(PvpHistoryTest, AnAppendedRecordReplacesTheOpponentsEarlierOne) {
  History h;
  PvpAttackRecord revenged = Rec("x", kNow - engine::TimeSpan::FromHours(3));
  revenged.RevengeUsed = true;
  h.history.Append({revenged, Rec("y", kNow - engine::TimeSpan::FromHours(2))});
  // Opponent x is already stored and z comes twice in the batch. What remains is z at 30 minutes,
  // x at 1 hour and the untouched y at 2 hours.
  h.history.Append({Rec("x", kNow - engine::TimeSpan::FromHours(1), EPvpFightOutcome::PlayerWon, false, false),
                    Rec("z", kNow - engine::TimeSpan::FromHours(4)), Rec("z", kNow - engine::TimeSpan::FromMinutes(30))});
  EXPECT_EQ(Ids(h.history.Records()), (std::vector<std::string>{"z", "x", "y"}));
  const PvpAttackRecord* x = h.history.Find("x");
  ASSERT_TRUE(x);
  // The new record replaces the old one whole, so the used revenge doesn't carry over.
  EXPECT_FALSE(x->RevengeUsed);
  EXPECT_EQ(x->Outcome, EPvpFightOutcome::PlayerWon);
  EXPECT_EQ(h.history.Find("z")->TimeUtc, kNow - engine::TimeSpan::FromMinutes(30)) << "the later of a batch stays";

  PvpOpponent opponent;
  opponent.Id = "y";
  // A fight the player took part in is stamped with the current time and is neither offline nor
  // new, which also moves y from last place to first.
  h.history.Record(opponent, EPvpFightOutcome::PlayerLost, 0);
  const PvpAttackRecord* y = h.history.Find("y");
  EXPECT_EQ(y->TimeUtc, kNow);
  EXPECT_FALSE(y->IsOfflineAttack);
  EXPECT_FALSE(y->IsNew);
  EXPECT_EQ(h.history.Records().front().Opponent.Id, "y");

  const int saves = h.saves;
  // An empty batch returns without writing the save.
  h.history.Append({});
  EXPECT_EQ(h.saves, saves);
}

TEST(PvpHistoryTest, SeenMarksCountsAndClearsRaiseOnlyOnAChange) {
  History h;
  // Only the first record is both offline and new; each of the others misses one of the two
  // conditions.
  h.history.Append({Rec("new", kNow), Rec("own", kNow, EPvpFightOutcome::PlayerLost, false, true),
                    Rec("seen", kNow, EPvpFightOutcome::PlayerLost, true, false)});
  EXPECT_EQ(h.history.NewCount(), 1) << "own attacks never count";
  h.history.MarkSeen();
  EXPECT_EQ(h.history.NewCount(), 0);
  // One event from the Append and one from MarkSeen. The second MarkSeen finds nothing new, so it
  // adds neither an event nor a save.
  EXPECT_EQ(h.events, 2);
  const int saves = h.saves;
  h.history.MarkSeen();
  EXPECT_EQ(h.events, 2);
  EXPECT_EQ(h.saves, saves);
  // The count goes from 2 to 4 over these two calls, so clearing an already empty history is
  // expected to raise as well.
  h.history.Clear();
  h.history.Clear();
  EXPECT_EQ(h.events, 4);
  EXPECT_TRUE(h.history.Records().empty());
}

TEST(PvpHistoryTest, ARevengeRewritesTheRecordOrIsLostWithAnError) {
  engine::LogCapture log;
  History h;
  h.history.Append({Rec("a", kNow - engine::TimeSpan::FromHours(2)), Rec("b", kNow - engine::TimeSpan::FromHours(1))});
  // Before this call b is in front, being an hour younger. The revenge stamps a with the current
  // time, and so a moves to the front.
  h.history.RecordRevenge("a", EPvpFightOutcome::PlayerWon, 12);
  const PvpAttackRecord& top = h.history.Records().front();
  EXPECT_EQ(top.Opponent.Id, "a");
  EXPECT_EQ(top.TimeUtc, kNow);
  EXPECT_EQ(top.PointsEarned, 12);
  EXPECT_TRUE(top.RevengeUsed);
  EXPECT_FALSE(top.IsNew);
  EXPECT_FALSE(h.history.CanRevenge(&top)) << "a won revenge offers none";
  const int events = h.events;
  // With no record under that id there is nothing to rewrite: no event is raised and the result
  // survives only as an error in the log.
  h.history.RecordRevenge("gone", EPvpFightOutcome::PlayerWon, 5);
  EXPECT_EQ(h.events, events);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpHistoryController] Record for opponent 'gone' is gone, revenge result lost."));
}

TEST(PvpHistoryTest, RevengeIsOfferedForLostFightsAsTheFlagsAllow) {
  struct Case {
    const char* name;
    std::vector<std::string> columns;
    bool withParams;
    EPvpFightOutcome outcome;
    bool offline;
    bool used;
    bool expected;
  };
  const std::vector<std::string> ownLoss{"\"PVPAllowRevengeAgainstOwnAttackLoss\": true"};
  const std::vector<std::string> repeat{"\"PVPAllowRepeatRevenge\": true"};
  for (const Case& c : std::vector<Case>{
           {"lost defence", {}, true, EPvpFightOutcome::PlayerLost, true, false, true},
           {"won", {}, true, EPvpFightOutcome::PlayerWon, true, false, false},
           {"no outcome", {}, true, EPvpFightOutcome::None, true, false, false},
           {"no parameters", {}, false, EPvpFightOutcome::PlayerLost, true, false, false},
           {"own loss", {}, true, EPvpFightOutcome::PlayerLost, false, false, false},
           {"own loss allowed", ownLoss, true, EPvpFightOutcome::PlayerLost, false, false, true},
           {"used", {}, true, EPvpFightOutcome::PlayerLost, true, true, false},
           {"used, repeat allowed", repeat, true, EPvpFightOutcome::PlayerLost, true, true, true}}) {
    // The record is handed straight to CanRevenge and never appended, so the answer rests on its
    // own fields and the parameters alone.
    History h(c.columns, c.withParams);
    PvpAttackRecord record = Rec("r", kNow, c.outcome, c.offline);
    record.RevengeUsed = c.used;
    EXPECT_EQ(h.history.CanRevenge(&record), c.expected) << c.name;
  }
  History h;
  // This history has parameters, so the refusal comes from the null record and not from a missing
  // row.
  EXPECT_FALSE(h.history.CanRevenge(nullptr));
}

}  // namespace pvp_history_tests

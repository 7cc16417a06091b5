/*
 * Checks how the PvP configuration providers turn table rows into typed records, and what they log
 * when a table or a value is bad. Rows are built as JSON text by the PvP test support, with single
 * fields overridden per case, and loaded into a provider; two parsers are also called directly
 * with text. The log capture is opened before the load or parse, because the errors are raised
 * during it. Exact messages are compared, so rewording one in a provider breaks a test here.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/pvp/PvpConfigProviders.h"
#include "features/liveops/tests/PvpTestSupport.h"

namespace pvp_config_tests {

using pvp_test_support::EnemyRow;
using pvp_test_support::EnemyTypes;
using pvp_test_support::Params;
using pvp_test_support::ParamsRow;

TEST(PvpEventParamsProviderTest, TheFirstRowBuildsTheRecords) {
  // The second row has another event id, so reading any row but the first would show up in the
  // EventId check.
  const auto params = Params("[" + ParamsRow() + ", " + ParamsRow({"\"EventId\": \"other\""}) + "]");
  ASSERT_TRUE(params->HasData());
  EXPECT_EQ(params->Run()->EventId, "pvp_season");
  EXPECT_EQ(params->Run()->MainPrizeDromakId, 13);
  EXPECT_EQ(params->Run()->HistoryMaxRecords, 20);
  EXPECT_TRUE(params->Run()->AllowAttackFromLoginHistoryWindow);
  EXPECT_FALSE(params->Run()->AllowRevengeAgainstOwnAttackLoss);
  EXPECT_EQ(params->Tickets()->MaxCount, 5);
  EXPECT_EQ(params->Tickets()->RestoreTime, engine::TimeSpan::FromMinutes(30));
  EXPECT_EQ(params->Refresh()->FreeCooldown, engine::TimeSpan::FromHours(4));
  EXPECT_EQ(params->Refresh()->PriceMaxUsd, 5);
  EXPECT_EQ(params->OfflineAttacks()->MaxStorageDays, 3);
  // The three counts walk the absence scale: -2 is treated as day 0 and gives 2, day 1 gives its
  // own 3, and day 9 has no entry of its own and takes the long-absence count of 4.
  EXPECT_EQ(params->OfflineAttacks()->GetAttacksCount(-2), 2) << "a negative absence reads as day 0";
  EXPECT_EQ(params->OfflineAttacks()->GetAttacksCount(1), 3);
  EXPECT_EQ(params->OfflineAttacks()->GetAttacksCount(9), 4);
  EXPECT_FLOAT_EQ(params->OfflineAttacks()->IntervalMod, 2.0f);
  EXPECT_FLOAT_EQ(params->OfflineAttacks()->MinEnemyTeamPowerMod, 0.8f);
  EXPECT_FLOAT_EQ(params->OfflineAttacks()->MaxEnemyTeamPowerMod, 1.2f);
  EXPECT_FLOAT_EQ(params->OfflineAttacks()->ResultModMin, 0.05f);
  EXPECT_FLOAT_EQ(params->OfflineAttacks()->ResultModMax, 0.15f);
  EXPECT_EQ(params->Pass()->InfiniteRewardAvailability, EPvpInfiniteRewardAvailability::PaidPassOnly);
  EXPECT_FLOAT_EQ(params->Pass()->PremiumPlusRewardMultiplier, 1.5f);
}

TEST(PvpEventParamsProviderTest, AMissingTableOrAnEmptyFirstEventIdLeavesItWithoutData) {
  struct Case {
    std::string rows;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"", "[PvpEventParamsProvider] Config 'PvpEventParams' is missing. PVP event will stay disabled."},
           {"[]", "[PvpEventParamsProvider] Config 'PvpEventParams' is missing. PVP event will stay disabled."},
           {"[" + ParamsRow({"\"EventId\": \"\""}) + ", " + ParamsRow() + "]",
            "[PvpEventParamsProvider] Config 'PvpEventParams' has empty EventId. PVP event will stay disabled."}}) {
    engine::LogCapture log;
    const auto params = Params(c.rows);
    EXPECT_FALSE(params->HasData()) << c.rows;
    // Without data the record getters return null, so callers have to check HasData or the pointer
    // first.
    EXPECT_EQ(params->Run(), nullptr);
    EXPECT_EQ(params->OfflineAttacks(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
  }
}

TEST(PvpEventParamsProviderTest, AbsentDaysTextsGiveTheirCountsAndSkipMalformedPieces) {
  struct Case {
    std::string text;
    std::map<std::int32_t, std::int32_t> byDay;
    std::int32_t longAbsence;
    std::vector<std::string> malformed;
  };
  // In the first text, days 0 and 1 get their own counts, and "2+:4" sets the count for absences
  // from day 2 on, which is returned apart from the map.
  for (const Case& c : std::vector<Case>{{"0:2, 1:3, 2+:4", {{0, 2}, {1, 3}}, 4, {}},
                                          {"0:1,,3+:2", {{0, 1}}, 2, {""}},
                                          {"5:1", {{5, 1}}, 0, {}},
                                          {"x+:3", {}, 0, {"x+:3"}},
                                          {"1:2:3, 2:x, 1:1, 1:5", {{1, 5}}, 0, {"1:2:3", " 2:x"}}}) {
    engine::LogCapture log;
    // Both outputs start with junk values, so the test also proves that the parser clears them
    // instead of adding to what the caller passed.
    std::map<std::int32_t, std::int32_t> byDay{{99, 99}};
    std::int32_t longAbsence = -1;
    PvpEventParamsProvider::ParseAttacksByAbsentDays(c.text, byDay, longAbsence);
    EXPECT_EQ(byDay, c.byDay) << c.text;
    EXPECT_EQ(longAbsence, c.longAbsence) << c.text;
    int errors = 0;
    // The comparison yields 0 or 1, so the sum is the number of malformed reports; an extra report
    // fails the test even when the expected ones are present.
    for (const std::string& line : log.Lines()) errors += line.find("Malformed") != std::string::npos;
    EXPECT_EQ(errors, static_cast<int>(c.malformed.size())) << c.text << log.Dump();
    for (const std::string& piece : c.malformed)
      EXPECT_TRUE(log.Contains(engine::LogType::Error,
                               "[PvpEventParamsProvider] Malformed PVPOfflineAttacksByAbsentDays entry '" + piece +
                                   "'. Skipped."))
          << c.text << log.Dump();
  }
  // Empty text is a case of its own: it gives one error about the whole setting rather than a
  // malformed entry, and still resets the count from 3 to 0.
  engine::LogCapture log;
  std::map<std::int32_t, std::int32_t> byDay;
  std::int32_t longAbsence = 3;
  PvpEventParamsProvider::ParseAttacksByAbsentDays("", byDay, longAbsence);
  EXPECT_TRUE(byDay.empty());
  EXPECT_EQ(longAbsence, 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpEventParamsProvider] PVPOfflineAttacksByAbsentDays is empty. "
                                                   "Offline attacks will not be scheduled."));
}

TEST(PvpEventParamsProviderTest, InfiniteRewardAvailabilityFallsBackToAllWithAnError) {
  struct Case {
    std::string text;
    EPvpInfiniteRewardAvailability expected;
    bool fallback;
  };
  // Names match in any letter case, and "paid" is a short form of the full name. A number is
  // accepted when it is a member's value, as 1 is, while 7 belongs to no member and falls back.
  for (const Case& c : std::vector<Case>{{"all", EPvpInfiniteRewardAvailability::All, false},
                                          {"PAID", EPvpInfiniteRewardAvailability::PaidPassOnly, false},
                                          {"paidpassonly", EPvpInfiniteRewardAvailability::PaidPassOnly, false},
                                          {"1", EPvpInfiniteRewardAvailability::PaidPassOnly, false},
                                          {"none", EPvpInfiniteRewardAvailability::All, true},
                                          {"", EPvpInfiniteRewardAvailability::All, true},
                                          {"7", EPvpInfiniteRewardAvailability::All, true}}) {
    engine::LogCapture log;
    EXPECT_EQ(PvpEventParamsProvider::ParseInfiniteRewardAvailability(c.text), c.expected) << c.text;
    // Comparing the result of Contains with the flag checks both directions: a fallback must be
    // logged, and a valid text must not be reported as invalid.
    EXPECT_EQ(log.Contains(engine::LogType::Error, "[PvpEventParamsProvider] Invalid PVPInfiniteRewardAvailability='" +
                                                       c.text + "'. Falling back to All."),
              c.fallback)
        << c.text << log.Dump();
  }
}

TEST(PvpEventParamsProviderTest, ARestoreTimeOfNoneIsReportedAtLoad) {
  for (const char* minutes : {"0", "-5"}) {
    engine::LogCapture log;
    const auto params = Params("[" + ParamsRow({std::string("\"PVPTicketRestoreMinutes\": ") + minutes}) + "]");
    // A zero or negative time does not reject the row: the event keeps its data, and the log is
    // what tells that tickets will not come back.
    EXPECT_TRUE(params->HasData());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, std::string("[PvpEventParamsProvider] PVPTicketRestoreMinutes is ") +
                                                         minutes + ". PVP tickets will not regenerate."))
        << log.Dump();
  }
}

TEST(PvpEnemyTypesProviderTest, RowsKeepTableOrderAndTheFirstOfADifficultyWins) {
  engine::LogCapture log;
  // Five rows go in and three come out: "GREEN" repeats "green" in another letter case, and "Blue"
  // is not a difficulty.
  const auto types = EnemyTypes("[" + EnemyRow("Red", 1.1f, 1.3f, 35, 1) + ", " + EnemyRow("green", 0.6f, 0.8f, 10, 3) +
                                ", " + EnemyRow("GREEN", 0.1f, 0.2f, 1, 1) + ", " + EnemyRow("Blue", 1, 1, 1, 1) + ", " +
                                EnemyRow("1", 0.85f, 1.05f, 20, 2) + "]");
  ASSERT_EQ(types->GetAll().size(), 3u);
  EXPECT_EQ(types->GetAll()[0].Difficulty, EPvpEnemyDifficulty::Red);
  EXPECT_EQ(types->GetAll()[1].Difficulty, EPvpEnemyDifficulty::Green);
  EXPECT_EQ(types->GetAll()[2].Difficulty, EPvpEnemyDifficulty::Yellow) << "a number reads as the member's value";
  PvpEnemyTypeParams green;
  ASSERT_TRUE(types->TryGet(EPvpEnemyDifficulty::Green, green));
  // Reward 10 and modifier 0.6 come from the first green row; had the duplicate won, they would be
  // 1 and 0.1.
  EXPECT_EQ(green.Reward, 10);
  EXPECT_FLOAT_EQ(green.MinPowerMod, 0.6f);
  // The index in a message is the row's position in the table, counted from 0 before anything is
  // skipped, so it leads straight to the bad row.
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpEnemyTypesProvider] Duplicate Difficulty='GREEN'. Entry at index 2 skipped."));
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpEnemyTypesProvider] Entry at index 3 has invalid Difficulty='Blue'. Skipped."));

  engine::LogCapture quiet;
  const auto empty = EnemyTypes("[]");
  EXPECT_FALSE(empty->HasData());
  PvpEnemyTypeParams none;
  EXPECT_FALSE(empty->TryGet(EPvpEnemyDifficulty::Green, none));
  const auto missing = EnemyTypes("");
  EXPECT_FALSE(missing->HasData());
  // The one line comes from the missing table. An empty array also leaves the provider without
  // data, but silently, unlike the event parameters above.
  EXPECT_EQ(quiet.Lines().size(), 1u) << quiet.Dump();
  EXPECT_TRUE(quiet.Contains(engine::LogType::Error, "[PvpEnemyTypesProvider] Config 'PvpEnemyTypes' is missing. No "
                                                     "PVP opponents will be generated."));
}

}  // namespace pvp_config_tests

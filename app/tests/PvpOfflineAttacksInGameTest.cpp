#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpLeastForms.h"

namespace pvp_offline_attacks_in_game_test {

class PvpOfflineAttacksInGameTest : public BootedGameRuns {
 protected:
  static std::vector<PvpAttackRecord> OfflineRecords() {
    std::vector<PvpAttackRecord> offline;
    for (const PvpAttackRecord& record : Service<IPvpHistoryController>()->Records())
      if (record.IsOfflineAttack) offline.push_back(record);
    return offline;
  }
};

// The season's first launch schedules attacks for the coming days; returning twenty hours later plays the ones
// due while the game was closed against the (empty) defence squad, stores them in the history, schedules anew
// from the new start and opens the login history.
TEST_F(PvpOfflineAttacksInGameTest, ReturningHoursLaterResolvesTheAttacksDueWhileTheGameWasClosed) {
  engine::LogCapture log;
  engine::DateTime closedAt;
  {
    auto h = Boot(start);
    h->RunFrames(5);
    const auto& schedule = Service<IPvpOfflineAttackStorage>()->GetScheduledAttacks();
    ASSERT_EQ(schedule.size(), 2u + 3u + 4u) << log.Dump();
    EXPECT_GE(schedule.front(), start);
    EXPECT_TRUE(OfflineRecords().empty());
    closedAt = TimeManager::UtcNow();
    Quit(*h);
  }
  const engine::DateTime back = start + engine::TimeSpan::FromHours(20);
  auto h = Boot(back);
  ASSERT_TRUE(h->RunUntil([] { return !OfflineRecords().empty(); }, 60 * 30)) << log.Dump();
  h->RunFrames(10);
  const std::vector<PvpAttackRecord> records = OfflineRecords();
  for (const PvpAttackRecord& record : records) {
    EXPECT_GT(record.TimeUtc, closedAt);
    EXPECT_LE(record.TimeUtc, back);
    EXPECT_EQ(record.Outcome, EPvpFightOutcome::PlayerLost) << "no defence squad holds against an attacker";
    EXPECT_EQ(record.PointsEarned, 0);
  }
  // The popup queue opens the login history, which marks the attacks seen.
  const auto screen = Service<PvpScreenUILeastForm>();
  ASSERT_TRUE(h->RunUntil([&] { return screen->LastOpenedTab() == EPvpScreenTab::History; }, 60 * 60)) << log.Dump();
  EXPECT_EQ(Service<IPvpHistoryController>()->NewCount(), 0);
  const auto& schedule = Service<IPvpOfflineAttackStorage>()->GetScheduledAttacks();
  ASSERT_FALSE(schedule.empty());
  EXPECT_GE(schedule.front(), back) << "the schedule starts over at the new start";
  Quit(*h);

  const engine::Json saved = ReadSave("PvpEventModel");
  EXPECT_EQ(saved["History"].size(), records.size());
  EXPECT_EQ(saved["History"][0]["IsNew"], false);
  EXPECT_EQ(saved["LastOfflineOutcome"], "PlayerLost");
  EXPECT_EQ(saved["ScheduledAttacksUtc"].size(), 9u);
}

// The developer simulation plays the attacks of the days asked for: two on the first day and three on the
// second, each once.
TEST_F(PvpOfflineAttacksInGameTest, SimulatingTwoOfflineDaysPlaysTheirAttacks) {
  engine::LogCapture log;
  auto h = Boot(start);
  h->RunFrames(5);
  const auto offline = ServiceLocator::Instance()->Get<IPvpOfflineAttacksController>();
  ASSERT_TRUE(offline);
  int resolved = 0;
  offline->OnAttacksResolved().Subscribe([&resolved] { ++resolved; });
  engine::Task<> simulated = offline->SimulateOfflineDaysAsync(2);
  ASSERT_TRUE(h->RunUntil([&] { return simulated.IsCompleted(); }, 60 * 10)) << log.Dump();
  simulated.Result();
  EXPECT_EQ(OfflineRecords().size(), 5u) << log.Dump();
  EXPECT_EQ(resolved, 1);
  offline->OnAttacksResolved().Clear();
  Quit(*h);
  EXPECT_EQ(ReadSave("PvpEventModel")["History"].size(), 5u);
}

}  // namespace pvp_offline_attacks_in_game_test

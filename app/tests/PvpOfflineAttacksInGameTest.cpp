#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "app/tests/PvpScreenRuns.h"
#include "core/ServiceLocator.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/task/Task.h"
#include "features/liveops/pvp/IPvpConfigProviders.h"
#include "features/liveops/pvp/IPvpControllers.h"
#include "features/liveops/pvp/IPvpHistoryController.h"
#include "features/liveops/pvp/IPvpOfflineAttacks.h"
#include "features/liveops/pvp/IPvpStorages.h"
#include "features/liveops/pvp/PvpTabUIControllers.h"
#include "features/liveops/pvp/ui/PvpCardViews.h"
#include "features/liveops/pvp/ui/PvpScreenView.h"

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
  leavePvpLoginHistoryOpen = true;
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
  // The popup queue opens the login history, after the season's start popup, on the History tab in login mode,
  // with a "Lost" card for each attack; the opening marks the attacks seen.
  bool popupSeen = false;
  ASSERT_TRUE(pvp_screen_runs::RunUntilScreenShows(*h, &popupSeen)) << log.Dump();
  EXPECT_TRUE(popupSeen) << "the season had not shown its start popup yet";
  PvpScreenView* view = pvp_screen_runs::Screen()->View();
  EXPECT_EQ(view->SelectedTab(), EPvpScreenTab::History);
  EXPECT_TRUE(Service<PvpHistoryTabUIController>()->LoginMode());
  EXPECT_EQ(Service<IPvpHistoryController>()->NewCount(), 0);
  const bool fromLogin = Service<IPvpEventParamsProvider>()->Run()->AllowAttackFromLoginHistoryWindow;
  std::size_t shownCards = 0;
  for (PvpHistoryCardView* card : view->HistoryTab()->Cards()) {
    if (!card->gameObject().activeSelf()) continue;
    ++shownCards;
    EXPECT_EQ(card->statusText->text(), "Lost");
    EXPECT_EQ(card->revengeBlock->activeSelf(), fromLogin) << "a lost defence offers revenge where the season lets";
    EXPECT_EQ(pvp_screen_runs::InlineSprites(card->revengeText->text()), std::vector<std::string>{"pvp_ticket"})
        << "the revenge's price draws the ticket";
  }
  EXPECT_EQ(shownCards, records.size());
  pvp_screen_runs::TapClose(*h);
  EXPECT_FALSE(Service<PvpHistoryTabUIController>()->LoginMode()) << "closing the login history leaves login mode";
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

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/EItemType.h"
#include "economy/currency/Economy.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/ui/Controls.h"
#include "features/homeinterior/IOfflineBonusController.h"
#include "features/homeinterior/IOfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/OfflineBonusController.h"
#include "features/homeinterior/ui/OfflineBonusView.h"
#include "platform/notifications/INotificationsStorage.h"
#include "platform/notifications/NotificationsManager.h"
#include "tests/support/AllocationCounter.h"
#include "ui/popupqueue/IPopupQueueController.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace offline_bonus_in_game_test {

// Launches of the whole game two hours apart: the time away fills the offline bonus, whose widget shows
// with its badge and whose window the popup queue opens; the player closes it, and claims it at the next
// launch from the widget.
class OfflineBonusInGameTest : public BootedGameRuns {
 protected:
  OfflineBonusInGameTest() { keepOfflineBonusInQueue = true; }

  static std::shared_ptr<OfflineBonusController> Controller() {
    return std::dynamic_pointer_cast<OfflineBonusController>(Service<IOfflineBonusController>());
  }
  static bool WindowShown() {
    const auto controller = Controller();
    return controller && controller->View() && controller->View()->IsShown();
  }
};

TEST_F(OfflineBonusInGameTest, TwoHoursAwayFillTheHourTheQueueOffersItAndTheWidgetClaimsIt) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    h->RunFor(2);
    EXPECT_EQ(Service<IOfflineBonusPlayerDataStorage>()->GetAccumulatedOfflineSeconds(), 0)
        << "a first start has no time away";
    EXPECT_FALSE(WindowShown());
    Quit(*h);
  }
  {
    auto h = Boot(start.AddHours(2));
    const auto controller = Controller();
    ASSERT_NE(controller, nullptr) << "the offline bonus is bound app-wide";
    const auto storage = Service<IOfflineBonusPlayerDataStorage>();
    ASSERT_TRUE(h->PumpRealTime([&] { return storage->GetAccumulatedOfflineSeconds() == 3600; }, 30)) << log.Dump();
    // The widget shows with its badge, the pool being full; the queue opens the window by itself.
    ASSERT_TRUE(h->PumpRealTime([&] { return controller->ActiveView() != nullptr; }, 30)) << log.Dump();
    EXPECT_TRUE(controller->ActiveView()->HasNotification());
    // The start of play's shows may go to others; the queue's next show, once its cooldown has passed while
    // the player stays on the board, is the bonus's.
    if (!h->PumpRealTime([] { return WindowShown(); }, 5)) {
      Service<IPopupQueueCooldownStorage>()->SetCooldownEndTimeUtc(std::nullopt);
      Service<IPopupQueueController>()->OnInGameAutoShowEvent();
    }
    ASSERT_TRUE(h->PumpRealTime([] { return WindowShown(); }, 60)) << log.Dump();
    EXPECT_TRUE(log.Contains("[OfflineBonus] ShowWindow: pool 3600 s")) << "opened by the queue";
    h->RunFor(1);
    OfflineBonusView& window = *controller->View();
    EXPECT_EQ(window.baseRewardText->text(), "x600");
    // The player closes it for now: the pool stays.
    Tap(*h, *window.closeButton);
    h->RunFor(1);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(storage->GetAccumulatedOfflineSeconds(), 3600);
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("OfflineBonusModel")["AccumulatedOfflineSeconds"], 3600);
  std::int64_t roublesAfter = 0;
  {
    // A minute later the pool is still at its limit and too short an absence opens nothing by itself; the
    // widget's tap opens the window, and its claim pays the hour's 600 roubles.
    auto h = Boot(start.AddHours(2).AddMinutes(1));
    const auto controller = Controller();
    ASSERT_TRUE(h->PumpRealTime([&] { return controller->ActiveView() != nullptr; }, 30)) << log.Dump();
    h->RunFor(2);
    EXPECT_FALSE(WindowShown()) << "a minute away opens nothing by itself";
    const std::int64_t roublesBefore = Economy::Get(EItemType::RUB).amount;
    Tap(*h, *controller->ActiveView());
    ASSERT_TRUE(h->PumpRealTime([] { return WindowShown(); }, 60)) << log.Dump();
    h->RunFor(1);
    Tap(*h, *controller->View()->claimButton);
    h->RunFor(1);
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roublesBefore + 600);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Service<IOfflineBonusPlayerDataStorage>()->GetAccumulatedOfflineSeconds(), 0);
    roublesAfter = Economy::Get(EItemType::RUB).amount;
    Quit(*h);
  }
  EXPECT_EQ(ReadSave("OfflineBonusModel")["AccumulatedOfflineSeconds"], 0);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), roublesAfter);
}

// Each save of the close time reschedules the full-bonus notification from the pool. Once a save has run
// that path, a later one makes no heap allocation on the main thread, with the pool short of its limit (the
// notification's record is replaced) and at it (nothing is scheduled), and its lines stay as they were.
TEST_F(OfflineBonusInGameTest, ASaveReschedulesTheFullBonusNotificationWithoutAllocating) {
  auto h = Boot(start);
  const auto controller = Controller();
  ASSERT_NE(controller, nullptr);
  {
    engine::LogCapture log;
    ASSERT_TRUE(h->RunUntil([&] { return log.ContainsPart("[sdk.Notifications] rescheduled #41001 at "); }, 30 * 60))
        << "the play time's saves reschedule the notification" << log.Dump();
    EXPECT_TRUE(log.ContainsPart("[OfflineBonus] Pool 0/3600 s, full in 3600 s (60 min): notification at 2026-03-10T"))
        << log.Dump();
  }
  ASSERT_TRUE(NotificationsManager::Inst && NotificationsManager::Inst->storage);
  const auto sent = NotificationsManager::Inst->storage;
  const auto pool = Service<IOfflineBonusPlayerDataStorage>();
  struct Case {
    std::int32_t pool;
    const char* line;
    // Raises of the sent list: the old record's removal and the new one's addition.
    int sentChanges;
  };
  const Case cases[] = {
      {600, "[OfflineBonus] Pool 600/3600 s, full in 3000 s (50 min): notification at 2026-03-10T", 2},
      {3600, "[OfflineBonus] Лимит уже достигнут (3600/3600), уведомление не планируется", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    pool->SetAccumulatedOfflineSeconds(c.pool);
    h->RunFrames(2);
    {
      // The first save with this pool; its lines are looked at.
      engine::LogCapture log;
      controller->ScheduleNotification();
      EXPECT_TRUE(log.ContainsPart(c.line)) << log.Dump();
    }
    h->RunFrames(2);
    int changes = 0;
    const auto token = sent->OnNotificationsSentChanged().Subscribe(
        [&changes](const INotificationsStorage::SentList&) { ++changes; });
    std::size_t allocations = 0;
    {
      testing_support::AllocationScope scope;
      controller->ScheduleNotification();
      allocations = scope.Count();
    }
    sent->OnNotificationsSentChanged().Unsubscribe(token);
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(changes, c.sentChanges);
    int records = 0;
    for (const auto& record : sent->NotificationsSent())
      if (record->Id == OfflineBonusController::NotificationId && record->Type == NotificationType::OfflineBonus)
        ++records;
    EXPECT_EQ(records, 1) << "one record of the pending notification";
  }
  Quit(*h);
}

}  // namespace offline_bonus_in_game_test


#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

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

}  // namespace offline_bonus_in_game_test


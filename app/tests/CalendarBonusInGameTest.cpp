#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusLineView.h"
#include "features/passes/calendar/ui/CalendarBonusPanelView.h"
#include "features/passes/calendar/ui/CalendarBonusPremiumVersionPopup.h"
#include "features/passes/calendar/ui/CalendarBonusRewardView.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "hud/GameUI.h"
#include "sdk/store/PaymentChannel.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace calendar_bonus_in_game_test {

// The whole game over the shipped calendar table, played through its widget and screen on the virtual clock.
class CalendarBonusInGameTest : public BootedGameRuns {
 protected:
  static CalendarBonusScreenController* Presenter() {
    auto screen = ServiceLocator::Instance()->Get<ICalendarBonusScreenController>();
    return dynamic_cast<CalendarBonusScreenController*>(screen.get());
  }
  static std::shared_ptr<ICalendarBonusController> Calendar() {
    return ServiceLocator::Instance()->Get<ICalendarBonusController>();
  }
  // The amount line of each tile the popup's grid shows, in order.
  static std::vector<std::string> PopupAmounts(engine::RectTransform& grid) {
    std::vector<std::string> amounts;
    for (int i = 0; i < grid.childCount(); ++i) {
      engine::Transform& tile = grid.GetChild(i);
      if (!tile.gameObject().activeSelf() || tile.childCount() == 0) continue;
      const auto* amount = tile.GetChild(0).gameObject().GetComponent<engine::ui::Text>();
      amounts.push_back(amount ? amount->text() : "?");
    }
    return amounts;
  }

};

TEST_F(CalendarBonusInGameTest, TheWidgetOpensTheWeekAClaimAndADayAreSavedAndCloseGivesTheBoardBack) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    ASSERT_TRUE(Presenter());
    ASSERT_TRUE(h->RunUntil(
        [] { return Presenter()->Widget() && Presenter()->Widget()->gameObject().activeInHierarchy(); }, 600))
        << log.Dump();
    // The widget stands in the HUD's left column, badged: day 1's free reward waits.
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(hud && hud->slotsPanelLeft);
    EXPECT_EQ(Presenter()->Widget()->transform().parent(), hud->slotsPanelLeft.get());
    EXPECT_TRUE(Presenter()->Widget()->HasNotification());
    ASSERT_TRUE(h->RunUntil([] { return Presenter()->IsReady(); }, 600)) << log.Dump();

    Tap(*h, *Presenter()->Widget()->ObservedButton());
    CalendarBonusScreenView* screen = Presenter()->ScreenView();
    ASSERT_TRUE(h->RunUntil([&] { return screen->IsOpen(); }, 100)) << log.Dump();
    h->RunFor(1.2);
    EXPECT_EQ(hud->state, EGameUIState::Paused);
    CalendarBonusPanelView& panel = *screen->WeekPanel();
    EXPECT_EQ(panel._progressText->text(), "1 / 7");
    CalendarBonusRewardView& dayOne = *panel.CalendarBonusLineViews()[0]->CalendarBonusRewardViews()[0];
    EXPECT_EQ(dayOne.RewardState(), calendar::ERewardState::ReadyToClaim);
    EXPECT_EQ(panel.CalendarBonusLineViews()[1]->CalendarBonusRewardViews()[0]->RewardState(),
              calendar::ERewardState::Locked);

    Tap(*h, *dayOne._claimButton);
    EXPECT_EQ(dayOne.RewardState(), calendar::ERewardState::Claimed);
    EXPECT_FALSE(Presenter()->Widget()->HasNotification());

    // The premium button's popup sells the week at the store's price.
    Tap(*h, *screen->_weekPremiumButton);
    h->RunFor(0.5);
    CalendarBonusPremiumVersionPopup& popup = *screen->BonusPremiumVersionPopup();
    EXPECT_TRUE(popup.gameObject().activeInHierarchy());
    // The price is the store's display text once the payment channel has started; before that it is empty.
    const auto store = ServiceLocator::Instance()->Get<sdk::store::IPaymentChannel>();
    if (store && store->IsReady()) {
      EXPECT_NE(popup._priceText->text().find("$1.99"), std::string::npos) << popup._priceText->text();
    }
    EXPECT_EQ(popup._priceText->text().rfind("Premium ", 0), 0u) << popup._priceText->text();
    // Day 1's premium dollars are claimable on purchase; of the six days ahead the case comes first, the
    // seeds and energy follow, days 3 and 6's dollars (35 and 120) are one tile of 155 and the character is
    // left out.
    EXPECT_EQ(PopupAmounts(*popup._rewardsToClaimOnPurchase), (std::vector<std::string>{"10"}));
    EXPECT_EQ(PopupAmounts(*popup._rewardsToClaimInProgress), (std::vector<std::string>{"1", "25", "40", "155"}));
    EXPECT_EQ(popup._rewardsInProgressTitle->text(), "Still ahead: 6 more days");
    Tap(*h, *popup._cancelationButton);
    h->RunFor(0.5);
    EXPECT_FALSE(popup.gameObject().activeSelf());

    // A day passes while the game runs.
    h->AdvanceRealTime(86400 + 2);
    ASSERT_TRUE(h->RunUntil([] { return Calendar()->Progress() == 2; }, 200)) << log.Dump();
    EXPECT_EQ(panel._progressText->text(), "2 / 7");
    EXPECT_TRUE(Presenter()->Widget()->HasNotification());

    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    h->RunFrames(1);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    h->RunFrames(1);
    EXPECT_EQ(hud->state, EGameUIState::Vovurido);
    h->RunFor(0.7);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json passes = ReadSave("BattlePassesModel");
  const engine::Json* calendar = nullptr;
  for (const engine::Json& pass : passes["BattlePassModels"])
    if (pass["Id"] == "WeekCalendarBonusController") calendar = &pass;
  ASSERT_TRUE(calendar) << engine::json::Write(passes);
  EXPECT_EQ((*calendar)["Progress"], 2);
  ASSERT_EQ((*calendar)["Lines"].size(), 2u);
  EXPECT_EQ((*calendar)["Lines"][0]["Rewards"].size(), 7u);
  EXPECT_EQ((*calendar)["Lines"][0]["Rewards"][0]["IsClaimed"], true);
  EXPECT_EQ((*calendar)["Lines"][1]["IsUnlocked"], false);
}

}  // namespace calendar_bonus_in_game_test

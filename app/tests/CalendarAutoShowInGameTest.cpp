#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "app/tests/PvpScreenRuns.h"
#include "board/Game.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "features/offers/ISpecialOffersStorage.h"
#include "features/premium/EPremiumSource.h"
#include "features/shop/IPremiumService.h"
#include "features/passes/ICalendarBonusController.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "hud/GameUI.h"
#include "ui/IBlockingUiState.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"

namespace calendar_auto_show_in_game_test {

// Launch after launch of the whole game on one data folder, each left to settle on the board as a player
// leaves it: the popup queue opens the weekly calendar by itself by the shipped rows' rule every time
// (never at the very first start, once per run while a day's reward waits, not again while the saved
// cooldown after a show runs).
class CalendarAutoShowInGameTest : public BootedGameRuns {
 protected:
  static CalendarBonusScreenController* Presenter() {
    auto screen = ServiceLocator::Instance()->Get<ICalendarBonusScreenController>();
    return dynamic_cast<CalendarBonusScreenController*>(screen.get());
  }
  static bool CalendarOpen() {
    CalendarBonusScreenController* presenter = Presenter();
    CalendarBonusScreenView* view = presenter ? presenter->ScreenView() : nullptr;
    return view && view->IsOpen();
  }

  // Boots a launch at `at` up to the board, the hero choice put away and the dialogues tapped through, and
  // lets it settle: answers whether the calendar opened by itself meanwhile. The calendar stays open. With
  // `shortFrames` the frames are far shorter than the calendar's screen takes to load, so the screen comes
  // many hundreds of frames after the calendar has become available.
  bool LaunchAndSettle(engine::DateTime at, std::unique_ptr<testing_support::Harness>& h, bool shortFrames = false) {
    h.reset();  // the run before ends first: a harness gives the clock back as it goes
    h = Launch(at);
    if (shortFrames) h->SetStep(0.0005);
    EXPECT_TRUE(PumpUntilReady(*h));
    KeepSaveCipher();
    WithdrawRatRaceWelcome(*h);
    WithdrawOfflineBonus();
    PutAwayHeroChoice(*h);
    TapThroughDialogues(*h);
    EXPECT_TRUE(h->PumpRealTime([] { return Presenter() && Presenter()->IsReady(); }, 60)) << "the calendar loads";
    h->SetStep(1.0 / 60.0);
    // The board settles for a while of game time, paced by real time so the content's workers keep up.
    bool opened = false;
    for (int i = 0; i < 20 && !opened; ++i) {
      h->PumpRealTime([] { return CalendarOpen(); }, 0.25);
      h->RunFor(0.25);
      pvp_screen_runs::CloseWhenShown();
      opened = CalendarOpen();
    }
    return opened;
  }
  // The player closes the calendar and goes on on the board for a while.
  static void CloseCalendar(testing_support::Harness& h) {
    Presenter()->CloseCalendarBonusScreen();
    h.RunFor(CalendarBonusScreenView::SlideSeconds + 0.1);
    EXPECT_FALSE(CalendarOpen());
    EXPECT_TRUE(h.RunUntil(
        [] {
          pvp_screen_runs::CloseWhenShown();
          return !Service<IBlockingUiState>()->IsAnyOpen();
        },
        300))
        << "the queue's show ends with the screen";
    EXPECT_EQ(GameUI::inst()->state, EGameUIState::Vovurido);
  }
  // The queue's shows of the run but the PvP login history's, which opens after a night's attacks on the
  // defence whatever the calendar does.
  static int QueueShows(const engine::LogCapture& log) {
    int shows = 0;
    for (const auto& line : log.Lines()) {
      if (line.find("SetOpen: id=PopupQueue open=true") != std::string::npos) ++shows;
      if (line.find("[PvpScreenUIController] Open History") != std::string::npos) --shows;
    }
    return shows;
  }
};

TEST_F(CalendarAutoShowInGameTest, EveryLaunchOpensTheCalendarByTheQueueRule) {
  std::unique_ptr<testing_support::Harness> h;
  engine::DateTime lastCooldown;
  // The very first start shows nothing by itself, though day 1's reward waits.
  {
    engine::LogCapture log;
    EXPECT_FALSE(LaunchAndSettle(start, h)) << log.Dump();
    EXPECT_TRUE(Service<ICalendarBonusController>()->CanClaimReward());
    EXPECT_EQ(QueueShows(log), 0);
    // The player had the starter pack offered already and has premium for the year, so neither pack is
    // offered and only the calendar's popup takes the queue's shows.
    Service<ISpecialOffersStorage>()->SetIsStarterPackOffered(true);
    Service<IPremiumService>()->ApplyDate(EPremiumSource::Admin, start.AddDays(365), "", false, false);
    Quit(*h);
  }
  // Every later launch while a reward waits opens it once, and the show's cooldown is saved as it closes.
  for (int day = 1; day <= 3; ++day) {
    const bool shortFrames = day == 2;
    SCOPED_TRACE("launch on day " + std::to_string(day + 1) + (shortFrames ? " with short frames" : ""));
    engine::LogCapture log;
    const engine::DateTime at = start.AddSeconds(86400.0 * day);
    ASSERT_TRUE(LaunchAndSettle(at, h, shortFrames)) << log.Dump();
    EXPECT_TRUE(Service<IBlockingUiState>()->IsAnyOpen()) << "the queue holds its show open";
    CloseCalendar(*h);
    const auto cooldown = Service<IPopupQueueCooldownStorage>()->GetCooldownEndTimeUtc();
    ASSERT_TRUE(cooldown.has_value());
    EXPECT_GT(*cooldown, at);
    lastCooldown = *cooldown;
    if (day < 3) {
      // Within the run the row's one show is spent: a return to the board after the cooldown does not
      // bring it back.
      h->AdvanceRealTime(120);
      Presenter()->OpenCalendarBonusScreen();
      ASSERT_TRUE(h->RunUntil([] { return CalendarOpen(); }, 600));
      CloseCalendar(*h);
      h->RunFor(2);
      EXPECT_FALSE(CalendarOpen());
    }
    EXPECT_EQ(QueueShows(log), 1);
    Quit(*h);
  }
  // A launch while the saved cooldown still runs leaves the calendar shut, though a reward waits.
  {
    engine::LogCapture log;
    const engine::DateTime at = lastCooldown.AddSeconds(-45);
    const auto cooldown = [&] {
      EXPECT_FALSE(LaunchAndSettle(at, h)) << log.Dump();
      return Service<IPopupQueueCooldownStorage>()->GetCooldownEndTimeUtc();
    }();
    ASSERT_TRUE(cooldown.has_value()) << "the cooldown came through the restart";
    EXPECT_EQ(*cooldown, lastCooldown);
    EXPECT_TRUE(Service<ICalendarBonusController>()->CanClaimReward());
    EXPECT_EQ(QueueShows(log), 0);
    Quit(*h);
  }
}

}  // namespace calendar_auto_show_in_game_test

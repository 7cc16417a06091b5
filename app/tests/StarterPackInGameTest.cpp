#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "core/ITimeProvider.h"
#include "core/ITimeProviderStorage.h"
#include "core/TimeProviderModel.h"
#include "core/TimeManager.h"
#include "economy/currency/Currency.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/offers/IOfferLootboxUIController.h"
#include "features/offers/IStarterPackController.h"
#include "features/offers/OfferLootboxUIController.h"
#include "features/offers/SpecialOffersCheats.h"
#include "features/offers/StarterPackController.h"
#include "features/offers/ui/OfferPackPopUpView.h"
#include "features/passes/calendar/CalendarBonusScreenController.h"
#include "features/passes/calendar/ICalendarBonusScreenController.h"
#include "features/passes/calendar/ui/CalendarBonusScreenView.h"
#include "ui/ObservedButton.h"
#include "ui/popupqueue/IPopupQueueCooldownStorage.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace starter_pack_in_game_test {

// The whole game over the shipped tables: the starter pack turns up on the player's second day (the group's
// conditions ask for an account a day old and no purchase yet), counts down on the HUD and sells from its
// popup.
class StarterPackInGameTest : public BootedGameRuns {
 protected:
  static StarterPackController* Pack() {
    return dynamic_cast<StarterPackController*>(Service<IStarterPackController>().get());
  }
  static OfferPackPopUpView* Popup() {
    auto* controller = dynamic_cast<OfferLootboxUIController*>(Service<IOfferLootboxUIController>().get());
    return controller ? controller->View() : nullptr;
  }
  static bool WidgetShown() {
    return Pack() && Pack()->ActiveView() && Pack()->ActiveView()->gameObject().activeInHierarchy();
  }
  static bool PopupShown() { return Popup() && Popup()->IsShown(); }
  // A first day on which nothing of the pack shows, then the next day's launch with the pack active.
  std::unique_ptr<testing_support::Harness> BootOnTheSecondDay(engine::LogCapture& log) {
    {
      auto h = Boot(start);
      h->RunFor(2);
      EXPECT_TRUE(Pack() && Pack()->ShouldHideOffer()) << "a player of less than a day is not offered the pack";
      EXPECT_FALSE(WidgetShown());
      Quit(*h);
    }
    auto h = Boot(secondDay);
    EXPECT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
    return h;
  }

  // The saved special offers of the starter pack (the premium pack is listed from the same day on).
  static std::vector<engine::Json> StarterEntries(const engine::Json& model) {
    std::vector<engine::Json> found;
    for (const auto& offer : model["SpecialOffers"])
      if (offer["Payload"].size() > 0 && offer["Payload"][0] == "StarterPack") found.push_back(offer);
    return found;
  }

  const engine::DateTime secondDay = start + engine::TimeSpan::FromHours(25);
};

TEST_F(StarterPackInGameTest, TheSecondDayShowsThePackOnceWithItsCountdownAndItsPopupSellsTheBundleForGood) {
  engine::LogCapture log;
  std::int64_t seedsBefore = -1;
  {
    auto h = BootOnTheSecondDay(log);
    ASSERT_TRUE(WidgetShown());
    SlotWidgetView& widget = *Pack()->ActiveView();
    // The widget counts the 72 hours down from the activation.
    const auto time = Service<ITimeProvider>();
    const engine::TimeSpan left = time->GetEndTime(ETimeProviderEvent::StarterPack) - TimeManager::UtcNow();
    EXPECT_GT(left.TotalSeconds(), 259200 - 120);
    EXPECT_LE(left.TotalSeconds(), 259200);
    ASSERT_TRUE(widget._timerText && widget._timerRoot);
    h->RunFor(1.5);
    EXPECT_TRUE(widget._timerRoot->activeInHierarchy());
    EXPECT_EQ(widget._timerText->text(), Pack()->Timer());
    EXPECT_FALSE(widget._timerText->text().empty());

    // The calendar's popup took the start of play's show; once its cooldown has passed and the player is
    // back on the board, the queue slides the pack's popup up by itself, once.
    EXPECT_FALSE(PopupShown());
    const auto cooldown = Service<IPopupQueueCooldownStorage>()->GetCooldownEndTimeUtc();
    ASSERT_TRUE(cooldown.has_value()) << log.Dump();
    h->AdvanceRealTime((*cooldown - TimeManager::UtcNow()).TotalSeconds() + 1);
    h->RunFrames(1);
    EXPECT_FALSE(PopupShown());
    // The player looks at the calendar and closes it.
    auto* calendar = dynamic_cast<CalendarBonusScreenController*>(Service<ICalendarBonusScreenController>().get());
    ASSERT_TRUE(calendar);
    calendar->OpenCalendarBonusScreen();
    ASSERT_TRUE(h->RunUntil([calendar] { return calendar->ScreenView() && calendar->ScreenView()->IsOpen(); }, 600));
    calendar->CloseCalendarBonusScreen();
    h->RunFor(CalendarBonusScreenView::SlideSeconds + 0.1);
    ASSERT_TRUE(h->RunUntil(PopupShown, 900)) << log.Dump();
    EXPECT_EQ(Popup()->OfferId(), "StarterPack");
    ASSERT_TRUE(Popup()->_timerView && Popup()->_timerView->_timerText);
    EXPECT_FALSE(Popup()->_timerView->_timerText->text().empty());
    h->RunFor(0.6);
    Tap(*h, *Popup()->CloseButton());
    h->RunFor(1);
    EXPECT_FALSE(PopupShown());
    h->RunFor(5);
    EXPECT_FALSE(PopupShown()) << "the popup is announced once";

    // The widget opens it again, and its buy button buys the bundle through the store.
    seedsBefore = Service<IEconomyStorage>()->GetCurrency(EItemType::Seeds).amount;
    Tap(*h, *widget.ObservedButton());
    ASSERT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
    h->RunFor(0.6);
    Tap(*h, *Popup()->PurchaseButton());
    ASSERT_TRUE(h->RunUntil([] { return Pack()->ShouldHideOffer(); }, 600)) << log.Dump();
    h->RunFor(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(WidgetShown());
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json offers = ReadSave("SpecialOffersModel");
  EXPECT_TRUE(StarterEntries(offers).empty()) << engine::json::Write(offers);
  EXPECT_EQ(offers["IsStarterPackOffered"], true);
  // The bundle came with the purchase: its seeds are on the balance and the store order is recorded.
  EXPECT_GE(SavedAmount(ReadSave("EconomyModel"), EItemType::Seeds), seedsBefore + 25);
  const std::string purchases = engine::json::Write(ReadSave("PurchasesModel"));
  EXPECT_NE(purchases.find("starterpack_1"), std::string::npos) << purchases;

  // An ended pack never comes back, not even by the debug command.
  auto h = Boot(secondDay + engine::TimeSpan::FromHours(2));
  h->RunFor(3);
  EXPECT_FALSE(WidgetShown());
  SpecialOffersCheats::Cmd_ActivateStarterPack();
  h->RunFor(1);
  EXPECT_TRUE(Pack()->ShouldHideOffer());
  EXPECT_FALSE(WidgetShown());
  EXPECT_FALSE(PopupShown());
  Quit(*h);
}

TEST_F(StarterPackInGameTest, APackRestoredAfterARestartKeepsItsEndAndOneWhoseTimeIsResetToZeroEnds) {
  engine::LogCapture log;
  engine::DateTime end;
  {
    auto h = BootOnTheSecondDay(log);
    ASSERT_TRUE(WidgetShown());
    end = Service<ITimeProvider>()->GetEndTime(ETimeProviderEvent::StarterPack);
    h->RunFor(1);
    Quit(*h);
  }
  const engine::Json saved = ReadSave("SpecialOffersModel");
  const std::vector<engine::Json> starter = StarterEntries(saved);
  ASSERT_EQ(starter.size(), 1u) << engine::json::Write(saved);
  EXPECT_EQ(starter[0]["ItemType"], "SpecialOffer");

  auto h = Boot(secondDay + engine::TimeSpan::FromHours(10));
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  EXPECT_EQ(Service<ITimeProvider>()->GetEndTime(ETimeProviderEvent::StarterPack), end);

  // The developer command changes the running time in place: the storage reports no change for it.
  const auto timedEvents = Service<ITimeProviderStorage>();
  int reported = 0;
  const auto token = timedEvents->OnModelUpdated().Subscribe([&reported] { ++reported; });
  ASSERT_TRUE(Service<engine::console::DebugConsole>()->Execute("Cmd_StarterPackResetTime 0 0 0 0").ok) << log.Dump();
  EXPECT_EQ(reported, 0);
  timedEvents->OnModelUpdated().Unsubscribe(token);
  EventModel running;
  ASSERT_TRUE(timedEvents->TryGet("StarterPack", running));
  EXPECT_EQ(running.Duration, engine::TimeSpan::Zero());
  ASSERT_TRUE(h->RunUntil([] { return Pack()->ShouldHideOffer(); }, 300)) << log.Dump();
  h->RunFor(1);
  EXPECT_FALSE(WidgetShown());
  EXPECT_FALSE(PopupShown());
  Quit(*h);
  EXPECT_TRUE(StarterEntries(ReadSave("SpecialOffersModel")).empty());
}

// A server profile applied to the running game sets the board up again: the pack lets go of its widget and
// subscriptions and reads the replaced saves anew, so its widget and countdown come back with the same end.
TEST_F(StarterPackInGameTest, AReloadedGameSetsThePackUpAgainWithItsWidgetAndEndBack) {
  engine::LogCapture log;
  auto h = BootOnTheSecondDay(log);
  const engine::DateTime end = Service<ITimeProvider>()->GetEndTime(ETimeProviderEvent::StarterPack);
  h->RunFor(6);
  if (PopupShown()) Popup()->Hide();
  h->RunFor(1);
  const SlotWidgetView* before = Pack()->ActiveView();

  engine::Task<> refresh = Game::inst->ApplyCloudSaveAndRefreshAsync();
  ASSERT_TRUE(h->RunUntil([&] { return refresh.IsCompleted(); }, 60 * 30)) << log.Dump();
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  EXPECT_EQ(Pack()->ActiveView(), before) << "the one widget view is placed again";
  EXPECT_FALSE(Pack()->ShouldHideOffer());
  EXPECT_EQ(Service<ITimeProvider>()->GetEndTime(ETimeProviderEvent::StarterPack), end);
  // The load screen of the refresh fades out before the board takes taps again.
  h->RunFor(3);
  Tap(*h, *Pack()->ActiveView()->ObservedButton());
  EXPECT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
  Quit(*h);
}

}  // namespace starter_pack_in_game_test

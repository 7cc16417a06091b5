#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "core/EItemType.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/ui/IPiggyBankUiController.h"
#include "features/offers/piggybank/ui/IPiggyBankWidgetController.h"
#include "features/offers/piggybank/ui/PiggyBankHudUiView.h"
#include "features/offers/piggybank/ui/PiggyBankOnboardingUiView.h"
#include "features/offers/piggybank/ui/PiggyBankTooltipsHelper.h"
#include "features/offers/piggybank/ui/PiggyBankUiController.h"
#include "features/offers/piggybank/ui/PiggyBankView.h"
#include "tests/support/AllocationCounter.h"

namespace piggy_bank_in_game_test {

// The whole game over the shipped tables: district 0's piggy bank keeps a tenth of every rouble gain, shows
// its fill on the HUD widget, opens its screen by itself at the first milestone and sells once.
class PiggyBankInGameTest : public BootedGameRuns {
 protected:
  static PiggyBankHudUiView* Widget() {
    const auto widget = Service<IPiggyBankWidgetController>();
    return widget ? widget->ActiveView() : nullptr;
  }
  static bool WidgetShown() { return Widget() && Widget()->gameObject().activeInHierarchy(); }
  static PiggyBankView* Screen() {
    auto* ui = dynamic_cast<PiggyBankUiController*>(Service<IPiggyBankUiController>().get());
    return ui ? ui->Screen() : nullptr;
  }
  static bool ScreenShown() { return Screen() && Screen()->IsShown(); }
  // Which of the widget's three sprites its icon shows.
  static std::string Icon() {
    PiggyBankHudUiView* widget = Widget();
    if (!widget || !widget->IconSprite()) return "none";
    if (widget->IconSprite() == widget->_spriteDefault.get()) return "empty";
    if (widget->IconSprite() == widget->_spriteMilestone1.get()) return "milestone 1";
    if (widget->IconSprite() == widget->_spriteMilestone2.get()) return "full";
    return "other";
  }
  // Roubles a quest pays, as a player earns them.
  static void EarnRoubles(int amount) {
    CurrencyOpArgs quest;
    quest.MechanicName = EMechanicName::Quest;
    quest.MechanicDetail = EMechanicDetail::Quest;
    Economy::Add(CurrencyContainer::RUB(amount), quest);
  }
};

TEST_F(PiggyBankInGameTest, RoublesFillTheWidgetTheFirstMilestoneOpensTheScreenAndABuyPaysOutOnce) {
  engine::LogCapture log;
  std::int64_t roublesBeforeBuy = -1;
  {
    // The popup queue shows nothing by itself at a player's first launch.
    auto first = Boot(start);
    ASSERT_TRUE(first->RunUntil(WidgetShown, 600)) << log.Dump();
    Quit(*first);
  }
  {
    auto h = Boot(start + engine::TimeSpan::FromHours(1));
    ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
    EXPECT_EQ(Icon(), "empty");
    const auto storage = Service<IPiggyBankStorage>();
    ASSERT_TRUE(storage);

    // A tenth of a gain goes in; a bought one does not.
    EarnRoubles(1000);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy_rub_1"), 100);
    CurrencyOpArgs bought;
    bought.MechanicName = EMechanicName::IAP;
    Economy::Add(CurrencyContainer::RUB(5000), bought);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy_rub_1"), 100);

    // Crossing 20,000 switches the icon and the queue opens the screen, first on its onboarding page.
    EarnRoubles(199000);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy_rub_1"), 20000);
    EXPECT_EQ(Icon(), "milestone 1");
    ASSERT_TRUE(h->RunUntil(ScreenShown, 900)) << log.Dump();
    PiggyBankView& screen = *Screen();
    ASSERT_TRUE(screen.OnboardingView());
    EXPECT_TRUE(screen.OnboardingView()->IsShown());
    EXPECT_FALSE(screen.MainView()->activeSelf());
    Tap(*h, *screen.OnboardingView()->_closeButton);
    ASSERT_TRUE(h->RunUntil([&] { return !screen.OnboardingView()->IsShown(); }, 100)) << log.Dump();
    EXPECT_TRUE(screen.MainView()->activeInHierarchy());
    EXPECT_TRUE(storage->IsOnboardingShown());
    EXPECT_TRUE(storage->IsFeatureFirstOpened());
    // The amount counts up from what was seen last (nothing) and is remembered when done.
    h->RunFor(2.5);
    EXPECT_EQ(screen.CurrentDisplayedAccumulated(), 20000);
    EXPECT_EQ(storage->GetLastDisplayedAccumulatedCount("piggy_rub_1"), 20000);
    EXPECT_EQ(screen._priceText->text(), "$4.99");

    roublesBeforeBuy = Economy::Get(EItemType::RUB).amount;
    Tap(*h, *screen.BuyButton());
    ASSERT_TRUE(h->RunUntil([&] { return storage->WasClaimed("piggy_rub_1"); }, 600)) << log.Dump();
    h->RunFor(1);
    EXPECT_FALSE(ScreenShown());
    EXPECT_FALSE(WidgetShown());
    EXPECT_EQ(Economy::Get(EItemType::RUB).amount, roublesBeforeBuy + 20000);
    // Later gains fill nothing.
    EarnRoubles(10000);
    EXPECT_EQ(storage->GetAccumulatedAmount("piggy_rub_1"), 20000);
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json piggy = ReadSave("PiggyBankModel");
  ASSERT_EQ(piggy["OfferSaves"].size(), 1u) << engine::json::Write(piggy);
  EXPECT_EQ(piggy["OfferSaves"][0]["OfferId"], "piggy_rub_1");
  EXPECT_EQ(piggy["OfferSaves"][0]["AccumulatedAmount"], 20000);
  EXPECT_EQ(piggy["OfferSaves"][0]["WasClaimed"], true);
  EXPECT_EQ(piggy["OfferSaves"][0]["Milestone1CelebrationAnimShown"], true);
  EXPECT_EQ(piggy["OnboardingShown"], true);
  EXPECT_GE(SavedAmount(ReadSave("EconomyModel"), EItemType::RUB), roublesBeforeBuy + 20000);

  // A bought piggy bank stays hidden at the next launch.
  auto h = Boot(start + engine::TimeSpan::FromHours(2));
  h->RunFor(3);
  EXPECT_FALSE(WidgetShown());
  Quit(*h);
}

// Once the widget is placed, the step after each save only shows it again with its icon, in the save's own
// frame, allocating nothing while it stands shown, and its taps still open the screen once each.
TEST_F(PiggyBankInGameTest, ASaveWithTheWidgetPlacedShowsItAgainAtOnceWithoutAllocating) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  h->RunFor(25);  // a few play-time saves with the widget placed
  auto* ui = dynamic_cast<PiggyBankUiController*>(Service<IPiggyBankUiController>().get());
  ASSERT_TRUE(ui);
  std::vector<std::string> openings;
  auto subscription = ui->OnPopupShowRequested().Subscribe(
      [&](const PiggyBankPopupShowArgs& args) { openings.push_back(args.OfferId() + " " + args.MechanicDetail()); });

  Widget()->SetMilestone2Icon();
  std::size_t allocations = 0;
  {
    testing_support::AllocationScope scope;
    ui->OnGameSaved();
    allocations = scope.Count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(Icon(), "empty") << "the icon follows the bank, which reached no milestone";

  Service<IPiggyBankWidgetController>()->Hide();
  ASSERT_FALSE(WidgetShown());
  ui->OnGameSaved();
  EXPECT_TRUE(WidgetShown()) << "shown again in the save's own frame";

  Tap(*h, *Widget()->_openButton);
  ASSERT_TRUE(h->RunUntil(ScreenShown, 600)) << log.Dump();
  EXPECT_EQ(openings, std::vector<std::string>{"piggy_rub_1 manual"});
  Quit(*h);
}

// The player opens the screen from the HUD widget before any milestone; once the bank fills to its full amount
// the widget shows the full icon and the queue opens the screen on the last milestone's celebration.
TEST_F(PiggyBankInGameTest, TheWidgetOpensTheScreenByHandAndTheFullBankCelebrates) {
  engine::LogCapture log;
  {
    auto first = Boot(start);
    ASSERT_TRUE(first->RunUntil(WidgetShown, 600)) << log.Dump();
    Quit(*first);
  }
  auto h = Boot(start + engine::TimeSpan::FromHours(1));
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  const auto storage = Service<IPiggyBankStorage>();
  const auto ui = Service<IPiggyBankUiController>();
  ASSERT_TRUE(storage && ui);
  std::vector<std::string> openings;
  auto subscription = ui->OnPopupShowRequested().Subscribe(
      [&](const PiggyBankPopupShowArgs& args) { openings.push_back(args.OfferId() + " " + args.MechanicDetail()); });

  EarnRoubles(1000);
  Tap(*h, *Widget()->_openButton);
  ASSERT_TRUE(h->RunUntil(ScreenShown, 600)) << log.Dump();
  EXPECT_EQ(openings, std::vector<std::string>{"piggy_rub_1 manual"});
  PiggyBankView& screen = *Screen();
  Tap(*h, *screen.OnboardingView()->_closeButton);
  ASSERT_TRUE(h->RunUntil([&] { return !screen.OnboardingView()->IsShown(); }, 100)) << log.Dump();
  h->RunFor(2.5);
  EXPECT_EQ(screen.CurrentDisplayedAccumulated(), 100);
  Tap(*h, *screen.CloseButton());
  ASSERT_TRUE(h->RunUntil([] { return !ScreenShown(); }, 200)) << log.Dump();

  // Each milestone the bank crosses opens the screen on its own celebration; the last one shows the full icon.
  PiggyBankTooltipsHelper* tips = screen.TooltipsHelper();
  ASSERT_TRUE(tips && tips->_firstMilestoneTooltip && tips->_lastMilestoneTooltip);
  EarnRoubles(199000);
  EXPECT_EQ(Icon(), "milestone 1");
  ASSERT_TRUE(h->RunUntil(ScreenShown, 900)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return tips->_firstMilestoneTooltip->activeInHierarchy(); }, 300)) << log.Dump();
  EXPECT_FALSE(tips->_lastMilestoneTooltip->activeInHierarchy());
  h->RunFor(2.5);
  Tap(*h, *screen.CloseButton());
  ASSERT_TRUE(h->RunUntil([] { return !ScreenShown(); }, 200)) << log.Dump();

  EarnRoubles(400000);
  EXPECT_EQ(storage->GetAccumulatedAmount("piggy_rub_1"), 60000);
  EXPECT_EQ(Icon(), "full");
  ASSERT_TRUE(h->RunUntil(ScreenShown, 900)) << log.Dump();
  ASSERT_TRUE(h->RunUntil([&] { return tips->_lastMilestoneTooltip->activeInHierarchy(); }, 300)) << log.Dump();
  EXPECT_FALSE(tips->_firstMilestoneTooltip->activeInHierarchy());
  EXPECT_TRUE(storage->IsMilestone2CelebrationAnimShown("piggy_rub_1"));
  ASSERT_EQ(openings.size(), 3u);
  EXPECT_NE(openings[1], "piggy_rub_1 manual");
  EXPECT_NE(openings[2], "piggy_rub_1 manual");
  h->RunFor(2.5);
  EXPECT_EQ(screen.CurrentDisplayedAccumulated(), 60000);
  subscription->Dispose();
  Quit(*h);
}

}  // namespace piggy_bank_in_game_test

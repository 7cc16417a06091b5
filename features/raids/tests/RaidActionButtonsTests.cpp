/*
 * Presses the raid's side buttons and the revive offer on real screen objects and reads back what
 * the storage, the unit health and a set of recording fakes hold afterwards. Both fixtures take
 * their run, screens, time harness and spend recorder from StageScreens, and both write the
 * RaidMain rows and call InitializeConfig so that the controllers work with known numbers. A
 * changed health, stage or offer reaches the buttons through UpdateAllButtons or through the
 * closing of an offer screen, while a click ends in a fake's counter or in the spend recorder.
 * Tests step time by hand, because the heal tooltip and repeated clicks depend on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "engine/ui/Text.h"
#include "features/raids/IPerkScreenControllers.h"
#include "features/raids/IRaidTooltipController.h"
#include "features/raids/IStageScreenControllers.h"
#include "features/raids/RaidActionButtonsController.h"
#include "features/raids/ReviveScreenController.h"
#include "features/raids/tests/RaidStageScreensTestSupport.h"
#include "features/raids/ui/RaidBeforeFightScreen.h"
#include "features/raids/ui/RaidStageScreens.h"
#include "ui/ObservedButton.h"

namespace raid_action_buttons_tests {

using namespace raid_test_support;
using ::testing::ElementsAre;

// Records the heal tooltip's visibility calls in order, hides included. The other hints are empty,
// so calling one of them leaves no trace in the assertions.
struct Tooltips final : IRaidTooltipController {
  void ShowHudButtonTooltip() override {}
  void ShowDifficultyLevelTooltip() override {}
  void ShowNewDifficultyLevelTooltip(std::int32_t) override {}
  void ShowLockedDifficultyTooltip(std::int32_t) override {}
  void SetHealButtonTooltipVisible(bool value) override { heal.push_back(value); }
  void ShowDromaksSwapTooltip() override {}
  std::vector<bool> heal;
};

// Counts ShowCurrentEnemies alone. Show with card data completes without counting, so the counter
// also proves which of the two ways the side button took.
struct EnemyInfo final : IEnemyInfoScreenController {
  engine::Task<> Show(std::vector<DromakCardDrawerData>) override { return engine::CompletedTask(); }
  engine::Task<> ShowCurrentEnemies() override {
    ++shown;
    return engine::CompletedTask();
  }
  int shown = 0;
};

struct PerksList final : IPerksScreenController {
  void Show() override { ++shown; }
  void Hide() override {}
  int shown = 0;
};

// Availability and the ads left are plain fields that raise nothing when a test changes them. The
// buttons follow after an update or after the offer screen closes.
struct PerksForAd final : IPerksForAdScreenController {
  engine::Event<>& OnAdsPerkReceived() override { return received; }
  bool IsAvailable() const override { return available; }
  std::int32_t AdsLeft() const override { return left; }
  void Show() override { ++shown; }
  void Hide() override {}
  engine::Event<> received;
  bool available = true;
  std::int32_t left = 2;
  int shown = 0;
};

// Keeps the success callback of the last offer, so the test decides when the ad heal is earned.
struct HealForAd final : IHealForAdScreenController {
  engine::Event<>& OnAdsHealReceived() override { return received; }
  void Show(std::function<void()> onPurchaseSuccess) override {
    ++shown;
    success = std::move(onPurchaseSuccess);
  }
  void Hide() override {}
  engine::Event<> received;
  std::function<void()> success;
  int shown = 0;
};

class ActionButtonsTest : public ::testing::Test, protected StageScreens {
 protected:
  // Sets up a run in which stage 3 offers the heal: a step of 2 makes it a heal stage, and unit 2
  // at half health is the one standing unit that is hurt.
  ActionButtonsTest() {
    SetHealPerFight(2);
    run.deck->CreateDeck();
    run.SetHealth(2, 0.5f);
  }
  // Writes both RaidMain rows as one JSON text and then initializes the config again. The number
  // is spliced in as plain text, so 0 and negative steps reach the config unchanged.
  void SetHealPerFight(int n) {
    run.tables->With(ERemoteConfigs::RaidMain,
                     R"([{"Name":"AdvHealPerFight","Value":)" + std::to_string(n) + R"(},{"Name":"BuffMaxStuck","Value":3}])");
    run.main->InitializeConfig();
  }
  // Builds a new controller over the same storage, screens and fakes. Calling it a second time
  // therefore plays a restart: what the new controller knows of the old one has to come from the
  // storage.
  std::shared_ptr<RaidActionButtonsController> Make() {
    return std::make_shared<RaidActionButtonsController>(screens, run.raid, run.storage, run.main, run.health, enemyInfo,
                                                         tooltips, perksList, perksForAd, healForAd);
  }
  RaidBeforeFightScreen& View() {
    return *screens->GetScreen<RaidBeforeFightScreen>(ERaidScreenType::BeforeFightScreen);
  }
  // Reads the button object's own active flag, which does not depend on the screen around it being
  // open. Tests can use it without showing the before-fight screen first.
  bool HealShown() { return View().healForAdButton->gameObject().activeSelf(); }
  // The heal button after an update on `stage`.
  bool HealShownOn(RaidActionButtonsController& buttons, int stage) {
    run.storage->SetCurrentStage(stage);
    buttons.UpdateAllButtons();
    return HealShown();
  }

  std::shared_ptr<Tooltips> tooltips = std::make_shared<Tooltips>();
  std::shared_ptr<EnemyInfo> enemyInfo = std::make_shared<EnemyInfo>();
  std::shared_ptr<PerksList> perksList = std::make_shared<PerksList>();
  std::shared_ptr<PerksForAd> perksForAd = std::make_shared<PerksForAd>();
  std::shared_ptr<HealForAd> healForAd = std::make_shared<HealForAd>();
};

// The ad heal is offered on stages 1 + k × |AdvHealPerFight| from the second, never with a step of 0.
TEST_F(ActionButtonsTest, TheHealButtonShowsOnTheHealStagesOfItsStep) {
  struct Case {
    int healPerFight;
    std::set<int> stages;
  };
  // A step of 2 gives 1 + 2k, so 3, 5 and 7; a step of 3 gives 4 and 7, with 10 beyond the loop. A
  // step of 0 offers nothing, and -1 counts as 1, so both -1 and 1 give every stage from 2 to 8.
  const Case cases[] = {{2, {3, 5, 7}}, {3, {4, 7}}, {0, {}}, {-1, {2, 3, 4, 5, 6, 7, 8}}, {1, {2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    // The step is set before the controller is built and activated, so the case does not depend on
    // when the controller reads it.
    SetHealPerFight(c.healPerFight);
    auto buttons = Make();
    screens->ShowScreen(ERaidScreenType::BeforeFightScreen);
    buttons->Activate();
    std::set<int> shown;
    for (int stage = 1; stage <= 8; ++stage)
      if (HealShownOn(*buttons, stage)) shown.insert(stage);
    EXPECT_EQ(shown, c.stages) << "AdvHealPerFight " << c.healPerFight;
    // Detaches this round's controller before the next one is built, or two controllers would
    // drive the same buttons.
    buttons->Deactivate();
  }
}

// Only a standing hurt unit calls for the heal: knocked-out units beside full ones do not.
TEST_F(ActionButtonsTest, KnockedOutUnitsDoNotCountAsDamaged) {
  // Healing unit 2 takes away the fixture's hurt unit. What is left is full units and unit 4 at 0,
  // which must not bring up the offer.
  run.SetHealth(2, 1.0f);
  run.SetHealth(4, 0.0f);
  auto buttons = Make();
  buttons->Activate();
  EXPECT_FALSE(HealShownOn(*buttons, 3));
  // A loss of one hundredth is enough to count as hurt, and the knocked-out unit 4 beside it does
  // not suppress the offer.
  run.SetHealth(5, 0.99f);
  EXPECT_TRUE(HealShownOn(*buttons, 3));
}

// The earned heal marks the stage's heal used: the closing offer hides the button, also for a new controller
// after a restart; the next stage that is no heal stage clears the mark, so the next heal stage offers it again.
TEST_F(ActionButtonsTest, ATakenHealStaysTakenOnItsStageUntilAStageWithoutHeal) {
  auto buttons = Make();
  screens->ShowScreen(ERaidScreenType::BeforeFightScreen);
  buttons->Activate();
  ASSERT_TRUE(HealShownOn(*buttons, 3));
  View().healForAdButton->Click();
  ASSERT_EQ(healForAd->shown, 1);
  ASSERT_TRUE(healForAd->success);
  healForAd->success();
  EXPECT_TRUE(run.storage->IsAdsHealUsed());
  // Opening and closing the offer makes the screens report the close. The test calls no
  // UpdateAllButtons before it reads the button, so the hiding must come from the controller
  // listening to that report.
  screens->ShowScreen(ERaidScreenType::HealForAdScreen);
  screens->CloseScreen(ERaidScreenType::HealForAdScreen);
  EXPECT_FALSE(HealShown()) << "the closed offer updates the buttons";
  buttons->Deactivate();
  // Dropping the controller loses whatever it kept in memory, while the storage in the run stays.
  // The mark read there is what the next controller has to go by.
  buttons.reset();

  auto restarted = Make();
  restarted->Activate();
  EXPECT_FALSE(HealShownOn(*restarted, 3));
  EXPECT_TRUE(run.storage->IsAdsHealUsed());
  // With a step of 2, stage 4 is not of the form 1 + 2k. Updating there clears the mark, while the
  // update on stage 3 just before left it set.
  EXPECT_FALSE(HealShownOn(*restarted, 4));
  EXPECT_FALSE(run.storage->IsAdsHealUsed()) << "cleared off a heal stage";
  EXPECT_TRUE(HealShownOn(*restarted, 5));
}

// The side buttons open their screens while active and nothing after Deactivate; the perks button needs a
// stack, the perk-for-ad button follows its offer's availability and shows the ads left.
TEST_F(ActionButtonsTest, TheSideButtonsOpenTheirScreensWhileActive) {
  auto buttons = Make();
  screens->ShowScreen(ERaidScreenType::BeforeFightScreen);
  buttons->Activate();
  // These clicks come before the test's first UpdateAllButtons. That update greys the perks button
  // while there is no stack, so the order keeps the check of opening apart from the check of
  // greying.
  View().enemyInfoButton->Click();
  View().showPerksButton->Click();
  View().perksForAdButton->Click();
  EXPECT_EQ(enemyInfo->shown, 1);
  EXPECT_EQ(perksList->shown, 1);
  EXPECT_EQ(perksForAd->shown, 1);

  buttons->UpdateAllButtons();
  EXPECT_FALSE(View().showPerksButton->interactable()) << "no stack yet";
  EXPECT_TRUE(View().perksForAdButton->gameObject().activeSelf());
  EXPECT_EQ(View().perksForAdCounterText->text(), "2");
  run.storage->SetPerk(PerkStack{EPerkType::BuffDamage, EPerkRarity::Rare, 1});
  perksForAd->available = false;
  perksForAd->left = 0;
  buttons->UpdateAllButtons();
  EXPECT_TRUE(View().showPerksButton->interactable());
  EXPECT_FALSE(View().perksForAdButton->gameObject().activeSelf());
  EXPECT_EQ(View().perksForAdCounterText->text(), "0");

  // The ads left stay at 0 here, so the button's return shows that its visibility follows the
  // offer's availability and not the counter.
  perksForAd->available = true;
  screens->ShowScreen(ERaidScreenType::PerksForAdScreen);
  screens->CloseScreen(ERaidScreenType::PerksForAdScreen);
  EXPECT_TRUE(View().perksForAdButton->gameObject().activeSelf()) << "the closed offer updates the buttons";

  buttons->Deactivate();
  h.RunFor(0.3);
  View().enemyInfoButton->Click();
  View().healForAdButton->Click();
  EXPECT_EQ(enemyInfo->shown, 1);
  EXPECT_EQ(healForAd->shown, 0);
}

// The heal tooltip waits 0.25 s of game time and shows once per activation; deactivating cancels a pending one.
TEST_F(ActionButtonsTest, TheHealTooltipShowsOncePerActivationAfterItsDelay) {
  auto buttons = Make();
  buttons->Activate();
  ASSERT_TRUE(HealShownOn(*buttons, 3));
  // 0.2 s falls short of the 0.25 s delay; the next 0.1 s makes 0.3 s and passes it.
  h.RunFor(0.2);
  EXPECT_TRUE(tooltips->heal.empty());
  h.RunFor(0.1);
  EXPECT_THAT(tooltips->heal, ElementsAre(true));
  buttons->UpdateAllButtons();
  h.RunFor(0.5);
  EXPECT_EQ(tooltips->heal.size(), 1u) << "once per activation";

  buttons->Deactivate();
  buttons->Activate();
  buttons->UpdateAllButtons();
  // Only 0.1 s of the delay has passed when the controller is deactivated, so the tooltip is still
  // pending. The count staying at 1 also shows that deactivating records no hide call of its own.
  h.RunFor(0.1);
  buttons->Deactivate();
  h.RunFor(0.5);
  EXPECT_EQ(tooltips->heal.size(), 1u) << "cancelled";
  buttons->Activate();
  buttons->UpdateAllButtons();
  h.RunFor(0.3);
  EXPECT_EQ(tooltips->heal.size(), 2u);
}

// Needs its own harness, run and container, because the fixture loads the before-fight screen.
// After the logged error the update and the deactivation still have to get through without a view.
// The container is disposed by hand at the end.
TEST(ActionButtonsBadInputTest, WithoutTheBeforeFightScreenItLogsAndAttachesNothing) {
  testing_support::Harness h;
  h.Boot();
  RaidRun run;
  auto screens = LoadedScreens(h, Without(ERaidScreenType::BeforeFightScreen));
  auto enemyInfo = std::make_shared<EnemyInfo>();
  auto buttons = std::make_shared<RaidActionButtonsController>(
      screens, run.raid, run.storage, run.main, run.health, enemyInfo, std::make_shared<Tooltips>(),
      std::make_shared<PerksList>(), std::make_shared<PerksForAd>(), std::make_shared<HealForAd>());
  engine::LogCapture log;
  buttons->Activate();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[RaidActionButtonsController] Screen is null!"));
  buttons->UpdateAllButtons();
  buttons->Deactivate();
  screens->Dispose();
}

// --- Revive.

class ReviveTest : public ::testing::Test, protected StageScreens {
 protected:
  // A base price of 100 and a coefficient of 1.5 make the first two offers cost 100 and 150. Unit
  // 3 starts knocked out, ready to be revived.
  ReviveTest() {
    run.tables->With(ERemoteConfigs::RaidMain,
                     R"([{"Name":"RevivePrice","Value":100},{"Name":"RevivePriceCoef","Value":1.5},{"Name":"BuffMaxStuck","Value":3}])");
    run.main->InitializeConfig();
    run.deck->CreateDeck();
    run.SetHealth(3, 0.0f);
  }
  RaidReviveScreen& View() { return *screens->GetScreen<RaidReviveScreen>(ERaidScreenType::ReviveScreen); }

  // This initializer runs before the fixture's constructor body, so the controller exists before
  // the price rows are written. It has to read the prices later, when an offer is shown.
  std::shared_ptr<ReviveScreenController> revive =
      std::make_shared<ReviveScreenController>(screens, run.storage, run.main, run.health, spend);
};

// Half-way prices go to the even neighbour of the single-precision product.
TEST(RevivePriceTest, PricesRiseByTheCoefficientPerReviveAndRoundHalfToEven) {
  struct Case {
    int base;
    float coef;
    int bought, price;
  };
  // 100 x 1.5^3 is 337.5 and goes up to 338, while 10 x 1.25 is 12.5 and goes down to 12, the even
  // side both times. 506.25 and 759.375 simply round down, and a coefficient of 1 keeps the base
  // price after seven revives.
  const Case cases[] = {{100, 1.5f, 0, 100}, {100, 1.5f, 1, 150}, {100, 1.5f, 2, 225}, {100, 1.5f, 3, 338},
                        {100, 1.5f, 4, 506}, {100, 1.5f, 5, 759}, {10, 1.25f, 1, 12},   {100, 1.0f, 7, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(ReviveScreenController::CalculatePrice(c.base, c.coef, c.bought), c.price)
        << c.base << " x " << c.coef << "^" << c.bought;
}

// A paid revive counts, restores full health, reports its price, closes the screen and then runs the
// caller's callback; the next offer costs more.
TEST_F(ReviveTest, APaidReviveRestoresTheUnitReportsThePriceClosesThenCallsBack) {
  std::vector<std::string> order;
  // The payment report, the screen's close and the caller's callback all write into one list, so
  // their relative order can be compared.
  revive->OnRevivePurchased().Subscribe([&](std::int32_t price) { order.push_back("paid " + std::to_string(price)); });
  screens->OnScreenClosed().Subscribe([&](ERaidScreenType type) {
    if (type == ERaidScreenType::ReviveScreen) order.push_back("closed");
  });
  revive->Show(3, [&] {
    order.push_back("callback");
    // The unit's health is already full when the callback runs, so a caller may build on the
    // revived unit there.
    EXPECT_EQ(run.health->GetDromakHealth(3), 1.0f);
  });
  ASSERT_TRUE(View().rootIsActive());
  EXPECT_EQ(View().priceText->text(), "100");
  View().purchaseButton->Click();
  EXPECT_THAT(spend->spends, ElementsAre(std::pair<std::int64_t, std::string>{100, "raid_revive|raid_revive_purchase|raid"}));
  EXPECT_THAT(order, ElementsAre("paid 100", "closed", "callback"));
  EXPECT_EQ(run.storage->RevivesBoughtCount(), 1);
  EXPECT_FALSE(View().rootIsActive());

  run.SetHealth(4, 0.0f);
  // This offer is shown without a callback. The one given for unit 3 must not be kept and run
  // again, and with one revive counted the price is 100 x 1.5 = 150.
  revive->Show(4);
  EXPECT_EQ(View().priceText->text(), "150");
  h.RunFor(0.3);
  View().purchaseButton->Click();
  EXPECT_EQ(spend->spends.back().first, 150);
  EXPECT_EQ(run.health->GetDromakHealth(4), 1.0f);
  EXPECT_THAT(order, ElementsAre("paid 100", "closed", "callback", "paid 150", "closed")) << "no callback given, none run";
}

// A declined payment changes nothing and keeps the offer open; a tap while the payment awaits its confirmation
// starts no second one, so one revive is paid and counted.
TEST_F(ReviveTest, ADeclinedPaymentChangesNothingAndOnePurchaseRunsAtATime) {
  int reported = 0;
  revive->OnRevivePurchased().Subscribe([&](std::int32_t) { ++reported; });
  revive->Show(3);
  spend->paid = false;
  View().purchaseButton->Click();
  EXPECT_EQ(run.health->GetDromakHealth(3), 0.0f);
  EXPECT_EQ(run.storage->RevivesBoughtCount(), 0);
  EXPECT_TRUE(View().rootIsActive());

  // From here the spend stays open until the test completes it through held, so the second of the
  // next two clicks falls into the wait.
  spend->pending = true;
  h.RunFor(0.3);
  View().purchaseButton->Click();
  h.RunFor(0.3);
  View().purchaseButton->Click();
  EXPECT_EQ(spend->spends.size(), 2u) << "the declined one and one more";
  ASSERT_TRUE(spend->held);
  spend->held->TrySetResult(true);
  // The purchase goes on once the awaited result is there, so a frame is run before the counters
  // are read.
  h.RunFrames(1);
  EXPECT_EQ(run.storage->RevivesBoughtCount(), 1);
  EXPECT_EQ(reported, 1);
  EXPECT_EQ(run.health->GetDromakHealth(3), 1.0f);
}

// A unit without a record draws no card, with its error, and is still priced; without the view only the
// error is left.
TEST_F(ReviveTest, AUnitWithoutACardIsStillPricedAndAMissingViewIsLogged) {
  engine::LogCapture log;
  revive->Show(42);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ReviveScreenController] Dromak card not found for id: 42"));
  EXPECT_EQ(View().priceText->text(), "100");
  revive->Hide();

  // A second container without the revive screen, sharing the fixture's run and spend recorder. It
  // lies outside the fixture's own screens and is therefore disposed by hand.
  auto bare = LoadedScreens(h, Without(ERaidScreenType::ReviveScreen));
  auto blind = std::make_shared<ReviveScreenController>(bare, run.storage, run.main, run.health, spend);
  blind->Show(3);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[ReviveScreenController] Screen is null!"));
  EXPECT_TRUE(spend->spends.empty());
  bare->Dispose();
}

}  // namespace raid_action_buttons_tests

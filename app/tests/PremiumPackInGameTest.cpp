#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BoardFightSteps.h"
#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "board/IHeroStorage.h"
#include "core/TimeManager.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "features/offers/SpecialOffersCheats.h"
#include "fight/FightCheats.h"
#include "fight/FightManager.h"
#include "fight/SpeedInfo.h"
#include "fight/presentation/FIghtSpeedButtonView.h"
#include "fight/presentation/FightUIView.h"
#include "features/premium/PremiumPackController.h"
#include "features/premium/ui/PremiumPackPopUpView.h"
#include "features/shop/IPremiumPackController.h"
#include "features/shop/IPremiumService.h"
#include "features/shop/IShopDataProvider.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/ObservedButton.h"
#include "ui/widgetslots/SlotWidgetView.h"

namespace premium_pack_in_game_test {

// The whole game over the shipped tables: from the player's second day (the premium row's start condition
// asks for an account a day old) the premium pack is listed while premium is not active.
class PremiumPackInGameTest : public BootedGameRuns {
 protected:
  static PremiumPackController* Pack() {
    return dynamic_cast<PremiumPackController*>(Service<IPremiumPackController>().get());
  }
  static PremiumPackPopUpView* Popup() { return Pack() ? Pack()->PopupView() : nullptr; }
  static bool WidgetShown() {
    return Pack() && Pack()->ActiveView() && Pack()->ActiveView()->gameObject().activeInHierarchy();
  }
  static bool PopupShown() { return Popup() && Popup()->IsShown(); }
  // The shop's offer strip holds the pack's entry.
  static bool ShopEntryListed() {
    for (const ShopItemRow& row : Service<IShopDataProvider>()->GetProductsBySection("SpecialOffers", true))
      if (row && row->IsEnabled && row->Reward == "PremiumPack") return true;
    return false;
  }

  const engine::DateTime secondDay = start + engine::TimeSpan::FromHours(25);
};

TEST_F(PremiumPackInGameTest, TheSecondDayListsThePackWhoseWidgetOpensItsPopupThatSellsThirtyDaysOfPremium) {
  engine::LogCapture log;
  engine::DateTime boughtAt;
  {
    auto h = Boot(start);
    h->RunFor(2);
    EXPECT_TRUE(Pack() && Pack()->ShouldHideOffer()) << "a player of less than a day is not offered premium";
    EXPECT_FALSE(WidgetShown());
    Quit(*h);
  }
  {
    auto h = Boot(secondDay);
    ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
    EXPECT_TRUE(Pack()->IsReady());
    EXPECT_EQ(Pack()->SubscriptionId(), "premiumpack_1");
    EXPECT_TRUE(ShopEntryListed());
    // Whatever the popup queue showed first is closed by the player before the widget is tapped.
    h->RunFor(6);
    if (PopupShown()) Popup()->Hide();
    h->RunFor(1);

    Tap(*h, *Pack()->ActiveView()->ObservedButton());
    ASSERT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
    h->RunFor(0.6);
    // The perk lines and the price line are filled, the price is the store's, and the game runs on.
    ASSERT_EQ(Popup()->_premiumTexts.size(), 4u);
    for (const auto& line : Popup()->_premiumTexts) EXPECT_FALSE(line->text().empty());
    EXPECT_FALSE(Popup()->_subscriptionText->text().empty());
    EXPECT_FALSE(Popup()->_priceText->text().empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Popup()->Motion().RestPosition().y, Popup()->_canvasGroup->gameObject().rectTransform()->anchoredPosition().y);

    // The cross closes it; the widget opens it again and its buy button buys premium through the store.
    Tap(*h, *Popup()->_closeButtons.back());
    h->RunFor(1);
    EXPECT_FALSE(PopupShown());
    Tap(*h, *Pack()->ActiveView()->ObservedButton());
    ASSERT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
    h->RunFor(0.6);
    boughtAt = TimeManager::UtcNow();
    Tap(*h, *Popup()->PurchaseButton());
    ASSERT_TRUE(h->RunUntil([] { return Service<IPremiumService>()->IsActive(); }, 600)) << log.Dump();
    h->RunFor(1.5);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(WidgetShown());
    EXPECT_TRUE(Pack()->ShouldHideOffer());
    EXPECT_FALSE(ShopEntryListed());
    const auto end = Service<IPremiumService>()->EndUtc();
    ASSERT_TRUE(end.has_value());
    EXPECT_NEAR((*end - boughtAt).TotalDays(), 30.0, 0.01);
    // The purchase's reward id names the premium in the reward catalogue, so the grant finds it.
    EXPECT_FALSE(log.ContainsPart("Can't find RewardContainer")) << log.Dump();
    h->RunFor(1);
    Quit(*h);
  }
  // The offer left the special offers' save (the starter pack, listed the same day, stays), and premium was
  // saved as thirty days from the purchase on the mobile store's record.
  const engine::Json offers = ReadSave("SpecialOffersModel");
  for (const auto& offer : offers["SpecialOffers"])
    EXPECT_NE(offer["Payload"][0], "PremiumPack") << engine::json::Write(offer);
  const engine::Json premium = ReadSave("ShopModel")["Premium"];
  EXPECT_EQ(premium["Source"], "Legacy") << engine::json::Write(premium);
  EXPECT_EQ(premium["EndUtc"].get<std::string>().substr(0, 10), (boughtAt + engine::TimeSpan::FromDays(30)).ToString("yyyy-MM-dd"));

  // With premium active at the next start the pack is not listed, not even by the debug command.
  auto h = Boot(secondDay + engine::TimeSpan::FromHours(2));
  h->RunFor(3);
  EXPECT_FALSE(WidgetShown());
  EXPECT_FALSE(ShopEntryListed());
  SpecialOffersCheats::Cmd_ActivatePremiumPack();
  h->RunFor(1);
  EXPECT_TRUE(Pack()->ShouldHideOffer());
  EXPECT_FALSE(WidgetShown());
  Quit(*h);
}

TEST_F(PremiumPackInGameTest, TheLockedPremiumSpeedOfAFightOpensThePopupWithTheFightStoppedUntilItCloses) {
  FightCheats::infiniteHPAllies = true;
  engine::LogCapture log;
  {
    auto h = Boot(start);
    // A chosen hero fights with his own picture; without one the fight has no ally and ends at once.
    Service<IHeroStorage>()->SetHeroCharacter(0);
    h->RunFor(1);
    Quit(*h);
  }
  auto h = Boot(secondDay);
  // The launch after the hero's choice asks for the consent first.
  ASSERT_TRUE(testing_support::ModalPopupInput(*h).Tap(testing_support::ModalPopupInput::Which::Confirm)) << log.Dump();
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  h->RunFor(6);
  if (PopupShown()) Popup()->Hide();
  h->RunFor(1);
  board_fight_steps::FightScreen screen;
  ASSERT_TRUE(board_fight_steps::OpenBoardFight(*h, screen)) << log.Dump();
  board_fight_steps::PickTheHeroAndStart(*h, screen);
  ASSERT_TRUE(h->RunUntil([] { return FightManager::inst && FightManager::inst->hasInitFighters; }, 60 * 30))
      << log.Dump();
  h->RunFrames(2);
  FightUIView& view = *FightUIView::inst;
  // Only the fastest speed is sold through premium; the others locked here only explain themselves.
  ASSERT_EQ(view.SpeedButtons.size(), SpeedInfo::Options().size());
  FIghtSpeedButtonView& premiumSpeed = *view.SpeedButtons[3];
  EXPECT_EQ(premiumSpeed.Status(), ESpeedButtonStatus::ReadyToPurchase);
  EXPECT_NE(view.SpeedButtons[2]->Status(), ESpeedButtonStatus::ReadyToPurchase);
  const float speed = engine::Time::timeScale();

  // A player's tap on the locked speed.
  ASSERT_TRUE(premiumSpeed.UseButton());
  Tap(*h, *premiumSpeed.UseButton());
  ASSERT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
  h->RunFor(0.8);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the fight stands while the popup is in";
  Tap(*h, *Popup()->_closeButtons.back());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  h->RunFor(1);
  EXPECT_FALSE(PopupShown());
  EXPECT_GT(speed, 0.0f);
  FightCheats::infiniteHPAllies = false;
  engine::Time::SetTimeScale(1);
  Quit(*h);
}

// A server profile applied to the running game sets the board up again: the pack lets go of its widget and
// subscriptions and sets itself up anew, so its widget comes back and still opens the popup.
TEST_F(PremiumPackInGameTest, AReloadedGameSetsThePackUpAgainWithItsWidgetBack) {
  engine::LogCapture log;
  {
    auto h = Boot(start);
    h->RunFor(1);
    Quit(*h);
  }
  auto h = Boot(secondDay);
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  h->RunFor(6);
  if (PopupShown()) Popup()->Hide();
  h->RunFor(1);
  const std::size_t starts = log.Count("[PremiumPackController] Initialize started");
  const std::size_t disposals = log.Count("[PremiumPackController] Dispose called");

  engine::Task<> refresh = Game::inst->ApplyCloudSaveAndRefreshAsync();
  ASSERT_TRUE(h->RunUntil([&] { return refresh.IsCompleted(); }, 60 * 30)) << log.Dump();
  EXPECT_EQ(log.Count("[PremiumPackController] Dispose called"), disposals + 1);
  ASSERT_TRUE(h->RunUntil([&] { return log.Count("[PremiumPackController] Initialize started") == starts + 1; }, 600))
      << log.Dump();
  ASSERT_TRUE(h->RunUntil(WidgetShown, 600)) << log.Dump();
  EXPECT_TRUE(Pack()->IsReady());
  EXPECT_TRUE(ShopEntryListed());
  // The load screen of the refresh fades out before the board takes taps again.
  h->RunFor(3);
  Tap(*h, *Pack()->ActiveView()->ObservedButton());
  EXPECT_TRUE(h->RunUntil(PopupShown, 300)) << log.Dump();
  Quit(*h);
}

}  // namespace premium_pack_in_game_test

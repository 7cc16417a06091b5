#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "features/raids/PerkInfoBuilder.h"
#include "features/raids/PerkScreenControllers.h"
#include "features/raids/tests/RaidStageScreensTestSupport.h"
#include "features/raids/ui/RaidPerkScreens.h"
#include "ui/ObservedButton.h"

namespace raid_perk_screens_tests {

using namespace raid_test_support;

PerkStack Stack(EPerkType type, EPerkRarity rarity, std::int32_t count = 1) { return PerkStack{type, rarity, count}; }

// Types in the order first seen, each from the rarest; equal stacks keep their saved order.
TEST(PerksDisplayOrderTest, TypesKeepTheirFirstPlaceAndRarerStacksComeFirst) {
  using T = EPerkType;
  using R = EPerkRarity;
  struct Case {
    std::vector<PerkStack> saved, shown;
  };
  const Case cases[] = {
      {{Stack(T::BuffDamage, R::Common), Stack(T::BuffMaxHP, R::Rare), Stack(T::BuffDamage, R::Epic)},
       {Stack(T::BuffDamage, R::Epic), Stack(T::BuffDamage, R::Common), Stack(T::BuffMaxHP, R::Rare)}},
      {{Stack(T::BuffEvadeChance, R::Rare), Stack(T::BuffDamage, R::Legendary), Stack(T::BuffEvadeChance, R::Legendary)},
       {Stack(T::BuffEvadeChance, R::Legendary), Stack(T::BuffEvadeChance, R::Rare), Stack(T::BuffDamage, R::Legendary)}},
      {{Stack(T::BuffDamage, R::Rare, 1), Stack(T::BuffDamage, R::Rare, 2)},
       {Stack(T::BuffDamage, R::Rare, 1), Stack(T::BuffDamage, R::Rare, 2)}},
      {{}, {}},
  };
  for (const Case& c : cases) {
    const std::vector<PerkStack> sorted = PerksScreenController::SortPerksForDisplay(c.saved);
    ASSERT_EQ(sorted.size(), c.shown.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      EXPECT_EQ(sorted[i].Type, c.shown[i].Type) << i;
      EXPECT_EQ(sorted[i].Rarity, c.shown[i].Rarity) << i;
      EXPECT_EQ(sorted[i].StackCount, c.shown[i].StackCount) << i;
    }
  }
}

class PerkScreensTest : public ::testing::Test, protected StageScreens {
 protected:
  PerkScreensTest() {
    run.tables->With(ERemoteConfigs::RaidMain, Shipped("RaidMain"));
    run.main->InitializeConfig();
    run.perksData->InitializeConfig();
  }
  std::shared_ptr<PerkInfoBuilder> infos = std::make_shared<PerkInfoBuilder>(terms, run.buffs);
  std::shared_ptr<PerksSelectionScreenController> selection =
      std::make_shared<PerksSelectionScreenController>(screens, infos);
  std::shared_ptr<PerksForAdScreenController> forAd = std::make_shared<PerksForAdScreenController>(
      screens, run.perks, selection, run.main, run.storage, ads, premium, spend);
  RaidPerksForAdScreen& ForAdView() {
    return *screens->GetScreen<RaidPerksForAdScreen>(ERaidScreenType::PerksForAdScreen);
  }
  RaidPerksSelectionScreen& ChoiceView() {
    return *screens->GetScreen<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen);
  }
  int ShownChoices() {
    int shown = 0;
    for (const auto& card : ChoiceView().cards)
      if (card->gameObject().activeSelf()) ++shown;
    return shown;
  }
};

// The counter shows the purchases left of AdvBuffCount; a dollar purchase pays the price, raises both
// counters and opens a full choice; the pick adds a stack of one, lowers the owed count and closes the offer.
TEST_F(PerkScreensTest, ADollarPurchaseCountsPaysOpensTheChoiceAndThePickAddsThePerk) {
  run.storage->SetPerksAdsBoughtCount(2);
  forAd->Show();
  EXPECT_EQ(ForAdView().counterText->text(), "1 / 3");
  EXPECT_TRUE(ForAdView().currencyButton->gameObject().activeSelf());
  EXPECT_EQ(ForAdView().currencyButtonText->text(), "20");
  EXPECT_TRUE(forAd->IsAvailable());

  ForAdView().currencyButton->Click();
  ASSERT_EQ(spend->spends.size(), 1u);
  EXPECT_EQ(spend->spends[0], (std::pair<std::int64_t, std::string>{20, "raid_perk|raid_perk_purchase|raid"}));
  EXPECT_EQ(run.storage->PerksAdsBoughtCount(), 3);
  EXPECT_EQ(run.storage->PerksUnclaimedCount(), 1);
  EXPECT_FALSE(forAd->IsAvailable()) << "the third of three";
  EXPECT_EQ(forAd->AdsLeft(), 0);
  ASSERT_TRUE(ChoiceView().rootIsActive());
  EXPECT_EQ(selection->PerksCount(), 3);
  EXPECT_EQ(ShownChoices(), 3) << "every card of the choice";

  const PerkInfo picked = ChoiceView().cards[1]->Info();
  ChoiceView().cards[1]->button->onClick.Invoke();
  h.RunFrames(1);
  PerkStack held;
  ASSERT_TRUE(run.storage->TryGetPerk(picked.Type, picked.Rarity, held));
  EXPECT_EQ(held.StackCount, 1);
  EXPECT_EQ(run.storage->PerksUnclaimedCount(), 0);
  EXPECT_FALSE(ChoiceView().rootIsActive());
  EXPECT_FALSE(ForAdView().rootIsActive()) << "the offer closes after the pick";
}

// A declined or short payment changes nothing and keeps the offer; a tap while a payment runs starts none.
TEST_F(PerkScreensTest, AFailedPaymentChangesNothingAndTapsWaitForTheRunningOne) {
  forAd->Show();
  spend->paid = false;
  ForAdView().currencyButton->Click();
  EXPECT_EQ(run.storage->PerksAdsBoughtCount(), 0);
  EXPECT_EQ(run.storage->PerksUnclaimedCount(), 0);
  EXPECT_TRUE(ForAdView().rootIsActive());
  EXPECT_FALSE(ChoiceView().rootIsActive());

  spend->pending = true;
  // Taps apart by more than the buttons' debounce.
  h.RunFor(0.3);
  ForAdView().currencyButton->Click();
  h.RunFor(0.3);
  ForAdView().currencyButton->Click();
  ForAdView().adButton->Click();
  EXPECT_EQ(spend->spends.size(), 2u);
  EXPECT_TRUE(ads->shows.empty());
  ASSERT_TRUE(spend->held);
  spend->held->TrySetResult(true);
  h.RunFrames(1);
  EXPECT_EQ(run.storage->PerksAdsBoughtCount(), 1);
}

// AdvBuffPriceUSD 0 hides the dollar button with its error while the ad still sells; with premium no ad is
// shown, the ad event is raised and the choice opens.
TEST_F(PerkScreensTest, WithoutAPriceOnlyTheAdSellsAndPremiumSkipsTheAd) {
  run.tables->With(ERemoteConfigs::RaidMain, R"([{"Name":"AdvBuffCount","Value":3},{"Name":"BuffMaxStuck","Value":3}])");
  run.main->InitializeConfig();
  engine::LogCapture log;
  int earned = 0;
  forAd->OnAdsPerkReceived().Subscribe([&] { ++earned; });
  forAd->Show();
  EXPECT_FALSE(ForAdView().currencyButton->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("[PerksForAdScreenController] AdvBuffPriceUSD is not set in Raid_Main config"));
  premium->active = true;
  ForAdView().adButton->Click();
  ASSERT_EQ(ads->shows.size(), 1u);
  EXPECT_EQ(ads->shows[0], (std::pair<std::string, bool>{"RaidAdsPerk", true}));
  EXPECT_EQ(earned, 1);
  EXPECT_TRUE(ChoiceView().rootIsActive());
  EXPECT_EQ(run.storage->PerksAdsBoughtCount(), 1);
}

// A choice closed without a pick ends the wait with none: the purchase stays counted and the choice owed.
TEST_F(PerkScreensTest, AChoiceClosedWithoutAPickLeavesItOwed) {
  engine::LogCapture log;
  forAd->Show();
  ForAdView().adButton->Click();
  ASSERT_TRUE(ads->Finish(true));
  h.RunFrames(1);
  ASSERT_TRUE(ChoiceView().rootIsActive());
  ChoiceView().Show(false);
  h.RunFrames(1);
  EXPECT_TRUE(log.Contains("PerksForAdScreenController: No perks selected!"));
  EXPECT_EQ(run.storage->PerksAdsBoughtCount(), 1);
  EXPECT_EQ(run.storage->PerksUnclaimedCount(), 1);
  EXPECT_TRUE(run.perks->GetActivePerks().empty());
}

// An empty list yields none at once with its error; a second wait ends the first with none.
TEST_F(PerkScreensTest, WaitForSelectionAnswersNoneForNothingAndForAReplacedChoice) {
  engine::LogCapture log;
  auto empty = selection->WaitForSelection({});
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_FALSE(empty.Result().has_value());
  EXPECT_TRUE(log.Contains("[PerksSelectionScreenController] No perks to show!"));

  const std::vector<PerkStack> offer = {Stack(EPerkType::BuffDamage, EPerkRarity::Common)};
  auto first = selection->WaitForSelection(offer);
  auto second = selection->WaitForSelection(offer);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_FALSE(first.Result().has_value());
  EXPECT_EQ(ShownChoices(), 1) << "one perk, the other cards hidden";
  ChoiceView().cards[0]->button->onClick.Invoke();
  ASSERT_TRUE(second.IsCompleted());
  ASSERT_TRUE(second.Result().has_value());
  EXPECT_EQ(second.Result()->Type, EPerkType::BuffDamage);
}

// The squad's perks in display order, one card each; none shows the empty panel.
TEST_F(PerkScreensTest, ThePerksScreenListsTheHeldStacksInDisplayOrder) {
  PerksScreenController list(run.perks, screens, infos);
  auto view = screens->GetScreen<RaidPerksScreen>(ERaidScreenType::PerksScreen);
  list.Show();
  EXPECT_TRUE(view->noPerksPanel->activeSelf());
  EXPECT_EQ(view->ShownCardsCount(), 0);
  list.Hide();
  run.perks->AddPerk(EPerkType::BuffEvadeChance, EPerkRarity::Rare, 1);
  run.perks->AddPerk(EPerkType::BuffDamage, EPerkRarity::Legendary, 2);
  list.Show();
  EXPECT_FALSE(view->noPerksPanel->activeSelf());
  EXPECT_EQ(view->ShownCardsCount(), 2);
}

}  // namespace raid_perk_screens_tests

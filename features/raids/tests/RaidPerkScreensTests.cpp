#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <set>
#include <tuple>

#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "ui/UINodes.h"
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

  ASSERT_NE(ChoiceView().ShownPerk(1), nullptr);
  const PerkInfo picked = *ChoiceView().ShownPerk(1);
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
  EXPECT_TRUE(view->noPerksContainer->activeSelf());
  EXPECT_FALSE(view->hasPerksContainer->activeSelf());
  EXPECT_TRUE(view->ShownCards().empty());
  list.Hide();
  run.perks->AddPerk(EPerkType::BuffEvadeChance, EPerkRarity::Rare, 1);
  run.perks->AddPerk(EPerkType::BuffDamage, EPerkRarity::Legendary, 2);
  list.Show();
  EXPECT_FALSE(view->noPerksContainer->activeSelf());
  ASSERT_EQ(view->ShownCards().size(), 2u);
  EXPECT_EQ(view->ShownCards()[0]->countText->text(), "1");
  EXPECT_EQ(view->ShownCards()[1]->countText->text(), "2");
}

// --- The perk views of the shipped screens.

PerkInfo Info(EPerkType type, EPerkRarity rarity, std::int32_t count, const std::string& title) {
  return PerkInfo{type, rarity, count, title, title + " short", title + " in full"};
}

class PerkViewsTest : public ::testing::Test, protected StageScreens {
 protected:
  RaidPerksScreen& List() {
    auto* view = screens->GetScreen<RaidPerksScreen>(ERaidScreenType::PerksScreen);
    if (!view->rootIsActive()) screens->ShowScreen(ERaidScreenType::PerksScreen);
    return *view;
  }
  RaidPerksSelectionScreen& Choice() {
    return *screens->GetScreen<RaidPerksSelectionScreen>(ERaidScreenType::PerksSelectionScreen);
  }
  bool DarkPanelShown() { return List().darkPanel->gameObject().activeSelf(); }
  static void Tap(PerkCardView& card) { card.button->onClick.Invoke(); }
  static bool ShowsBack(PerkCardView& card) { return card.descriptionText->gameObject().activeInHierarchy(); }
};

// A card shows its perk: texts, the count, its type's icon and its rarity's colour; every type and rarity has
// its entry on the shipped card.
TEST_F(PerkViewsTest, ACardShowsItsPerkWithTheIconOfItsTypeAndTheColourOfItsRarity) {
  engine::LogCapture log;
  std::vector<PerkInfo> all;
  for (const EPerkType type : engine::Enum::GetValues<EPerkType>())
    all.push_back(Info(type, EPerkRarity::Common, 1, std::string(engine::Enum::ToString(type))));
  for (const EPerkRarity rarity : engine::Enum::GetValues<EPerkRarity>())
    all.push_back(Info(EPerkType::BuffDamage, rarity, 3, "damage"));
  List().SetAvailablePerks(all);
  ASSERT_EQ(List().ShownCards().size(), all.size());
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
  std::set<const engine::Sprite*> icons;
  std::set<std::tuple<float, float, float>> colours;
  for (std::size_t i = 0; i < all.size(); ++i) {
    PerkCardView& card = *List().ShownCards()[i];
    EXPECT_TRUE(card.typeIcon->gameObject().activeSelf());
    if (i < 6) icons.insert(card.typeIcon->sprite().get());
    if (i >= 6) {
      const engine::Color c = card.rarityBackground->color();
      colours.insert({c.r, c.g, c.b});
    }
  }
  EXPECT_EQ(icons.size(), 6u) << "one icon per type";
  EXPECT_EQ(colours.size(), 4u) << "one colour per rarity";
  PerkCardView& last = *List().ShownCards().back();
  EXPECT_EQ(last.titleText->text(), "damage");
  EXPECT_EQ(last.shortDescriptionText->text(), "damage short");
  EXPECT_EQ(last.descriptionText->text(), "damage in full");
  EXPECT_EQ(last.countText->text(), "3");
  EXPECT_TRUE(last.counterBadge->activeSelf()) << "the template's badge is shown on the perks screen";
}

// A type or rarity a card's lists lack: no icon, the default colour, a warning each.
TEST_F(PerkViewsTest, AMissingTypeOrRarityShowsNoIconAndTheDefaultColour) {
  // Filled while inactive, as a template is, so the card wakes with its lists set.
  auto& root = engine::GameObject::CreateUI("Card");
  root.SetActive(false);
  auto& card = root.AddComponent<PerkCardView>();
  card.typeIcon = &ui_nodes::Plate(ui_nodes::Node("Icon", *root.rectTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10}), {1, 1, 1, 1});
  card.rarityBackground = &ui_nodes::Plate(*root.rectTransform(), {0, 0, 0, 1});
  card.typeIcons = {{EPerkType::BuffDamage, engine::Sprites::Get("raid_perk_damage")}};
  card.rarityColors = {{EPerkRarity::Rare, engine::Color{0, 0, 1, 1}}};
  card.defaultColor = engine::Color{0.5f, 0.5f, 0.5f, 1};
  root.SetActive(true);
  engine::LogCapture log;
  card.SetType(EPerkType::BuffMaxHP);
  card.SetRarity(EPerkRarity::Epic);
  EXPECT_FALSE(card.typeIcon->gameObject().activeSelf());
  EXPECT_EQ(card.typeIcon->sprite(), nullptr);
  EXPECT_EQ(card.rarityBackground->color().r, 0.5f);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
  card.SetType(EPerkType::BuffDamage);
  card.SetRarity(EPerkRarity::Rare);
  EXPECT_TRUE(card.typeIcon->gameObject().activeSelf());
  EXPECT_NE(card.typeIcon->sprite(), nullptr);
  EXPECT_EQ(card.rarityBackground->color().b, 1.0f);
  engine::Object::Destroy(&root);
}

// A tap opens a card above the dark panel, flipped to its description; a tap on the open card closes it and
// keeps it active; the dark panel's tap closes the open card and hides itself.
TEST_F(PerkViewsTest, TappedCardsOpenAboveTheDarkPanelAndCloseByEitherTap) {
  List().SetAvailablePerks({Info(EPerkType::BuffDamage, EPerkRarity::Rare, 1, "a"),
                            Info(EPerkType::BuffMaxHP, EPerkRarity::Epic, 2, "b")});
  ASSERT_EQ(List().ShownCards().size(), 2u);
  PerkCardView& first = *List().ShownCards()[0];
  PerkCardView& second = *List().ShownCards()[1];
  EXPECT_FALSE(DarkPanelShown());

  Tap(first);
  EXPECT_TRUE(first.IsOpen());
  EXPECT_EQ(List().ActiveCard(), &first);
  EXPECT_TRUE(DarkPanelShown());
  EXPECT_TRUE(first.IsDrawnAbove());
  EXPECT_EQ(first.canvas->sortingOrder, first.canvas->rootCanvas().sortingOrder + 1);
  h.RunFor(0.4);
  EXPECT_TRUE(ShowsBack(first)) << "flipped to the description";

  Tap(first);
  EXPECT_FALSE(first.IsOpen());
  EXPECT_EQ(List().ActiveCard(), &first);
  EXPECT_FALSE(DarkPanelShown());
  h.RunFor(0.4);
  EXPECT_FALSE(ShowsBack(first));
  EXPECT_FALSE(first.IsDrawnAbove()) << "back in the screen's order after the flip";

  Tap(second);
  EXPECT_TRUE(DarkPanelShown());
  List().darkPanel->onClick.Invoke();
  EXPECT_FALSE(second.IsOpen());
  EXPECT_FALSE(DarkPanelShown());
  EXPECT_FALSE(first.IsOpen());
}

// New perks while a card is open: the card goes back to the pool closed without a flip, the dark panel hides,
// and the pool hands the same cards out again; none shows the no-perks text.
TEST_F(PerkViewsTest, NewPerksReturnAnOpenCardClosedWithoutAFlip) {
  List().SetAvailablePerks({Info(EPerkType::BuffDamage, EPerkRarity::Rare, 1, "a"),
                            Info(EPerkType::BuffMaxHP, EPerkRarity::Epic, 2, "b")});
  engine::Ref<PerkCardView> open = List().ShownCards()[0];
  Tap(*open);
  h.RunFor(0.4);
  ASSERT_TRUE(open->IsOpen());

  List().SetAvailablePerks({Info(EPerkType::BuffEvadeChance, EPerkRarity::Common, 4, "c")});
  EXPECT_FALSE(open->IsOpen());
  h.RunFrames(1);
  EXPECT_TRUE(open->animator->GetCurrentAnimatorStateInfo(0).IsName("Closed")) << "closed at once, no closing flip";
  EXPECT_FALSE(DarkPanelShown());
  EXPECT_EQ(List().ActiveCard(), nullptr);
  ASSERT_EQ(List().ShownCards().size(), 1u);
  PerkCardView& reused = *List().ShownCards()[0];
  EXPECT_EQ(&reused, open.get()) << "the pool hands out the returned card";
  EXPECT_EQ(reused.titleText->text(), "c");
  h.RunFrames(2);
  EXPECT_FALSE(ShowsBack(reused));
  Tap(reused);
  EXPECT_TRUE(reused.IsOpen()) << "one toggle: a tap opens it";

  List().SetAvailablePerks({});
  EXPECT_TRUE(List().ShownCards().empty());
  EXPECT_TRUE(List().noPerksContainer->activeSelf());
  EXPECT_FALSE(List().hasPerksContainer->activeSelf());
  EXPECT_FALSE(open->gameObject().activeSelf());
}

// The closing flip's reset of the draw order waits 0.2 s of unscaled time; opening again before it cancels it.
TEST_F(PerkViewsTest, OpeningAgainWithinTheResetDelayKeepsTheCardAbove) {
  List().SetAvailablePerks({Info(EPerkType::BuffDamage, EPerkRarity::Rare, 1, "a")});
  PerkCardView& card = *List().ShownCards()[0];
  card.PlayOpen();
  card.PlayClose();
  h.RunFor(0.1);
  EXPECT_TRUE(card.IsDrawnAbove());
  card.PlayOpen();
  h.RunFor(0.4);
  EXPECT_TRUE(card.IsDrawnAbove()) << "the pending reset was cancelled";
  card.PlayClose();
  h.RunFor(0.3);
  EXPECT_FALSE(card.IsDrawnAbove());
}

// Selection cards show up to their number of perks with no badge and no toggle, hide the rest, and a card
// filled again reports only its new perk.
TEST_F(PerkViewsTest, SelectionCardsReportOnlyTheirLatestPerk) {
  std::vector<PerkInfo> picked;
  Choice().OnPerkSelected.Subscribe([&](const PerkInfo& perk) { picked.push_back(perk); });
  Choice().SetSelectablePerks({Info(EPerkType::BuffDamage, EPerkRarity::Rare, 1, "a"),
                               Info(EPerkType::BuffMaxHP, EPerkRarity::Epic, 1, "b"),
                               Info(EPerkType::BuffEvadeChance, EPerkRarity::Common, 1, "c"),
                               Info(EPerkType::BuffAttackCooldown, EPerkRarity::Common, 1, "d")});
  ASSERT_EQ(Choice().CardsCount(), 3);
  for (const auto& card : Choice().cards) {
    EXPECT_TRUE(card->gameObject().activeSelf());
    EXPECT_FALSE(card->counterBadge->activeSelf());
  }
  Choice().SetSelectablePerks({Info(EPerkType::BuffAttackCritFactor, EPerkRarity::Legendary, 1, "e")});
  EXPECT_FALSE(Choice().cards[1]->gameObject().activeSelf());
  EXPECT_FALSE(Choice().cards[2]->gameObject().activeSelf());
  Tap(*Choice().cards[0]);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0].Title, "e");
  EXPECT_EQ(picked[0].Type, EPerkType::BuffAttackCritFactor);
  EXPECT_FALSE(Choice().cards[0]->IsOpen()) << "a choice card does not flip";
}

}  // namespace raid_perk_screens_tests

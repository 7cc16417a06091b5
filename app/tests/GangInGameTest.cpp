/*
 * Opens the gang screen from the HUD in booted runs and follows it through sorting, the character
 * window and a paid level-up. A shared helper waits for readiness, taps the button and returns the
 * controller, from which each test gets the screen and, after tapping a card, the window. Drawers
 * are read after at least one draw has completed, because the screen becomes visible separately
 * from its cards. Which mode is running is told by casting the screen and window to their shards
 * types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/shards/DromakShardsInstaller.h"
#include "characters/windows/DromakWindowView.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace gang_in_game_test {

// Booted runs that open the gang screen from the HUD, on the shipped data or on a changed copy of it.
template <typename Runs>
class GangRuns : public Runs {
 protected:
  // Taps GANG at its screen point once the gang screen is ready and the button takes taps; the controller
  // of the shown gang screen, or null when a step did not come.
  static GangScreenController* OpenGangByTap(testing_support::Harness& h) {
    GameUI* hud = GameUI::inst();
    const auto gang = ServiceLocator::Instance()->Get<IGangScreenController>();
    if (!hud || !gang) return nullptr;
    // The cast is to a reference, so a controller that is no readiness source throws std::bad_cast
    // here instead of giving null.
    if (!h.PumpRealTime([&] { return dynamic_cast<IReadinessSource&>(*gang).IsReady(); }, 60)) return nullptr;
    if (!h.PumpRealTime([&] { return hud->gangButton->interactable(); }, 30)) return nullptr;
    h.RunFor(1);
    // The qualifier is required: the base class depends on the template parameter, so a plain Tap
    // would not be looked up in it.
    Runs::Tap(h, *hud->gangButton);
    if (!h.PumpRealTime([&] { return gang->IsGangVisible(); }, 30)) return nullptr;
    // The returned pointer does not own the controller. It is also null if the service is of
    // another type.
    return dynamic_cast<GangScreenController*>(gang.get());
  }
  // Keeps the drawers' order, so index 0 is the card drawn first.
  static std::vector<std::int32_t> Ids(const GangScreen& screen) {
    std::vector<std::int32_t> ids;
    for (const auto& drawer : screen.Drawers()) ids.push_back(drawer->Card().ID);
    return ids;
  }
};

// The HUD's GANG button opens the shards gang screen over the board.
class GangInGameTest : public GangRuns<BootedGameRuns> {};

TEST_F(GangInGameTest, TheGangButtonOpensTheShardsScreenWithTheHerosCardFirstAndTheSortButtonsReorder) {
  engine::LogCapture log;
  auto h = Boot(start);
  GangScreenController* opened = OpenGangByTap(*h);
  ASSERT_TRUE(opened) << log.Dump();
  const auto gang = ServiceLocator::Instance()->Get<IGangScreenController>();
  auto* screen = dynamic_cast<GangScreen_Shards*>(opened->Gang());
  ASSERT_NE(screen, nullptr) << "shards mode is on in the shipped game";
  ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
  const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
  const std::size_t owned = roster->DromakCards().size();
  ASSERT_GE(owned, 1u);
  ASSERT_GT(screen->Drawers().size(), owned) << "the friendly characters not owned follow";
  EXPECT_EQ(screen->Drawers()[0]->Card().ID, -1) << "the hero's card first";
  EXPECT_EQ(screen->Drawers()[0]->ShardsView()->_lockedGroup->alpha, 1.0f);
  // Owned cards come first, so the index of the first dimmed one equals the number owned: with one
  // owned card, drawer 0 is at full alpha and the loop starts at drawer 1.
  for (std::size_t i = owned; i < screen->Drawers().size(); ++i) {
    const DromakShardsCardView* strip = screen->Drawers()[i]->ShardsView();
    EXPECT_FLOAT_EQ(strip->_lockedGroup->alpha, strip->_lockedAlpha) << "dimmed: " << i;
  }

  // A second, newer card: Newest puts it first.
  DromakCard recruit = screen->Cards()[owned];
  // The recruit is the first card past the owned ones, held as a copy, so its ID stays available
  // for the comparison after the redraw.
  roster->AddOrReplaceCard(recruit);
  gang->DrawGang();
  h->RunFrames(3);
  Tap(*h, *screen->_sortByNewestButton);
  h->RunFrames(3);
  EXPECT_EQ(screen->CurrentSortType(), EDromakSortType::Newest);
  EXPECT_EQ(Ids(*screen)[0], recruit.ID);
  EXPECT_EQ(Ids(*screen)[1], -1);
  Tap(*h, *screen->_sortByRarityButton);
  h->RunFrames(3);
  EXPECT_EQ(screen->CurrentSortType(), EDromakSortType::Rarity);
  // The screen is hidden directly, and the controller has to report the change.
  screen->Show(false);
  EXPECT_FALSE(gang->IsGangVisible());
  Quit(*h);
}

// Tapping the hero's card slides in its window; with the seeds for it, level-up raises the level by one and
// pays the price, and both land in the saves.
TEST_F(GangInGameTest, TheHerosCardOpensItsWindowWhoseLevelUpIsSavedWithThePricePaid) {
  engine::LogCapture log;
  // Declared outside the block because the saves are compared with them after the run has quit.
  std::int32_t levelBefore = 0, seedsAfter = 0;
  {
    auto h = Boot(start);
    GangScreenController* opened = OpenGangByTap(*h);
    ASSERT_TRUE(opened) << log.Dump();
    GangScreenController& controller = *opened;
    GangScreen* screen = controller.Gang();
    ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
    ASSERT_EQ(screen->Drawers()[0]->Card().ID, -1);

    // The seeds for one level come in through the economy.
    const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
    const DromakCard* hero = roster->GetDromakCard(-1);
    ASSERT_NE(hero, nullptr);
    levelBefore = hero->level;
    // The cost is computed from the level before the upgrade, and the same value serves as the
    // grant, the expected label and the expected deduction.
    const CurrencyContainer cost =
        ServiceLocator::Instance()->Get<IDromakRarityDetailsProvider>()->CalculateUpgradeCost(hero->level, hero->Rarity());
    ASSERT_TRUE(cost.Has(EItemType::Seeds));
    const ::Currency price = cost.Get(EItemType::Seeds);
    ASSERT_GT(price.amount, 0);
    Economy::Add(cost);
    h->RunFrames(2);
    // Read after the grant, so the balance covers the price whatever was held before. With 3 seeds
    // held and a price of 10, this is 13 and the level-up must leave 3.
    const std::int32_t seedsBefore = Economy::Get(EItemType::Seeds).amount;

    Tap(*h, *screen->Drawers()[0]->mainButton);
    auto* window = dynamic_cast<DromakWindowView_Shards*>(controller.Dromak());
    ASSERT_TRUE(h->PumpRealTime(
        [&] {
          // The window is fetched again on each poll, as it may not exist right after the tap.
          // Waiting for the slide to end keeps the later tap from aiming at a moving button.
          window = dynamic_cast<DromakWindowView_Shards*>(controller.Dromak());
          return window && window->IsRootActive() && !window->IsSliding();
        },
        30))
        << log.Dump();
    ASSERT_TRUE(window->ShownCard());
    EXPECT_EQ(window->ShownCard()->ID, -1);
    EXPECT_EQ(window->_upgradePriceText->text(), "<sprite name=\"Seeds\" > " + std::to_string(price.amount));
    ASSERT_TRUE(window->UpgradeButton());
    Tap(*h, *window->UpgradeButton());
    // The card is looked up anew on each poll, so the check does not depend on the earlier hero
    // pointer still referring to the current card.
    ASSERT_TRUE(h->RunUntil([&] { return roster->GetDromakCard(-1)->level == levelBefore + 1; }, 120)) << log.Dump();
    seedsAfter = Economy::Get(EItemType::Seeds).amount;
    EXPECT_EQ(seedsAfter, seedsBefore - price.amount);
    h->RunFor(2);
    Quit(*h);
  }
  const engine::Json dromaks = ReadSave("DromaksModel");
  // Points into dromaks, which must stay alive while it is used; it remains null if no saved card
  // has the hero's ID of -1.
  const engine::Json* hero = nullptr;
  for (const engine::Json& card : dromaks["DromakCards"])
    if (card["ID"] == -1) hero = &card;
  ASSERT_TRUE(hero) << engine::json::Write(dromaks);
  EXPECT_EQ((*hero)["level"], levelBefore + 1);
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::Seeds), seedsAfter);
}

// Shards mode switched off in the shipped data: GANG opens the plain gang screen, whose owned card opens the
// plain character window.
class GangPlainInGameTest : public GangRuns<CopiedDataBootTest> {};

TEST_F(GangPlainInGameTest, WithShardsModeOffTheGangButtonOpensThePlainScreenAndWindow) {
  // Written before Boot so that the game starts with the changed setting; the folder is this
  // test's copy of the data.
  engine::fs::WriteAllText((folder / "content" / DromakShardsInstaller::FileName).string(), R"({"enabled": false})");
  engine::LogCapture log;
  auto h = Boot(start);
  EXPECT_FALSE(ServiceLocator::Instance()->Get<IDromakShardsActiveMarker>());
  GangScreenController* opened = OpenGangByTap(*h);
  ASSERT_TRUE(opened) << log.Dump();
  GangScreenController& controller = *opened;
  GangScreen* screen = controller.Gang();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(dynamic_cast<GangScreen_Shards*>(screen), nullptr) << "the plain screen";
  ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
  ASSERT_FALSE(screen->Drawers().empty());
  EXPECT_EQ(screen->Drawers()[0]->ShardsView(), nullptr) << "no shard strips on plain cards";

  Tap(*h, *screen->Drawers()[0]->mainButton);
  IDromakWindowView* window = nullptr;
  // The wait accepts any window type, leaving a wrong one to be reported by the casts below and
  // not as a timeout.
  ASSERT_TRUE(h->PumpRealTime(
      [&] {
        window = controller.Dromak();
        return window && window->IsRootActive();
      },
      30))
      << log.Dump();
  EXPECT_NE(dynamic_cast<DromakWindowView*>(window), nullptr) << "the plain window";
  // The cast above would also accept a class derived from the plain window, so the shards window
  // is ruled out separately.
  EXPECT_EQ(dynamic_cast<DromakWindowView_Shards*>(window), nullptr);
  Quit(*h);
}

}  // namespace gang_in_game_test

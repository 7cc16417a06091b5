/*
 * Drives the kiosk and business windows from the player's side and checks what each press changes
 * in money, tile state, level, experience, hero state and HUD state. Most tests open a window
 * through StopAndTap, press a button and then read the window's texts along with the lists the
 * fakes recorded. Expected numbers follow from the ranges set in the fixture, so a change there
 * moves many expectations here. A purchase closes the window and the tile's animation reopens it,
 * so such tests let time run before reading the acquired view. The tile panel test builds its own
 * HUD on the plain tile world instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/stats/StatDrawers.h"
#include "board/tests/TileWindowWorld.h"
#include "ui/items/ItemAmountView.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "platform/MSound.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/FlatCardRules.h"
#include "tests/support/SourceTree.h"
#include "core/MFormat.h"
#include "engine/ui/Text.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "hud/TilePanelDrawer.h"

namespace tile_windows_tests {

using board_testing::TileWindowTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = GameUI::EGameUIState;

// The texts of the rows the window drew last under its current stats container.
std::vector<std::string> FeeRows(engine::RectTransform& container) {
  std::vector<std::string> rows;
  for (int i = 0; i < container.childCount(); ++i) {
    auto& child = container.GetChild(i).gameObject();
    // Inactive children are skipped, so a hidden row does not count as drawn. Rows of other drawer
    // types fall out at the component check below.
    if (!child.activeSelf()) continue;
    if (auto* row = child.GetComponent<StatDrawer_Currency>())
      rows.push_back(row->statNameText->text() + ": " + row->statValueText->text());
  }
  return rows;
}

class TileWindowsTest : public TileWindowTest {
 protected:
  // Lets the tile's state-change animation end, which opens the window again.
  void FinishAnimations() { harness.RunFor(3); }
};

// Opening puts the hero in ViewingCard and the HUD in Tile, and closing takes both back. The
// second half shows the limit: the close resets the HUD only if it is still in Tile.
TEST_F(TileWindowsTest, TheTilePanelsTapOpensTheTilesWindowWhichHoldsTheHeroAndTheHudUntilItCloses) {
  StopAndTap(1);
  ASSERT_TRUE(Kiosks().rootIsActive());
  // Compares addresses: the window must work on the tile's own kiosk, not on a copy.
  EXPECT_EQ(Kiosks().data.kiosk.get(), &Kiosk(1));
  EXPECT_EQ(heroToken->state, EHeroState::ViewingCard);
  EXPECT_EQ(hud->state, State::Tile);
  Press(*Kiosks()._exitButton);
  EXPECT_FALSE(Kiosks().rootIsActive());
  EXPECT_EQ(heroToken->state, EHeroState::None);
  EXPECT_EQ(hud->state, State::Vovurido);

  StopAndTap(2);
  ASSERT_TRUE(Businesses().rootIsActive());
  EXPECT_EQ(Businesses().data.business.get(), &Business(2));
  EXPECT_EQ(hud->state, State::Tile);
  // A close while the HUD stands in another state leaves that state.
  hud->SetGameUIState(State::Fight);
  Press(*Businesses()._exitInvisibleButton);
  EXPECT_FALSE(Businesses().rootIsActive());
  EXPECT_EQ(hud->state, State::Fight);
}

TEST_F(TileWindowsTest, EscapeActsAsTheOpenWindowsBackButtonWhileTheButtonTakesInput) {
  // An empty sound registry names each sound asked for in the log, once per name: each press has a new one.
  struct SoundLog {
    SoundLog() { MSound::Init(std::make_shared<MSound>()); }
    // Drops the static registry when the test ends, also when an assertion returns early, so it
    // does not reach the tests that follow.
    ~SoundLog() { MSound::inst.reset(); }
  } sounds;
  const auto pressEscape = [this] {
    MSound::Init(std::make_shared<MSound>());
    engine::Input::QueueKey(engine::KeyCode::Escape, true);
    engine::Input::QueueKey(engine::KeyCode::Escape, false);
    harness.RunFrames(2);
  };
  {
    // The block ends this capture before the loop, which keeps its count apart from those below.
    engine::LogCapture log;
    pressEscape();
    EXPECT_EQ(log.Count("Can't find the 'button_exit' sound!"), 0u)
        << "no window open, nothing to go back from";
  }
  for (const int tile : {1, 2}) {
    SCOPED_TRACE(tile);
    StopAndTap(tile);
    // Both branches are cast to the shared base because the conditional operator needs one common
    // type.
    UIScreen& window = tile == 1 ? static_cast<UIScreen&>(Kiosks()) : static_cast<UIScreen&>(Businesses());
    ASSERT_TRUE(window.rootIsActive());
    // Escape goes through the back button, so switching the button off must block the key as well.
    // The window staying open here also leaves it ready for the second press.
    window.backButton->interactable = false;
    pressEscape();
    EXPECT_TRUE(window.rootIsActive()) << "a back button that takes no tap takes no Escape either";
    window.backButton->interactable = true;

    engine::LogCapture log;
    pressEscape();
    EXPECT_FALSE(window.rootIsActive());
    EXPECT_EQ(log.Count("Can't find the 'button_exit' sound!"), 1u) << "the back button's sound, once";
    // The close must not ask for a second sound on top of the button's own.
    EXPECT_FALSE(log.ContainsPart("close_window"));
    EXPECT_EQ(heroToken->state, EHeroState::None);
    EXPECT_EQ(hud->state, State::Vovurido);
  }
}

TEST_F(TileWindowsTest, ClaimAndReclaimCloseTheWindowQuietlyAndEnterTheFightAgainstTheKiosksGang) {
  std::vector<State> announced;
  hud->StateChanged.Subscribe(this, [&](State s) { announced.push_back(s); });
  StopAndTap(1);
  // Opening the window changes the HUD state as well, so the list is emptied to hold only what the
  // press announces.
  announced.clear();
  Press(*Kiosks()._claimObserved);
  EXPECT_FALSE(Kiosks().rootIsActive());
  EXPECT_EQ(heroToken->state, EHeroState::None);
  // The state does go back to the board, but without StateChanged firing. A listener would
  // otherwise react to a board that is about to give way to the fight.
  EXPECT_EQ(hud->state, State::Vovurido);
  EXPECT_THAT(announced, IsEmpty()) << "the way back to the board is not announced on the way to a fight";
  EXPECT_EQ(game->currentFightData.MechanicName, EMechanicName::Capture);
  EXPECT_EQ(game->currentFightData.tilePosition, Kiosk(1).position);
  EXPECT_EQ(game->currentFightData.mobData.type, EFightType::Claim);
  ASSERT_EQ(game->currentFightData.mobData.mobsters.size(), 1u);
  EXPECT_EQ(game->currentFightData.mobData.mobsters.front().ID, 1) << "the gang the window drew";
  // One draw in total: the fight takes the gang drawn when the window opened and does not draw
  // another.
  EXPECT_EQ(mobs->claimPresets.size(), 1u);

  Kiosk(1).BuyTile(false, false);
  Kiosk(1).CaptureTile();
  // ID 7 differs from the drawn gang's ID 1, so the check below can tell that the fight took the
  // gang now standing on the kiosk.
  Kiosk(1).SetMobData(board_testing::CountingMobs::Gang(EFightType::Claim, 7));
  StopAndTap(1);
  announced.clear();
  Press(*Kiosks().capturedButtonReclaim);
  EXPECT_FALSE(Kiosks().rootIsActive());
  EXPECT_THAT(announced, IsEmpty());
  EXPECT_EQ(game->currentFightData.MechanicName, EMechanicName::Recapture);
  ASSERT_EQ(game->currentFightData.mobData.mobsters.size(), 1u);
  EXPECT_EQ(game->currentFightData.mobData.mobsters.front().ID, 7);
  // The handler holds a reference to the local list, so it has to go before the list does.
  hud->StateChanged.UnsubscribeAll(this);
}

// The states form a stack. If opening pushed ViewingCard a second time, Hide would uncover the
// first ViewingCard and not ThrowingDice. StopAndTap is not used because the states must be pushed
// between the move and the tap.
TEST_F(TileWindowsTest, OpeningOverAHeroAlreadyViewingKeepsTheStateItRestores) {
  heroToken->MoveTo(&Tile(1));
  heroToken->PushState(EHeroState::ThrowingDice);
  heroToken->PushState(EHeroState::ViewingCard);
  hud->lastOpenWindow();
  Kiosks().Hide();
  EXPECT_EQ(heroToken->state, EHeroState::ThrowingDice);
}

TEST_F(TileWindowsTest, ANeutralKioskShowsItsPriceGoodsAndFeeAndDrawsItsClaimGangOnce) {
  StopAndTap(1);
  KioskWindow& window = Kiosks();
  EXPECT_TRUE(window.neutralGroup->gameObject().activeSelf());
  EXPECT_FALSE(window.acquiredGroup->gameObject().activeSelf());
  EXPECT_FALSE(window.capturedGroup->gameObject().activeSelf());
  // The container in use follows the tile's state, so FeeRows reads the rows of the group that is
  // showing.
  EXPECT_EQ(window.statsContainerT.get(), window.neutralStatsContainerT.get());
  EXPECT_EQ(TextOf(window._goodTitleText.front()), "Fish");
  EXPECT_EQ(Label(*window.neutralButtonBuy, 0), "<sprite name=\"RUB\" > 300");
  EXPECT_THAT(FeeRows(*window.statsContainerT), ElementsAre("Fee: <sprite name=\"RUB\" > 100"))
      << "no next fee outside the acquired state";
  EXPECT_EQ(window._goodsProgressbarImages.front()->fillAmount(), 0.0f);
  ASSERT_EQ(mobs->claimPresets.size(), 1u);
  EXPECT_THAT(mobs->claimPresets.front(), ElementsAre("preset_T1_01"));
  // Reopening the same tile must neither draw a new gang nor add a second fee row beside the
  // first.
  window.Hide();
  hud->lastOpenWindow();
  EXPECT_EQ(mobs->claimPresets.size(), 1u) << "the gang is kept on the tile";
  EXPECT_THAT(FeeRows(*window.statsContainerT), ElementsAre("Fee: <sprite name=\"RUB\" > 100")) << "one row";
}

// Covers both sides of the price limit: 299 roubles is refused with an offer for the missing 1,
// and exactly 300 is enough and leaves 0.
TEST_F(TileWindowsTest, BuyingAKioskPaysItsPriceAndReopensTheWindowAcquiredAtStepOne) {
  StopAndTap(1);
  engine::LogCapture log;
  Credit(299);
  Press(*Kiosks()._buyObserved);
  EXPECT_EQ(Rub(), 299);
  EXPECT_TRUE(Kiosks().rootIsActive()) << "the window stays open";
  EXPECT_EQ(Kiosk(1).GetTileState(), ETileState::Neutral);
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 1 Kiosk BuyTile"));

  Credit(1);
  Press(*Kiosks()._buyObserved);
  EXPECT_EQ(Rub(), 0);
  EXPECT_EQ(Kiosk(1).GetTileState(), ETileState::Acquired);
  EXPECT_FALSE(Kiosks().rootIsActive());
  // Buying puts the kiosk at level 1 and grants that level's Exp, the range's start of 10. The
  // refused try granted nothing.
  EXPECT_THAT(experience->added, ElementsAre(10));
  FinishAnimations();
  ASSERT_TRUE(Kiosks().rootIsActive()) << "reopened at the end of the state change";
  EXPECT_TRUE(Kiosks().acquiredGroup->gameObject().activeSelf());
  EXPECT_EQ(Kiosk(1).UpgradableStatValues(),
            (std::map<EStatType, std::int32_t>{{EStatType::Capacity, 1}, {EStatType::Sales, 1}}));
  EXPECT_EQ(Kiosk(1).level(), 1);
  // In the acquired state the row adds the next level's fee: 100 now, and 100 + 400 / 4 = 200 at
  // level 2.
  EXPECT_THAT(FeeRows(*Kiosks().statsContainerT),
              ElementsAre("Fee: <sprite name=\"RUB\">100<color=#4CD964><sprite name=\"Arrow_Green\" "
                          "color=#4CD964>200</color>"));
  // Index 1 in the drawer list is Sales and index 0 is Capacity; the upgrade test relies on the
  // same order.
  EXPECT_EQ(Kiosks().GetUpgradeButton(EStatType::Sales), Kiosks()._statDrawerUpgradables[1]->upgradeButton.get());
}

// A price with a dollar part asks first and pays later, so the balance can change in between. The
// three rounds cover a refusal, a yes after dollars were spent elsewhere, and a yes with enough
// money.
TEST_F(TileWindowsTest, ADollarPriceIsConfirmedAndTheBalanceTestedAgainAfterTheAnswer) {
  RangeKiosk("T1_01", CurrencyContainer::RUB_USD(300, 200));
  StopAndTap(1);
  EXPECT_EQ(Label(*Kiosks().neutralButtonBuy, 0), "<sprite name=\"RUB\" > 300 <sprite name=\"USD\" > 200");
  Economy::Add(CurrencyContainer::RUB_USD(300, 200));

  Press(*Kiosks()._buyObserved);
  ASSERT_EQ(popups->asked.size(), 1u);
  EXPECT_EQ(popups->asked.back().DescriptionKey, "PopupInfo/info.currency_alert");
  // The question names the dollar part alone; the 300 roubles are not mentioned.
  EXPECT_EQ(popups->asked.back().Amount, "200");
  popups->Answer(false);
  // Gives the code waiting on the answer a frame to run before its effects are checked.
  harness.RunFrames(1);
  EXPECT_EQ(Usd(), 200);
  EXPECT_EQ(Kiosk(1).GetTileState(), ETileState::Neutral);

  // The dollars are spent elsewhere while the question stands.
  Press(*Kiosks()._buyObserved);
  // A negative amount spends: 200 - 150 leaves 50 dollars, which is 150 short of the price.
  Economy::Add(CurrencyContainer::USD(-150));
  engine::LogCapture log;
  popups->Answer(true);
  harness.RunFrames(1);
  // The price is taken whole or not at all: the roubles would have sufficed, yet they stay when
  // the dollars fall short.
  EXPECT_EQ(Rub(), 300);
  EXPECT_EQ(Usd(), 50);
  EXPECT_EQ(Kiosk(1).GetTileState(), ETileState::Neutral);
  EXPECT_THAT(notEnough->asked, ElementsAre("USD 150 Kiosk BuyTile"));

  Economy::Add(CurrencyContainer::USD(150));
  Press(*Kiosks()._buyObserved);
  popups->Answer(true);
  harness.RunFrames(1);
  EXPECT_EQ(Rub(), 0);
  EXPECT_EQ(Usd(), 0);
  EXPECT_EQ(Kiosk(1).GetTileState(), ETileState::Acquired);
}

TEST_F(TileWindowsTest, AStatUpgradeStoresTheStepGrantsTheNewLevelsExperienceAndRedraws) {
  Kiosk(1).BuyTile(false, false);
  StopAndTap(1);
  // The reference is kept through the upgrades below, so the window has to redraw this drawer in
  // place. Rebuilding the rows would leave it dangling.
  auto& sales = *Kiosks()._statDrawerUpgradables[1];
  EXPECT_EQ(TextOf(sales.statNameText), "Sales");
  EXPECT_EQ(TextOf(sales.PriceAmount->_amountRange), "<sprite name=\"RUB\" > 100");
  engine::LogCapture log;
  Press(*sales.upgradeButton);
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 100 Map stat upgrade Sales"));
  EXPECT_EQ(Kiosk(1).level(), 1);
  harness.RunFor(1);
  // Leaves only what the paid upgrade publishes for the exact comparison below.
  events.clear();

  Credit(300);
  Press(*sales.upgradeButton);
  EXPECT_EQ(Rub(), 200);
  EXPECT_EQ(Kiosk(1).UpgradableStatValues().at(EStatType::Sales), 2);
  EXPECT_EQ(Kiosk(1).level(), 2);
  EXPECT_THAT(experience->added, ElementsAre(20)) << "Exp of level 2";
  // The tile's level event comes before the stat event, and the exact list fixes that order.
  EXPECT_THAT(events, ElementsAre("level T1_01 2", "stat T1_01 Sales 2"));
  EXPECT_EQ(TextOf(sales.PriceAmount->_amountRange), "<sprite name=\"RUB\" > 200") << "redrawn at step 2";
  // Each stat keeps its own step: Capacity is still at step 1 and costs 100 after the Sales
  // upgrade.
  EXPECT_EQ(TextOf(Kiosks()._statDrawerUpgradables[0]->PriceAmount->_amountRange), "<sprite name=\"RUB\" > 100");

  // Takes the last 200 roubles from step 2 to 3. That is the top step, so the button shows "MAX"
  // and stops taking input.
  Press(*sales.upgradeButton);
  EXPECT_EQ(Rub(), 0);
  EXPECT_EQ(TextOf(sales.upgradeButton->_text), "MAX");
  EXPECT_FALSE(sales.upgradeButton->interactable());

  // Closing after an upgrade plays the tile's level-up; the tile stays undrawn until its middle.
  Kiosks().Hide();
  EXPECT_TRUE(Kiosk(1).dontDraw);
  harness.RunFor(3);
  EXPECT_FALSE(Kiosk(1).dontDraw);
  // The second visit makes no upgrade, which shows that the level-up flag belongs to one opening
  // and does not carry over.
  StopAndTap(1);
  Kiosks().Hide();
  EXPECT_FALSE(Kiosk(1).dontDraw) << "no level-up without an upgrade";
}

TEST_F(TileWindowsTest, AnOpenKioskWindowIsRedrawnWhenGoodsArrive) {
  Kiosk(1).BuyTile(false, false);
  StopAndTap(1);
  EXPECT_EQ(Kiosks()._goodsProgressbarImages.front()->fillAmount(), 0.0f);
  // The goods arrive through the board while the window is open. No reopening follows, so the bar
  // can move only if the window listens for the change.
  board->AddGoods("fish", 5);
  EXPECT_EQ(Kiosk(1).GoodsCount(), 5);
  EXPECT_FLOAT_EQ(Kiosks()._goodsProgressbarImages.front()->fillAmount(), 0.5f) << "5 of capacity 10";
}

TEST_F(TileWindowsTest, ACapturedKioskOffersTheReclaimFight) {
  Kiosk(1).BuyTile(false, false);
  // A kiosk is bought before it is captured here, which gives the captured state and not the
  // neutral one.
  Kiosk(1).CaptureTile();
  StopAndTap(1);
  EXPECT_TRUE(Kiosks().capturedGroup->gameObject().activeSelf());
  EXPECT_FALSE(Kiosks().neutralGroup->gameObject().activeSelf());
  EXPECT_EQ(Kiosks().statsContainerT.get(), Kiosks().capturedStatsContainerT.get());
  EXPECT_TRUE(Kiosks().capturedButtonReclaim->interactable);
}

TEST_F(TileWindowsTest, ABusinessIsBoughtThenLevelsUpPayingTheShownPriceUntilItsTopLevel) {
  StopAndTap(2);
  BusinessWindow& window = Businesses();
  EXPECT_EQ(TextOf(window._businessNameText), "Car Wash");
  EXPECT_EQ(Label(*window.neutralButtonBuy, 0), "BUY");
  EXPECT_EQ(Label(*window.neutralButtonBuy, 1), "<sprite name=\"RUB\" > 400");
  EXPECT_EQ(TextOf(window._neutralLevelText), "Lv.");
  EXPECT_THAT(FeeRows(*window.statsContainerT), ElementsAre("Fee: <sprite name=\"RUB\" > 50"));
  engine::LogCapture log;
  Press(*window.neutralButtonBuy);
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 400 Business BuyTitle"));
  EXPECT_EQ(Business(2).GetTileState(), ETileState::Neutral);

  // Exactly the purchase price plus the four upgrade prices, 1400 roubles, so the balance ends at
  // 0 if every price is right.
  Credit(400 + 100 + 200 + 300 + 400);
  Press(*window.neutralButtonBuy);
  EXPECT_EQ(Business(2).GetTileState(), ETileState::Acquired);
  EXPECT_FALSE(window.rootIsActive());
  FinishAnimations();
  ASSERT_TRUE(window.rootIsActive());
  EXPECT_EQ(Business(2).level(), 1);
  EXPECT_EQ(TextOf(window._businessNameText), "Car Wash") << "in the acquired state too";
  EXPECT_EQ(Label(*window.acquiredButtonUpgrade, 1), "<sprite name=\"RUB\" > 100");
  EXPECT_THAT(FeeRows(*window.statsContainerT),
              ElementsAre("Fee: <sprite name=\"RUB\">50<color=#4CD964><sprite name=\"Arrow_Green\" "
                          "color=#4CD964>100</color>"));

  // Each level-up pays the price of the level it leaves, as the button shows it, before the level rises.
  std::vector<std::string> paid;
  // Subscribed after the purchase, so the first entry is an upgrade. From 1000 roubles the
  // payments of 100, 200, 300 and 400 leave 900, 700, 400 and 0. The level in front is still the
  // old one, which proves that payment comes first.
  const auto token = Economy::OnCurrencyEvent.Subscribe([&](const CurrencyEvent&) {
    paid.push_back(std::to_string(Business(2).level()) + ":" + std::to_string(Rub()));
  });
  experience->added.clear();
  events.clear();
  for (int i = 0; i < 4; ++i) Press(*window.acquiredButtonUpgrade);
  // Ends the recording before the later credit can add entries, and before the local list the
  // handler refers to is gone.
  Economy::OnCurrencyEvent.Unsubscribe(token);
  EXPECT_THAT(paid, ElementsAre("1:900", "2:700", "3:400", "4:0"));
  EXPECT_EQ(Business(2).level(), 5);
  // Exp grows by (100 - 20) / 4 = 20 a level, and the grant is for the level just reached: 40 at
  // level 2 up to 100 at level 5.
  EXPECT_THAT(experience->added, ElementsAre(40, 60, 80, 100));
  EXPECT_THAT(events, ElementsAre("level B1_01 2", "level B1_01 3", "level B1_01 4", "level B1_01 5"));
  EXPECT_FALSE(window.acquiredButtonUpgrade->interactable);
  EXPECT_EQ(Label(*window.acquiredButtonUpgrade, 0), "MAX LEVEL");
  EXPECT_EQ(Label(*window.acquiredButtonUpgrade, 1), "");
  // Money is put back so that the last press can fail only because of the top level, not for lack
  // of roubles.
  Credit(1000);
  Press(*window.acquiredButtonUpgrade);
  EXPECT_EQ(Business(2).level(), 5);
  EXPECT_EQ(Rub(), 1000);
}

// One rouble below the first upgrade price of 100. The refusal leaves level, balance and
// experience alone and keeps the window open, unlike a kiosk or business purchase that goes
// through.
TEST_F(TileWindowsTest, ALevelUpThePlayerCannotPayChangesNothing) {
  Business(2).BuyTile(false, false);
  StopAndTap(2);
  Credit(99);
  engine::LogCapture log;
  Press(*Businesses().acquiredButtonUpgrade);
  EXPECT_THAT(notEnough->asked, ElementsAre("RUB 1 Upgrade businessB1_01"));
  EXPECT_EQ(Business(2).level(), 1);
  EXPECT_EQ(Rub(), 99);
  EXPECT_TRUE(Businesses().rootIsActive());
  EXPECT_THAT(experience->added, IsEmpty());
}

TEST_F(TileWindowsTest, AWindowWithoutAPlainRowTemplateLogsItAndDrawsTheRest) {
  // With no row templates the fee row cannot be made. Opening must log an error and still go on to
  // fill the buttons.
  Kiosks().drawerPrefabs.clear();
  Businesses().drawerPrefabs.clear();
  engine::LogCapture log;
  StopAndTap(1);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find stat drawer! (CurrencyContainer, Simple)"));
  EXPECT_EQ(Label(*Kiosks().neutralButtonBuy, 0), "<sprite name=\"RUB\" > 300");
  Kiosks().Hide();
  StopAndTap(2);
  // The business window writes this message without the space after the comma that the kiosk
  // window has, so the two expected strings differ on purpose.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find stat drawer! (CurrencyContainer,Simple)"));
  EXPECT_EQ(Label(*Businesses().neutralButtonBuy, 0), "BUY");
}

// The tile id line is a tester's aid: the developer settings show it, the player build's settings and a
// game without settings leave it empty.
TEST_F(TileWindowsTest, TheTileIdLineShowsOnlyUnderATestersSettings) {
  struct Case {
    const char* name;
    std::shared_ptr<GameConfigSO> config;
    const char* kioskId;
    const char* businessId;
  };
  const std::string settings = testing_support::ShippedDataFolder() + "/settings/";
  const Case cases[] = {
      {"developer settings", GameConfigSO::LoadFrom(settings + "game_config.json"), "ID: T1_01", "ID: B1_01"},
      {"player settings", GameConfigSO::LoadFrom(settings + "player/game_config.json"), "", ""},
      {"no settings", nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are static and must be in place before the windows open, since the id line is
    // filled on opening.
    Game::config = c.config;
    StopAndTap(1);
    EXPECT_EQ(TextOf(Kiosks()._devIdDisplay), c.kioskId);
    Kiosks().Hide();
    StopAndTap(2);
    EXPECT_EQ(TextOf(Businesses()._devIdDisplayText), c.businessId);
    Businesses().Hide();
  }
}

// Uses the plain tile world because it needs a real GameUI with its own panel, where the window
// fixture puts a WatchedGameUI.
class TilePanelTest : public board_testing::TileWorldTest {};

TEST_F(TilePanelTest, TheTilePanelShowsForTheTileTheHeroStandsOnAndItsTapOpensOnlyAFreeHerosWindow) {
  auto& hudObject = engine::GameObject::Create("board hud");
  auto& realHud = hudObject.AddComponent<GameUI>();
  realHud.tilePanelDrawer = &TilePanelDrawer::Build(hudObject.transform());
  auto& kiosks = KioskWindow::Build(hudObject.transform());
  realHud.kioskWindow = &kiosks;
  auto& token = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  game->hero = &token;
  // The HUD holds its own hero pointer besides the game's. Both are set before the first move,
  // which is what makes the panel appear.
  realHud.hero = &token;
  const auto panelShown = [&] { return realHud.tilePanelDrawer->IsShown(); };
  // Taps land past the button's debounce.
  const auto tap = [&] {
    harness.RunFor(0.3);
    realHud.tilePanelDrawer->Button()->Click();
  };

  token.MoveTo(&Tile(1));
  ASSERT_TRUE(panelShown());
  token.PushState(EHeroState::ThrowingDice);
  tap();
  EXPECT_FALSE(kiosks.rootIsActive()) << "not while the hero is busy";
  // Frees the hero again, so the same tap that was ignored a moment ago now opens the window.
  token.ResetState();
  tap();
  EXPECT_TRUE(kiosks.rootIsActive());
  EXPECT_FALSE(panelShown()) << "the tile state hides it";
  kiosks.Hide();
  EXPECT_TRUE(panelShown()) << "back on the board, on the same tile";

  token.MoveTo(&Tile(4));
  EXPECT_FALSE(panelShown()) << "a chance tile draws no panel";
  // Even an explicit request to show must not bring back the kiosk's panel, since the hero now
  // stands on another tile.
  realHud.ShowTilePanel(true);
  EXPECT_FALSE(panelShown()) << "the hero left the tile drawn last";
}

// The claim and reclaim buttons show the summed eDPS of the gang standing on the kiosk, the scale the HUD
// draws the player's squad on, not the cards' power.
TEST_F(TileWindowsTest, TheKioskWindowShowsTheGangsEDPSOnItsClaimAndReclaimButtons) {
  testing_support::FlatCardRules rules;
  struct Member {
    std::int32_t power, eDPS;
  };
  const auto gang = [&rules](std::vector<Member> members) {
    // Starts from a ready gang to keep its other fields and replaces just the members. Ids count
    // up from 501 so that each member has its own template to look up.
    MobData mobs = board_testing::CountingMobs::Gang(EFightType::Claim, 0);
    mobs.mobsters.clear();
    std::int32_t id = 500;
    for (const Member& member : members) {
      DromakCard card = rules.Card(++id, member.power, member.eDPS);
      card.SetDromakInfo(rules.templates->byId.at(id));
      mobs.mobsters.push_back(card);
    }
    return mobs;
  };
  const auto shown = [](MButton& button) {
    return button.buttonText ? button.buttonText->text() : std::string("no text");
  };
  // Power and eDPS are far apart so that a mix-up shows: eDPS sums to 70 + 9 = 79, power to 1280.
  // The gang is set before opening, so the window finds it on the kiosk.
  Kiosk(1).SetMobData(gang({{1200, 70}, {80, 9}}));
  StopAndTap(1);
  ASSERT_TRUE(Kiosks().rootIsActive());
  // The tint depends on whether the opened window is interactable, so it is read from the window
  // and not assumed.
  const bool tint = !Kiosks().data.interactable;
  EXPECT_EQ(shown(*Kiosks().neutralButtonClaim), MFormat::Power(79, tint, true));
  Press(*Kiosks()._exitButton);

  Kiosk(1).BuyTile(false, false);
  Kiosk(1).CaptureTile();
  // Three members check that the sum covers the whole gang: 21 + 20 + 4 = 45, against a power of
  // 645.
  Kiosk(1).SetMobData(gang({{300, 21}, {300, 20}, {45, 4}}));
  StopAndTap(1);
  ASSERT_TRUE(Kiosks().rootIsActive());
  EXPECT_EQ(shown(*Kiosks().capturedButtonReclaim), MFormat::Power(45, !Kiosks().data.interactable, true));
}

}  // namespace tile_windows_tests

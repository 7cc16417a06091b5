/*
 * Exercises the kiosk and business tiles of a test board: passing over them, buying, capturing and
 * reclaiming, goods stock, income estimates, windows and drawing, plus the price change of a fee
 * event. Most tests act on tiles by number and then compare balances, the captured log, or the
 * fixture's `events` and `notices` lists. Those lists keep growing during a test, so they are
 * cleared wherever only the next step's entries matter. The hero's double, the profit factor and
 * the modifier stacks are inputs set from outside the tile before a pass. The fee event test
 * builds its own container instead of using the board fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/events/GameEventInfoData.h"
#include "board/events/GameEvent_ChangeFee.h"
#include "board/events/GameEventsStorage.h"
#include "board/tests/TileWorld.h"
#include "board/windows/BusinessWindow.h"
#include "board/windows/KioskWindow.h"
#include "core/MFormat.h"
#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "hud/HudLink.h"
#include "hud/UI.h"
#include "ui/components/ObjectProgressbar.h"
#include "ui/components/WorldPopup.h"

namespace earning_tiles_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Amounts = std::vector<std::pair<EItemType, std::int32_t>>;

// Flattens a bag into type and amount pairs in the order of its dictionary, so one comparison
// covers amounts, order and any unexpected extra currency.
Amounts Entries(const CurrencyContainer& bag) {
  Amounts entries;
  for (const auto& [type, currency] : bag.dict) entries.emplace_back(type, currency.amount);
  return entries;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EarningTilesTest : public TileWorldTest {};

TEST_F(EarningTilesTest, APassPaysTheFeeTruncatedAfterEachStepAndTheFeeStackOnlyOnBusinesses) {
  // 33 × 1.5 = 49.5 → 49, then × 1.5 = 73.5 → 73 (one product of 2.25 would give 74).
  struct Case {
    const char* name;
    int tile;
    float profit;
    float feeStack;
    // The double is applied before the fee stack: 49 doubles to 98, and 98 × 1.5 = 147. Doubling
    // the finished 73 instead would give 146, so the business case pins the order of the steps.
    bool rolledDouble;
    std::int32_t rub, usd;
  } const cases[] = {
      {"kiosk at level 1", 1, 1.0f, 1.0f, false, 33, 5},
      {"kiosk with profit", 1, 1.5f, 1.0f, false, 49, 7},
      {"kiosk ignores the fee stack", 1, 1.5f, 1.5f, false, 49, 7},
      {"kiosk after a double", 1, 1.5f, 1.5f, true, 98, 14},
      {"business with profit", 2, 1.5f, 1.0f, false, 49, 0},
      {"business with profit and the fee stack", 2, 1.5f, 1.5f, false, 73, 0},
      {"business after a double", 2, 1.5f, 1.5f, true, 147, 0},
  };
  // The double is read from the hero the game points at, so the token has to be in place before
  // the first pass.
  auto& heroToken = engine::GameObject::Create("hero").AddComponent<HeroBehaviour>();
  game->hero = &heroToken;
  Kiosk(1).BuyTile(false, false);
  Business(2).BuyTile(false, false);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stacks are reached through a static call and outlast a loop pass; without the clear, the
    // fee modifiers of earlier cases would multiply into later ones.
    ModifierStacksManager::modifierStacks().clear();
    // A stack of 1 adds no modifier at all, so those cases also cover the empty stack.
    if (c.feeStack != 1.0f)
      ModifierStacksManager::AddModifier(std::make_shared<MSI_FeeIncome>(),
                                         std::make_shared<Modifier>(c.feeStack));
    authority->factor = c.profit;
    heroToken.hasRolledDouble = c.rolledDouble;
    // Both tiles are reused and the balance keeps growing, so each case measures the difference
    // made by its own pass.
    const auto rub = Rub(), usd = Usd();
    Tile(c.tile).OnPassThrough();
    EXPECT_EQ(Rub() - rub, c.rub);
    EXPECT_EQ(Usd() - usd, c.usd);
  }
}

TEST_F(EarningTilesTest, OnlyAnAcquiredTilePaysAndEveryPassClearsTheVisitLock) {
  // Tiles 1 and 2 stay unbought and tile 3 is captured, which covers a kiosk and a business
  // without an owner and a kiosk that was taken.
  Kiosk(3).CaptureTile();
  for (int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
    // The lock is set by hand first; otherwise finding it open afterwards would not prove that the
    // pass cleared it.
    Tile(number).SetLockedForThisVisit(true);
    const auto rub = Rub();
    Tile(number).OnPassThrough();
    EXPECT_EQ(Rub(), rub);
    EXPECT_FALSE(Tile(number).LockedForThisVisit());
  }
}

// The paid fee rises over the tile in a pooled fee popup: "+" and the fee's currency text; a tile that pays
// nothing shows none.
TEST_F(EarningTilesTest, APaidFeeShowsAPooledPopupWithThePlusAndTheFeeOverTheTile) {
  auto& holder = engine::GameObject::Create("templates");
  holder.SetActive(false);
  ASSERT_TRUE(pool);
  pool->AddTemplate(WorldPopup::MakeTemplate(holder.transform(), WorldPopup::FeeSubtype, 2));
  // Reads the popups from the pool's own scene node and keeps those now showing, so idle pooled
  // popups do not count.
  auto showing = [] {
    std::vector<WorldPopup*> popups;
    for (engine::Transform* child :
         engine::GameObject::Find("Pools")->transform().Find("WorldPopupPool")->children())
      if (auto* popup = child->gameObject().GetComponent<WorldPopup>(); popup && popup->IsShowing())
        popups.push_back(popup);
    return popups;
  };
  Kiosk(3).CaptureTile();
  Tile(3).OnPassThrough();
  EXPECT_THAT(showing(), IsEmpty()) << "a captured kiosk pays nothing";

  Kiosk(1).BuyTile(false, false);
  Business(2).BuyTile(false, false);
  struct Case {
    int tile;
    CurrencyContainer fee;
  } const cases[] = {
      {1, CurrencyContainer::RUB_USD(33, 5)},
      {2, CurrencyContainer::RUB(33)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    Tile(c.tile).OnPassThrough();
    const auto popups = showing();
    ASSERT_EQ(popups.size(), 1u);
    WorldPopup& popup = *popups[0];
    EXPECT_EQ(popup.poolObjectSubtype, WorldPopup::FeeSubtype);
    // The expected text goes through the same formatter as the game's currency texts, so the check
    // covers the plus and the amounts without fixing the currency layout here.
    EXPECT_EQ(popup.textMeshPro->text, "+" + MFormat::CurrencyContainer(c.fee, true, true, false));
    // Only x and z are compared, because the popup's height differs from the tile's as it rises.
    const engine::Vector3 at = popup.transform().position(), tile = Tile(c.tile).transform().position();
    EXPECT_FLOAT_EQ(at.x, tile.x);
    EXPECT_FLOAT_EQ(at.z, tile.z);
    // Returning the popup to the pool ends its showing; the next case again expects exactly one.
    popup.Push();
  }
}

TEST_F(EarningTilesTest, ATileWithoutABuildingRowLogsItAndPaysNothing) {
  // The number given to the fixture is not the number in the tile's id: tile 10 is B1_09. Both
  // tiles are owned here, so it is the missing row and not the state that stops the payment.
  Kiosk(9).BuyTile(false, false);
  Business(10).BuyTile(false, false);
  engine::LogCapture log;
  const auto rub = Rub();
  Tile(9).OnPassThrough();
  Tile(10).OnPassThrough();
  EXPECT_EQ(Rub(), rub);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find kiosk info for tile T1_09"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find business info for tile B1_09"));
  // The income estimate of an owned tile without a row is a zero bag, and buying goods returns
  // false, so callers get a plain result besides the logged error.
  EXPECT_TRUE(Kiosk(9).GetIncomeMax(true).isZero());
  EXPECT_TRUE(Business(10).GetIncomeMax().isZero());
  EXPECT_FALSE(Kiosk(9).BuyGoods(1));
}

TEST_F(EarningTilesTest, TheKioskLevelSumsItsStepsAndAMissingStepReadsTheFirstOfItsTable) {
  auto& kiosk = Kiosk(1);
  EXPECT_EQ(kiosk.level(), 1);
  EXPECT_EQ(kiosk.GetCapacity(), 5);
  EXPECT_EQ(kiosk.GetSales(), 2);
  // A step that was never recorded counts as 1 in the level, which is the sum of both steps minus
  // 1: 1 + 1 - 1 = 1 at the start, 3 + 2 - 1 = 4 after these writes.
  kiosk.SetUpgradableStatValue(EStatType::Capacity, 3);
  kiosk.SetUpgradableStatValue(EStatType::Sales, 2);
  EXPECT_EQ(kiosk.level(), 4);
  EXPECT_EQ(kiosk.GetCapacity(), 15);
  EXPECT_EQ(kiosk.GetSales(), 4);
  EXPECT_EQ(kiosk.GetBannerImage(), BannerImage::FromID(7));
  EXPECT_EQ(Business(2).GetBannerImage(), BannerImage::FromID(3));
}

TEST_F(EarningTilesTest, TheIncomePerLapCountsTheSalesStepNotItsAmount) {
  auto& kiosk = Kiosk(1);
  kiosk.BuyTile(false, false);
  // The estimate differs from GetSales here: the getter falls back to the first table row when no
  // step is recorded, while the estimate needs a recorded step and is zero without one.
  EXPECT_TRUE(kiosk.GetIncomeMax(true).isZero()) << "no Sales step recorded";
  kiosk.SetUpgradableStatValue(EStatType::Sales, 2);  // level 2: fee 66 RUB, 10 USD; Sales amount 4
  kiosk.SetGoodsCount(5);
  authority->factor = 1.5f;
  // min(5 goods, step 2) × 30 + 66 = 126 → × 1.5 = 189; 10 USD → 15.
  EXPECT_EQ(Entries(kiosk.GetIncomeMax(false)), (Amounts{{EItemType::RUB, 189}, {EItemType::USD, 15}}));
  // With false the estimate is limited by the goods held, here 1; with true it assumes enough
  // stock for the whole step, here 2. Using the Sales amount of 4 instead would give (4 × 30 + 66)
  // × 1.5 = 279.
  kiosk.SetGoodsCount(1);
  EXPECT_EQ(kiosk.GetIncomeMax(false).Get(EItemType::RUB).amount, (30 + 66) * 3 / 2);
  EXPECT_EQ(kiosk.GetIncomeMax(true).Get(EItemType::RUB).amount, (2 * 30 + 66) * 3 / 2);

  Business(2).BuyTile(false, false);
  Business(2).SetLevel(2);
  // The round estimate adds up the tiles by currency: 189 from the kiosk and 66 × 1.5 = 99 from
  // the level 2 business.
  const auto round = game->GetRoundIncomeMax(true);
  EXPECT_EQ(Entries(round), (Amounts{{EItemType::RUB, 189 + 99}, {EItemType::USD, 15}}));
  // Empty means no entries at all, unlike the bags above that are only checked for being zero.
  EXPECT_FALSE(Business(7).GetIncomeMax().dict.Count()) << "a neutral business yields an empty bag";
}

TEST_F(EarningTilesTest, AddedGoodsAreClampedToTheStockAndTheFreeSpace) {
  auto& kiosk = Kiosk(1);
  kiosk.BuyTile(false, false);
  kiosk.SetUpgradableStatValue(EStatType::Capacity, 2);  // capacity 10
  kiosk.SetGoodsCount(7);
  notices.clear();
  // The return value is the change really made, not the one asked for: -100 from a stock of 7
  // gives -7, and +10 onto 6 with room for 10 gives 4.
  EXPECT_EQ(kiosk.AddGoods(-100), -7);
  EXPECT_EQ(kiosk.GoodsCount(), 0);
  kiosk.SetGoodsCount(6);
  EXPECT_EQ(kiosk.AddGoods(10), 4);
  EXPECT_EQ(kiosk.GoodsCount(), 10);
  // There is no entry for 0->6, because SetGoodsCount writes the count silently; AddGoods is what
  // sends the notice.
  EXPECT_THAT(notices, ElementsAre("fish 7->0", "fish 6->10"));
}

TEST_F(EarningTilesTest, TheLapSaleAndLossTakeTheSalesAmountAndNeverGoBelowZero) {
  auto& kiosk = Kiosk(1);
  kiosk.SetUpgradableStatValue(EStatType::Sales, 3);  // Sales 6
  kiosk.SetGoodsCount(3);
  // A sale takes the smaller of the stock and the Sales amount: 3 of 3, then 6 of 8. SellAllGoods
  // ignores the amount and returns the remaining 2.
  EXPECT_EQ(kiosk.SellGoods(), 3);
  EXPECT_EQ(kiosk.GoodsCount(), 0);
  kiosk.SetGoodsCount(8);
  EXPECT_EQ(kiosk.SellGoods(), 6);
  EXPECT_EQ(kiosk.SellAllGoods(), 2);
  kiosk.CaptureTile();
  kiosk.SetGoodsCount(4);
  notices.clear();
  // The loss of a captured kiosk follows the same limit: the amount is 6 but only 4 are held, so
  // the count stops at 0 and a single notice reports it.
  kiosk.LoseGoods();
  EXPECT_EQ(kiosk.GoodsCount(), 0);
  EXPECT_THAT(notices, ElementsAre("fish 4->0"));
}

TEST_F(EarningTilesTest, BuyingGoodsRefusesAFullKioskUnknownGoodsAndAShortBalanceAndPaysNothingThen) {
  auto& kiosk = Kiosk(1);
  kiosk.BuyTile(false, false);
  Credit(100);
  engine::LogCapture log;

  kiosk.SetGoodsCount(7);  // over the capacity of 5
  EXPECT_FALSE(kiosk.BuyGoods(1));
  EXPECT_EQ(kiosk.GoodsCount(), 5) << "an over-full count is trimmed";

  kiosk.SetGoodsCount(0);
  // The popup records each offer it is asked to make, which lets the test read the shortfall.
  auto offers = std::make_shared<board_testing::AcceptingNotEnoughPopup>();
  auto& ui = engine::GameObject::Create("UI").AddComponent<UI>();
  UI::inst = &ui;
  ui.Init(nullptr, nullptr, offers, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr);
  // The price follows the number asked for, not the free space: 5 goods would fit and cost exactly
  // 100, yet 6 are priced at 120 and the offer names the missing 20.
  EXPECT_FALSE(kiosk.BuyGoods(6)) << "6 × 20 is more than 100";
  EXPECT_EQ(offers->asked, std::vector<std::string>{"RUB 20 Goods fish"}) << "the not-enough offer for the shortfall";

  // The kiosk's row now names goods without a record. The purchase has to fail before any money or
  // stock moves, as the next two checks on both show.
  buildings->kiosks["T1_01"]->goods = "gone";
  EXPECT_FALSE(kiosk.BuyGoods(1));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[MapTile_Kiosk] No goods record gone for tile T1_01"));
  EXPECT_EQ(Rub(), 100);
  EXPECT_EQ(kiosk.GoodsCount(), 0);

  buildings->kiosks["T1_01"]->goods = "fish";
  notices.clear();
  // 3 × 20 = 60 leaves 40 of the untouched 100, which also shows that none of the refused
  // purchases took anything.
  EXPECT_TRUE(kiosk.BuyGoods(3));
  EXPECT_EQ(Rub(), 40);
  EXPECT_EQ(kiosk.GoodsCount(), 3);
  EXPECT_THAT(notices, ElementsAre("fish 0->3"));
}

TEST_F(EarningTilesTest, AMonopolyIsReportedOnlyWhenABuyOrAClaimCompletesAGoodsKind) {
  Kiosk(1).BuyTile(false, false);
  EXPECT_THAT(events, ElementsAre("get T1_01")) << "one of three fish kiosks";
  Kiosk(3).AcquireTile(false, false);
  events.clear();
  // Tile 6 is T1_03, the last of the three fish kiosks. The monopoly entry comes after the tile's
  // own "get" entry.
  Kiosk(6).BuyTile(false, false);
  EXPECT_THAT(events, ElementsAre("get T1_03", "monopoly fish"));

  // Captured and won back: reclaiming checks nothing.
  events.clear();
  Kiosk(6).CaptureTile();
  Kiosk(6).ReclaimTile(false, false);
  EXPECT_THAT(events, IsEmpty());

  // A claim fight that completes the kind reports it too, after its own events.
  Kiosk(6).CaptureTile();
  // Writing the state directly adds no event, so the list below starts with the acquisition.
  // Calling AcquireTile rather than BuyTile is what adds the "claim" entry.
  Kiosk(6).SetState(ETileState::Neutral);
  Kiosk(6).AcquireTile(false, false);
  EXPECT_THAT(events, ElementsAre("get T1_03", "claim T1_03", "monopoly fish"));

  // A kind sold by one kiosk is complete at its first purchase.
  events.clear();
  Kiosk(8).BuyTile(false, false);
  EXPECT_THAT(events, ElementsAre("get T1_04", "monopoly kvass"));
}

TEST_F(EarningTilesTest, OnlyAKioskThatWasNotCapturedTellsTheGoodsItWasAcquired) {
  auto& kiosk = Kiosk(1);
  kiosk.BuyTile(false, false);
  kiosk.CaptureTile();
  // The count in a 0->0 notice does not change; the notice marks a change of ownership, so
  // listeners cannot skip it for having equal numbers.
  EXPECT_THAT(notices, ElementsAre("fish 0->0", "fish 0->0")) << "acquired, then captured";
  notices.clear();
  kiosk.ReclaimTile(false, false);
  EXPECT_THAT(notices, IsEmpty());
  EXPECT_FALSE(kiosk.LockedForThisVisit());
}

TEST_F(EarningTilesTest, AClaimGangIsDrawnFromTheKioskPresetsUnlessOneIsKept) {
  auto& kiosk = Kiosk(1);
  board->GenerateNeutralKioskMobData();
  // A first draw gives the unowned kiosk a gang of type Claim, picked by a preset named after the
  // tile's id.
  ASSERT_TRUE(kiosk.GetMobData());
  EXPECT_EQ(kiosk.GetMobData()->type, EFightType::Claim);
  EXPECT_EQ(mobs->claimPresets.front(), (std::vector<std::string>{"preset_T1_01"}));
  const auto drawn = mobs->claimPresets.size();
  // Generating fills only kiosks without a gang, so a second call draws nothing. Regenerating
  // replaces the gangs of neutral kiosks: if the first call drew 4, the total becomes 4 + 3 = 7,
  // since tile 3 is now owned.
  board->GenerateNeutralKioskMobData();
  EXPECT_EQ(mobs->claimPresets.size(), drawn) << "kept gangs stay";
  Kiosk(3).BuyTile(false, false);
  board->RegenerateClaimGangs();
  EXPECT_EQ(mobs->claimPresets.size(), 2 * drawn - 1) << "the neutral kiosks draw again";
}

TEST_F(EarningTilesTest, TheTilePanelOpensTheTilesWindow) {
  auto& hud = engine::GameObject::Create("hud");
  auto& ui = hud.AddComponent<board_testing::WatchedGameUI>();
  auto& kiosks = KioskWindow::Build(hud.transform());
  auto& businesses = BusinessWindow::Build(hud.transform());
  ui.kioskWindow = &kiosks;
  ui.businessWindow = &businesses;
  Tile(1).ShowTileUI(true);
  EXPECT_THAT(ui.calls, ElementsAre("panel T1_01"));
  ASSERT_TRUE(ui.lastOpenWindow);
  // The panel is handed a callback, and the window opens only when that callback runs; the test
  // calls it in place of a click.
  ui.lastOpenWindow();
  EXPECT_TRUE(ui.kioskWindow->rootIsActive());
  EXPECT_EQ(kiosks.data.kiosk.get(), &Tile(1));
  kiosks.Hide();
  // The HUD's own state switches hide and show the panel too.
  ui.calls.clear();
  Tile(1).ShowTileUI(false);
  Tile(2).ShowTileUI(true);
  EXPECT_THAT(ui.calls, ElementsAre("hide panel", "panel B1_01"));
  ui.lastOpenWindow();
  EXPECT_TRUE(ui.businessWindow->rootIsActive());
  EXPECT_EQ(businesses.data.business.get(), &Tile(2));
}

TEST_F(EarningTilesTest, ATileWithoutItsBuildingRecordLogsAndOpensNoWindow) {
  engine::LogCapture log;
  Tile(9).OpenWindow();
  Tile(10).OpenWindow();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find kiosk info for tile T1_09"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find business info for tile B1_09"));
  EXPECT_FALSE(log.ContainsPart("window of"));
}


// A fee event of the row id whose saved change is `amount`.
GameEvent_ChangeFee FeeEvent(std::int32_t id, float amount) {
  EventData row;
  row.Id = id;
  row.Type = "Lap";
  row.Subtype = "ChangeFee";
  GameEvent_ChangeFee event;
  // The amount belongs to the row's id, so the info is attached before the amount is set. Callers
  // use different ids to keep their amounts apart.
  event.eventInfo = std::make_shared<GameEventInfoData>(row);
  event.setAmount(amount);
  return event;
}

TEST(GameEventChangeFeeTest, AFeeEventRaisesEachAmountByItsShareTruncated) {
  engine::di::Container container;
  container.Install<ServiceLocatorInstaller>();
  container.Install<HudInstaller>();
  container.BindInterfacesTo<GameEventsStorage>().AsSingle();
  container.ResolveNonLazy();
  const GameEvent_ChangeFee raise = FeeEvent(1, 0.5f);
  // Each currency is cut on its own: 99 × 1.5 = 148.5 gives 148 and 7 × 1.5 = 10.5 gives 10. The
  // lowering event below turns 99 × 0.75 = 74.25 into 74.
  EXPECT_EQ(Entries(raise.ModifyPrice(CurrencyContainer::RUB_USD(99, 7))),
            (Amounts{{EItemType::RUB, 148}, {EItemType::USD, 10}}));
  const GameEvent_ChangeFee cut = FeeEvent(2, -0.25f);
  EXPECT_EQ(Entries(cut.ModifyPrice(CurrencyContainer::RUB(99))), (Amounts{{EItemType::RUB, 74}}));
  container.Dispose();
}

// An art database with looks for the free and the owned state only.
std::shared_ptr<VezaDB> FreeAndOwnedLooks() {
  auto db = std::make_shared<VezaDB>();
  for (auto [state, name, colour] : {std::tuple{ETileState::Neutral, "free", engine::Color(0.6f, 0.6f, 0.6f, 1)},
                                     std::tuple{ETileState::Acquired, "owned", engine::Color(0.2f, 0.8f, 0.4f, 1)}}) {
    TileStateVisual visual;
    visual.state = state;
    visual.material = engine::Material::Create("Standard", name);
    visual.mainColor = colour;
    // Both looks share this accent, which the kiosk's icon takes; the owned main colour, halved,
    // becomes the colour of empty goods segments.
    visual.accentColor = {1, 1, 0.5f, 1};
    db->tileStateVisuals.push_back(visual);
  }
  return db;
}

// A missing renderer or material reads as "none", so a failed check shows a name instead of
// following a null pointer.
std::string MaterialOf(const MapTile& tile) {
  const auto material = tile.modelRenderer ? tile.modelRenderer->sharedMaterial() : nullptr;
  return material ? material->name() : std::string("none");
}

TEST_F(EarningTilesTest, AKioskDrawsItsStateLookLevelAndGoodsAndAStateWithoutALookAsFreeWithOneWarning) {
  const auto looks = FreeAndOwnedLooks();
  VezaDB::TryInit(looks);
  // The test stops here if another database is in place, because every colour and name below comes
  // from these looks.
  ASSERT_EQ(VezaDB::inst(), looks);
  engine::LogCapture log;
  MapTile_Kiosk& kiosk = Kiosk(1);
  kiosk.Draw();
  EXPECT_EQ(MaterialOf(kiosk), "free");
  EXPECT_EQ(kiosk.levelText->text, "");
  EXPECT_FALSE(kiosk.goodsBar->gameObject().activeSelf());

  // Owned, at Capacity step 2 (10 goods) with 3 held: three of ten segments, the empty ones in the owned
  // colour halved.
  kiosk.SetState(ETileState::Acquired);
  kiosk.SetUpgradableStatValue(EStatType::Capacity, 2);
  kiosk.SetGoodsCount(3);
  kiosk.Draw();
  EXPECT_EQ(MaterialOf(kiosk), "owned");
  EXPECT_EQ(kiosk.icon->color, engine::Color(1, 1, 0.5f, 1));
  // Only Capacity has a recorded step, so the level is 2 + 1 - 1 = 2.
  EXPECT_EQ(kiosk.levelText->text, "2");
  EXPECT_TRUE(kiosk.goodsBar->gameObject().activeSelf());
  ASSERT_EQ(kiosk.goodsBar->segments.size(), 10u);
  EXPECT_EQ(kiosk.goodsBar->oldFillCount, 3);
  // Indices 2 and 3 are the two sides of the fill edge: the last of three filled segments and the
  // first empty one.
  EXPECT_EQ(kiosk.goodsBar->segments[2]->GetComponent<engine::SpriteRenderer>()->color, kiosk.goodsBar->fillColor);
  EXPECT_EQ(kiosk.goodsBar->segments[3]->GetComponent<engine::SpriteRenderer>()->color,
            engine::Color(0.1f, 0.4f, 0.2f, 1));
  // A changed stock recolours only the segments between the fills; every segment must still show it.
  const engine::Color ownedEmpty(0.1f, 0.4f, 0.2f, 1);
  // The counts move the fill from 3 up to 7, down to 2, up to full and down to none, so both
  // directions and both ends are covered.
  for (const std::int32_t held : {7, 2, 10, 0}) {
    SCOPED_TRACE(held);
    kiosk.SetGoodsCount(held);
    kiosk.Draw();
    for (std::size_t i = 0; i < kiosk.goodsBar->segments.size(); ++i) {
      const bool filled = static_cast<std::int32_t>(i) < held;
      const engine::Color shown = filled ? kiosk.goodsBar->fillColor : ownedEmpty;
      EXPECT_EQ(kiosk.goodsBar->segments[i]->GetComponent<engine::SpriteRenderer>()->color, shown)
          << "segment " << i;
    }
  }

  // Captured has no look here: drawn as free, its level still shown, and warned about once.
  kiosk.SetState(ETileState::Captured);
  kiosk.Draw();
  kiosk.Draw();
  // A second kiosk in the same state adds no warning: it is given once per missing state, not per
  // tile or per draw.
  Kiosk(3).SetState(ETileState::Captured);
  Kiosk(3).Draw();
  EXPECT_EQ(MaterialOf(kiosk), "free");
  EXPECT_EQ(kiosk.levelText->text, "2");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("No tile-state visual for Captured")) << log.Dump();
}

TEST_F(EarningTilesTest, ABusinessShowsItsLevelAndOutlineOnlyOnceOwnedAndRedrawsWhenItsLevelIsWritten) {
  const auto looks = FreeAndOwnedLooks();
  VezaDB::TryInit(looks);
  MapTile_Business& business = Business(2);
  business.InitAfterDeserialize();
  EXPECT_EQ(business.levelText->text, "");
  EXPECT_FALSE(business.outline->activeSelf());
  business.SetState(ETileState::Acquired);
  business.Draw();
  EXPECT_EQ(MaterialOf(business), "owned");
  EXPECT_EQ(business.levelText->text, "1");
  EXPECT_TRUE(business.outline->activeSelf());
  // No Draw call follows, because writing the level has to refresh the text by itself.
  business.SetLevel(3);
  EXPECT_EQ(business.levelText->text, "3");
}

}  // namespace earning_tiles_tests

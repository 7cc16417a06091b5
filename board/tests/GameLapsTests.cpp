/*
 * Drives a small board through laps, boss fights, tile visits and hero walks, and checks what the
 * game leaves behind. Tests place the hero on a tile or call the game directly, then read the
 * stats, districts and recordings held by the shared fixture. A tile visit is a cycle: `SetTile`
 * begins it, repeated calls belong to it, and `OnLeave` ends it. Reach events are read after
 * `harness.RunFor` has let time pass. Table tests reuse one world for all their rows, so they set
 * flags and clear recordings before acting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/HeroBehaviour.h"
#include "board/tests/EventsWorld.h"
#include "board/tests/TileWorld.h"
#include "engine/Enum.h"
#include "engine/LogCapture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "fight/IFightSquad.h"
#include "fight/IFightSquadRouter.h"
#include "tests/support/DromaksStorageStub.h"

namespace game_laps_tests {

using board_testing::TileWorldTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Lists the bag's entries in the order its dictionary yields them, so comparing two lists checks
// the order and the presence of zero entries as well as the amounts.
std::vector<std::pair<EItemType, std::int32_t>> Entries(const CurrencyContainer& bag) {
  std::vector<std::pair<EItemType, std::int32_t>> entries;
  for (const auto& [type, currency] : bag.dict) entries.emplace_back(type, currency.amount);
  return entries;
}

class GameLapsTest : public TileWorldTest {};

TEST_F(GameLapsTest, TheIncomePerLapOfABoardThatEarnsNothingIsZeroRoublesThenZeroDollars) {
  const std::vector<std::pair<EItemType, std::int32_t>> zero = {{EItemType::RUB, 0}, {EItemType::USD, 0}};
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(false)), zero);
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(true)), zero);
  game->map = nullptr;
  EXPECT_EQ(Entries(game->GetRoundIncomeMax(true)), zero);
}

// `sold` has 3 goods and sells up to 2 at 30: lap one leaves 1 and pays 60, lap two has 1 left to
// sell and brings the total to 90. `lost` is captured, so it drops 2 per lap, 5 to 3 to 1, and
// adds no money.
TEST_F(GameLapsTest, ALapCountsThenSellsThenLosesGoodsThenTellsItsListeners) {
  auto& sold = Kiosk(1);
  sold.BuyTile(false, false);
  sold.SetGoodsCount(3);  // Sales 2 at 30 each
  auto& lost = Kiosk(3);
  lost.BuyTile(false, false);
  lost.CaptureTile();
  lost.SetGoodsCount(5);
  Kiosk(6).SetGoodsCount(4);  // neutral: untouched
  std::vector<std::string> seen;
  // The snapshot is taken while the event is being raised, so new numbers in the string prove that
  // counting, selling and losing were finished before the listeners were told.
  game->OnLapCompletedEvent.Subscribe([&] {
    seen.push_back("laps " + std::to_string(stats->GetStat(EPlayerStatInt::TotalLaps)) + " district " +
                   std::to_string(districtStats->GetLapsCount(0)) + " goods " +
                   std::to_string(sold.GoodsCount()) + "/" + std::to_string(lost.GoodsCount()) + "/" +
                   std::to_string(Kiosk(6).GoodsCount()) + " rub " + std::to_string(Rub()));
  });
  // Starting the total at 4 keeps the two counters apart: lap one must read 5 in total but 1 in
  // the district.
  stats->ints[EPlayerStatInt::TotalLaps] = 4;
  Tile(0).OnPassThrough();
  Tile(0).OnPassThrough();
  EXPECT_THAT(seen,
              ElementsAre("laps 5 district 1 goods 1/3/4 rub 60", "laps 6 district 2 goods 0/1/4 rub 90"));
}

TEST_F(GameLapsTest, ALapWithoutAcquiredKiosksStillCountsAndIsHeard) {
  int heard = 0;
  game->OnLapCompletedEvent.Subscribe([&] { ++heard; });
  game->OnLapCompleted();
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalLaps), 1);
  EXPECT_EQ(districtStats->GetLapsCount(0), 1);
  EXPECT_EQ(heard, 1);
}

TEST_F(GameLapsTest, OpeningTheBossFightAnnouncesTheBossOrCompletesTheDistrictUnlessItIsTheLast) {
  struct Case {
    const char* name;
    bool boss;
    int district;
    std::vector<std::string> ui;
    std::vector<std::int32_t> announced;
    bool nextUnlocked;
    // Unlocking the next district takes the boss fight's readiness back.
    bool bossReady;
  } const cases[] = {
      {"a boss", true, 0, {"draw area"}, {0}, false, true},
      {"no boss", false, 0, {"completion", "draw area"}, {}, true, false},
      {"no boss in the last district", false, 1, {"draw area"}, {}, false, true},
  };
  maps->rings.push_back(kRing);  // two districts
  auto& ui = engine::GameObject::Create("hud").AddComponent<board_testing::WatchedGameUI>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Unlocking changes the stored district data, so a fresh model goes in before the index is
    // set. Otherwise the unlock from the "no boss" row would carry over into the last one.
    districts->SetDataSilent(ModelType::Of<DistrictsModel>().CreateDefault());
    districts->SetDistrictIndex(c.district);
    bosses->bosses.clear();
    if (c.boss) bosses->bosses[c.district] = std::make_shared<BossData>();
    bosses->announced.clear();
    ui.calls.clear();
    game->UnlockBossFight();
    EXPECT_EQ(districts->ReadyToStartBossFight(), c.bossReady);
    EXPECT_EQ(ui.calls, c.ui);
    EXPECT_EQ(bosses->announced, c.announced);
    EXPECT_EQ(districts->IsDistrictUnlocked(c.district + 1), c.nextUnlocked);
  }
}

TEST_F(GameLapsTest, TheBossIsUndefeatedOnlyWithBossDataAndItsFlagAndHidesTheNewDistrictButton) {
  struct Case {
    // The rows follow two rules: undefeated is `boss && bossReady`, and the button is `nextReady
    // && !undefeated`. With all three inputs true the boss hides the button; with just `bossReady`
    // false the button shows although boss data exists.
    bool boss, bossReady, nextReady;
    bool undefeated, newDistrictButton;
  } const cases[] = {
      {false, false, false, false, false}, {false, true, false, false, false},
      {true, false, false, false, false},  {true, true, false, true, false},
      {false, true, true, false, true},    {true, true, true, true, false},
      {true, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boss << c.bossReady << c.nextReady);
    bosses->bosses.clear();
    if (c.boss) bosses->bosses[0] = std::make_shared<BossData>();
    districts->SetReadyToStartBossFight(c.bossReady);
    districts->SetReadyEnterNewDistinct(c.nextReady);
    EXPECT_EQ(game->IsBossUndefeatedOnCurrentMap(), c.undefeated);
    EXPECT_EQ(game->CanShowNewDistrictButton(), c.newDistrictButton);
  }
}

TEST_F(GameLapsTest, TheStartClosesTheNextDistrictOfABossDistrictAndOpensAnOpenBossFightAgain) {
  maps->rings.push_back(kRing);
  bosses->bosses[0] = std::make_shared<BossData>();
  districts->SetReadyEnterNewDistinct(true);
  // In a district with a boss, resuming clears a stored flag for entering the next district. The
  // boss fight is not open yet, so nothing is announced.
  game->ResumeBossFightState();
  EXPECT_FALSE(districts->ReadyEnterNewDistinct());
  EXPECT_THAT(bosses->announced, IsEmpty());
  districts->SetReadyToStartBossFight(true);
  game->ResumeBossFightState();
  EXPECT_THAT(bosses->announced, ElementsAre(0));

  // Without a boss the next district stays ready to enter.
  bosses->bosses.clear();
  districts->SetReadyToStartBossFight(false);
  districts->SetReadyEnterNewDistinct(true);
  game->ResumeBossFightState();
  EXPECT_TRUE(districts->ReadyEnterNewDistinct());
  EXPECT_FALSE(districts->IsDistrictUnlocked(1));
}

TEST_F(GameLapsTest, AForcedDiceValueIsStoredOnlyAboveOne) {
  // The later 1 and 0 are ignored rather than treated as a reset, so the 7 stored first survives
  // both calls.
  game->SetForcedDiceValue(7);
  game->SetForcedDiceValue(1);
  game->SetForcedDiceValue(0);
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::ForcedDiceValue), 7);
}

// The board with one chance row and its template on a running manager.
class ChanceEventTest : public board_testing::EventsWorldTest {
 protected:
  ChanceEventTest() : EventsWorldTest(R"([{"Id":7,"Type":"Once","Subtype":"Rec","MaxMapID":2,"Weight":1}])") {
    AddTemplate("Rec");
    manager->Init();
  }
};

TEST_F(ChanceEventTest, AChanceTileStartsOneBoardEventPerVisit) {
  auto& chance = TileAs<MapTile_Chance>(4);
  engine::LogCapture log;
  hero.SetTile(chance);
  hero.SetTile(chance);
  harness.RunFor(1);
  EXPECT_EQ(log.Count("GameEventManager: New event: 7"), 1u);
  EXPECT_THAT(*seen, ElementsAre("start 7 shown"));
  EXPECT_THAT(events, ElementsAre("reach C1_01"));
  // Leaving clears `IsPlayerOnTileNow`, which lets the next `SetTile` count as a new visit. The
  // last check sees this through a second reach event; it does not count started board events
  // again.
  chance.OnLeave();
  EXPECT_FALSE(chance.IsPlayerOnTileNow);
  hero.SetTile(chance);
  harness.RunFor(1);
  EXPECT_THAT(events, ElementsAre("reach C1_01", "reach C1_01"));
}

TEST_F(GameLapsTest, AMinigameTileOpensItsMinigameForFreeOncePerVisitAndNothingElse) {
  auto& chance = TileAs<MapTile_Chance>(4);
  chance.ChangeToMinigame(EMinigameType::FortuneWheel);
  hero.SetTile(chance);
  hero.SetTile(chance);
  harness.RunFor(1);
  EXPECT_THAT(hub->opened, ElementsAre("FortuneWheel Map free"));
  EXPECT_THAT(events, IsEmpty());
  // The flag is false although the hero has not left, so it cannot tell whether a minigame tile is
  // occupied.
  EXPECT_FALSE(chance.IsPlayerOnTileNow);
  // Back to chance: the kind stays in the record.
  chance.ChangeToChance();
  // The kind outlives the switch back, so `ChanceState`, not `MinigameType`, tells what the tile
  // currently does.
  EXPECT_EQ(chance.ChanceState(), EChanceTileState::Chance);
  EXPECT_EQ(chance.MinigameType(), EMinigameType::FortuneWheel);
}

TEST_F(GameLapsTest, AMinigameTileShowsItsIconOnlyWhenTheTemplateHasOne) {
  auto& chance = TileAs<MapTile_Chance>(4);
  for (EMinigameType type : engine::Enum::GetValues<EMinigameType>())
    EXPECT_NE(chance.minigameIcons[type], nullptr) << "the shipped template's icon of " << engine::Enum::ToString(type);
  auto wheel = engine::Sprites::Get("tile_chance");
  ASSERT_NE(wheel, nullptr);
  chance.minigameIcons.erase(EMinigameType::Lottery);
  chance.minigameIcons[EMinigameType::FortuneWheel] = wheel;
  chance.ChangeToMinigame(EMinigameType::Lottery);
  EXPECT_EQ(chance.icon->sprite(), nullptr) << "no icon: the look stays";
  chance.ChangeToMinigame(EMinigameType::FortuneWheel);
  EXPECT_EQ(chance.icon->sprite(), wheel);
  EXPECT_FLOAT_EQ(chance.icon->transform().localScale().x, 1.7f);
  chance.ChangeToChance();
  EXPECT_FLOAT_EQ(chance.icon->transform().localScale().x, 0.4f);
  // A reload applies the stored look again.
  chance.ChangeToMinigame(EMinigameType::FortuneWheel);
  // The sprite is wiped by hand while the stored state stays on the wheel, so what
  // `InitAfterDeserialize` puts back must come from that state.
  chance.icon->SetSprite(nullptr);
  chance.InitAfterDeserialize();
  EXPECT_EQ(chance.icon->sprite(), wheel);
}

TEST_F(GameLapsTest, AFightTileFightsOncePerVisitWithAFreshGangEachVisit) {
  auto& fight = TileAs<MapTile_Fight>(5);
  fights->SetNextMobPower(40);
  engine::GameObject::Create("hud").AddComponent<board_testing::WatchedGameUI>();
  hero.SetTile(fight);
  EXPECT_EQ(mobs->attacks, 1);
  EXPECT_EQ(fights->NextMobPower(), 0) << "the generated gang's power";
  EXPECT_TRUE(fight.HasFought());
  EXPECT_EQ(game->currentFightData.MechanicName, EMechanicName::Attack);
  EXPECT_EQ(game->currentFightData.tilePosition, fight.position);
  EXPECT_EQ(game->currentFightData.mobData.mobsters.front().ID, 1);

  hero.SetTile(fight);
  EXPECT_EQ(mobs->attacks, 1) << "one fight per visit";
  harness.RunFor(1);
  EXPECT_THAT(events, ElementsAre("reach F1_01"));

  // Leaving clears the fought mark. The ID 2 below shows that the next visit generates a gang
  // again instead of reusing the first.
  fight.OnLeave();
  EXPECT_FALSE(fight.HasFought());
  hero.SetTile(fight);
  EXPECT_EQ(mobs->attacks, 2);
  EXPECT_EQ(fight.mobData.mobsters.front().ID, 2);
}

TEST_F(GameLapsTest, AFoughtTileStaysFoughtAfterAReload) {
  auto& fight = TileAs<MapTile_Fight>(5);
  engine::GameObject::Create("hud").AddComponent<board_testing::WatchedGameUI>();
  hero.SetTile(fight);
  board->LoadMapTiles(0);
  harness.RunFor(1);
  // The tile is looked up anew instead of through `fight`, so the check holds for whichever object
  // the board now has. The hero never left, so a mark lost in the reload would raise the attacks
  // to 2.
  hero.SetTile(TileAs<MapTile_Fight>(5));
  EXPECT_EQ(mobs->attacks, 1);
}


class GameMovesTest : public TileWorldTest {
 protected:
  GameMovesTest() {
    auto& object = engine::GameObject::Create("hero");
    token = &object.AddComponent<HeroBehaviour>();
    game->hero = token;
    board->hero = token;
    // Tile 11 is the last one before home, so a single step wraps round to tile 0.
    token->SetTile(Tile(11));
  }
  HeroBehaviour* token = nullptr;
};

TEST_F(GameMovesTest, DeveloperMovesWalkTheHeroOnlyWhileItIsFree) {
  for (auto busy : {EHeroState::ThrowingDice, EHeroState::Moving, EHeroState::ViewingCard}) {
    token->state = busy;
    game->MoveBy(2);
    game->MoveByOne();
    std::int32_t target = 0;
    EXPECT_FALSE(districts->TryGetTargetHeroTile(0, target)) << engine::Enum::ToString(busy);
  }
  token->state = EHeroState::None;
  game->MoveByOne();
  std::int32_t target = 0;
  // `target` starts at 0, which is also the expected tile, so the true return is what proves that
  // a move was stored. No frames have run yet: the target is recorded before the walk.
  ASSERT_TRUE(districts->TryGetTargetHeroTile(0, target));
  EXPECT_EQ(target, 0);
}

TEST_F(GameMovesTest, AWalkPastHomeAndAnAcquiredKioskCountsTheLapAndPaysTheFee) {
  Kiosk(1).BuyTile(false, false);
  // From 11 the walk goes over 0 and 1 to 2. It crosses home once, which makes one lap, and passes
  // kiosk 1 without stopping there, which still brings in 33 roubles.
  game->MoveBy(3);
  harness.RunFor(10);
  EXPECT_EQ(token->CurrentTile(), &Tile(2));
  EXPECT_EQ(stats->GetStat(EPlayerStatInt::TotalLaps), 1);
  EXPECT_EQ(Rub(), 33);
}

}  // namespace game_laps_tests

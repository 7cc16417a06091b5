/*
 * Runs the debug console's character commands as typed lines and checks their answers, the log and
 * the changes in the fake roster, rewards and gangs. Commands reach their services through a
 * service locator, so the fixture binds the fakes before it creates the locator and the cheats.
 * Spawn overrides live in static state, stored by tile and slot and applied later to a generated
 * gang, which is why both fixtures clear them at the start and at the end. The last fixture checks
 * that a real fight tile applies them on a stop, before the gang's power is stored.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/DromakCheats.h"
#include "board/MapTile_Fight.h"
#include "board/tests/BoardFixture.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "core/RewardContainer.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/IRewardController.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/console/DebugConsole.h"
#include "features/shop/IShopDataProvider.h"
#include "fight/IFightStorage.h"
#include "fight/IMobGenerationService.h"
#include "fight/IMobPowerSplitter.h"
#include "fight/MobData.h"
#include "fight/MobInfo.h"
#include "startup/foundation/GameConfigSO.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/FlatCardRules.h"
#include "tests/support/ShopStubs.h"

namespace dromak_cheats_tests {

// Splits a target power into level target / 10, rank 2 and segment 1, and keeps every target it was given.
class RecordingSplitter final : public IMobPowerSplitter {
 public:
  // A target of 200 gives level 20. The recorded targets tell which power a new card was built
  // from, and their number tells how many cards were built.
  MobPowerSplit SplitPower(std::int32_t, ERarity, std::int32_t targetPower) const override {
    targets.push_back(targetPower);
    return MobPowerSplit{targetPower / 10, 2, 1};
  }
  // Mutable because the interface's method is const and still has to record its argument.
  mutable std::vector<std::int32_t> targets;
};

// Rank caps of ten levels a rank, five ranks, 50 at the top.
class TenLevelsARank final : public testing_support::DromakRarityDetailsStub {
 public:
  std::int32_t GetMaxLevel(ERarity) const override { return 50; }
  // Rank 3 caps the level at 30, and rank 5 at 50, which agrees with the overall maximum above.
  std::int32_t GetMaxLevelForRank(const DromakCard& card) const override { return card.rank * 10; }
  std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity) const override { return rank * 10; }
  std::int32_t GetMaxRank(ERarity) const override { return 5; }
};

// A roster that replaces the card of an id it holds.
class Roster final : public testing_support::DromaksStorageStub {
 public:
  // Replaces in place, so a held card keeps its position; an unknown id is appended. The roster
  // therefore never gets two cards of one id through this method.
  void AddOrReplaceCard(const DromakCard& card) override {
    for (DromakCard& held : cards)
      if (held.ID == card.ID) {
        held = card;
        return;
      }
    cards.push_back(card);
  }
};

class Rewards final : public IRewardController {
 public:
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received; }
  bool IsContainsReward(const std::string&) override { return false; }
  // The one overload that records. The other three return empty results, so a command that used
  // them would leave `claims` empty and fail the test.
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs&, const std::vector<CurrencyOpArgs>*,
                      bool silent) override {
    claims.push_back(reward);
    // Filled in step with `claims`: the same index belongs to the same call.
    silents.push_back(silent);
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }
  std::vector<RewardContainerPtr> claims;
  std::vector<bool> silents;
  engine::Event<const RewardContainerPtr&> received;
};

// A shop whose "Cases" section sells the three cases.
class CaseShop final : public ShopDataProviderStub {
 public:
  // The row order matters, because a case is later picked by its position: 0 is the common one, 1
  // the big one, 2 the special one. Any other section, or an unstocked shop, gives no rows.
  ShopItemRows GetProductsBySection(std::string_view section, bool) const override {
    if (section != "Cases" || !stocked) return {};
    ShopItemRows rows;
    for (const char* reward : {"Common_Case_1", "Big_Case_1", "Special_Case_1"}) {
      auto row = std::make_shared<ShopItemData>();
      row->Id = std::string("shop_") + reward;
      row->Reward = reward;
      rows.push_back(row);
    }
    return rows;
  }
  bool stocked = true;
};

// Cards of flat power 100, 200 and 301 (templates 1 to 3) and the templates 7 and 8 to spawn, the rarity rules,
// a roster, the reward controller and the shop behind the locator, and a Dev build's console with the commands.
class DromakCheatsTest : public ::testing::Test {
 protected:
  DromakCheatsTest() {
    // Overrides are static and would carry over from an earlier test in the same process.
    DromakCheats::ClearSpawnOverridesForTests();
    rules.Template(7, 70, 7);
    rules.Template(8, 80, 8);
    container.Bind<IDromakTemplatesProvider>().FromInstance(
        std::static_pointer_cast<IDromakTemplatesProvider>(rules.templates));
    container.Bind<IDromaksStorage>().FromInstance(std::static_pointer_cast<IDromaksStorage>(roster));
    container.Bind<IMobPowerSplitter>().FromInstance(std::static_pointer_cast<IMobPowerSplitter>(splitter));
    container.Bind<IDromakRarityDetailsProvider>().FromInstance(
        std::static_pointer_cast<IDromakRarityDetailsProvider>(caps));
    container.Bind<IRewardController>().FromInstance(std::static_pointer_cast<IRewardController>(rewards));
    container.Bind<IShopDataProvider>().FromInstance(std::static_pointer_cast<IShopDataProvider>(shop));
    // Created after the bindings and held for the whole test, because the commands look their
    // services up when they run.
    locator = std::make_unique<ServiceLocator>(container);
    auto config = std::make_shared<GameConfigSO>();
    // The build environment decides whether the constructor below registers any command at all.
    config->BuildEnvironment = EBuildEnvironment::Dev;
    cheats = std::make_unique<DromakCheats>(console, config);
  }
  ~DromakCheatsTest() override { DromakCheats::ClearSpawnOverridesForTests(); }

  // The powers add up to 601, so the mean used for an appended card comes out at 200. Three cards
  // leave slots 3 and 4 free.
  MobData GangOfThree() {
    MobData gang;
    gang.mobsters = {rules.Card(1, 100, 10), rules.Card(2, 200, 20), rules.Card(3, 301, 30)};
    return gang;
  }
  std::vector<std::int32_t> Ids(const MobData& gang) {
    std::vector<std::int32_t> ids;
    for (const DromakCard& card : gang.mobsters) ids.push_back(card.ID);
    return ids;
  }
  // Joins the answer lines with line breaks. A command that answers nothing gives an empty string,
  // which the tests take as success for a spawn override.
  std::string Run(const std::string& line) {
    const auto result = console->Execute(line);
    std::string text;
    for (const std::string& answer : result.lines) text += (text.empty() ? "" : "\n") + answer;
    return text;
  }

  testing_support::FlatCardRules rules;
  std::shared_ptr<RecordingSplitter> splitter = std::make_shared<RecordingSplitter>();
  std::shared_ptr<TenLevelsARank> caps = std::make_shared<TenLevelsARank>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<CaseShop> shop = std::make_shared<CaseShop>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<engine::console::DebugConsole> console = std::make_shared<engine::console::DebugConsole>();
  std::unique_ptr<DromakCheats> cheats;
};

TEST_F(DromakCheatsTest, OnlyADevOrStageBuildRegistersTheEighteenCommands) {
  std::vector<std::string> names;
  // The console brings its own `help`, which is left out so that the list holds just the
  // registered commands. The comparison also fixes their order.
  for (const auto& command : console->Commands())
    if (command.name != "help") names.push_back(command.name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "gen_dromaks", "gen_all_dromaks", "gen_all_dromaks_silent", "lvl_up_all", "dromak_shards",
                       "dromak_universal_shards", "dromak_shards_reward", "dromak_random_shards_reward",
                       "dromak_universal_shards_reward", "dromak_shards_info", "dromak_level", "dromak_summon",
                       "dromak_rank_up", "dromak_shards_exchange", "dromak_rank", "shop_get_lb_ids_by_section",
                       "case_claim", "spawn_dromak"}));
  auto prod = std::make_shared<GameConfigSO>();
  prod->BuildEnvironment = EBuildEnvironment::Prod;
  auto own = std::make_shared<engine::console::DebugConsole>();
  // Given a console of its own, since the fixture's console already holds the commands of the Dev
  // build.
  DromakCheats registering(own, prod);
  EXPECT_EQ(own->Commands().size(), 1u) << "only the console's own help";
}

TEST_F(DromakCheatsTest, ASpawnOverrideNeedsASlotFromZeroToFourAndAKnownCharacter) {
  struct Case {
    std::string line;
    std::string error;
  };
  // The arguments are tile, slot and character id. The first two lines use a known character, and
  // the third a valid slot, so each error has one possible cause.
  for (const Case& c : std::vector<Case>{{"spawn_dromak 6 -1 7", "Неверный номер слота: -1. Должен быть от 0 до 4."},
                                         {"spawn_dromak 6 5 7", "Неверный номер слота: 5. Должен быть от 0 до 4."},
                                         {"spawn_dromak 6 0 99", "Дромак с ID 99 не найден."}}) {
    // A new capture for each case, so an error logged by an earlier line cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_EQ(Run(c.line), c.error);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << c.line;
  }
  MobData gang = GangOfThree();
  // Applied to tile 6, the one all the refused lines named; an override stored in spite of its
  // error would show up here.
  DromakCheats::ApplySpawnOverrides(&gang, 6);
  EXPECT_EQ(Ids(gang), (std::vector<std::int32_t>{1, 2, 3})) << "no refused override was kept";
}

// Overrides replace the slot's card at its power, append right after the last card at the gang's mean power
// while the gang stays at five, and ignore any slot further out; an empty gang's new card is split from 100.
TEST_F(DromakCheatsTest, SpawnOverridesReplaceOrAppendOnlyNextToTheGang) {
  struct Case {
    std::string name;
    std::map<std::int32_t, std::int32_t> overrides;
    bool emptyGang;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> targets;
  };
  // In the first case slot 0 is replaced and split from the old card's 100, while slot 4 is
  // ignored because the next free slot is 3. In the second, slot 3 is appended first and so makes
  // slot 4 the next free one; both are split from 200. An empty gang accepts slot 0 with the
  // default of 100, but not slot 1, and then nothing is split.
  for (const Case& c : std::vector<Case>{
           {"slots 0 and 4 on three", {{0, 7}, {4, 8}}, false, {7, 2, 3}, {100}},
           {"slots 3 and 4 on three", {{3, 7}, {4, 8}}, false, {1, 2, 3, 7, 8}, {200, 200}},
           {"slot 0 on an empty gang", {{0, 8}}, true, {8}, {100}},
           {"slot 1 on an empty gang", {{1, 8}}, true, {}, {}}}) {
    SCOPED_TRACE(c.name);
    // Every case uses tile 12, so an override left from the case before would mix into this one.
    DromakCheats::ClearSpawnOverridesForTests();
    splitter->targets.clear();
    for (const auto& [slot, id] : c.overrides)
      EXPECT_EQ(Run("spawn_dromak 12 " + std::to_string(slot) + " " + std::to_string(id)), "");
    MobData gang = c.emptyGang ? MobData{} : GangOfThree();
    DromakCheats::ApplySpawnOverrides(&gang, 12);
    EXPECT_EQ(Ids(gang), c.ids);
    EXPECT_EQ(splitter->targets, c.targets);
    for (std::size_t i = 0; i < gang.mobsters.size(); ++i) {
      const DromakCard& card = gang.mobsters[i];
      // Ids 1 to 3 are the gang's own cards and were not built by the splitter. Ids 7 and 8 come
      // from overrides and must carry the rank 2 and segment 1 it returned.
      if (card.ID < 7) continue;
      EXPECT_TRUE(card.isEnemy);
      EXPECT_EQ(card.rank, 2);
      EXPECT_EQ(card.rankSegment, 1);
    }
    // The same overrides are still stored, but under tile 12, so a gang on tile 13 has to come out
    // unchanged.
    MobData other = GangOfThree();
    DromakCheats::ApplySpawnOverrides(&other, 13);
    EXPECT_EQ(Ids(other), (std::vector<std::int32_t>{1, 2, 3})) << "another tile keeps its gang";
  }
  // A later override of the same slot replaces the earlier one.
  DromakCheats::ClearSpawnOverridesForTests();
  Run("spawn_dromak 12 0 7");
  Run("spawn_dromak 12 0 8");
  MobData gang = GangOfThree();
  DromakCheats::ApplySpawnOverrides(&gang, 12);
  EXPECT_EQ(Ids(gang), (std::vector<std::int32_t>{8, 2, 3}));
}

// The level is kept inside 1..the cap of the card's rank; the rank inside 1..the max rank, where the segment is 0
// and the level comes down to the new rank's cap; an id the roster lacks changes nothing.
TEST_F(DromakCheatsTest, LevelAndRankStayInsideTheirCaps) {
  DromakCard card = rules.Card(7, 70, 7, 25);
  card.rank = 3;
  card.rankSegment = 2;
  card.experience = 40;
  roster->AddOrReplaceCard(card);
  struct Case {
    std::string line;
    std::int32_t level, rank, segment;
  };
  // The lines run in order on one card, each starting from the result of the one before. Level 31
  // becomes 30 at rank 3. Rank 2 with segment 9 gives segment 4 and keeps level 12, which is under
  // the cap of 20. Rank 0 becomes 1, and its cap pulls the level from 12 to 10. Going up to rank 4
  // leaves the level at 10, as a higher cap does not raise it. Rank 99 becomes 5, where the
  // segment is 0 although 3 was asked for.
  for (const Case& c : std::vector<Case>{{"dromak_level 7 0", 1, 3, 2},
                                         {"dromak_level 7 31", 30, 3, 2},
                                         {"dromak_level 7 12", 12, 3, 2},
                                         {"dromak_rank 7 2 9", 12, 2, 4},
                                         {"dromak_rank 7 0 -1", 10, 1, 0},
                                         {"dromak_level 7 30", 10, 1, 0},
                                         {"dromak_rank 7 4 3", 10, 4, 3},
                                         {"dromak_level 7 40", 40, 4, 3},
                                         {"dromak_rank 7 99 3", 40, 5, 0}}) {
    SCOPED_TRACE(c.line);
    Run(c.line);
    // Looked up again after every command, so the check sees what the roster holds and not the
    // local `card`.
    const DromakCard* held = roster->GetDromakCard(7);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->level, c.level);
    EXPECT_EQ(held->rank, c.rank);
    EXPECT_EQ(held->rankSegment, c.segment);
    // Neither command may touch the experience, whatever it does to level and rank.
    EXPECT_EQ(held->experience, 40);
  }
  // Replaces the held card to get a clean start: at rank 5 a level of 45 lies under the cap of 50
  // and has to survive.
  card.level = 45;
  card.rank = 5;
  roster->AddOrReplaceCard(card);
  Run("dromak_rank 7 99 0");
  EXPECT_EQ(roster->GetDromakCard(7)->level, 45) << "the max rank's cap is 50";
  // Level 45 is above even rank 3's cap of 30. Going down to rank 2 has to bring it to 2 * 10 =
  // 20.
  card.level = 45;
  card.rank = 3;
  roster->AddOrReplaceCard(card);
  Run("dromak_rank 7 2 0");
  EXPECT_EQ(roster->GetDromakCard(7)->level, 20) << "a lower rank lowers the level to its cap";

  // The two commands word the same refusal differently, and both texts are matched in full.
  EXPECT_EQ(Run("dromak_level 8 5"), "Error: дромак 8 не открыт");
  EXPECT_EQ(Run("dromak_rank 8 2 0"), "[DromakCheats]: дромак 8 не открыт");
  // A refused command must not create the missing card either.
  EXPECT_EQ(roster->GetDromakCard(8), nullptr);
}

TEST_F(DromakCheatsTest, ACaseIsClaimedByItsIndexFromTheShopsCases) {
  engine::LogCapture log;
  // Index 3 is the first one past the three cases. The answer lists the valid choices with their
  // indices, and nothing is claimed.
  EXPECT_EQ(Run("case_claim 3 1"),
            "[DromakCheats]: Не найдено кейса с дромаками под индексом 3. Попробуйте: Common_Case_1 = 0\nBig_Case_1 = "
            "1\nSpecial_Case_1 = 2");
  EXPECT_TRUE(log.ContainsPart("Не найдено кейса с дромаками под индексом 3."));
  EXPECT_TRUE(rewards->claims.empty());

  // The arguments are index and count: two big cases go into one claim whose payload names the
  // case twice, not into two claims.
  Run("case_claim 1 2");
  ASSERT_EQ(rewards->claims.size(), 1u);
  // The payload is optional; a missing one is compared as an empty list and fails the check
  // instead of being read.
  EXPECT_EQ(rewards->claims[0]->Payload.value_or(std::vector<std::string>{}), (std::vector<std::string>{"Big_Case_1", "Big_Case_1"}));
  EXPECT_FALSE(rewards->silents[0]) << "the reward window shows";

  // An empty section is reported through the log. The number of claims stays at the one made
  // above.
  shop->stocked = false;
  Run("case_claim 0 1");
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakCheats]: Не нашел в магазине продуктов в секции Cases"));
  EXPECT_EQ(rewards->claims.size(), 1u);
}

// The caller: a fight tile's stop generates the gang, puts the tile's overrides in and stores the new power.
class FightTileOverrideTest : public board_testing::BoardTest {
 protected:
  class Generator final : public IMobGenerationService {
   public:
    explicit Generator(testing_support::FlatCardRules& rules) : rules(rules) {}
    // Builds a new gang on each call, so a second stop starts again from the plain two cards.
    // Their powers give a sum of 400 and a mean of 200.
    MobData GenerateForAttack() override {
      MobData gang;
      gang.mobsters = {rules.Card(1, 100, 10), rules.Card(2, 300, 30)};
      return gang;
    }
    MobData GenerateForDefence() override { return {}; }
    MobData GenerateForBossfight(const std::vector<std::string>&) override { return {}; }
    MobData GenerateForBossfightFromInfo(const MobInfo&) override { return {}; }
    MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override { return {}; }
    MobData GenerateForRaid(const std::vector<std::string>&, std::int32_t) override { return {}; }
    std::optional<MobData> GenerateForPvp(std::int32_t) override { return std::nullopt; }
    std::optional<MobData> GenerateForPvpFromInfo(const MobInfo&) override { return std::nullopt; }
    testing_support::FlatCardRules& rules;
  };
  class Fights final : public IFightStorage {
   public:
    // The events exist because the interface asks for them; no setter here raises them.
    engine::Event<>& OnModelUpdated() override { return updated; }
    engine::Event<std::int32_t>& OnNextMobPowerChanged() override { return changed; }
    engine::Event<std::int32_t>& OnLostFightsStreakChanged() override { return changed; }
    std::int32_t NextMobPower() const override { return power; }
    std::int32_t LostFightsStreak() const override { return 0; }
    std::int32_t NextLapCount() const override { return 0; }
    void SetNextLapCount(std::int32_t) override {}
    std::shared_ptr<const MobInfo> GeneratedBossFightData() const override { return nullptr; }
    void SetBossFightData(std::shared_ptr<const MobInfo>) override {}
    // Keeps the value the tile stores, which the test then reads straight from `power`.
    void SetNextMobPower(std::int32_t value) override { power = value; }
    void SetLostFightsStreak(std::int32_t) override {}
    std::int32_t power = 0;
    engine::Event<> updated;
    engine::Event<std::int32_t> changed;
  };

  FightTileOverrideTest() {
    DromakCheats::ClearSpawnOverridesForTests();
    // The fight tile is the seventh id of the ring, so the test finds it under index 6.
    SetRings({{"X1", "T1_01", "B1_01", "S1_01", "C1_01", "J1_01", "F1_01", "G1_01"}});
    board->LoadMapTiles(0);
    harness.RunFor(1);
    // A power of 500 differs clearly from the mean of 200, so the stored sum tells which of the
    // two the new card brings in.
    rules.Template(7, 500, 50);
    container.Bind<IMobGenerationService>().FromInstance(std::make_shared<Generator>(rules));
    container.Bind<IFightStorage>().FromInstance(std::static_pointer_cast<IFightStorage>(fights));
    container.Bind<IMobPowerSplitter>().FromInstance(std::static_pointer_cast<IMobPowerSplitter>(splitter));
    container.Bind<IDromakTemplatesProvider>().FromInstance(
        std::static_pointer_cast<IDromakTemplatesProvider>(rules.templates));
  }
  ~FightTileOverrideTest() override { DromakCheats::ClearSpawnOverridesForTests(); }

  testing_support::FlatCardRules rules;
  std::shared_ptr<Fights> fights = std::make_shared<Fights>();
  std::shared_ptr<RecordingSplitter> splitter = std::make_shared<RecordingSplitter>();
};

TEST_F(FightTileOverrideTest, AStopOnAFightTilePutsItsOverridesIntoTheGangBeforeItsPowerIsStored) {
  // The reference cast throws if the ring no longer has a fight tile at this index, which ends the
  // test there.
  auto& tile = dynamic_cast<MapTile_Fight&>(Tile(6));
  // A stop without overrides gives the baseline: two cards and 100 + 300 = 400.
  tile.OnStopBy(false);
  EXPECT_EQ(tile.mobData.mobsters.size(), 2u);
  EXPECT_EQ(fights->power, 400);
  // The tile is left before it is stopped on again, so the second stop generates a new gang.
  tile.OnLeave();

  // Slot 2 comes right after the two generated cards, so this override appends. The one for the
  // next tile names slot 0 and would replace card 1 if tiles were mixed up.
  EXPECT_EQ(DromakCheats::Cmd_SpawnDromak(tile.TileNumber, 2, 7), "");
  EXPECT_EQ(DromakCheats::Cmd_SpawnDromak(tile.TileNumber + 1, 0, 7), "");
  tile.OnStopBy(false);
  ASSERT_EQ(tile.mobData.mobsters.size(), 3u);
  EXPECT_EQ(tile.mobData.mobsters[0].ID, 1) << "an override of another tile stays out";
  EXPECT_EQ(tile.mobData.mobsters[2].ID, 7);
  // One split from (100 + 300) / 2 = 200 for both stops together, so the first stop built no card.
  EXPECT_EQ(splitter->targets, std::vector<std::int32_t>{200});
  EXPECT_EQ(fights->power, tile.mobData.power());
  // 900 and not 400: the power is stored after the override went in. The new card counts with its
  // template's 500, not with the 200 it was split from.
  EXPECT_EQ(fights->power, 100 + 300 + 500);
}

}  // namespace dromak_cheats_tests

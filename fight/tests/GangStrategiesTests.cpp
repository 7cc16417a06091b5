/*
 * Checks how the attack, defence, claim, boss fight and PVP strategies turn a player's power into
 * an enemy gang. Each strategy works out a total power, takes members from the facade, has it
 * build cards for that total and wraps them in a MobData with its fight type and name key. The
 * stubs replace these collaborators: some feed fixed factors and caps, while Facade records the
 * totals, preset ids and counts it was asked for, and the tests compare those records. Fixtures
 * keep shared pointers to the stubs, so a test can change their values after the strategy is built
 * and before it calls Generate or CalculatePower.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "engine/LogCapture.h"
#include "fight/AttackMobStrategy.h"
#include "fight/BattleInfoData.h"
#include "fight/BossfightMobStrategy.h"
#include "fight/ClaimMobStrategy.h"
#include "fight/DefenceMobStrategy.h"
#include "fight/FightStorage.h"
#include "fight/PvpMobStrategy.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "worldmap/districts/DistrictsStorage.h"

namespace gang_strategies_tests {

using testing::ElementsAre;

class Misc final : public IMiscInfoDataProvider {
 public:
  void InitializeConfig() override {}
  // The pointer refers to the map's own node, so it stays valid while other keys are added but not
  // once its own key is erased. A key that was never set gives null, which is how a test plays a
  // missing config value.
  const engine::Value* GetValue(EMiscType type) const override {
    auto it = values.find(type);
    return it == values.end() ? nullptr : &it->second;
  }
  bool HasValue(EMiscType type) const override { return values.count(type) != 0; }
  std::map<EMiscType, engine::Value> values;
};

// Hands out the entries it is given and records what the strategies ask of it; a card's power is its
// share, so a gang's power is its total.
class Facade final : public IMobGenerationFacade {
 public:
  GangEntries GetDromaksFromPresets(const std::vector<std::string>& presetIds) override {
    presetCalls.push_back(presetIds);
    return entries;
  }
  // The saved info is ignored: a test decides what a saved lineup resolves to by filling resolved,
  // which starts empty and so stands for ids that no longer exist.
  GangEntries ResolveDromaks(const MobInfo&) override { return resolved; }
  GangEntries SelectRandomAvailableDromaks(std::int32_t count) override {
    randomCounts.push_back(count);
    return entries;
  }
  std::int32_t GetRandomMobCount() override { return 3; }
  std::string GetRandomBotNameKey(std::int32_t dromakId) override { return "bot." + std::to_string(dromakId); }
  std::vector<DromakCard> BuildCardsWithEqualPower(const GangEntries& list, std::int32_t totalPower) override {
    totals.push_back(totalPower);
    return Cards(list);
  }
  std::vector<DromakCard> BuildCardsWithAdjustedPower(const GangEntries& list, std::int32_t totalPower,
                                                      const IMobCardFactory::AdjustPower& adjust) override {
    totals.push_back(totalPower);
    // The callback gets a fixed share of 100 whatever the total is, so the recorded numbers read
    // as percentages: a boss factor of 1.5 shows up as 150. Only the strategy's adjustment is
    // under test here, not the split of the total.
    for (const auto& [id, rarity] : list) adjusted.push_back(adjust(100, rarity));
    return Cards(list);
  }
  std::optional<DromakCard> BuildEnemyCard(std::int32_t, std::int32_t) override { return std::nullopt; }
  MobData BuildMobData(std::vector<DromakCard> mobsters, EFightType type, std::string nameKey) override {
    MobData gang;
    gang.mobsters = std::move(mobsters);
    gang.type = type;
    gang.enemyNameKey = std::move(nameKey);
    return gang;
  }
  // Sets just the id and the enemy flag, in the order of the list. The power a strategy asked for
  // has to be read from totals, as the cards don't carry it.
  static std::vector<DromakCard> Cards(const GangEntries& list) {
    std::vector<DromakCard> cards;
    for (const auto& [id, rarity] : list) {
      DromakCard card;
      card.ID = id;
      card.isEnemy = true;
      cards.push_back(card);
    }
    return cards;
  }
  // The mix is chosen for the naming rule: the first id is below 1000 and two later ones are above
  // 999, so taking the first card, the last one or the first large id gives three different names.
  GangEntries entries{{101, ERarity::Common}, {1002, ERarity::Rare}, {1003, ERarity::Common}};
  GangEntries resolved;
  std::vector<std::vector<std::string>> presetCalls;
  std::vector<std::int32_t> randomCounts;
  std::vector<std::int32_t> totals;
  std::vector<std::int32_t> adjusted;
};

class Balance final : public IFightDataProvider {
 public:
  // Answers for attacks alone, whatever the district, so a strategy that asked for the row of
  // another fight type would get null.
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t, EFightType type) const override {
    return type == EFightType::Attack ? row : nullptr;
  }
  // The attack cases below rest on these numbers: growth of 0.5, held between 0.05 and 0.2 of the
  // previous power after a win, and a cut of 0.1 for each loss in the streak, at most 0.25.
  std::shared_ptr<const BattleInfoData> row = std::make_shared<const BattleInfoData>(
      EFightType::Attack, 0, 0.5f, engine::Vector2{0.05f, 0.2f}, engine::Vector2{0.1f, 0.25f},
      engine::Vector2Int{3, 5}, 2, 1, engine::Vector2{}, engine::Vector2{}, engine::Vector2{}, engine::Vector2{});
};

// The callbacks capture this, so a fixture must stay where it was built; a copy would go on
// reading the power and last fight of the original object. The strategy takes the stubs in its
// initializer and must therefore be declared after storage, misc and facade. maxPower and last may
// follow it, since they are read only when a callback runs.
struct Attack {
  Attack() {
    // With the default maxPower of 3000 these factors allow 300 to 6000, wide enough that the
    // clamp stays out of the way unless a test narrows it.
    misc->values[EMiscType::FistPowerFactorMin] = engine::Value(0.1f);
    misc->values[EMiscType::FistPowerFactorMax] = engine::Value(2.0f);
    strategy.MaxPlayerPower = [this] { return maxPower; };
    // Hands out a pointer into the optional, or null when no fight is recorded, so resetting last
    // is enough to play a player without a previous fight.
    strategy.LastFight = [this] { return last ? &*last : nullptr; };
  }
  void Previous(EFightResult result, bool fled = false) {
    // Starts from a blank record, so nothing from an earlier call leaks into the new result.
    last = FightData{};
    last->result = result;
    last->didFlee = fled;
  }
  std::shared_ptr<FightStorage> storage = std::make_shared<FightStorage>();
  std::shared_ptr<Misc> misc = std::make_shared<Misc>();
  std::shared_ptr<Facade> facade = std::make_shared<Facade>();
  AttackMobStrategy strategy{storage, std::make_shared<Balance>(), std::make_shared<DistrictsStorage>(), misc, facade};
  std::int32_t maxPower = 3000;
  std::optional<FightData> last;
};

// CalculatePower also writes the streak back to the storage, so each case gets a fresh fixture; a
// shared one would carry the streak of one case into the next.
TEST(AttackMobStrategyTest, TheAttackPowerFollowsThePreviousResult) {
  struct Case {
    const char* name;
    std::int32_t prev, streak;
    std::optional<EFightResult> result;
    bool fled;
    std::int32_t maxPower;
    std::int32_t power, streakAfter;
  };
  // The first win would grow by 0.5 x (3000 - 1000) = 1000 but gets 200, giving 1200. With a
  // player power of 800 the growth would be -100 and is raised to 50, giving 1050. On the third
  // loss the streak goes from 2 to 3 before the cut is taken: 3 x 0.1 = 0.3 is limited to 0.25,
  // leaving 750. Without a recorded fight the streak stays at 1 and still takes off 0.1.
  const std::vector<Case> cases = {
      {"a win: growth 1000 capped at 20 %", 1000, 1, EFightResult::Victory, false, 3000, 1200, 0},
      {"a win below prev: growth raised to 5 %", 1000, 0, EFightResult::Victory, false, 800, 1050, 0},
      {"the third loss cuts min(0.3, 0.25)", 1000, 2, EFightResult::Defeat, false, 3000, 750, 3},
      {"the first loss cuts 10 %", 1000, 0, EFightResult::Defeat, false, 3000, 900, 1},
      {"a flee keeps both", 1000, 2, EFightResult::Defeat, true, 3000, 1000, 2},
      {"no previous fight keeps the power, a standing streak still cuts", 1000, 1, std::nullopt, false, 3000, 900, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Attack a;
    a.storage->SetNextMobPower(c.prev);
    a.storage->SetLostFightsStreak(c.streak);
    a.maxPower = c.maxPower;
    if (c.result) a.Previous(*c.result, c.fled);
    EXPECT_EQ(a.strategy.CalculatePower(), c.power);
    EXPECT_EQ(a.storage->LostFightsStreak(), c.streakAfter);
  }
}

TEST(AttackMobStrategyTest, TheFirstAttackStartsAtTheMinimumFactorAndTheClampRoundsHalvesToEven) {
  Attack a;
  a.misc->values[EMiscType::FistPowerFactorMin] = engine::Value(0.8f);
  a.maxPower = 2000;
  // Both -1 and 0 count as no stored power, so the result is 0.8 x 2000 = 1600. The recorded
  // defeat is there to show that this path returns before the streak is touched.
  for (const std::int32_t stored : {-1, 0}) {
    a.storage->SetNextMobPower(stored);
    a.Previous(EFightResult::Defeat);
    EXPECT_EQ(a.strategy.CalculatePower(), 1600);
    EXPECT_EQ(a.storage->LostFightsStreak(), 0) << "the streak does not move";
  }
  // A stored power below the minimum is lifted to it: 0.5 x 2469 = 1234.5 and 0.5 x 2471 = 1235.5.
  a.misc->values[EMiscType::FistPowerFactorMin] = engine::Value(0.5f);
  // Without a previous fight and with a streak of 0 the stored 1000 passes through unchanged, so
  // only the clamp shapes the result.
  a.last.reset();
  a.storage->SetNextMobPower(1000);
  a.maxPower = 2469;
  EXPECT_EQ(a.strategy.CalculatePower(), 1234);
  // The pair is needed to pin the rounding: 1234.5 goes down to 1234 and 1235.5 goes up to 1236.
  // Rounding halves up would fail the first check, truncating would fail this one.
  a.maxPower = 2471;
  EXPECT_EQ(a.strategy.CalculatePower(), 1236);
}

// The 3 comes from the facade's GetRandomMobCount and the total is the stored power, which no win,
// loss or clamp changes here. Id 1002 names the gang although 101 comes first.
TEST(AttackMobStrategyTest, AGangTakesRandomMembersAtThePowerAndTheBotNameOfTheFirstIdAbove999) {
  Attack a;
  a.storage->SetNextMobPower(1000);
  const MobData gang = a.strategy.Generate();
  EXPECT_EQ(gang.type, EFightType::Attack);
  EXPECT_THAT(a.facade->randomCounts, ElementsAre(3));
  EXPECT_THAT(a.facade->totals, ElementsAre(1000));
  EXPECT_EQ(gang.enemyNameKey, "bot.1002");

  a.facade->entries = {{101, ERarity::Common}, {102, ERarity::Common}};
  EXPECT_EQ(a.strategy.Generate().enemyNameKey, "bot.101") << "no id above 999: the first card";
}

// An empty selection must still give a usable MobData of the right type, with a single error line,
// so callers get an empty gang and not a crash on a missing first card.
TEST(AttackMobStrategyTest, NoCandidatesGiveAGangWithoutCardsOrNameWithItsError) {
  Attack a;
  a.facade->entries.clear();
  engine::LogCapture log;
  const MobData gang = a.strategy.Generate();
  EXPECT_TRUE(gang.mobsters.empty());
  EXPECT_EQ(gang.enemyNameKey, "");
  EXPECT_EQ(gang.type, EFightType::Attack);
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              ElementsAre("[AttackMobStrategy] The gang has no characters; it is built without cards or name."));
}

TEST(GangStrategyFactorsTest, AMissingOrNonPositiveFactorIsAnErrorOnceAndReadsAsOne) {
  // Covers no value at all, zero and a negative one. Each round needs a new strategy, because the
  // error is reported once per instance and a reused one would stay silent.
  for (const std::optional<float> stored : {std::optional<float>(), std::optional<float>(0.0f),
                                            std::optional<float>(-0.5f)}) {
    auto misc = std::make_shared<Misc>();
    if (stored) misc->values[EMiscType::DefencePowerFactor] = engine::Value(*stored);
    auto facade = std::make_shared<Facade>();
    DefenceMobStrategy defence(misc, facade);
    defence.MaxPlayerPower = [] { return 2000; };
    engine::LogCapture log;
    // Two calls on one strategy: both must build at 2000, but only the first may log.
    defence.Generate();
    defence.Generate();
    EXPECT_THAT(facade->totals, ElementsAre(2000, 2000)) << "factor 1, not a gang of power 0";
    ASSERT_EQ(log.Lines(engine::LogType::Error).size(), 1u) << log.Dump();
    EXPECT_THAT(log.Lines(engine::LogType::Error)[0],
                testing::StartsWith("[DefenceMobStrategy] Misc value DefencePowerFactor is missing or not above 0"));
  }
  // The valid case: 0.9 x 2000 = 1800, which proves that the fallback to 1 is not applied to good
  // values.
  auto misc = std::make_shared<Misc>();
  misc->values[EMiscType::DefencePowerFactor] = engine::Value(0.9f);
  auto facade = std::make_shared<Facade>();
  DefenceMobStrategy defence(misc, facade);
  defence.MaxPlayerPower = [] { return 2000; };
  EXPECT_EQ(defence.Generate().type, EFightType::Defence);
  EXPECT_THAT(facade->totals, ElementsAre(1800));
}

// The caps default to 999999, far above the totals used here, so a cap takes part only in tests
// that lower it.
class Caps final : public IMapGangPowerDataProvider {
 public:
  std::int32_t GetMinPower(std::int32_t) override { return 0; }
  std::int32_t GetMaxPower(std::int32_t, float threshold) override {
    // Recorded so that a test can prove the configured threshold reaches the cap lookup; the
    // returned cap does not depend on it.
    thresholds.push_back(threshold);
    return claimCap;
  }
  std::int32_t GetBossMaxPower(std::int32_t) override { return bossCap; }
  void SetLimitsEnabled(bool) override {}
  std::int32_t claimCap = 999999;
  std::int32_t bossCap = 999999;
  std::vector<float> thresholds;
};

class Kiosks final : public IBuildingsDataProvider {
 public:
  std::shared_ptr<const BuildingsData> GetBuildingsData(std::string_view) const override { return nullptr; }
  std::shared_ptr<const BusinessInfo> GetBusinessInfo(std::string_view) const override { return nullptr; }
  std::shared_ptr<const WarehouseInfo> GetWarehouseInfo(std::string_view) const override { return nullptr; }
  std::shared_ptr<const KioskInfo> GetKioskInfo(std::string_view id) const override {
    // Only this id is known, so the factor of 0.6 is found only if the strategy passes on the id
    // it was given.
    if (id != "T1_01") return nullptr;
    auto info = std::make_shared<KioskInfo>();
    info->mobPowerFactor = 0.6f;
    return info;
  }
};

// The kiosk factor gives 0.6 x 2000 = 1200. A cap of 999999 leaves that alone, while a cap of 1000
// replaces it, so the total is the smaller of the two. Both preset ids must arrive in one call and
// in order.
TEST(ClaimMobStrategyTest, TheKioskFactorDecidesUnderTheSpreadCap) {
  struct Case {
    std::int32_t cap, total;
  };
  for (const Case c : {Case{999999, 1200}, Case{1000, 1000}}) {
    auto caps = std::make_shared<Caps>();
    caps->claimCap = c.cap;
    auto misc = std::make_shared<Misc>();
    misc->values[EMiscType::TypeClaimThreshold] = engine::Value(0.2f);
    auto facade = std::make_shared<Facade>();
    ClaimMobStrategy claim(std::make_shared<Kiosks>(), caps, std::make_shared<DistrictsStorage>(), facade, misc);
    claim.MaxPlayerPower = [] { return 2000; };
    const MobData gang = claim.Generate({"gang_1_01", "gang_1_02"}, "T1_01");
    EXPECT_EQ(gang.type, EFightType::Claim);
    EXPECT_THAT(facade->presetCalls, ElementsAre(std::vector<std::string>{"gang_1_01", "gang_1_02"}));
    EXPECT_THAT(facade->totals, ElementsAre(c.total));
    EXPECT_THAT(caps->thresholds, ElementsAre(0.2f));
  }
}

class Bosses final : public IBossDataProvider {
 public:
  std::shared_ptr<const BossData> GetBossData(std::int32_t mapIndex) const override {
    // Data exists for map index 0 only, the index the strategy has to arrive at with a newly made
    // DistrictsStorage.
    return mapIndex == 0 ? row : nullptr;
  }
  std::shared_ptr<BossData> row = [] {
    auto boss = std::make_shared<BossData>();
    boss->PowerFactor = 1.5f;
    boss->BossPowerFactor = 1.5f;
    return boss;
  }();
};

struct Boss {
  // The player power is fixed at 1000, so the total before capping is 1.5 x 1000 = 1500. This
  // callback captures nothing, unlike the one in Attack.
  Boss() { strategy.MaxPlayerPower = [] { return 1000; }; }
  std::shared_ptr<Caps> caps = std::make_shared<Caps>();
  std::shared_ptr<Facade> facade = std::make_shared<Facade>();
  BossfightMobStrategy strategy{std::make_shared<Bosses>(), caps, std::make_shared<DistrictsStorage>(), facade,
                               std::make_shared<testing_support::DromakNamesStub>()};
};

// The first entry of Boss rarity wins by position, not by id: 1002 stands before 1001 and gives
// the name. Without such an entry the first member does, even when a later one is rarer.
TEST(BossfightMobStrategyTest, TheBossCharacterNamesTheGangElseItsFirstMember) {
  const struct {
    std::vector<GangEntry> entries;
    std::string key;
  } cases[] = {
      {{{101, ERarity::Common}, {1002, ERarity::Boss}, {1001, ERarity::Boss}}, "Characters/boss.name.1002"},
      {{{103, ERarity::Common}, {102, ERarity::Rare}}, "Characters/boss.name.103"},
  };
  for (const auto& c : cases) {
    Boss b;
    b.facade->entries = c.entries;
    EXPECT_EQ(b.strategy.Generate({"boss_1"}).enemyNameKey, c.key);
  }
}

TEST(BossfightMobStrategyTest, AFreshGangIsCappedAndItsBossMembersAimHigherWithinTheCap) {
  struct Case {
    const char* name;
    std::int32_t bossCap;
    std::int32_t total;
    std::vector<std::int32_t> adjusted;  // per member, for a share of 100
  };
  // The cap is applied twice, to the total and to the adjusted share. With a cap of 120 the total
  // falls from 1500 to 120 and the boss share from 150 to 120; the other members keep their 100 in
  // both cases, as only Boss rarity is raised.
  const std::vector<Case> cases = {
      {"no cap in the way", 999999, 1500, {100, 150, 100}},
      {"the cap holds the total and each boss member", 120, 120, {100, 120, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boss b;
    b.caps->bossCap = c.bossCap;
    b.facade->entries = {{101, ERarity::Common}, {1001, ERarity::Boss}, {102, ERarity::Rare}};
    const MobData gang = b.strategy.Generate({"boss_1"});
    EXPECT_EQ(gang.type, EFightType::Bossfight);
    EXPECT_THAT(b.facade->presetCalls, ElementsAre(std::vector<std::string>{"boss_1"}));
    EXPECT_THAT(b.facade->totals, ElementsAre(c.total));
    EXPECT_EQ(b.facade->adjusted, c.adjusted);
  }
}

// A saved power was settled when the lineup was first made, so neither the boss factor nor the cap
// of 500 may change it again. The fraction is cut off: 900.7 becomes 900.
TEST(BossfightMobStrategyTest, ASavedLineupIsRebuiltAtItsSavedPowerUncapped) {
  Boss b;
  b.caps->bossCap = 500;
  b.facade->resolved = {{1001, ERarity::Boss}};
  MobInfo saved;
  saved.power = 900.7f;
  saved.mobsterIDs = {1001};
  const MobData gang = b.strategy.GenerateFromInfo(saved);
  EXPECT_THAT(b.facade->totals, ElementsAre(900));
  ASSERT_EQ(gang.mobsters.size(), 1u);
  EXPECT_EQ(gang.mobsters[0].ID, 1001);

  // The same saved info, now with nobody to resolve, gives an empty unnamed gang and one error.
  b.facade->resolved.clear();
  engine::LogCapture log;
  const MobData empty = b.strategy.GenerateFromInfo(saved);
  EXPECT_TRUE(empty.mobsters.empty());
  EXPECT_EQ(empty.enemyNameKey, "");
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
}

class PvpTemplates final : public testing_support::DromakTemplatesStub {
 public:
  void Add(std::int32_t id, ERarity rarity, EDromakClass dromakClass) {
    auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{});
    info->dromakClass = dromakClass;
    list.push_back(info);
  }
  // Returns every match, duplicates included, so counting one id once is left to the strategy.
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(ERarity rarity, EDromakClass dromakClass,
                                                                bool) const override {
    auto out = std::make_shared<DromakTemplateList>();
    for (const auto& t : list)
      if (t->Rarity == rarity && t->dromakClass == dromakClass) out->push_back(t);
    return out;
  }
  DromakTemplateList list;
};

// The pool is drawn from Common and Rare in three classes. The second 101 and the Epic 107 do not
// count, which leaves 101, 104, 113 and 125: one short of five. The message is compared in full,
// so a change to its wording or to the order of the combinations must be made here too.
TEST(PvpMobStrategyTest, FiveDistinctMembersAreAllChosenAndFourGiveNoneWithThePoolReport) {
  auto templates = std::make_shared<PvpTemplates>();
  templates->Add(101, ERarity::Common, EDromakClass::Rat);
  templates->Add(101, ERarity::Common, EDromakClass::Rat);  // one id counts once
  templates->Add(104, ERarity::Rare, EDromakClass::Rat);
  templates->Add(113, ERarity::Common, EDromakClass::Fighter);
  templates->Add(125, ERarity::Common, EDromakClass::Toughguy);
  templates->Add(107, ERarity::Epic, EDromakClass::Rat);  // not an allowed rarity
  auto facade = std::make_shared<Facade>();
  PvpMobStrategy pvp(facade, templates);
  engine::LogCapture log;
  EXPECT_FALSE(pvp.Generate(1000));
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              ElementsAre("[PvpMobStrategy] Cannot build a PVP team: need 5 distinct enemies, pool has 4. Empty "
                          "class/rarity combos: Rare Fighter, Rare Toughguy. Available: Common Rat=1, Rare Rat=1, "
                          "Common Fighter=1, Common Toughguy=1. Fix the Enemies sheet or the downloaded dromak bundles."));

  // Fills one of the two empty combinations and brings the pool to exactly five, so every draw has
  // to use all of them. The other may stay empty: what counts is the number of distinct members.
  templates->Add(128, ERarity::Rare, EDromakClass::Toughguy);
  for (int round = 0; round < 10; ++round) {
    const auto gang = pvp.Generate(1000);
    ASSERT_TRUE(gang);
    EXPECT_EQ(gang->type, EFightType::Pvp);
    std::vector<std::int32_t> ids;
    for (const auto& card : gang->mobsters) ids.push_back(card.ID);
    // Must run before the sort below, which would put 101 in front whatever card was drawn first.
    EXPECT_EQ(gang->enemyNameKey, "bot." + std::to_string(ids.front())) << "the first card names the team";
    std::sort(ids.begin(), ids.end());
    EXPECT_THAT(ids, ElementsAre(101, 104, 113, 125, 128));
  }
}

// Here an unresolved lineup gives no gang at all, while the boss strategy returns an empty one.
TEST(PvpMobStrategyTest, ASavedTeamThatNoLongerResolvesIsSkipped) {
  auto facade = std::make_shared<Facade>();
  PvpMobStrategy pvp(facade, std::make_shared<PvpTemplates>());
  MobInfo saved;
  saved.type = EFightType::Pvp;
  saved.power = 1500;
  saved.mobsterIDs = {5, 6};
  engine::LogCapture log;
  EXPECT_FALSE(pvp.GenerateFromInfo(saved));
  EXPECT_THAT(log.Lines(engine::LogType::Error),
              ElementsAre("[PvpMobStrategy] Saved PVP opponent has no resolvable dromaks, fight is skipped."));
  // One resolved member is enough for a saved team; the minimum of five applies to fresh draws
  // only. The total is the saved power of 1500.
  facade->resolved = {{101, ERarity::Common}};
  const auto gang = pvp.GenerateFromInfo(saved);
  ASSERT_TRUE(gang);
  EXPECT_THAT(facade->totals, ElementsAre(1500));
}

}  // namespace gang_strategies_tests

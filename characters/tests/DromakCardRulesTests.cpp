/*
 * Checks the level, rank, price, merge, sort and JSON rules of DromakCard and the services behind
 * it, using tables and stat curves small enough to recompute by hand. A Rules object feeds JSON
 * rows to the rank-up and rarity providers, builds the power calculator over the same data, and
 * puts the templates and the roster behind a ServiceLocator, which is how a bare card finds them.
 * Whether a shards marker is handed over decides between shards mode and merge mode, so many tests
 * run one table of cases in both. Expected values are literals worked out from the rows and
 * curves, and LogCapture confirms that gaps in the data are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterRankUpProvider.h"
#include "characters/DromakCard.h"
#include "characters/DromakPowerCalculator.h"
#include "characters/DromakRarityDetailsProvider.h"
#include "characters/roster/DromaksStorage.h"
#include "characters/tests/CharacterTablesFixture.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/serialization/JsonSerializer.h"
#include "tests/support/DromakTemplatesStub.h"

namespace dromak_card_rules_tests {

using character_tables_fixture::Tables;

// Carries no data: a non-null pointer to it is what switches the services to shards mode.
struct ShardsOn final : IDromakShardsActiveMarker {};

// Curves of one template per id: Power and HP 100 at level 1 rising by 50 a level, a flat cooldown, and
// ExpRequired 0, 120, 200, 300, ...
std::shared_ptr<const DromakInfoData> Template(std::int32_t id, ERarity rarity, bool withExp = true) {
  auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{});
  auto stats = std::make_shared<DromakStatList>();
  // Builds one stat's container with the value for level L at index L - 1. The element type is
  // whatever the passed function returns, which is why the integer curves cast or brace to
  // std::int32_t and the chances return float literals.
  const auto curve = [](EStatType type, auto value) {
    using T = decltype(value(1));
    auto c = std::make_shared<StatContainer<T>>(type);
    // Curves stop at level 20, so a case that reads a stat has to stay within levels 1 to 20.
    for (int level = 1; level <= 20; ++level) c->values.push_back({value(level)});
    return c;
  };
  const auto rising = [](int level) { return static_cast<std::int32_t>(50 + 50 * level); };
  // Every template gets the same numbers, so cards with different ids differ only in rarity, level
  // and rank. Level 6, for example, gives Damage 60, HP 350, EDPS 30 and Power 350.
  stats->push_back(curve(EStatType::Damage, [](int level) { return static_cast<std::int32_t>(10 * level); }));
  stats->push_back(curve(EStatType::HP, rising));
  stats->push_back(curve(EStatType::Armor, [](int) { return std::int32_t{2}; }));
  stats->push_back(curve(EStatType::AttackCooldown, [](int) { return std::int32_t{1000}; }));
  stats->push_back(curve(EStatType::AttackCritChance, [](int) { return 0.5f; }));
  stats->push_back(curve(EStatType::AttackCritFactor, [](int) { return 2.0f; }));
  stats->push_back(curve(EStatType::MissChance, [](int) { return 0.0f; }));
  stats->push_back(curve(EStatType::EvadeChance, [](int) { return 0.5f; }));
  stats->push_back(curve(EStatType::EDPS, [](int level) { return static_cast<std::int32_t>(5 * level); }));
  stats->push_back(curve(EStatType::Power, rising));
  // Leaving the curve out altogether, rather than filling it with zeros, is what lets a test reach
  // the "has no ExpRequired curve" path.
  if (withExp)
    stats->push_back(curve(EStatType::ExpRequired,
                           [](int level) { return static_cast<std::int32_t>(level == 1 ? 0 : 100 * level - 80); }));
  info->stats = stats;
  return info;
}

class Templates final : public testing_support::DromakTemplatesStub {
 public:
  // An unknown id yields a null pointer instead of a default template; the missing-template tests
  // ask for id 77 to get it.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> byId;
};

// The rows are deliberately out of rank order (2, 1, 3), so correct answers prove that the
// provider sorts them. Each row has five step costs: four for the segments and a fifth for the
// step into the next rank.
constexpr const char* kRankUp =
    R"([{"Rang":2,"CharacterMaxLevel":20,"Segment1ShardsReq":10,"Segment2ShardsReq":20,"Segment3ShardsReq":30,)"
    R"("Segment4ShardsReq":40,"Segment5ShardsReq":50,"SegmentRangUpMod":0.06,"RangUpPowerMod":0.12},)"
    R"({"Rang":1,"CharacterMaxLevel":10,"Segment1ShardsReq":1,"Segment2ShardsReq":2,"Segment3ShardsReq":3,)"
    R"("Segment4ShardsReq":4,"Segment5ShardsReq":5,"SegmentRangUpMod":0.05,"RangUpPowerMod":0.10},)"
    R"({"Rang":3,"CharacterMaxLevel":30,"Segment1ShardsReq":100,"Segment2ShardsReq":100,"Segment3ShardsReq":100,)"
    R"("Segment4ShardsReq":100,"Segment5ShardsReq":100,"SegmentRangUpMod":0.07,"RangUpPowerMod":0.5}])";

// Rarity 0 is a complete row, rarity 1 holds zeros that need a fallback, and rarity 2 leaves out
// the seeds fields and lists a single merge entry. Rarity 3 is absent on purpose. Changing a
// number here shifts the literals expected in the rarity tests.
constexpr const char* kRarities =
    R"([{"rarity":0,"maxRank":5,"levelPerRank":10,"startSeedsToUpgrade":100,"percentSeedsCostStep":1.5,)"
    R"("seedsPerLevel":20,"seedsRankMultiplier":1.2,"seedsRankMultiplierFromRank":2,"cardsForMergeRequired":"2,3,4,5"},)"
    R"({"rarity":1,"maxRank":0,"levelPerRank":5,"startSeedsToUpgrade":0,"percentSeedsCostStep":1,)"
    R"("seedsPerLevel":0,"seedsRankMultiplier":0,"seedsRankMultiplierFromRank":0,"cardsForMergeRequired":"2"},)"
    R"({"rarity":2,"maxRank":4,"levelPerRank":10,"cardsForMergeRequired":"2"}])";

// The three rule services, in merge mode or shards mode, with the cards' services behind a locator.
struct Rules {
  // Order matters in this body: the tables must be filled before InitializeConfig reads them, and
  // the marker must be set before the rarity provider and the calculator receive their copies of
  // the pointer, or both would be built for merge mode.
  explicit Rules(bool shards, const char* rankUp = kRankUp) {
    tables->Set(ERemoteConfigs::CharacterRangUp, rankUp).Set(ERemoteConfigs::DromakRarityDetails, kRarities);
    if (shards) marker = std::make_shared<ShardsOn>();
    rankUpProvider->InitializeConfig();
    rarities = std::make_shared<DromakRarityDetailsProvider>(tables, rankUpProvider, marker);
    rarities->InitializeConfig();
    // The factory shares ownership of the same Templates object that the container binds below.
    // Entries added to byId after this point are therefore visible to the calculator as well as to
    // the cards.
    calculator = std::make_unique<DromakPowerCalculator>(
        engine::di::Lazy<IDromakTemplatesProvider>([t = templates] { return t; }), rankUpProvider, marker);
    // Only the first element spells out std::pair; the loop's element type is deduced from it and
    // the braced entries after it convert. Id -100 is there to give sorting a second Common card
    // with a lower id.
    for (auto [id, rarity] : {std::pair{1, ERarity::Common}, {2, ERarity::Rare}, {3, ERarity::Epic},
                              {4, ERarity::Legendary}, {-100, ERarity::Common}})
      templates->byId[id] = Template(id, rarity);
    // Id 9 is the one template without an ExpRequired curve.
    templates->byId[9] = Template(9, ERarity::Common, false);
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IDromaksStorage>().FromInstance(roster);
    locator = std::make_unique<ServiceLocator>(container);
  }
  // Level, rank and segment are taken as given, without clamping, so tests can build cards outside
  // the tables. The card holds no link to this object and finds its template through the locator,
  // so keep the Rules alive while reading stats.
  DromakCard Card(std::int32_t id, std::int32_t level, std::int32_t rank = 1, std::int32_t segment = 0) const {
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = rank;
    card.rankSegment = segment;
    card.count = 1;
    return card;
  }
  // Declaration order is part of the setup: rankUpProvider's initializer uses tables, so tables
  // has to come first. The locator is built from the container and declared after it, so it is
  // destroyed before it.
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  std::shared_ptr<IDromakShardsActiveMarker> marker;
  std::shared_ptr<CharacterRankUpProvider> rankUpProvider = std::make_shared<CharacterRankUpProvider>(tables);
  std::shared_ptr<DromakRarityDetailsProvider> rarities;
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<DromaksStorage> roster = std::make_shared<DromaksStorage>();
  std::unique_ptr<DromakPowerCalculator> calculator;
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

// The upgrade play events of one test, in order.
struct UpgradeEvents {
  UpgradeEvents() {
    // The subscriber key is this, and the handlers append to seen through the captured pointer, so
    // the object must stay at one address while subscribed.
    MEvent::Subscribe<PlayEvent_UpgradeDromak>(
        this, [this](const PlayEvent_UpgradeDromak& e) { seen.push_back("upgrade " + std::to_string(e.level)); });
    MEvent::Subscribe<PlayEvent_UpgradeDromak_Levels>(this, [this](const PlayEvent_UpgradeDromak_Levels& e) {
      seen.push_back("levels " + std::to_string(e.levelsUpgraded));
    });
    MEvent::Subscribe<PlayEvent_Upgrade_N_Dromaks_Levels>(this, [this](const PlayEvent_Upgrade_N_Dromaks_Levels& e) {
      seen.push_back("n levels " + std::to_string(e.levelsUpgraded));
    });
  }
  // Drops the handlers before seen goes away. Without this, an upgrade in a later case would call
  // into a destroyed object.
  ~UpgradeEvents() { MEvent::Unsubscribe(this); }
  std::vector<std::string> seen;
};

TEST(CharacterRankUpProviderTest, RowsAreOrderedByRankAndReadByClampedPosition) {
  Rules rules(true);
  const auto& rankUp = *rules.rankUpProvider;
  EXPECT_TRUE(rankUp.HasData());
  EXPECT_EQ(rankUp.SegmentsPerRank(), 4);
  EXPECT_EQ(rankUp.GetMaxRank(), 4);
  // Three rows give a max rank of 4, because completing rank 3 leads to rank 4. Rank 4 has no row
  // and reads the last one, hence the cap of 30; ranks below 1 read the first row.
  const std::int32_t caps[][2] = {{-3, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {4, 30}, {9, 30}};
  for (const auto& c : caps) EXPECT_EQ(rankUp.GetMaxLevelForRank(c[0]), c[1]) << "rank " << c[0];
  EXPECT_EQ(rankUp.GetStepCost(1, 0), 1);
  // Steps are counted from 0 to 4, so step 4 of rank 2 is Segment5ShardsReq, 50. An index outside
  // that range costs 0.
  EXPECT_EQ(rankUp.GetStepCost(2, 4), 50);
  EXPECT_EQ(rankUp.GetStepCost(2, 5), 0);
  EXPECT_EQ(rankUp.GetStepCost(2, -1), 0);
  // From rank 1 segment 2: 3 + 4 + 5, then all of rank 2 and rank 3.
  const std::int32_t totals[][3] = {{1, 2, 12 + 150 + 500}, {1, 0, 15 + 150 + 500}, {0, 3, 15 + 150 + 500},
                                    {3, 5, 0},              {4, 0, 0},              {7, 0, 0}};
  for (const auto& c : totals) EXPECT_EQ(rankUp.GetTotalCostToMaxRank(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
  EXPECT_FLOAT_EQ(rankUp.GetSegmentRankUpMod(2), 0.06f);
  EXPECT_FLOAT_EQ(rankUp.GetRankUpPowerMod(8), 0.5f);
}

TEST(CharacterRankUpProviderTest, AMissingTableIsLoggedAndAnswersZeros) {
  for (const char* payload : {"[]", ""}) {
    // The capture has to exist before Rules, since the error is logged by InitializeConfig inside
    // the constructor.
    engine::LogCapture log;
    Rules rules(true, payload);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[CharacterRankUpProvider] Config CharacterRangUp is missing"));
    EXPECT_FALSE(rules.rankUpProvider->HasData());
    EXPECT_EQ(rules.rankUpProvider->GetMaxRank(), 0);
    EXPECT_EQ(rules.rankUpProvider->GetTotalCostToMaxRank(1, 0), 0);
    EXPECT_EQ(rules.rankUpProvider->GetMaxLevelForRank(1), 0);
    // The rarity rows take over: merge caps, no rank bonus.
    EXPECT_EQ(rules.rarities->GetMaxLevelForRank(2, ERarity::Common), 20);
    // Level 5 has a base Power of 50 + 5 x 50 = 300, so rank 3 segment 2 adds nothing here even
    // though the shards marker is set.
    EXPECT_EQ(rules.Card(1, 5, 3, 2).power(), 300);
  }
}

TEST(DromakPowerCalculatorTest, RankStepsAddTheirShareOfTheLevelOneValueInShardsModeOnly) {
  struct Case {
    bool shards;
    std::int32_t rank, segment, power;
  };
  // Power at level 6 is 350, at level 1 100; rank 3 segment 2 has (0.2 + 0.1) + (0.24 + 0.12) + 0.14 = 0.80.
  const Case cases[] = {{true, 3, 2, 430}, {false, 3, 2, 350}, {true, 1, 0, 350}, {true, 1, 1, 355}, {true, 2, 0, 380}};
  for (const Case& c : cases) {
    Rules rules(c.shards);
    const DromakCard card = rules.Card(1, 6, c.rank, c.segment);
    EXPECT_EQ(card.power(), c.power) << c.rank << "/" << c.segment << " shards " << c.shards;
    EXPECT_EQ(rules.calculator->CalculatePower(1, 6, c.rank, c.segment), c.power);
    // HP and Power share one curve in the template, so the same expected number serves for both.
    EXPECT_EQ(std::get<std::int32_t>(*card.GetStatValue(EStatType::HP)), c.power) << "HP takes the bonus too";
    EXPECT_EQ(std::get<std::int32_t>(*card.GetStatValue(EStatType::AttackCooldown)), 1000) << "cooldown ignores rank";
  }
}

TEST(DromakPowerCalculatorTest, ABonusOfAHalfRoundsToTheEvenNeighbour) {
  // A segment mod of 0.5 over EDPS 5 at level 1: 2.5 -> 2; over Damage 10 with 1.5 segments... 3 segments -> 15.
  Rules rules(true,
              R"([{"Rang":1,"CharacterMaxLevel":10,"SegmentRangUpMod":0.5,"RangUpPowerMod":0},)"
              R"({"Rang":2,"CharacterMaxLevel":20,"SegmentRangUpMod":0.5,"RangUpPowerMod":0}])");
  EXPECT_EQ(rules.calculator->CalculateStat(rules.Card(1, 1, 1, 1), EStatType::EDPS), 5 + 2);
  // Together the two checks pin ties-to-even: rounding halves up would give 3 and 8, and
  // truncation 2 and 7, while only ties-to-even gives 2 and 8.
  EXPECT_EQ(rules.calculator->CalculateStat(rules.Card(1, 1, 1, 3), EStatType::EDPS), 5 + 8) << "7.5 -> 8";
}

TEST(DromakPowerCalculatorTest, TheNextStepPreviewMovesOneSegmentOrOneRank) {
  Rules rules(true);
  struct Case {
    std::int32_t rank, segment, previewRank, previewSegment;
  };
  // Segment 4 is the last, so the next step from there resets the segment and raises the rank: 1/4
  // to 2/0 moves Power at level 6 from 370 to 380. At 4/4 no step is left and the preview equals
  // the current value.
  const Case cases[] = {{1, 3, 1, 4}, {1, 4, 2, 0}, {4, 4, 4, 4}, {4, 2, 4, 3}};
  for (const Case& c : cases) {
    const DromakCard card = rules.Card(1, 6, c.rank, c.segment);
    EXPECT_EQ(rules.calculator->CalculateStatAfterNextRankStep(card, EStatType::Power),
              rules.calculator->CalculatePower(1, 6, c.previewRank, c.previewSegment))
        << c.rank << "/" << c.segment;
  }
}

TEST(DromakPowerCalculatorTest, AMissingTemplateOrCurveGivesZeroAndIsLogged) {
  Rules rules(true);
  engine::LogCapture log;
  EXPECT_EQ(rules.calculator->CalculatePower(77, 1, 1, 0), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakPowerCalculator] Dromak template 77 not found"));
  EXPECT_EQ(rules.Card(77, 3).power(), 0);
  // Template 9 exists but lacks this one curve, which is a different gap from the unknown id 77
  // and has its own message.
  EXPECT_EQ(rules.calculator->CalculateStat(rules.Card(9, 3), EStatType::ExpRequired), 0);
  EXPECT_TRUE(log.ContainsPart("[DromakPowerCalculator] Dromak 9 has no ExpRequired curve"));
}

TEST(DromakRarityDetailsProviderTest, CapsAndMaxRanksFollowTheMode) {
  struct Case {
    bool shards;
    std::int32_t rank, cap;
  };
  // Merge mode multiplies the rank, clamped to 1 through 5, by 10 levels per rank. Shards mode
  // ignores the rarity's numbers and takes the cap from the rank-up rows, so rank 9 gives 50 in
  // one and 30 in the other.
  const Case cases[] = {{false, 0, 10}, {false, 3, 30}, {false, 9, 50}, {true, -1, 10}, {true, 2, 20}, {true, 9, 30}};
  for (const Case& c : cases) {
    Rules rules(c.shards);
    EXPECT_EQ(rules.rarities->GetMaxLevelForRank(c.rank, ERarity::Common), c.cap) << c.rank << " shards " << c.shards;
    EXPECT_EQ(rules.rarities->GetMaxRank(ERarity::Common), c.shards ? 4 : 5);
    EXPECT_EQ(rules.rarities->GetMaxLevel(ERarity::Common), c.shards ? 30 : 50);
  }
  Rules merge(false);
  EXPECT_EQ(merge.rarities->GetRankFromLevel(1, ERarity::Common), 1);
  // Level 11 is the first level above rank 1's cap of 10, so it belongs to rank 2; level 99 is
  // held at the max rank.
  EXPECT_EQ(merge.rarities->GetRankFromLevel(11, ERarity::Common), 2);
  EXPECT_EQ(merge.rarities->GetRankFromLevel(99, ERarity::Common), 5);
  EXPECT_TRUE(merge.rarities->IsMaxLevel(merge.Card(1, 10, 1)));
  EXPECT_FALSE(merge.rarities->IsMaxLevel(merge.Card(1, 9, 1)));
  EXPECT_TRUE(merge.rarities->IsMaxRank(5, ERarity::Common));
}

TEST(DromakRarityDetailsProviderTest, TheSeedsPriceIsAMultipleOfFiveRoundedDown) {
  Rules rules(false);
  struct Case {
    std::int32_t level;
    ERarity rarity;
    std::int32_t seeds;
  };
  // Level 5 (target in rank 1): 5^1.5 + 200 = 211.18. Level 10 (target in rank 2): 1.2 x (31.62 + 300) = 397.95.
  // Level 20 (target in rank 3): 1.2^2 x (89.44 + 500) = 848.8.
  // Rare: a multiplier of 0 acts as 1, a first rank of 0 as 2; 1 + 0 = 1 -> 0.
  const Case cases[] = {{5, ERarity::Common, 210}, {10, ERarity::Common, 395}, {1, ERarity::Common, 120},
                        {20, ERarity::Common, 845}, {3, ERarity::Rare, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(rules.rarities->CalculateUpgradeCost(c.level, c.rarity).Get(EItemType::Seeds).amount, c.seeds) << c.level;
}

TEST(DromakRarityDetailsProviderTest, GapsInTheTableAreLoggedOnceAndAnsweredSafely) {
  Rules rules(false);
  engine::LogCapture log;
  // Legendary has no row: zeros, max rank 1, no merge.
  EXPECT_EQ(rules.rarities->GetCardData(ERarity::Legendary).MaxRank, 0);
  EXPECT_EQ(rules.rarities->GetMaxRank(ERarity::Legendary), 1);
  EXPECT_EQ(rules.rarities->GetMaxRank(ERarity::Rare), 1) << "a max rank of 0 acts as 1";
  // With Rare's max rank acting as 1, rank 3 is clamped to 1 and the cap is a single rank of 5
  // levels.
  EXPECT_EQ(rules.rarities->GetMaxLevelForRank(3, ERarity::Rare), 5);
  DromakCard epic = rules.Card(3, 1, 2);
  // Nine copies and a rank below Epic's max of 4 rule out the other reasons for refusal, leaving
  // the short merge list as the cause.
  epic.count = 9;
  EXPECT_FALSE(rules.rarities->CanBeMerged(epic)) << "the list has no entry for rank 3";
  EXPECT_FALSE(rules.rarities->CanBeMerged(epic));
  // Both Legendary lookups above hit the missing row, and CanBeMerged ran twice, yet each message
  // may appear only once.
  EXPECT_EQ(log.Count("[DromakRarityDetailsProvider] No row for rarity Legendary"), 1u);
  EXPECT_EQ(log.Count("[DromakRarityDetailsProvider] The merge list of rarity Epic has no entry for rank 3"), 1u);
  EXPECT_EQ(log.Count("[DromakRarityDetailsProvider] Max rank 0 of rarity Rare is below 1: 1 is used"), 1u);
}

TEST(DromakRarityDetailsProviderTest, MergingNeedsTheNextRanksCopiesInMergeModeOnly) {
  struct Case {
    bool shards;
    std::int32_t rank, count;
    bool merge;
  };
  // "2,3,4,5": entry r is what merging up to rank r needs, so rank 1 needs 3 copies, rank 2 needs 4.
  const Case cases[] = {{false, 1, 3, true},  {false, 1, 2, false}, {false, 2, 3, false}, {false, 2, 4, true},
                        {false, 5, 9, false}, {true, 1, 9, false}};
  for (const Case& c : cases) {
    Rules rules(c.shards);
    DromakCard card = rules.Card(1, 1, c.rank);
    card.count = c.count;
    EXPECT_EQ(rules.rarities->CanBeMerged(card), c.merge) << c.rank << "/" << c.count;
  }
  Rules rules(false);
  DromakCard card = rules.Card(1, 1, 1);
  card.count = 3;
  // Three copies go in and one card of the next rank comes out.
  card.Merge(3);
  EXPECT_EQ(card.rank, 2);
  EXPECT_EQ(card.count, 1);
}

TEST(DromakCardTest, UpgradeGainsLevelsUpToTheCapRaisesItsEventsAndStoresTheCard) {
  Rules rules(false);
  struct Case {
    const char* name;
    std::int32_t id, level, experience, exp, maxLevel;
    bool result;
    std::int32_t level2, experience2;
    std::vector<std::string> events;
  };
  // ExpRequired: 120 at level 2, 220 at 3, 320 at 4, 420 at 5.
  const Case cases[] = {
      {"exactly one level", 1, 2, 20, 100, 10, true, 3, 0, {"upgrade 3", "levels 1", "n levels 1"}},
      {"three levels", 1, 2, 0, 120 + 220 + 320 + 5, 10, true, 5, 5, {"upgrade 5", "levels 3", "n levels 3"}},
      {"first level at the cap", 1, 2, 0, 500, 3, false, 3, 0, {"upgrade 3", "levels 1", "n levels 1"}},
      {"not enough", 1, 2, 10, 0, 10, false, 2, 10, {"upgrade 2"}},
      {"raids pass 0", 1, 2, 30, 500, 0, false, 2, 30, {}},
      {"at the cap", 1, 4, 30, 500, 4, false, 4, 0, {}},
      {"no curve", 9, 2, 0, 500, 10, false, 2, 500, {"upgrade 2"}},
  };
  for (const Case& c : cases) {
    // New services per case give an empty roster, so a card found there afterwards must have been
    // stored by this Upgrade call.
    Rules fresh(false);
    DromakCard card = fresh.Card(c.id, c.level);
    card.experience = c.experience;
    UpgradeEvents events;
    engine::LogCapture log;
    EXPECT_EQ(card.Upgrade(c.exp, c.maxLevel), c.result) << c.name;
    EXPECT_EQ(card.level, c.level2) << c.name;
    EXPECT_EQ(card.experience, c.experience2) << c.name;
    EXPECT_EQ(events.seen, c.events) << c.name;
    // Fatal on purpose, because the next line dereferences the pointer.
    ASSERT_NE(fresh.roster->GetDromakCard(c.id), nullptr) << c.name << ": always stored";
    EXPECT_EQ(fresh.roster->GetDromakCard(c.id)->level, c.level2) << c.name;
    EXPECT_EQ(log.ContainsPart("has no ExpRequired curve"), c.id == 9) << c.name;
  }
}

TEST(DromakCardTest, LevelProgressIsZeroWhereTheRequirementIsZero) {
  Rules rules(false);
  DromakCard card = rules.Card(1, 1);
  card.experience = 50;
  EXPECT_EQ(card.levelProgress(), 0.0f) << "level 1 requires 0";
  card.level = 2;
  EXPECT_FLOAT_EQ(card.levelProgress(), 50.0f / 120.0f);
  card.ID = 9;
  // The card keeps the template it has already resolved, so after changing ID the cache must be
  // cleared, or the progress would still come from template 1's curve.
  card._cachedDromakInfo = nullptr;
  EXPECT_EQ(card.levelProgress(), 0.0f) << "no curve";
}

TEST(DromakCardTest, SortOrdersByRarityRankLevelPowerAndIdDescending) {
  Rules rules(false);
  const auto card = [&](std::int32_t id, std::int32_t level, std::int32_t rank) { return rules.Card(id, level, rank); };
  // Two Common cards equal in everything but id; a Legendary rank 1 before an Epic rank 5.
  const std::vector<DromakCard> cards = {card(1, 3, 1), card(3, 1, 5), card(4, 1, 1), card(2, 9, 1),
                                         card(1, 5, 1), card(-100, 3, 1), card(2, 9, 2)};
  std::vector<std::pair<std::int32_t, std::int32_t>> order;
  for (const DromakCard& sorted : DromakCard::SortDromakCards(cards)) order.emplace_back(sorted.ID, sorted.level);
  // The extra parentheses keep the commas of the type and the braces from being read as separate
  // macro arguments.
  EXPECT_EQ(order, (std::vector<std::pair<std::int32_t, std::int32_t>>{
                       {4, 1}, {3, 1}, {2, 9}, {2, 9}, {1, 5}, {1, 3}, {-100, 3}}));
}

TEST(DromakCardTest, RarityColourAndFormulasReadTheTemplate) {
  Rules rules(false);
  const DromakCard card = rules.Card(1, 2);
  EXPECT_EQ(card.Rarity(), ERarity::Common);
  EXPECT_EQ(rules.Card(77, 1).Rarity(), ERarity::Common) << "no template";
  // Level 2: damage 20, crit 0.5 x2, no miss: EDMG = 10 + 20 = 30 per 1 s.
  EXPECT_FLOAT_EQ(DromakCard::GetEDMG(card), 30.0f);
  // A cooldown of 1000 is one second, so damage per second equals damage per attack here.
  EXPECT_FLOAT_EQ(DromakCard::GetEDPS(card), 30.0f);
  // HP 150 / (0.5 x (30 - 2) / 30).
  EXPECT_NEAR(DromakCard::GetEHP(card), 150.0f / (0.5f * (28.0f / 30.0f)), 1e-3);
  // EHP comes to about 321.4 and EDPS to 30, so the value is 441 / 10 = 44.1, rounded to 44.
  EXPECT_EQ(card.powerCalculated(), static_cast<std::int32_t>(std::nearbyint((321.0f + 4 * 30.0f) / 10.0f)));
}

TEST(DromakCardTest, AJsonRoundTripKeepsTheEightValuesAndFindsTheTemplateAgain) {
  Rules rules(false);
  DromakCard card = rules.Card(2, 7, 3, 2);
  card.experience = 40;
  card.count = 4;
  card.isEnemy = true;
  card.isNew = true;
  // Resolving the template first fills the cache, so the exact text below also proves that the
  // cached pointer is not serialized.
  ASSERT_TRUE(card.DromakInfo());
  const std::string text = engine::serialization::Serialize(card, engine::serialization::JsonSettings::Plain());
  EXPECT_EQ(text, R"({"ID":2,"level":7,"experience":40,"rank":3,"rankSegment":2,"count":4,"isEnemy":true,"isNew":true})");
  const auto read = engine::serialization::Deserialize<DromakCard>(text, engine::serialization::JsonSettings::Plain());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->_cachedDromakInfo, nullptr);
  EXPECT_EQ(read->Rarity(), ERarity::Rare);
  // Compares pointers: the card read back must find the very object held by the provider, not an
  // equal copy.
  EXPECT_EQ(read->DromakInfo(), rules.templates->byId[2]);
}

}  // namespace dromak_card_rules_tests

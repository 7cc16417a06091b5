/*
 * Checks the steps that turn a list of enemy ids and a total power into cards: choosing members,
 * sharing out the power, and splitting each share into level, rank and segment. MobDromakProvider
 * supplies the entries, MobCardFactory gives each one a target, and MobPowerSplitter turns a
 * target into a card's progress. Each class is tested alone against stubs with simple linear
 * curves, so the expected values can be worked out by hand. The stubs are shared with the object
 * under test, and changing one between calls takes effect at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "characters/DromakInfoData.h"
#include "characters/ICharacterRankUpProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "engine/LogCapture.h"
#include "fight/MobCardFactory.h"
#include "fight/MobDromakProvider.h"
#include "fight/MobPowerSplitter.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"

namespace mob_generation_tests {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Templates whose Power curve is 100 per level (level = power / 100, at least 1).
class Templates final : public testing_support::DromakTemplatesStub {
 public:
  // Adding an id twice replaces its entry in all but leaves both templates in enemies, which lets
  // a test offer duplicates to the selection.
  void Add(std::int32_t id, ERarity rarity, EDromakClass dromakClass = EDromakClass::Rat) {
    auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{});
    info->dromakClass = dromakClass;
    all[id] = info;
    enemies->push_back(info);
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return enemies; }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(ERarity rarity, EDromakClass dromakClass,
                                                                bool) const override {
    auto out = std::make_shared<DromakTemplateList>();
    for (const auto& t : *enemies)
      if (t->Rarity == rarity && t->dromakClass == dromakClass) out->push_back(t);
    return out;
  }
  DromakTemplateList GetAvailableDromaks(const std::vector<std::string>& presets, bool) const override {
    presetCalls.push_back(presets);
    DromakTemplateList out;
    for (const auto& p : presets)
      for (const std::int32_t id : presetMembers[p]) out.push_back(all.at(id));
    return out;
  }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto found = all.find(id);
    return found == all.end() ? nullptr : found->second;
  }
  std::int32_t GetLevelFromPower(std::int32_t, std::int32_t power) const override {
    return power < 1 ? 1 : std::max(1, power / 100);
  }
  std::int32_t GetStatPowerAtLevel(std::int32_t id, std::int32_t level) const override {
    // A zero here marks a template without base power. GetLevelFromPower does not look at that
    // set, so such a template still gets a level.
    return noBasePower.count(id) ? 0 : 100 * level;
  }
  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> all;
  std::shared_ptr<DromakTemplateList> enemies = std::make_shared<DromakTemplateList>();
  mutable std::map<std::string, std::vector<std::int32_t>> presetMembers;
  mutable std::vector<std::vector<std::string>> presetCalls;
  std::set<std::int32_t> noBasePower;
};

// Four segments per rank; each segment is worth 0.5 of the level-1 power and a rank step adds 1 more, so a
// step costs 3 ratio points.
class RankUp final : public ICharacterRankUpProvider {
 public:
  // One of the two switches for shard progression; the other is the marker handed to the splitter.
  bool HasData() const override { return hasData; }
  std::int32_t SegmentsPerRank() const override { return 4; }
  std::int32_t GetMaxRank() const override { return maxRank; }
  std::int32_t GetMaxLevelForRank(std::int32_t rank) const override { return 10 * rank; }
  std::int32_t GetStepCost(std::int32_t, std::int32_t) const override { return 0; }
  std::int32_t GetTotalCostToMaxRank(std::int32_t, std::int32_t) const override { return 0; }
  float GetSegmentRankUpMod(std::int32_t) const override { return 0.5f; }
  float GetRankUpPowerMod(std::int32_t) const override { return 1.0f; }
  bool hasData = true;
  std::int32_t maxRank = 4;
};

// A rank caps the level at 10 per rank; rank = level / 10 + 1.
class RarityRules final : public testing_support::DromakRarityDetailsStub {
 public:
  std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity) const override { return capPerRank * rank; }
  std::int32_t GetRankFromLevel(std::int32_t level, ERarity) const override { return level / 10 + 1; }
  std::int32_t capPerRank = 10;
};

// Carries no data: its presence alone tells the splitter that shards are active.
class Marker final : public IDromakShardsActiveMarker {};

struct Splitting {
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<RankUp> rankUp = std::make_shared<RankUp>();
  std::shared_ptr<RarityRules> rarity = std::make_shared<RarityRules>();
  // Builds a new splitter on each call over the same stubs, so rank, cap and data settings made in
  // a test hold for the splitters built before and after.
  MobPowerSplitter Splitter(bool shards) const {
    return MobPowerSplitter(templates, rankUp, rarity, shards ? std::make_shared<Marker>() : nullptr);
  }
};

// Shard progression needs both the marker and rank data. The loop tries each without the other,
// and both times all 2500 goes to the level: 2500 / 100 = 25, and 25 / 10 + 1 gives rank 3 with no
// segments.
TEST(MobPowerSplitterTest, WithoutShardProgressionTheLevelAloneCarriesThePower) {
  Splitting s;
  for (const bool shards : {false, true}) {
    s.rankUp->hasData = shards ? false : true;  // the marker alone, or rows alone, is not enough
    EXPECT_EQ(s.Splitter(shards).SplitPower(101, ERarity::Common, 2500), (MobPowerSplit{25, 3, 0}));
  }
  // A target of 0 still yields level 1, and 1 / 10 + 1 makes that rank 1.
  EXPECT_EQ(s.Splitter(false).SplitPower(101, ERarity::Common, 0), (MobPowerSplit{1, 1, 0})) << "level at least 1";
}

TEST(MobPowerSplitterTest, TheRankPartResolvesIntoRankAndSegment) {
  struct Case {
    const char* name;
    std::int32_t target;
    MobPowerSplit split;
  };
  // Half the target goes to the level (target / 200 levels); ratio = (target / 2) / 100.
  const std::vector<Case> cases = {
      {"below the first step: segment = trunc(ratio / 0.5)", 400, {2, 1, 4}},
      {"ratio 2.9, just below the step: 5 segments clamped to 4", 580, {2, 1, 4}},
      {"ratio 1.2", 240, {1, 1, 2}},
      {"one step and a bit: rank 2 with the rest in segments", 700, {3, 2, 1}},
      {"past every step: the max rank with segment 0", 3000, {15, 4, 0}},
  };
  Splitting s;
  s.rarity->capPerRank = 100;  // no level cap in the way
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(s.Splitter(true).SplitPower(101, ERarity::Common, c.target), c.split);
  }
}

// The level starts with half of the power, and that share is lowered until the level fits under
// the cap of the resulting rank. With one rank and 4000 power, a share of 0.5 means level 20 and
// 0.05 still means level 2. The two blocks each have their own log, so a message from one cannot
// count in the other.
TEST(MobPowerSplitterTest, TheLevelShareShrinksToZeroAndOnlyThenTrimsTheLevelWithAWarning) {
  Splitting s;
  s.rankUp->maxRank = 1;
  s.rarity->capPerRank = 1;
  {
    // Every share down to 0.05 leaves level 2 or more, above the cap of 1; share 0 puts everything into
    // the rank and fits with level 1.
    engine::LogCapture log;
    EXPECT_EQ(s.Splitter(true).SplitPower(101, ERarity::Common, 4000), (MobPowerSplit{1, 1, 0}));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
  }
  {
    // No share can help now, so level 1 is cut to the cap of 0 and the warning appears.
    s.rarity->capPerRank = 0;  // even level 1 is above the cap
    engine::LogCapture log;
    EXPECT_EQ(s.Splitter(true).SplitPower(101, ERarity::Common, 4000), (MobPowerSplit{0, 1, 0}));
    EXPECT_THAT(log.Lines(engine::LogType::Warning),
                ElementsAre("[MobPowerSplitter] Dromak 101: target power exceeds the cap, level 1 trimmed at rank 1"));
  }
}

// Base power is the divisor of the ratio, so without it no rank can be worked out and the split
// falls back to rank 1, segment 0. The level still gets its half: 500 / 100 = 5.
TEST(MobPowerSplitterTest, ATemplateWithoutBasePowerGetsRankOneWithItsError) {
  Splitting s;
  s.templates->noBasePower.insert(101);
  s.rarity->capPerRank = 100;
  engine::LogCapture log;
  EXPECT_EQ(s.Splitter(true).SplitPower(101, ERarity::Common, 1000), (MobPowerSplit{5, 1, 0}));
  EXPECT_THAT(log.Lines(engine::LogType::Error), ElementsAre("[MobPowerSplitter] Dromak 101 has no base power"));
}

// Records the targets asked for; card power is 100 per level unless a card's power is set.
class RecordingSplitter final : public IMobPowerSplitter {
 public:
  MobPowerSplit SplitPower(std::int32_t id, ERarity rarity, std::int32_t target) const override {
    // Written as id:rarity=target, so one string list checks the targets and also the order in
    // which cards are built.
    targets.push_back(std::to_string(id) + ":" + engine::Enum::ToString(rarity) + "=" + std::to_string(target));
    // Rounds down to whole levels, so a built card can be weaker than its target; the factory has
    // to pass that difference on to the cards that follow.
    return {std::max(1, target / 100), 1, 0};
  }
  mutable std::vector<std::string> targets;
};

class Calculator final : public IDromakPowerCalculator {
 public:
  bool IsRankAffected(EStatType) const override { return false; }
  std::int32_t CalculateStat(const DromakCard&, EStatType) const override { return 0; }
  std::int32_t CalculatePower(const DromakCard& card) const override { return 100 * card.level; }
  // A fixed power in powerOf wins over the level, which lets a test make a card come out stronger
  // than its target. The overload that takes a card does not look at powerOf.
  std::int32_t CalculatePower(std::int32_t id, std::int32_t level, std::int32_t, std::int32_t) const override {
    const auto fixed = powerOf.find(id);
    return fixed != powerOf.end() ? fixed->second : 100 * level;
  }
  std::int32_t CalculateStatAfterNextRankStep(const DromakCard&, EStatType) const override { return 0; }
  std::map<std::int32_t, std::int32_t> powerOf;
};

// The templates are filled after the factory member has been built; that works because the factory
// holds the same shared object. Id 4040, used below, is deliberately absent from it.
struct Factory {
  Factory() {
    for (const std::int32_t id : {101, 102, 103, 104}) templates->Add(id, ERarity::Common);
    templates->Add(1001, ERarity::Boss);
    templates->Add(1002, ERarity::Boss);
  }
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<RecordingSplitter> splitter = std::make_shared<RecordingSplitter>();
  std::shared_ptr<Calculator> calculator = std::make_shared<Calculator>();
  MobCardFactory factory{templates, splitter, calculator};
};

std::vector<std::int32_t> Ids(const std::vector<DromakCard>& cards) {
  std::vector<std::int32_t> ids;
  for (const auto& card : cards) ids.push_back(card.ID);
  return ids;
}

// What counts against the total is the power a card really has, not its target. The first target
// is 1000 / 3 = 333 but the card comes out at 340, leaving 660 / 2 = 330. The second is level 3,
// worth 300, so the last card gets the remaining 360. Subtracting targets would give 333 for the
// second card.
TEST(MobCardFactoryTest, EachCardAimsAtWhatIsLeftOverTheCardsStillToBuild) {
  Factory f;
  f.calculator->powerOf[101] = 340;
  const auto cards = f.factory.BuildCardsWithEqualPower(
      {{101, ERarity::Common}, {102, ERarity::Common}, {103, ERarity::Common}}, 1000);
  EXPECT_THAT(f.splitter->targets, ElementsAre("101:Common=333", "102:Common=330", "103:Common=360"));
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_THAT(Ids(cards), ElementsAre(101, 102, 103));
  EXPECT_TRUE(cards[0].isEnemy);
  EXPECT_EQ(cards[1].level, 3);
  EXPECT_EQ(cards[1].experience, 0);
}

// Boss members are adjusted from the plain average and built after the others, yet return to their
// places in the list, hence the separate checks of targets and ids.
TEST(MobCardFactoryTest, BossMembersAimAtTheAdjustedAverageShareAndKeepTheirPlaces) {
  struct Case {
    const char* name;
    GangEntries entries;
    std::vector<std::string> targets;
    std::vector<std::int32_t> ids;
  };
  // In the mixed gang the average is 1000 / 4 = 250, so the boss aims at 500 and the other three
  // share 750. 101 aims at 250 and is worth 200, leaving 550 / 2 = 275; 102 is worth 200 too,
  // leaving 350 for 103. The boss bonus comes on top and is not taken from the others: two bosses
  // aim at 1000 each for a total of 1000.
  const std::vector<Case> cases = {
      {"Common, Rare, Boss, Common: the others share 750",
       {{101, ERarity::Common}, {102, ERarity::Rare}, {1001, ERarity::Boss}, {103, ERarity::Common}},
       {"101:Common=250", "102:Rare=275", "103:Common=350", "1001:Boss=500"},
       {101, 102, 1001, 103}},
      {"all Boss", {{1001, ERarity::Boss}, {1002, ERarity::Boss}}, {"1001:Boss=1000", "1002:Boss=1000"}, {1001, 1002}},
      {"no Boss: the iterative split with the adjustment", {{101, ERarity::Common}, {102, ERarity::Common}},
       {"101:Common=500", "102:Common=500"}, {101, 102}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Factory f;
    const auto cards = f.factory.BuildCardsWithAdjustedPower(
        c.entries, 1000, [](std::int32_t share, ERarity r) { return r == ERarity::Boss ? share * 2 : share; });
    EXPECT_EQ(f.splitter->targets, c.targets);
    EXPECT_EQ(Ids(cards), c.ids);
  }
}

// An unknown boss id costs its own card only, and the rest of the gang is still built.
TEST(MobCardFactoryTest, ABossEntryWithoutTemplateIsSkipped) {
  Factory f;
  const auto cards = f.factory.BuildCardsWithAdjustedPower(
      {{101, ERarity::Common}, {4040, ERarity::Boss}}, 1000, [](std::int32_t share, ERarity) { return share; });
  EXPECT_THAT(Ids(cards), ElementsAre(101));
  const MobData gang = f.factory.BuildMobData(cards, EFightType::Bossfight, "key");
  EXPECT_EQ(gang.type, EFightType::Bossfight);
  EXPECT_EQ(gang.enemyNameKey, "key");
  // Only the key is filled in; the plain name stays empty.
  EXPECT_TRUE(gang.enemyName.empty());
}

struct Provider {
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<testing_support::DromaksStorageStub> roster = std::make_shared<testing_support::DromaksStorageStub>();
  MobDromakProvider provider{templates, roster, nullptr};
};

TEST(MobDromakProviderTest, TheGangSizeIsTheRosterSizeWithinOneAndFive) {
  // An empty roster still meets one enemy, and seven owned cards are held at five; in between the
  // size matches the roster.
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 1}, {3, 3}, {7, 5}};
  for (const auto& [owned, size] : cases) {
    Provider p;
    for (int i = 0; i < owned; ++i) p.roster->cards.push_back(DromakCard{});
    EXPECT_EQ(p.provider.GetRandomMobCount(), size) << owned;
  }
}

TEST(MobDromakProviderTest, RandomMembersAreDistinctNonBossUnlockedEnemies) {
  Provider p;
  for (const std::int32_t id : {101, 102, 103, 104}) p.templates->Add(id, ERarity::Common);
  p.templates->Add(104, ERarity::Rare);  // a second template of one id counts once
  p.templates->Add(1001, ERarity::Boss);
  // The draw is random, so it is repeated, and the ids are sorted because their order is not
  // fixed. Asking for 5 with four distinct non-boss ids must give all four, never a repeat or the
  // boss.
  for (int round = 0; round < 20; ++round) {
    const GangEntries chosen = p.provider.SelectRandomAvailableDromaks(5);
    std::vector<std::int32_t> ids;
    for (const auto& e : chosen) ids.push_back(e.first);
    std::sort(ids.begin(), ids.end());
    ASSERT_THAT(ids, ElementsAre(101, 102, 103, 104));
  }
  // A smaller request is met exactly, and zero gives an empty list.
  EXPECT_EQ(p.provider.SelectRandomAvailableDromaks(2).size(), 2u);
  EXPECT_TRUE(p.provider.SelectRandomAvailableDromaks(0).empty());
}

// Presets are consulted only while the saved id list is empty; once ids are present they decide
// alone, even though the preset is still set.
TEST(MobDromakProviderTest, ASavedLineupResolvesItsIdsOrItsPresetsAfreshWhenItHasNone) {
  Provider p;
  p.templates->Add(101, ERarity::Common);
  p.templates->Add(1001, ERarity::Boss);
  p.templates->presetMembers["boss_1"] = {101, 1001};
  MobInfo saved;
  saved.MobPresetIds = {"boss_1"};
  EXPECT_THAT(p.provider.ResolveDromaks(saved),
              ElementsAre(GangEntry{101, ERarity::Common}, GangEntry{1001, ERarity::Boss}));
  EXPECT_THAT(p.templates->presetCalls, ElementsAre(std::vector<std::string>{"boss_1"}));

  // 555 has no template and is dropped with a warning. The others keep their saved order, 1001
  // before 101, and take their rarity from the template, as the saved info lists ids only.
  saved.mobsterIDs = {1001, 555, 101};
  engine::LogCapture log;
  EXPECT_THAT(p.provider.ResolveDromaks(saved),
              ElementsAre(GangEntry{1001, ERarity::Boss}, GangEntry{101, ERarity::Common}));
  EXPECT_THAT(log.Lines(engine::LogType::Warning),
              ElementsAre("[MobDromakProvider] Saved mobster 555 has no template, skipping it."));
  EXPECT_EQ(p.templates->presetCalls.size(), 1u) << "saved ids need no preset draw";
}

}  // namespace mob_generation_tests

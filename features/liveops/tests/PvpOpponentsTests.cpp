/*
 * Checks how PvP opponents are picked and built from a JSON table of enemy types. Bag tests draw
 * or take difficulties through PvpOpponentsBag and then read PvpEventStorage, where the remaining
 * entries live between calls. Factory tests fill a roster with known power, ask PvpOpponentFactory
 * for opponents, and read the power targets and exception lists that the fakes recorded. Random
 * outcomes are pinned by sorting the draws, by equal minimum and maximum factors, or by range
 * checks over repeated draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "features/liveops/pvp/PvpEventStorage.h"
#include "features/liveops/pvp/PvpOpponentFactory.h"
#include "features/liveops/pvp/PvpOpponentsBag.h"
#include "features/liveops/tests/PvpTestSupport.h"

namespace pvp_opponents_tests {

using pvp_test_support::EnemyRow;
using pvp_test_support::EnemyTypes;
using G = EPvpEnemyDifficulty;

// Arguments after the name are the minimum and maximum power factor, the reward points and the bag
// count. A full bag therefore holds 3 + 2 + 1 = 6 entries. The ranges leave gaps, such as 0.8 to
// 0.85, which the difficulty test below relies on.
const std::string kBakedRows = "[" + EnemyRow("Green", 0.6f, 0.8f, 10, 3) + ", " + EnemyRow("Yellow", 0.85f, 1.05f, 20, 2) +
                               ", " + EnemyRow("Red", 1.1f, 1.3f, 35, 1) + "]";

// Keeps the storage reachable beside the bag, so a test can preset the remaining entries or read
// them after a call. The storage is declared first because members are initialised in declaration
// order and the bag's constructor receives it.
struct Bag {
  explicit Bag(const std::string& rows = kBakedRows)
      : storage(std::make_shared<PvpEventStorage>()), bag(EnemyTypes(rows), storage) {}
  std::shared_ptr<PvpEventStorage> storage;
  PvpOpponentsBag bag;
};

TEST(PvpOpponentsBagTest, SixDrawsEmptyTheFullBagAndTheSeventhStartsANewOne) {
  Bag b;
  // The draw order is random, so only the sorted contents are compared.
  std::vector<G> drawn;
  for (int i = 0; i < 6; ++i) {
    drawn.push_back(*b.bag.DrawRandom());
    EXPECT_EQ(b.storage->GetBag().size(), static_cast<std::size_t>(5 - i));
  }
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<G>{G::Green, G::Green, G::Green, G::Yellow, G::Yellow, G::Red}));
  // With nothing left, this draw refills to 6 and takes one, which leaves 5 stored.
  ASSERT_TRUE(b.bag.DrawRandom());
  EXPECT_EQ(b.storage->GetBag().size(), 5u);
}

TEST(PvpOpponentsBagTest, TakeRemovesOneEntryOrStartsAFullBagWhenItHasNone) {
  struct Case {
    std::vector<G> stored;
    G taken;
    std::vector<G> after;
  };
  // In the first case Red is not among the two stored entries, so they are dropped, a full bag of
  // six is started and its one Red removed. The second case removes the stored Yellow without a
  // refill. The third starts from an empty bag and takes one of three Greens. The comparison is
  // order-sensitive, so the table's order has to be kept.
  for (const Case& c : std::vector<Case>{{{G::Green, G::Yellow}, G::Red, {G::Green, G::Green, G::Green, G::Yellow, G::Yellow}},
                                          {{G::Green, G::Yellow}, G::Yellow, {G::Green}},
                                          {{}, G::Green, {G::Green, G::Green, G::Yellow, G::Yellow, G::Red}}}) {
    Bag b;
    b.storage->SetBag(c.stored);
    b.bag.Take(c.taken);
    EXPECT_EQ(b.storage->GetBag(), c.after) << engine::Enum::ToString(c.taken);
  }
}

TEST(PvpOpponentsBagTest, ADifficultyOrATableWithoutBagEntriesIsLoggedAndDrawsNothing) {
  engine::LogCapture log;
  // Red has a row but a count of 0, so even a new bag cannot supply it: the full bag is just the
  // two Greens.
  Bag b("[" + EnemyRow("Green", 0.6f, 0.8f, 10, 2) + ", " + EnemyRow("Red", 1.1f, 1.3f, 35, 0) + "]");
  b.storage->SetBag({G::Green});
  b.bag.Take(G::Red);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpOpponentsBag] Difficulty 'Red' has BagCount 0 in PvpEnemyTypes, cannot be drawn."));
  EXPECT_EQ(b.storage->GetBag(), (std::vector<G>{G::Green, G::Green})) << "a full bag is stored";

  Bag empty("[" + EnemyRow("Green", 0.6f, 0.8f, 10, 0) + "]");
  EXPECT_FALSE(empty.bag.DrawRandom());
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "[PvpOpponentsBag] PvpEnemyTypes has no entries with BagCount > 0, opponents bag stays empty."));
}

// A roster whose five strongest cards sum to `top`.
struct Factory {
  // The cards are added after the factory is built, so the factory has to read the roster when
  // asked, not at construction. Each of the five cards gets top / 5, so top should be a multiple
  // of 5 for an exact sum; 0 leaves the roster empty.
  explicit Factory(const std::string& rows = kBakedRows, std::int32_t top = 1000)
      : mobs(std::make_shared<pvp_test_support::Mobs>(rules)),
        identities(std::make_shared<pvp_test_support::Identities>()),
        factory(EnemyTypes(rows), mobs, identities, rules.roster) {
    rules.Locate();
    if (top > 0)
      for (std::int32_t i = 0; i < 5; ++i) rules.roster->cards.push_back(rules.Card(1 + i, top / 5, 7));
  }
  // Must stay the first member: the mobs fake and the factory are both constructed from it.
  testing_support::FlatCardRules rules;
  std::shared_ptr<pvp_test_support::Mobs> mobs;
  std::shared_ptr<pvp_test_support::Identities> identities;
  PvpOpponentFactory factory;
};

TEST(PvpOpponentFactoryTest, AnOpponentIsScaledToTheTopFiveAndNamedByTheBots) {
  // Equal factors remove the randomness: 1000 * 0.9 gives a target of exactly 900.
  Factory f("[" + EnemyRow("Yellow", 0.9f, 0.9f, 20, 2) + "]");
  const auto opponent = f.factory.Create(G::Yellow, {"Bots/x"}, {"skin_x"});
  ASSERT_TRUE(opponent);
  EXPECT_EQ(f.mobs->targets, (std::vector<std::int32_t>{900}));
  EXPECT_EQ(opponent->Id.size(), 32u);
  EXPECT_TRUE(std::all_of(opponent->Id.begin(), opponent->Id.end(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
      << opponent->Id;
  EXPECT_EQ(opponent->Difficulty, G::Yellow);
  EXPECT_EQ(opponent->NicknameKey, "Bots/n0");
  EXPECT_EQ(opponent->AvatarSkinId, "skin_0");
  EXPECT_EQ(f.identities->nameExceptions[0], (std::vector<std::string>{"Bots/x"}));
  EXPECT_EQ(f.identities->avatarExceptions[0], (std::vector<std::string>{"skin_x"}));
  EXPECT_EQ(opponent->TeamPower, 900);
  EXPECT_EQ(opponent->TeamEdps, 10 + 11 + 12 + 13 + 14);
  EXPECT_EQ(opponent->RewardPoints, 20);
  EXPECT_EQ(opponent->MobsterIds, (std::vector<std::int32_t>{900, 901, 902, 903, 904}));
  // A second opponent of the same difficulty must get its own id.
  EXPECT_NE(f.factory.Create(G::Yellow, {}, {})->Id, opponent->Id);

  const auto mob = f.factory.BuildMobData(*opponent);
  ASSERT_TRUE(mob);
  ASSERT_EQ(f.mobs->rebuilt.size(), 1u);
  EXPECT_EQ(f.mobs->rebuilt[0].type, EFightType::Pvp);
  EXPECT_EQ(f.mobs->rebuilt[0].mobsterIDs, opponent->MobsterIds);
  EXPECT_FLOAT_EQ(f.mobs->rebuilt[0].power, 900);
}

TEST(PvpOpponentFactoryTest, NoRowNoSquadOrNoRosterAreHandled) {
  engine::LogCapture log;
  Factory f("[" + EnemyRow("Green", 0.5f, 0.7f, 10, 3) + "]");
  EXPECT_FALSE(f.factory.Create(G::Red, {}, {}));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[PvpOpponentFactory] No config for difficulty 'Red' in PvpEnemyTypes."));
  f.mobs->fail = true;
  // The missing Red row has already logged, so the count is compared instead of expecting an empty
  // log.
  const std::size_t lines = log.Lines().size();
  EXPECT_FALSE(f.factory.Create(G::Green, {}, {}));
  EXPECT_FALSE(f.factory.CreateForPower(500, {}, {}));
  EXPECT_EQ(log.Lines().size(), lines) << "a squad that cannot be made is not logged here";

  Factory rosterless("[" + EnemyRow("Green", 0.5f, 0.7f, 10, 3) + "]", 0);
  ASSERT_TRUE(rosterless.factory.Create(G::Green, {}, {}));
  // An empty roster gives a target of 0, yet an opponent is still made.
  EXPECT_EQ(rosterless.mobs->targets, (std::vector<std::int32_t>{0}));
}

TEST(PvpOpponentFactoryTest, InvertedFactorsAreUsedSwappedWithAnError) {
  engine::LogCapture log;
  Factory f("[" + EnemyRow("Red", 1.3f, 1.1f, 35, 1) + "]");
  // Twenty random draws, each of which must fall between 1000 * 1.1 and 1000 * 1.3.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(f.factory.Create(G::Red, {}, {}));
  for (const std::int32_t target : f.mobs->targets) {
    EXPECT_GE(target, 1100);
    EXPECT_LE(target, 1300);
  }
  EXPECT_TRUE(log.ContainsPart("[PvpOpponentFactory] Difficulty 'Red' has MinEnemyPowerMOD 1.3 above MaxEnemyPowerMOD 1.1"))
      << log.Dump();
}

TEST(PvpOpponentFactoryTest, APowersDifficultyIsTheRowHoldingItsRatioElseTheNearestMidpoint) {
  const std::string overlapping = "[" + EnemyRow("Green", 0.5f, 1.0f, 10, 1) + ", " + EnemyRow("Yellow", 0.9f, 1.2f, 20, 1) + "]";
  const std::string apart = "[" + EnemyRow("Green", 0.5f, 0.75f, 10, 1) + ", " + EnemyRow("Red", 1.25f, 1.5f, 35, 1) + "]";
  struct Case {
    std::string rows;
    std::int32_t top;
    std::int32_t power;
    G expected;
  };
  // The ratio is power / top. For 820 it is 0.82, in the gap between Green and Yellow, so the
  // midpoints 0.7 and 0.95 decide. In the overlap case 0.95 lies nearer Yellow's midpoint (1.05)
  // than Green's (0.75), yet Green wins because containment is tested first. In the tie both
  // midpoints, 0.625 and 1.375, are 0.375 from ratio 1, and these factors are exact in binary, so
  // rounding cannot break it.
  for (const Case& c : std::vector<Case>{{kBakedRows, 1000, 800, G::Green},     // the maximum is inside
                                          {kBakedRows, 1000, 850, G::Yellow},    // the minimum is inside
                                          {kBakedRows, 1000, 820, G::Green},     // 0.12 from Green, 0.13 from Yellow
                                          {kBakedRows, 1000, 5000, G::Red},      // past every row
                                          {kBakedRows, 0, 123456, G::Yellow},    // no owned power: ratio 1
                                          {overlapping, 1000, 950, G::Green},    // the earlier row wins an overlap
                                          {apart, 1000, 1000, G::Green},         // a midpoint tie goes to the earlier
                                          {"[]", 1000, 1000, G::Yellow}}) {      // no rows
    Factory f(c.rows, c.top);
    EXPECT_EQ(f.factory.ResolveDifficulty(c.power), c.expected) << c.rows << " " << c.top << " " << c.power;
  }
  Factory f;
  // The given power is kept unscaled; 1200 / 1000 = 1.2 only selects the Red row and its reward.
  const auto attacker = f.factory.CreateForPower(1200, {}, {});
  ASSERT_TRUE(attacker);
  EXPECT_EQ(attacker->Difficulty, G::Red);
  EXPECT_EQ(attacker->TeamPower, 1200);
  EXPECT_EQ(attacker->RewardPoints, 35);
  // Unlike Create, CreateForPower still returns an opponent when no row exists, with a reward of
  // 0.
  Factory rowless("[]");
  EXPECT_EQ(rowless.factory.CreateForPower(1200, {}, {})->RewardPoints, 0);
}

}  // namespace pvp_opponents_tests

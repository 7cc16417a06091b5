/*
 * Checks the rounding and step arithmetic of the rarity calculator and the level tables that the
 * provider expands from curve rows. The helpers write small JSON tables for the curves and the
 * globals; Expanded stores them in a fake table source and runs InitializeConfig, after which the
 * tests compare the expanded rows with numbers worked out by hand. Failures are read from the log,
 * so a capture has to be open before Expanded is constructed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "characters/DromakRarityParamsProvider.h"
#include "characters/DromakRarityStatsCalculator.h"
#include "characters/tests/CharacterTablesFixture.h"
#include "engine/LogCapture.h"
#include "engine/numeric/Decimal.h"

namespace dromak_rarity_curves_tests {

using character_tables_fixture::Tables;
using RemoteConfigs::Data::DromakRarityParamsData;

// A curve row of the HP-DPS model whose numbers are easy to follow: power 1000 at every level, a 1 s
// cooldown, no chances; `extra` overrides columns.
std::string Curve(const std::string& extra = "", int levels = 3) {
  // The columns in extra come after the defaults, so an overridden column occurs twice in the
  // object and the tests count on the later one being read. Doubled braces are literal ones for
  // the formatter.
  return fmt::format(
      R"({{"Class":1,"Rarity":0,"Levels":{0},"BasePower":1000,"Armor":2.7,"Cooldown":1000,"CooldownStep":0,)"
      R"("CooldownEvery":5,"CritChance":0,"CritChanceStep":0,"CritChanceEvery":5,"CritFactor":1.5,)"
      R"("CritFactorStep":0,"CritFactorEvery":5,"EvadeChance":0,"EvadeStep":0,"EvadeEvery":5,"MissChance":0,)"
      R"("StatsFromLevel":99,"BaseDamage":10,"BaseHP":100,"EDPSMod":1,"EHPMod":1,"HpToDps":10,)"
      R"("DamageDivisor":1{1}}})",
      levels, extra.empty() ? "" : "," + extra);
}

std::string Globals(int model = 1, const std::string& extra = "") {
  const std::string common = fmt::format(
      R"("Model":{0},"PowerMult":1,"PowerAdd":0,"PowerMod":1,"ExpBase":100,"ExpPower":1.5,"ExpOffset":20,)"
      R"("ExpLevel2":0,"StepDigits":3{1})",
      model, extra.empty() ? "" : "," + extra);
  // Both tables get the same globals: the row with Config 21 serves the friendly table, the one
  // with 23 the enemy table.
  return "[{\"Config\":21," + common + "},{\"Config\":23," + common + "}]";
}

struct Expanded {
  explicit Expanded(const std::string& friendly, const std::string& globals = Globals(),
                    const std::string& enemy = "[]") {
    // All three tables have to be set before InitializeConfig runs, because the rows are expanded
    // there.
    tables->Set(ERemoteConfigs::DromakRarityParams, friendly)
        .Set(ERemoteConfigs::EnemiesRarityParams, enemy)
        .Set(ERemoteConfigs::DromakRarityGlobals, globals);
    provider.InitializeConfig();
  }
  // Returns a reference into the provider, so it is valid only while this Expanded exists.
  const std::vector<DromakRarityParamsData>& rows() const { return provider.GetFriendlyData(); }
  std::shared_ptr<Tables> tables = std::make_shared<Tables>();
  // Built from tables, so it has to be declared after it.
  DromakRarityParamsProvider provider{tables};
};

TEST(DromakRarityStatsCalculatorTest, RoundsThroughTheFifteenDigitTextAwayFromZero) {
  struct Case {
    double x;
    int digits;
    double round, roundUp;
  };
  // The double sum 0.1 + 0.2 lies slightly above 0.3, but at fifteen digits it reads 0.3. The
  // double nearest 2.675 lies slightly below it, yet it reads 2.675 and rounds to 2.68. RoundUp
  // moves away from zero, so -0.4 becomes -1. The comparison treats -0.0 and 0.0 as equal.
  const Case cases[] = {{2.5, 0, 3, 3},     {-2.5, 0, -3, -3}, {0.1 + 0.2, 1, 0.3, 1}, {2.675, 2, 2.68, 3},
                        {-0.4, 0, -0.0, -1}, {7, 0, 7, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(DromakRarityStatsCalculator::Round(c.x, c.digits), c.round) << c.x;
    EXPECT_EQ(DromakRarityStatsCalculator::RoundUp(c.x), c.roundUp) << c.x;
  }
  // A step counts the levels past level 1: every 5 first changes at level 6.
  EXPECT_EQ(DromakRarityStatsCalculator::Stepped(5, 0.1, 0.05, 5, 3), 0.1);
  // (6 - 1) / 5 is one full step, so 0.1 + 0.05. The plain double sum is not exactly the double
  // 0.15; rounding to 3 digits makes the exact comparison hold.
  EXPECT_EQ(DromakRarityStatsCalculator::Stepped(6, 0.1, 0.05, 5, 3), 0.15);
  EXPECT_EQ(DromakRarityStatsCalculator::Stepped(11, 0.1, 0, 5, 3), 0.1) << "no step, no change";
}

// The binary shortcuts must give what the decimal gives, above all next to the edges where the decimal's
// fifteen digits decide: a few units in the last place around every whole number and every half, at
// magnitudes from tiny to past the shortcut's bound, and random values between.
TEST(DromakRarityStatsCalculatorTest, RoundingAgreesWithTheDecimalNextToEveryEdge) {
  using engine::Decimal;
  // These three lambdas are the slow reference: they go through Decimal for every value, and the
  // calculator has to match them exactly.
  const auto decimalRound = [](double x) {
    return Decimal::Round(Decimal::FromDouble(x), 0, engine::MidpointRounding::AwayFromZero).ToDouble();
  };
  const auto decimalFloor = [](double x) { return Decimal::Floor(Decimal::FromDouble(x)).ToDouble(); };
  const auto decimalRoundUp = [](double x) {
    const Decimal d = Decimal::FromDouble(x);
    // Away from zero means down for a negative number and up for the others.
    return (d.IsNegative() ? Decimal::Floor(d) : Decimal::Ceiling(d)).ToDouble();
  };
  std::vector<double> values;
  for (const double whole : {0.0, 1.0, 2.0, 7.0, 123.0, 4096.0, 99999.0, 1234567.0, 987654321.0, 5e11, 2e12}) {
    for (const double edge : {whole, whole + 0.5}) {
      double up = edge, down = edge;
      // The first pass adds the edge itself, the later ones its neighbouring doubles, 39 on each
      // side.
      for (int step = 0; step < 40; ++step) {
        values.push_back(up);
        values.push_back(down);
        up = std::nextafter(up, 1e300);
        down = std::nextafter(down, -1e300);
      }
    }
  }
  // The fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(-6, 13);
  std::uniform_real_distribution<double> unit(0, 1);
  // The exponent runs from -6 to 13 and the factor from -0.5 to 0.5, which spreads the values over
  // all magnitudes instead of crowding them near the top.
  for (int i = 0; i < 4000; ++i) values.push_back(std::pow(10.0, spread(random)) * (unit(random) - 0.5));
  // The size is taken before the loop because the loop itself makes the vector longer.
  const std::size_t count = values.size();
  for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
  for (const double x : values) {
    // Stops at the first mismatch; seventeen digits are enough to identify the double that caused
    // it.
    ASSERT_EQ(DromakRarityStatsCalculator::Round(x, 0), decimalRound(x)) << fmt::format("{:.17g}", x);
    ASSERT_EQ(DromakRarityStatsCalculator::Floor(x), decimalFloor(x)) << fmt::format("{:.17g}", x);
    ASSERT_EQ(DromakRarityStatsCalculator::RoundUp(x), decimalRoundUp(x)) << fmt::format("{:.17g}", x);
  }
}

TEST(DromakRarityParamsProviderTest, BothModelsGiveTheirDamageHealthAndDamagePerSecond) {
  struct Case {
    const char* name;
    int model;
    std::string extra;
    std::int32_t damage, hp, edps;
  };
  // HP-DPS: base = sqrt(1000 x 10) = 100, EDPS 100 / 10 = 10, HP 100, damage EDPS / seconds.
  // Power budget: k = sqrt(1000 / (100 x 1 x 10)) = 1, damage 10, HP 100, EDPS 10 / seconds.
  const Case cases[] = {{"hp-dps", 1, "", 10, 100, 10},
                        {"hp-dps half second", 1, R"("Cooldown":500)", 20, 100, 10},
                        {"power budget", 0, "", 10, 100, 10},
                        {"power budget half second", 0, R"("Cooldown":500)", 7, 71, 14}};
  // In the power budget at half a second the base damage per second is 20, so k = sqrt(1000 / (100
  // x 20)) = 0.707. That gives damage 7.07, HP 70.7 and EDPS 14.1, rounded to 7, 71 and 14.
  for (const Case& c : cases) {
    Expanded expanded("[" + Curve(c.extra, 1) + "]", Globals(c.model));
    ASSERT_EQ(expanded.rows().size(), 1u) << c.name;
    const DromakRarityParamsData& row = expanded.rows()[0];
    EXPECT_EQ(row.StatDamage, c.damage) << c.name;
    EXPECT_EQ(row.StatHP, c.hp) << c.name;
    EXPECT_EQ(row.StatEDPS, c.edps) << c.name;
    EXPECT_EQ(row.StatPower, 1000) << c.name;
    EXPECT_EQ(row.StatArmor, 2) << c.name << ": whole-number fields cut toward zero";
  }
}

TEST(DromakRarityParamsProviderTest, PowerCooldownChancesAndExperienceFollowTheLevel) {
  Expanded expanded("[" +
                        Curve(R"("BasePower":10.4,"Cooldown":1000,"CooldownStep":50,"CooldownEvery":5,)"
                              R"("CritChance":0.1,"CritChanceStep":0.05,"CritChanceEvery":5,"StatsFromLevel":3)",
                              7) +
                        "]",
                    Globals(1, R"("PowerMult":1.1,"PowerAdd":0.5)"));
  const auto& rows = expanded.rows();
  ASSERT_EQ(rows.size(), 7u);
  // Level 1 is the base power itself, 10.4, shown rounded away from zero; level 2 rounds the power first:
  // 10.4 x 1.1 + 5.2 = 16.64 -> 17.
  EXPECT_EQ(rows[0].StatPower, 11);
  // The added 5.2 is PowerAdd 0.5 times the base power 10.4.
  EXPECT_EQ(rows[1].StatPower, 17);
  // The two columns step at different levels although both have 5 as their interval. The cooldown
  // counts level / 5 and drops at level 5 itself; the crit chance counts (level - 1) / 5 and rises
  // at level 6. Before level 3, set by StatsFromLevel, the crit chance is 0.
  const std::int32_t cooldowns[] = {1000, 1000, 1000, 1000, 950, 950, 950};
  const float crit[] = {0, 0, 0.1f, 0.1f, 0.1f, 0.15f, 0.15f};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(rows[i].Level, i + 1);
    EXPECT_EQ(rows[i].ID, i + 1);
    EXPECT_EQ(rows[i].StatAttackCooldown, cooldowns[i]) << "level " << i + 1;
    EXPECT_FLOAT_EQ(rows[i].StatAttackCritChance, crit[i]) << "level " << i + 1;
  }
  // Experience: 0 at level 1, then RoundUp(100 x (L - 1)^1.5) + 20.
  EXPECT_EQ(rows[0].StatExpRequired, 0);
  // 100 x 1 + 20 = 120. At level 3 the product 100 x 2.828 is rounded up to 283 before 20 is
  // added, which makes 303.
  EXPECT_EQ(rows[1].StatExpRequired, 120);
  EXPECT_EQ(rows[2].StatExpRequired, 303);

  Expanded levelTwo("[" + Curve("", 2) + "]", Globals(1, R"("ExpLevel2":150)"));
  EXPECT_EQ(levelTwo.rows()[1].StatExpRequired, 150) << "ExpLevel2 above 0 replaces the formula";
}

TEST(DromakRarityParamsProviderTest, ARowOfNoLevelsAddsNothingAndIdsRunOverTheTable) {
  Expanded expanded("[" + Curve("", 2) + "," + Curve("", 0) + "," + Curve(R"("Class":2)", 2) + "]");
  const auto& rows = expanded.rows();
  ASSERT_EQ(rows.size(), 4u);
  // The id counts the rows produced so far, not the curve: the third curve starts at 3 because the
  // first made two rows and the empty one none.
  EXPECT_EQ(rows[2].ID, 3);
  EXPECT_EQ(rows[2].Class, 2);
  EXPECT_EQ(expanded.provider.GetData().size(), 4u);
}

TEST(DromakRarityParamsProviderTest, ALevelWhoseNumbersAreNotFiniteIsLeftOutAndNamed) {
  struct Case {
    const char* name;
    std::string extra;
    std::size_t kept;
  };
  // The evade chance needs StatsFromLevel 1, as the default 99 would keep it out of these levels.
  // A negative HpToDps leaves a negative number under the square root. Both spoil all three
  // levels, so no row is kept.
  const Case cases[] = {
      // 100 - 50 per level: level 2 steps to 0, level 3 below it.
      {"cooldown", R"("Cooldown":100,"CooldownStep":50,"CooldownEvery":1)", 1},
      {"evade of 1", R"("EvadeChance":1,"StatsFromLevel":1)", 0},
      {"negative root", R"("HpToDps":-10)", 0},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    Expanded expanded("[" + Curve(c.extra, 3) + "," + Curve(R"("Rarity":1)", 2) + "]");
    ASSERT_EQ(expanded.rows().size(), c.kept + 2) << c.name << ": the good row stays";
    // A level left out uses up no id. In the cooldown case level 1 gets id 1 and the good curve
    // gets 2 and 3.
    EXPECT_EQ(expanded.rows().back().ID, static_cast<std::int32_t>(c.kept + 2)) << c.name;
    // Level 3 fails in all three cases, so one message fits them all.
    EXPECT_TRUE(log.ContainsPart("[DromakRarityParamsProvider] DromakRarityParams Fighter/Common level 3"))
        << c.name;
  }
}

TEST(DromakRarityParamsProviderTest, AFailedTableLeavesItsListsEmptyTheCombinedOneConsistentAndIsNamedOnce) {
  struct Case {
    const char* name;
    std::string globals;
    std::size_t friendly;
    std::string error;
  } const cases[] = {
      {"the enemy table has no globals row", R"([{"Config":21,"Model":1,"PowerMod":1}])", 3,
       "The table EnemiesRarityParams was not loaded: Config EnemiesRarityParams needs exactly one"},
      {"both tables have an unknown model", Globals(7), 0,
       "The table DromakRarityParams was not loaded: Model: DromakRarityParams: Fighter/Common"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Opened before Expanded, whose constructor does the loading and logs the error.
    engine::LogCapture log;
    Expanded expanded("[" + Curve() + "]", c.globals, "[" + Curve() + "]");
    EXPECT_EQ(expanded.rows().size(), c.friendly) << "the friendly table is done first";
    EXPECT_TRUE(expanded.provider.GetEnemyData().empty());
    EXPECT_EQ(expanded.provider.GetData().size(), expanded.rows().size()) << "the combined list is the friendly one";
    // With model 7 both tables are faulty, yet one error is logged: loading ends at the first
    // failure, which is the friendly table.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
    EXPECT_TRUE(log.ContainsPart(c.error)) << log.Dump();
  }
}

}  // namespace dromak_rarity_curves_tests

/*
 * Computes the stat rows of a rarity curve level by level and rounds as decimal arithmetic would.
 * The rounding functions answer from plain binary math when a value stands clear of a rounding
 * edge, and go through the decimal otherwise. Expand carries the power from level to level,
 * derives the stats with one of two models and appends a row only when its numbers pass the
 * conversions. A bad number surfaces as an exception, which Expand catches per level.
 */
#include "characters/DromakRarityStatsCalculator.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/numeric/Decimal.h"

namespace {

using engine::Decimal;
using RemoteConfigs::Data::DromakRarityCurveData;
using RemoteConfigs::Data::DromakRarityGlobalsData;
using RemoteConfigs::Data::DromakRarityParamsData;
using RemoteConfigs::Data::EDromakStatsModel;

// A non-finite value fails the decimal conversion: the level it belongs to is bad.
Decimal ToDecimal(double x) { return Decimal::FromDouble(x); }

// Whole-number fields take the double cut toward zero; a value outside the int range makes the level bad.
std::int32_t ToInt(double x, const char* what) {
  // The lower bound lies one below the smallest int because the cut goes toward zero:
  // -2147483648.9 still becomes -2147483648.
  if (!std::isfinite(x) || x >= 2147483648.0 || x <= -2147483649.0)
    throw std::domain_error(fmt::format("{0} is {1}", what, x));
  return static_cast<std::int32_t>(x);
}

float ToFloat(double x, const char* what) {
  if (!std::isfinite(x)) throw std::domain_error(fmt::format("{0} is {1}", what, x));
  return static_cast<float>(x);
}

double Sqrt(double x, const char* what) {
  // The negated comparison also catches NaN, which x < 0 would let through.
  if (!(x >= 0)) throw std::domain_error(fmt::format("the root of {0} is taken of {1}", what, x));
  return std::sqrt(x);
}

// The decimal holds a double as its 15 significant digits and at most 28 decimals, which moves it by at most
// |x| * 5e-15 plus 5e-29. A value whose fraction stands farther than this margin from the edge a rounding
// decides on rounds the same way in binary, so only values near that edge take the (much slower) way
// through the decimal. Below the bound the fraction is exact and the margin stays far under one half.
constexpr double kFastBound = 1e12;
constexpr double kShiftMargin = 1e-13;
constexpr double kDecimalResolution = 1e-27;

double Margin(double x) { return std::fabs(x) * kShiftMargin + kDecimalResolution; }

bool FastRange(double x) { return std::isfinite(x) && std::fabs(x) < kFastBound; }

// The fraction's distance to the nearest whole number is clear of what the decimal's digits may move.
bool ClearOfWhole(double x, double fraction) {
  const double margin = Margin(x);
  return fraction > margin && 1 - fraction > margin;
}

}  // namespace

double DromakRarityStatsCalculator::Round(double x, int digits) {
  if (digits == 0 && FastRange(x)) {
    const double fraction = x - std::floor(x);
    // 2.4 is clear of one half and goes to 2 at once; 2.5 takes the decimal, which gives 3.
    if (std::fabs(fraction - 0.5) > Margin(x)) return std::round(x);
  }
  return Decimal::Round(ToDecimal(x), digits, engine::MidpointRounding::AwayFromZero).ToDouble();
}

double DromakRarityStatsCalculator::Floor(double x) {
  if (FastRange(x)) {
    const double floor = std::floor(x);
    const double fraction = x - floor;
    // 2.9999999999999996 is 3 in 15 digits, so it goes on to the decimal and gives 3, where
    // std::floor alone gives 2.
    if (fraction == 0 || ClearOfWhole(x, fraction)) return floor;
  }
  return Decimal::Floor(ToDecimal(x)).ToDouble();
}

double DromakRarityStatsCalculator::RoundUp(double x) {
  if (FastRange(x)) {
    const double floor = std::floor(x);
    const double fraction = x - floor;
    if (fraction == 0) return x;
    // 2.3 becomes 3 and -2.3 becomes -3. 3.0000000000000004 is within the margin and goes on to
    // the decimal, which gives 3 and not 4.
    if (ClearOfWhole(x, fraction)) return x < 0 ? floor : floor + 1;
  }
  const Decimal d = ToDecimal(x);
  return (d.IsNegative() ? Decimal::Floor(d) : Decimal::Ceiling(d)).ToDouble();
}

double DromakRarityStatsCalculator::Stepped(int level, double value, double step, double every, int digits) {
  if (step == 0) return value;
  // With value 0.1, step 0.02 and every 5, level 10 counts floor(1.8) = 1 step and gives 0.12;
  // level 11 counts 2 and gives 0.14.
  const double steps = Floor(static_cast<double>(level - 1) / every);
  return Round(steps * step + value, digits);
}

void DromakRarityStatsCalculator::Expand(ERemoteConfigs table, const DromakRarityCurveData& c,
                                         const DromakRarityGlobalsData& g, std::vector<DromakRarityParamsData>& rows) {
  const auto model = g.Model;
  // Thrown outside the try below, so an unknown model ends the whole table and not just one level.
  if (model != EDromakStatsModel::PowerBudget && model != EDromakStatsModel::HpDpsRatio)
    throw std::out_of_range(fmt::format("Model: {0}: {1}/{2}", engine::Enum::ToString(table),
                                        engine::Enum::ToString(c.Class), engine::Enum::ToString(c.Rarity)));
  double power = c.BasePower;
  for (int level = 1; level <= c.Levels; ++level) {
    try {
      // Each level builds on the rounded power of the level before, even if that level's row was
      // left out later on. BasePower 100, PowerMult 1.1 and PowerAdd 0.05 give 115 at level 2,
      // then 131.5, rounded to 132, at level 3.
      if (level >= 2) power = Round(power * g.PowerMult + c.BasePower * g.PowerAdd, 0);
      // Counted from the level itself, not from level - 1 as in Stepped: with CooldownEvery 10 the
      // first step falls on level 10, not 11.
      const double cooldown = c.Cooldown - Floor(level / c.CooldownEvery) * c.CooldownStep;
      const double seconds = cooldown / 1000.0;
      if (!(seconds > 0)) throw std::domain_error(fmt::format("the cooldown steps to {0}", cooldown));
      double critChance = 0, evade = 0, miss = 0;
      const double critFactor = Stepped(level, c.CritFactor, c.CritFactorStep, c.CritFactorEvery, g.StepDigits);
      const bool statsOn = level >= c.StatsFromLevel;
      if (statsOn) {
        critChance = Stepped(level, c.CritChance, c.CritChanceStep, c.CritChanceEvery, g.StepDigits);
        evade = Stepped(level, c.EvadeChance, c.EvadeStep, c.EvadeEvery, g.StepDigits);
        miss = c.MissChance;
      }
      // 1 - evade scales the HP in one model and is a divisor in the other, so it has to stay
      // above 0.
      if (!(evade < 1)) throw std::domain_error(fmt::format("the evade chance is {0}", evade));
      double damage = 0, hp = 0, edps = 0;
      if (model == EDromakStatsModel::HpDpsRatio) {
        // Apart from rounding, base times edps gives the power back: power 400 and HpToDps 4 give
        // base 40 and edps 10.
        const double base = Round(Sqrt(power * c.HpToDps, "power x HpToDps"), 0);
        edps = Round(base / c.HpToDps, 0);
        hp = Round((1 - evade) * base, 0);
        const double divisor = statsOn ? c.DamageDivisor : 1.0;
        damage = Round(edps / seconds / divisor, 0);
      } else {
        const double hit = (1 - critChance) * c.BaseDamage + critFactor * critChance * c.BaseDamage;
        // HP and damage are both scaled by k, so their product grows with k squared, hence the
        // root. Power 400 with BaseHP 10, BaseDamage 10, no crits or evasion, modifiers of 1 and
        // one second gives k = 2, so damage 20 and HP 20.
        const double k =
            Sqrt(power / ((c.BaseHP / (1 - evade)) * c.EHPMod * (c.EDPSMod * hit / seconds)), "the power budget");
        damage = Round(k * c.BaseDamage, 0);
        hp = Round(k * c.BaseHP, 0);
        edps = Round(((1 - critChance) * damage + critFactor * critChance * damage) * c.EDPSMod / seconds, 0);
      }
      double exp = 0;
      // Level 1 needs no experience, and a positive ExpLevel2 replaces the formula for level 2.
      // With ExpBase 100, ExpPower 1.5 and ExpOffset 10, level 5 needs 100 * 8 + 10 = 810.
      if (level == 2 && g.ExpLevel2 > 0)
        exp = g.ExpLevel2;
      else if (level >= 2)
        exp = RoundUp(g.ExpBase * std::pow(level - 1, g.ExpPower)) + g.ExpOffset;

      DromakRarityParamsData row;
      row.Class = static_cast<std::int32_t>(c.Class);
      row.Rarity = static_cast<std::int32_t>(c.Rarity);
      row.Level = level;
      row.StatExpRequired = ToInt(exp, "ExpRequired");
      row.StatDamage = ToInt(damage, "Damage");
      row.StatHP = ToInt(hp, "HP");
      row.StatArmor = ToInt(c.Armor, "Armor");
      row.StatAttackCooldown = ToInt(cooldown, "AttackCooldown");
      row.StatAttackCritChance = ToFloat(critChance, "AttackCritChance");
      row.StatAttackCritFactor = ToFloat(critFactor, "AttackCritFactor");
      row.StatMissChance = ToFloat(miss, "MissChance");
      row.StatEvadeChance = ToFloat(evade, "EvadeChance");
      row.StatEDPS = ToInt(edps, "EDPS");
      row.StatPower = ToInt(RoundUp(power / g.PowerMod), "Power");
      // Taken from the row count, so a level left out makes no gap in the ids: if the first curve
      // loses level 3, its level 4 gets id 3.
      row.ID = static_cast<std::int32_t>(rows.size()) + 1;
      rows.push_back(row);
    } catch (const std::exception& error) {
      engine::Log::Error(fmt::format("[DromakRarityParamsProvider] {0} {1}/{2} level {3} left out: {4}",
                                     engine::Enum::ToString(table), engine::Enum::ToString(c.Class),
                                     engine::Enum::ToString(c.Rarity), level, error.what()));
    }
  }
}

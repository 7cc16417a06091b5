#pragma once

#include <cstdint>
#include <vector>

#include "characters/DromakRarityData.h"
#include "config/ERemoteConfigs.h"

// The arithmetic of the rarity stat curves. Every number goes through its 15-digit text into the
// engine's decimal before it is rounded, so the curves come out the same on every platform.
class DromakRarityStatsCalculator {
 public:
  // Rounded to `digits` decimals, a midpoint away from zero.
  static double Round(double x, int digits);
  static double Floor(double x);
  // The integer away from zero: the ceiling from 0 up, else the floor.
  static double RoundUp(double x);
  // `value` when `step` is 0, else value + step for every `every` levels past level 1, rounded to `digits`.
  static double Stepped(int level, double value, double step, double every, int digits);

  // Appends the rows of levels 1..curve.Levels to `rows`, their ids running on from the rows already there.
  // A level whose numbers leave the finite range is left out with an error naming the table, class,
  // rarity and level. Throws std::out_of_range for a model other than the two known ones.
  static void Expand(ERemoteConfigs table, const RemoteConfigs::Data::DromakRarityCurveData& curve,
                     const RemoteConfigs::Data::DromakRarityGlobalsData& globals,
                     std::vector<RemoteConfigs::Data::DromakRarityParamsData>& rows);
};
